#include "dialogs/PageSetupModel.h"

#include <algorithm>
#include <utility>

#include "foundation/OfferedLanguages.h"

namespace zentrova {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

} // namespace

PageSetupModel::PageSetupModel(std::vector<PaperChoice> papers, int units)
    : paperList(std::move(papers)), units(units == 1 ? 1 : 0), unit(units == 1 ? "inches" : "mm")
{
    for (const OfferedLanguage& offered : offeredLanguages())
        languageList.push_back({offered.code, offered.ownName});
}

void PageSetupModel::loadControls()
{
    controls.heightText = formatShortFloat(height);
    controls.pagesText = std::to_string(pages);
    controls.widthText = formatShortFloat(width);
    int found = 0;
    for (std::size_t i = 0; i < paperList.size(); ++i) {
        if (equalsIgnoringCase(paperList[i].name, sizeName)) {
            found = static_cast<int>(i);
            break;
        }
    }
    selectSize(paperList.empty() ? -1 : found);

    auto same = [this](const LanguageChoice& choice) { return choice.code == language; };
    auto chosen = std::find_if(languageList.begin(), languageList.end(), same);
    if (chosen == languageList.end())
        chosen = languageList.insert(languageList.end(), {language, language});
    controls.languageSelected = static_cast<int>(chosen - languageList.begin());
}

void PageSetupModel::selectSize(int index)
{
    if (index < 0 || index >= static_cast<int>(paperList.size()))
        return;
    controls.selected = index;
    const PaperChoice& paper = paperList[static_cast<std::size_t>(index)];
    sizeName = paper.name;
    if (index >= 1) {
        // Converted in double and kept as a float, as the fields hold floats.
        auto inUnit = [this](float mm) { return units == 1 ? float(double(mm) * 0.03937008) : mm; };
        // The short form: a float's fixed six decimals would show its noise (215.899994).
        controls.widthText = formatShortFloat(inUnit(paper.widthMm));
        controls.heightText = formatShortFloat(inUnit(paper.heightMm));
    }
    controls.lengthsEnabled = index == 0;
}

std::optional<Refusal> PageSetupModel::validate() const
{
    auto h = parseFloatField(controls.heightText, kMinLength, kMaxLength, kHeightEdit);
    if (auto* refusal = std::get_if<Refusal>(&h))
        return *refusal;
    auto p = parseIntField(controls.pagesText, kMinPages, kMaxPages, kPagesEdit);
    if (auto* refusal = std::get_if<Refusal>(&p))
        return *refusal;
    auto w = parseFloatField(controls.widthText, kMinLength, kMaxLength, kWidthEdit);
    if (auto* refusal = std::get_if<Refusal>(&w))
        return *refusal;
    return std::nullopt;
}

void PageSetupModel::storeControls()
{
    const auto h = parseFloatField(controls.heightText, kMinLength, kMaxLength, kHeightEdit);
    const auto p = parseIntField(controls.pagesText, kMinPages, kMaxPages, kPagesEdit);
    const auto w = parseFloatField(controls.widthText, kMinLength, kMaxLength, kWidthEdit);
    if (auto* v = std::get_if<float>(&h))
        height = *v;
    if (auto* v = std::get_if<int>(&p))
        pages = *v;
    if (auto* v = std::get_if<float>(&w))
        width = *v;
    sizeIndex = controls.selected;
    if (controls.languageSelected >= 0 && controls.languageSelected < static_cast<int>(languageList.size()))
        language = languageList[static_cast<std::size_t>(controls.languageSelected)].code;
}

} // namespace zentrova
