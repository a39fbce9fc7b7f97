/*
 * Holds the process-wide translator pointer and interface language, and turns source texts into
 * the user's words. ztr uses the stored language. ztrIn asks the translator only for a well-formed
 * code other than "en". An empty answer falls back to the source text with %n filled in.
 * setTextTranslator keeps the pointer without owning it, so the translator must outlive its use.
 */
#include "foundation/Translate.h"

#include <algorithm>
#include <vector>

namespace zentrova {

namespace {
const TextTranslator* installed = nullptr;
std::string language = "en";

std::string replaceCount(std::string text, int n)
{
    if (n < 0)
        return text;
    const std::string count = std::to_string(n);
    // The search resumes after the inserted digits, so they never match again. With n = 3, "%n of
    // %n" becomes "3 of 3".
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}
} // namespace

bool isLanguageCode(std::string_view code)
{
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // letters is the length before the first '_' (or of the whole code). For "pt_BR", letters is 2
    // and region is "_BR".
    const std::size_t letters = code.find('_') == std::string_view::npos ? code.size() : code.find('_');
    if (letters < 2 || letters > 3 || !std::all_of(code.begin(), code.begin() + letters, lower))
        return false;
    const std::string_view region = code.substr(letters);
    return region.empty() || (region.size() == 3 && upper(region[1]) && upper(region[2]));
}

void setTextTranslator(const TextTranslator* translator) { installed = translator; }

void setInterfaceLanguage(std::string code) { language = isLanguageCode(code) ? std::move(code) : "en"; }

const std::string& interfaceLanguage() { return language; }

std::string ztrIn(std::string_view lang, const char* context, const char* text, const char* disambiguation, int n)
{
    if (installed && lang != "en" && isLanguageCode(lang)) {
        std::string translated = installed->translate(lang, context, text, disambiguation, n);
        // The translator has replaced %n already, as Qt's do.
        if (!translated.empty())
            return translated;
    }
    return replaceCount(text, n);
}

std::string ztr(const char* context, const char* text, const char* disambiguation, int n)
{
    return ztrIn(language, context, text, disambiguation, n);
}

std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only '%' followed by 1–9 is a placeholder. A lone trailing '%', "%0", or a number with
        // no argument, such as "%3" with two args, is copied unchanged.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace zentrova
