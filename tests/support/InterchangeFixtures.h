#pragma once

#include <string>

#include "crossword/CrosswordModel.h"
#include "foundation/WholeFile.h"

namespace zentrova::test {

// The 7 by 7 pattern with a letter in every square and a clue for every word.
inline CrosswordModel filledCrossword()
{
    CrosswordModel m;
    m.reset();
    for (CrosswordWord& w : m.words) {
        w.answer.clear();
        for (int k = 0; k < w.length; ++k) {
            const int x = w.down ? w.x : w.x + k, y = w.down ? w.y + k : w.y;
            w.answer += static_cast<char>('A' + (x * 7 + y * 3) % 26);
        }
        w.clue = "Clue for " + std::to_string(w.x) + "," + std::to_string(w.y) + (w.down ? " down" : " across");
    }
    m.recompute();
    return m;
}

inline std::string testFile(const std::string& name)
{
    std::string bytes, reason;
    readWholeFile(std::string(ZENTROVA_TEST_DATA) + "/interchange/" + name, bytes, reason);
    return bytes;
}

} // namespace zentrova::test
