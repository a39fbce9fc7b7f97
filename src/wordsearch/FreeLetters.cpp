#include "wordsearch/FreeLetters.h"

#include <algorithm>
#include <map>

#include "foundation/UnicodeLetters.h"

namespace zentrova {

namespace {
// A table no longer than this keeps the draw within the range the generator
// maps exactly; counts are scaled down to it, rare letters kept at least once.
constexpr std::size_t kLongestTable = 4096;

bool isPlainLetter(char32_t c) { return c >= U'A' && c <= U'Z'; }
} // namespace

FreeLetters::FreeLetters(const std::vector<std::u32string>& upperWords)
{
    std::map<char32_t, std::size_t> counts;
    std::size_t total = 0;
    bool plain = true;
    for (const std::u32string& word : upperWords)
        for (char32_t c : word) {
            if (!isWordCharacter(c))
                continue; // digits and signs belong to their word alone
            plain = plain && isPlainLetter(c);
            ++counts[c];
            ++total;
        }
    if (plain) {
        for (char32_t c = U'A'; c <= U'Z'; ++c)
            table_.push_back(c);
        return;
    }
    for (const auto& [c, count] : counts) {
        const std::size_t scaled =
            total > kLongestTable ? std::max<std::size_t>(1, count * kLongestTable / total) : count;
        table_.append(scaled, c);
    }
}

} // namespace zentrova
