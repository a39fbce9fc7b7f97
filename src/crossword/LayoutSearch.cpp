#include "crossword/LayoutSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "foundation/Random.h"

namespace zentrova {

namespace {

using Clock = std::chrono::steady_clock;

// The squares a layout's moves span, inclusive.
struct Box {
    int left = LayoutCanvas::kSide, top = LayoutCanvas::kSide, right = -1, bottom = -1;

    Box(const std::vector<LayoutMove>& moves, const std::vector<LetterCodes>& words)
    {
        for (const LayoutMove& m : moves) {
            const int len = static_cast<int>(words[std::size_t(m.word)].size());
            left = std::min(left, m.x);
            top = std::min(top, m.y);
            right = std::max(right, m.down ? m.x : m.x + len - 1);
            bottom = std::max(bottom, m.down ? m.y + len - 1 : m.y);
        }
    }
};

// Where a word could go, and how much the greedy construction likes it.
struct Candidate {
    int x = 0, y = 0;
    bool down = false;
    long score = 0;
};

// A finished layout and how it compares.
struct Outcome {
    std::vector<LayoutMove> moves; // in the order they were made
    int width = 0, height = 0;
    int crossings = 0;

    int placed() const { return static_cast<int>(moves.size()); }
    long area() const { return long(width) * height; }
    bool betterThan(const Outcome& o) const
    {
        if (placed() != o.placed())
            return placed() > o.placed();
        if (area() != o.area())
            return area() < o.area();
        if (crossings != o.crossings)
            return crossings > o.crossings;
        return std::abs(width - height) < std::abs(o.width - o.height);
    }
};

// Builds many layouts greedily, each word where it crosses most and grows the
// bounding box least, with a little chance in the order and the choices. Most
// start from the best layout so far: from its first words, or from all of it
// less a few words taken out to be placed again. Once a layout holds every
// word, later ones may not grow past its area.
class LayoutSearch {
public:
    LayoutSearch(const std::vector<LetterCodes>& words, int kinds, const std::vector<int>& targets,
                 const CrosswordLayoutOptions& options)
        : words_(words), targets_(targets), options_(options), canvas_(options.maxSide, kinds),
          random_(options.seed), budget_(long(std::max(1, options.effort)) * kEvaluationsPerEffort)
    {
    }

    Outcome run()
    {
        const Clock::time_point start = Clock::now();
        const int attempts = std::max(1, options_.effort);
        for (int attempt = 0; attempt < attempts && canvas_.evaluations() < budget_; ++attempt) {
            if (options_.timeLimit.count() > 0 && attempt > 0 && Clock::now() - start >= options_.timeLimit)
                break;
            Outcome o = construct(attempt == 0);
            // An equal layout replaces the best too, so the search moves on.
            if (attempt == 0 || !best_.betterThan(o))
                best_ = std::move(o);
        }
        return best_;
    }

private:
    // How many of the next words in the order compete for the next place.
    static constexpr int kWindow = 2;
    // A crossing is worth this many squares of growth in the bounding box.
    static constexpr long kCrossingWorth = 24;
    // Places looked at for each unit of effort: far more than 100 words need
    // for one layout, so only very long lists run out of it.
    static constexpr long kEvaluationsPerEffort = 50000;

    int rand(int n) { return n <= 1 ? 0 : random_.rand15() % n; }

    bool bestIsComplete() const { return best_.placed() == static_cast<int>(targets_.size()); }

    // Longer words first, shuffled a little.
    std::vector<int> freshOrder()
    {
        std::vector<std::pair<int, int>> keyed;
        keyed.reserve(targets_.size());
        for (const int w : targets_)
            keyed.push_back({static_cast<int>(words_[std::size_t(w)].size()) * 4 + rand(12), w});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> order;
        order.reserve(keyed.size());
        for (const auto& [key, w] : keyed)
            order.push_back(w);
        return order;
    }

    void apply(int w, const Candidate& c, Outcome& o)
    {
        canvas_.place(words_[std::size_t(w)], w, c.x, c.y, c.down);
        o.moves.push_back({w, c.x, c.y, c.down});
    }

    // Moves the words to the middle of the canvas, which has room for any
    // layout within the side limit that grows from them.
    void centre(std::vector<LayoutMove>& moves) const
    {
        const Box box(moves, words_);
        const int dx = LayoutCanvas::centre() - (box.left + box.right + 1) / 2;
        const int dy = LayoutCanvas::centre() - (box.top + box.bottom + 1) / 2;
        for (LayoutMove& m : moves) {
            m.x += dx;
            m.y += dy;
        }
    }

    // Keeps the best layout but a few words: one on the edge of its box and
    // up to two more, and any left hanging by them.
    std::vector<bool> ruin()
    {
        const std::vector<LayoutMove>& moves = best_.moves;
        std::vector<bool> kept(words_.size(), false);
        for (const LayoutMove& m : moves)
            kept[std::size_t(m.word)] = true;
        std::vector<int> onEdge;
        const Box box(moves, words_);
        for (const LayoutMove& m : moves) {
            const int len = static_cast<int>(words_[std::size_t(m.word)].size());
            if (m.x == box.left || m.y == box.top || (m.down ? m.x : m.x + len - 1) == box.right ||
                (m.down ? m.y + len - 1 : m.y) == box.bottom)
                onEdge.push_back(m.word);
        }
        kept[std::size_t(onEdge[std::size_t(rand(static_cast<int>(onEdge.size())))])] = false;
        for (int extra = rand(3); extra > 0; --extra)
            kept[std::size_t(moves[std::size_t(rand(static_cast<int>(moves.size())))].word)] = false;
        return kept;
    }

