#include "wordsearch/WordSearchGeneralPage.h"

#include <variant>

#include "dialogs/FieldExchange.h"

namespace zentrova {

void WordSearchGeneralPage::loadControls()
{
    widthText = std::to_string(charwidth);
    heightText = std::to_string(charheight);
    difficultyChoice = difficulty >= 0 && difficulty <= 2 ? difficulty : -1;
    lowerCaseChecked = forcelowercase;
    autoFontChecked = autofont;
}

std::optional<Refusal> WordSearchGeneralPage::validate() const
{
    for (auto [text, field] : {std::pair{&heightText, kHeightEdit}, std::pair{&widthText, kWidthEdit}}) {
        auto parsed = parseIntField(*text, kMinSize, kMaxSize, field);
        if (auto* refusal = std::get_if<Refusal>(&parsed))
            return *refusal;
    }
    return std::nullopt;
}

void WordSearchGeneralPage::storeControls()
{
    charwidth = std::get<int>(parseIntField(widthText, kMinSize, kMaxSize, kWidthEdit));
    charheight = std::get<int>(parseIntField(heightText, kMinSize, kMaxSize, kHeightEdit));
    // A difficulty no button stands for (from a file) stays as it is unless the user picks one.
    if (difficultyChoice >= 0)
        difficulty = difficultyChoice;
    forcelowercase = lowerCaseChecked;
    autofont = autoFontChecked;
}

} // namespace zentrova
