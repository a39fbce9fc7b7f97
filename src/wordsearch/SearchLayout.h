#pragma once

#include <string>
#include <vector>

namespace zentrova {

class WordSearch;

// The second way to lay out a word search, for when random placement has
// given up: a bounded search (WordPacker) seeded from the document's
// generator. Writes the letters and every word's place (all 0 for a word that
// found none) and fills the free cells with random letters. Returns the texts
// of the words that found no place, in list order.
std::vector<std::string> layOutBySearch(WordSearch& puzzle);

} // namespace zentrova
