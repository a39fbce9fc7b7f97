#pragma once

#include <string>
#include <vector>

namespace zentrova {

// The letters a word search's free squares are drawn from. Words of plain
// A-Z letters keep the uniform A-Z draw, so a seed gives the puzzles it always
// gave. Any other alphabet is drawn as often as each letter occurs in the
// words, so that neither a script nor an accent gives a hidden word away.
class FreeLetters {
public:
    explicit FreeLetters(const std::vector<std::u32string>& upperWords);

    // The number of equally likely entries a draw picks one of.
    int size() const { return static_cast<int>(table_.size()); }
    // The entry a draw in 0..size()-1 picked.
    char32_t letter(int index) const { return table_[static_cast<std::size_t>(index)]; }

private:
    std::u32string table_;
};

} // namespace zentrova
