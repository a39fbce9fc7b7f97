#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crossword/CrosswordModel.h"

namespace zentrova {

// A crossword pattern drawn as text, one line a row: '#' a block, any other
// character an empty square. Its words are the runs of two or more squares,
// numbered as the crossword numbers them; the answers are empty.
inline CrosswordModel crosswordFromGridText(std::string_view text)
{
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        if (!row.empty())
            rows.push_back(row);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    std::size_t width = 0;
    for (std::string_view row : rows)
        width = std::max(width, row.size());
    CrosswordModel model;
    model.resize(static_cast<int>(width), static_cast<int>(rows.size()));
    model.clear();
    for (int y = 0; y < model.rows(); ++y)
        for (int x = 0; x < model.columns(); ++x)
            model.inWord[std::size_t(x)][std::size_t(y)] =
                std::size_t(x) < rows[std::size_t(y)].size() && rows[std::size_t(y)][std::size_t(x)] != '#';
    model.deriveWords();
    model.recompute();
    return model;
}

} // namespace zentrova
