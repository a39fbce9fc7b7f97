// Reads arbitrary bytes as the word lists of one word a line: the fill's,
// then every group it indexes, and the word search command's. What either
// keeps must be usable: no word longer than a grid, each found again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "crossword/WordList.h"
#include "foundation/TextLines.h"
#include "foundation/Utf8.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchBatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const zentrova::WordList list(bytes);
    if (list.maxLength() > zentrova::kMaxWordLetters)
        __builtin_trap();
    for (int length = 1; length <= list.maxLength(); ++length) {
        const zentrova::WordGroup& group = list.group(length);
        if (group.count() == 0)
            continue;
        for (const int i : {0, group.count() - 1})
            if (list.find(zentrova::decodeUtf8(list.text(length, i))) != i)
                __builtin_trap();
    }

    std::string error;
    if (const auto words = zentrova::parseWordList(bytes, error))
        for (const std::string& word : *words)
            if (zentrova::characterCount(word) > zentrova::kMaxGridCells || zentrova::firstControlCharacter(word))
                __builtin_trap();
    return 0;
}