    // The kept words of the best layout that stay connected to the largest
    // group of them, in an order where each crosses one before it. Leaves the
    // canvas empty.
    std::vector<LayoutMove> connectedPart(const std::vector<bool>& kept)
    {
        std::vector<int> moveOf(words_.size(), -1);
        for (std::size_t i = 0; i < best_.moves.size(); ++i) {
            const LayoutMove& m = best_.moves[i];
            if (kept[std::size_t(m.word)]) {
                canvas_.place(words_[std::size_t(m.word)], m.word, m.x, m.y, m.down);
                moveOf[std::size_t(m.word)] = static_cast<int>(i);
            }
        }
        std::vector<LayoutMove> largest, group;
        for (const LayoutMove& seed : best_.moves) {
            if (moveOf[std::size_t(seed.word)] < 0)
                continue;
            group.assign(1, seed);
            moveOf[std::size_t(seed.word)] = -1;
            for (std::size_t next = 0; next < group.size(); ++next) {
                const LayoutMove m = group[next];
                const int len = static_cast<int>(words_[std::size_t(m.word)].size());
                for (int k = 0; k < len; ++k) {
                    const int other = canvas_.crossingWord(m.down ? m.x : m.x + k, m.down ? m.y + k : m.y, m.down);
                    if (other >= 0 && moveOf[std::size_t(other)] >= 0) {
                        group.push_back(best_.moves[std::size_t(moveOf[std::size_t(other)])]);
                        moveOf[std::size_t(other)] = -1;
                    }
                }
            }
            if (group.size() > largest.size())
                largest.swap(group);
        }
        canvas_.clear();
        return largest;
    }

    // Places the first words, afresh or from the best layout so far, and
    // returns the others in the order they are to be placed.
    std::vector<int> startLayout(bool fresh, Outcome& o)
    {
        std::vector<int> order = freshOrder();
        // Once every word has a place, one in ten afresh, one in ten from the
        // start of the best layout, the rest from the best layout less a few
        // words; before, a third each, as a layout stuck without room for a
        // word rarely finds it by small changes.
        const int way = fresh || best_.placed() < 2 ? 0 : rand(bestIsComplete() ? 10 : 3);
        std::vector<LayoutMove> start;
        if (way == 0)
            start.push_back({order.front(), 0, 0, false});
        else if (way == 1)
            start.assign(best_.moves.begin(), best_.moves.begin() + 1 + rand(best_.placed()));
        else
            start = connectedPart(ruin());
        centre(start);
        std::vector<bool> placed(words_.size(), false);
        for (const LayoutMove& m : start) {
            apply(m.word, {m.x, m.y, m.down, 0}, o);
            placed[std::size_t(m.word)] = true;
        }
        std::erase_if(order, [&](int w) { return placed[std::size_t(w)]; });
        return order;
    }

    bool bestPlace(int w, long maxArea, Candidate& best)
    {
        if (canvas_.evaluations() >= budget_)
            return false;
        bool found = false;
        const long area = canvas_.area();
        canvas_.forEachFit(words_[std::size_t(w)], maxArea, [&](const LayoutCanvas::Fit& fit, int x, int y, bool down) {
            const long score = fit.crossings * kCrossingWorth - (fit.area - area) + rand(4);
            if (!found || score > best.score) {
                best = {x, y, down, score};
                found = true;
            }
        });
        return found;
    }

    Outcome construct(bool fresh)
    {
        canvas_.clear();
        Outcome o;
        std::vector<int> pending = startLayout(fresh, o);
        const bool complete = !fresh && bestIsComplete();
        const long maxArea = complete ? best_.area() : long(options_.maxSide) * options_.maxSide;
        std::vector<int> deferred;
        for (std::size_t next = 0; next < pending.size(); ++next) {
            Candidate pick;
            int pickAt = -1;
            const std::size_t window = std::min(pending.size() - next, std::size_t(kWindow));
            for (std::size_t i = 0; i < window; ++i) {
                Candidate c;
                if (bestPlace(pending[next + i], maxArea, c) && (pickAt < 0 || c.score > pick.score)) {
                    pick = c;
                    pickAt = static_cast<int>(i);
                }
            }
            // The word passed over stays in the window for the next place.
            std::swap(pending[next], pending[next + std::size_t(std::max(pickAt, 0))]);
            if (pickAt < 0)
                deferred.push_back(pending[next]);
            else
                apply(pending[next], pick, o);
        }
        // Words that found no room may find it among the words placed after them.
        for (bool progress = true; progress;) {
            progress = false;
            for (auto it = deferred.begin(); it != deferred.end();) {
                Candidate c;
                if (bestPlace(*it, maxArea, c)) {
                    apply(*it, c, o);
                    it = deferred.erase(it);
                    progress = true;
                } else {
                    ++it;
                }
            }
        }
        o.width = canvas_.width();
        o.height = canvas_.height();
        o.crossings = canvas_.crossings();
        return o;
    }

    const std::vector<LetterCodes>& words_;
    const std::vector<int>& targets_;
    CrosswordLayoutOptions options_;
    LayoutCanvas canvas_;
    Random random_;
    long budget_; // of evaluations
    Outcome best_;
};

} // namespace

LayoutFound searchLayout(const std::vector<LetterCodes>& words, int kinds, const std::vector<int>& targets,
                         const CrosswordLayoutOptions& options)
{
    LayoutSearch search(words, kinds, targets, options);
    Outcome best = search.run();
    const Box box(best.moves, words);
    return {std::move(best.moves), box.left, box.top, best.width, best.height, best.crossings};
}

} // namespace zentrova
