#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "wordsearch/WordSearchBatch.h"

namespace zentrova::bench {

// The word list the batch benchmarks and bench/side_by_side.sh use.
inline std::vector<std::string> fruitAndVegetables()
{
    std::ifstream in(std::string(ZENTROVA_TEST_DATA) + "/wordsearch/fruit-and-vegetables.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return parseWordList(text, error).value_or(std::vector<std::string>{});
}

} // namespace zentrova::bench
