/*
 * Lays out answers on one grid by first turning each answer's letters into small integer codes,
 * where letters equal after upper-casing get the same code. It then keeps the largest group of
 * answers linked through shared letters, using union-find over word and letter nodes. That group
 * goes to searchLayout, and the moves found are copied into one placement per answer, shifted to
 * the bounding box. Finally markLeftOutBySizeLimit flags the unplaced answers the side limit kept
 * out; placedCount and unplaced read the placements afterwards.
 */
#include "crossword/CrosswordLayout.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "crossword/CrosswordLayoutLeftOut.h"
#include "crossword/LayoutSearch.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

int CrosswordLayout::placedCount() const
{
    // Counts the placements with placed set; together with unplaced().size() it makes up
    // placements.size().
    return static_cast<int>(std::count_if(placements.begin(), placements.end(),
                                           [](const CrosswordPlacement& p) { return p.placed; }));
}

std::vector<int> CrosswordLayout::unplaced() const
{
    std::vector<int> out;
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (!placements[i].placed)
            out.push_back(static_cast<int>(i));
    return out;
}

namespace {

// The answers as small letter codes, equal codes for letters equal after upper-casing.
std::vector<LetterCodes> encodeAnswers(const std::vector<std::string>& answers, int& kinds)
{
    std::unordered_map<char32_t, LetterCode> codeOf;
    std::vector<LetterCodes> out;
    out.reserve(answers.size());
    for (const std::string& a : answers) {
        LetterCodes codes;
        for (char32_t c : decodeUtf8(a)) {
            // The new code is worked out before emplace inserts, so codes start at 1 and 0 is
            // never used; a letter already seen keeps its code. Example: "Ab" then "BA" gives A=1,
            // B=2, and codes {1,2} and {2,1}.
            const auto [it, added] = codeOf.emplace(upperCase(c), static_cast<LetterCode>(codeOf.size() + 1));
            codes.push_back(it->second);
        }
        out.push_back(std::move(codes));
    }
    // One more than the number of distinct letters, so the codes 1..kinds-1 can index letter nodes
    // n + code.
    kinds = static_cast<int>(codeOf.size()) + 1;
    return out;
}

// The answers that can join one grid: the largest group of answers linked by
// shared letters (ties go to the group holding the earliest answer), less
// those that could never fit.
std::vector<int> connectableAnswers(const std::vector<LetterCodes>& words, int kinds, int maxSide)
{
    const int n = static_cast<int>(words.size());
    // Nodes 0..n-1 are the words and n..n+kinds-1 the letter codes, each starting as its own root.
    std::vector<int> parent(std::size_t(n + kinds));
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&](int v) {
        while (parent[std::size_t(v)] != v)
            v = parent[std::size_t(v)] = parent[std::size_t(parent[std::size_t(v)])];
        return v;
    };
    const auto fits = [&](int i) {
        const std::size_t len = words[std::size_t(i)].size();
        // Empty words, and words longer than the side, take part in no union, count and choice
        // below.
        return len > 0 && len <= std::size_t(maxSide);
    };
    // Words and letters are nodes; a word joins each of its letters.
    for (int i = 0; i < n; ++i)
        if (fits(i))
            for (LetterCode c : words[std::size_t(i)])
                parent[std::size_t(find(i))] = find(n + c);
    // Only fitting words are counted, so a root's size is the number of answers in its group.
    std::vector<int> size(std::size_t(n + kinds), 0);
    for (int i = 0; i < n; ++i)
        if (fits(i))
            ++size[std::size_t(find(i))];
    // Stays -1 when no answer fits, which leaves the result empty.
    int bestRoot = -1;
    for (int i = 0; i < n; ++i)
        if (fits(i) && (bestRoot < 0 || size[std::size_t(find(i))] > size[std::size_t(bestRoot)]))
            bestRoot = find(i);
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        if (fits(i) && find(i) == bestRoot)
            out.push_back(i);
    return out;
}

} // namespace

CrosswordLayout layOutCrossword(const std::vector<std::string>& answers, const CrosswordLayoutOptions& options)
{
    CrosswordLayoutOptions o = options;
    // The side is held between 1 and the canvas's largest side before anything uses it.
    o.maxSide = std::clamp(o.maxSide, 1, LayoutCanvas::kMaxSide);
    int kinds = 0;
    const std::vector<LetterCodes> words = encodeAnswers(answers, kinds);
    CrosswordLayout layout;
    // Every answer gets a placement, unplaced by default, including those that are not searched.
    layout.placements.resize(answers.size());
    layout.maxSide = o.maxSide;
    const std::vector<int> targets = connectableAnswers(words, kinds, o.maxSide);
    // With nothing that fits, no search runs and the layout stays 0 by 0.
    if (!targets.empty()) {
        const LayoutFound best = searchLayout(words, kinds, targets, o);
        for (const LayoutMove& m : best.moves)
            layout.placements[std::size_t(m.word)] = {true, m.x - best.left, m.y - best.top, m.down};
        layout.width = best.width;
        layout.height = best.height;
        layout.crossings = best.crossings;
    }
    // This runs even when nothing was searched, so answers longer than the side are still marked.
    markLeftOutBySizeLimit(words, layout);
    return layout;
}

} // namespace zentrova
