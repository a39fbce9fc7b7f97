// Reads arbitrary bytes as a crossword's answer list, as a text file and as
// a CSV file, and the list text straight as it is typed. What is accepted
// must fit a crossword and keep no control character but the tab.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/AnswerList.h"
#include "foundation/TextLines.h"
#include "foundation/Utf8.h"

namespace {
void check(std::string_view text)
{
    zentrova::AnswerListError error;
    const std::optional<std::vector<zentrova::AnswerEntry>> entries = zentrova::parseAnswerList(text, error);
    if (!entries) {
        if (error.line < 0 || error.message.empty())
            __builtin_trap();
        return;
    }
    for (const zentrova::AnswerEntry& e : *entries)
        if (e.letters.empty() || zentrova::characterCount(e.letters) > zentrova::kMaxAnswerLetters ||
            zentrova::firstControlCharacter(e.answer + e.clue, true) || e.line < 1)
            __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    for (const zentrova::AnswerFileFormat format : {zentrova::AnswerFileFormat::Text, zentrova::AnswerFileFormat::Csv}) {
        zentrova::AnswerListError error;
        if (const std::optional<std::string> text = zentrova::answerListFromFile(bytes, format, error))
            check(*text);
    }
    return 0;
}
