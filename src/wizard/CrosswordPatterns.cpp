#include "wizard/CrosswordPatterns.h"

#include "crossword/CrosswordModel.h"

namespace zentrova {

namespace {
constexpr bool kAcross = false;
constexpr bool kDown = true;

constexpr PatternWord kMedium[] = {
    {0, 0, 8, kAcross}, {0, 2, 3, kAcross}, {4, 2, 5, kAcross}, {0, 6, 5, kAcross},
    {6, 6, 3, kAcross}, {1, 8, 8, kAcross}, {0, 0, 3, kDown},   {5, 0, 6, kDown},
    {7, 0, 6, kDown},   {1, 2, 7, kDown},   {3, 3, 6, kDown},   {8, 6, 3, kDown},
};

constexpr PatternWord kLarge[] = {
    {0, 1, 8, kAcross}, {6, 3, 5, kAcross}, {0, 4, 7, kAcross}, {4, 6, 7, kAcross}, {0, 7, 5, kAcross},
    {3, 9, 8, kAcross}, {0, 0, 8, kDown},   {3, 0, 5, kDown},   {6, 0, 5, kDown},   {9, 0, 4, kDown},
    {10, 3, 8, kDown},  {4, 6, 5, kDown},   {7, 6, 5, kDown},   {1, 7, 4, kDown},
};
} // namespace

std::span<const PatternWord> mediumCrosswordPattern() { return kMedium; }
std::span<const PatternWord> largeCrosswordPattern() { return kLarge; }

void applyCrosswordPattern(CrosswordModel& model, int size, std::span<const PatternWord> pattern)
{
    model.resize(size, size);
    model.clear();
    for (const PatternWord& p : pattern)
        model.words.push_back({"", "", p.x, p.y, p.length, p.down, 0});
    model.recompute();
}

} // namespace zentrova
