#include "crossword/LayoutSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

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
    double score = 0;
};

// A finished layout.
struct Outcome {
    std::vector<LayoutMove> moves; // in the order they were made
    int width = 0, height = 0;
    int crossings = 0;

    int placed() const { return static_cast<int>(moves.size()); }
    long area() const { return long(width) * height; }
};

// What a layout is worth: its bounding area, what it would take on a page
// of the wanted shape, and its crossings, each crossing being both a link
// that holds the grid together and a square saved.
class Worth {
public:
    Worth(double aspect, int words)
        : aspect_(std::clamp(aspect, 1 / kMaxLayoutStretch, kMaxLayoutStretch)),
          crossingValue_(std::clamp(kCrossingValue + (40 - words) * 8.0, kCrossingValue, 200.0))
    {
    }

    static bool stretched(int width, int height)
    {
        return std::max(width, height) > kMaxLayoutStretch * std::min(width, height);
    }

    // The squares of the box of the wanted shape that just holds width x height.
    double framed(int width, int height) const
    {
        const double w = std::max(double(width), aspect_ * height);
        return w * w / aspect_;
    }

    // Lower is better.
    double cost(int width, int height) const
    {
        const double area = double(width) * height;
        return area + kShapeWeight * (framed(width, height) - area);
    }
    double cost(const Outcome& o) const { return cost(o.width, o.height) - crossingValue_ * o.crossings; }

    // More answers placed, then a box within the stretch limit, then the
    // lower cost.
    bool better(const Outcome& a, const Outcome& b) const
    {
        if (a.placed() != b.placed())
            return a.placed() > b.placed();
        if (stretched(a.width, a.height) != stretched(b.width, b.height))
            return !stretched(a.width, a.height);
        return cost(a) < cost(b);
    }

    double aspect() const { return aspect_; }

private:
    // How much of the page a box leaves unused counts against it.
    static constexpr double kShapeWeight = 0.5;
    // A crossing is worth this many squares of area in a list of 40 words or
    // more, and up to 200 in shorter ones, whose few crossings are what
    // holds them together.
    static constexpr double kCrossingValue = 30;

    double aspect_;
    double crossingValue_;
};

// Builds a few layouts greedily, each word where it crosses most and costs
// least, with a little chance in the order and the choices, and keeps the
// best. Then it packs it: it cuts a row or a column off the current layout's
// box on the side with fewer letters, taking out the words along it, and
// rebuilds parts of the layout inside the smaller box (the words around a
// square, a few anywhere, or those in the way of a word left out) until every
// word has a place again, which makes a new best, or its patience runs out;
// then it goes back to the best layout and cuts again. Last it moves single
// words of the best layout to where they cross more or stick out less.
class LayoutSearch {
public:
    LayoutSearch(const std::vector<LetterCodes>& words, int kinds, const std::vector<int>& targets,
                 const CrosswordLayoutOptions& options)
        : words_(words), targets_(targets), options_(options), worth_(options.aspect, static_cast<int>(targets.size())),
          canvas_(options.maxSide, kinds), random_(options.seed),
          budget_(long(std::max(1, options.effort)) * kEvaluationsPerEffort)
    {
    }

    Outcome run()
    {
        const Clock::time_point start = Clock::now();
        // Longer lists need more rebuilds to reach every part of the layout.
        const int attempts = std::max(1, options_.effort) * std::clamp(static_cast<int>(targets_.size()) - 10, 10, 30) / 10;
        const int fresh = std::max(1, attempts / kFreshShare);
        const int patience = kPatience + static_cast<int>(targets_.size()) / 2;
        int stale = 0;
        for (int attempt = 0; attempt < attempts && canvas_.evaluations() < budget_; ++attempt) {
            if (options_.timeLimit.count() > 0 && attempt > 0 && Clock::now() - start >= options_.timeLimit)
                break;
            if (attempt < fresh) {
                Outcome o = construct({}, freshOrder(), noFrame());
                if (attempt == 0 || !worth_.better(best_, o))
                    best_ = std::move(o);
                if (attempt + 1 == fresh)
                    restart();
                continue;
            }
            const bool cutting = cut_ != Cut::None;
            Outcome o = rebuild();
            // A layout cut to a smaller box goes on even with words left out;
            // an equal layout replaces the current one too, so the search
            // moves on.
            if (cutting || !worth_.better(current_, o))
                current_ = std::move(o);
            if (!isComplete(current_)) {
                if (++stale > patience)
                    restart();
                continue;
            }
            if (!worth_.better(best_, current_))
                best_ = current_;
            tighten();
            stale = 0;
        }
        while (polish(best_)) {
        }
        return best_;
    }

private:
    struct Frame {
        int width = 0, height = 0;
    };
    // The side of the current layout whose words the next rebuild takes out.
    enum class Cut { None, Left, Right, Top, Bottom };

    // How many of the next words in the order compete for the next place.
    static constexpr int kWindow = 2;
    // A crossing is worth this many squares of growth in the greedy choice.
    static constexpr double kCrossingWorth = 60;
    // One layout in this many is built afresh, the first ones.
    static constexpr int kFreshShare = 10;
    // Places looked at for each unit of effort: far more than 100 words need
    // for one layout, so only very long lists run out of it.
    static constexpr long kEvaluationsPerEffort = 50000;
    // Rebuilds that may pass without every word placed in a smaller box
    // before the search goes back to the best layout, plus one for every two
    // words.
    static constexpr int kPatience = 10;

    int rand(int n) { return n <= 1 ? 0 : random_.rand15() % n; }

    bool isComplete(const Outcome& o) const { return o.placed() == static_cast<int>(targets_.size()); }
    Frame noFrame() const { return {options_.maxSide, options_.maxSide}; }

    // Goes on from the best layout, in its own box.
    void restart()
    {
        current_ = best_;
        frame_ = isComplete(best_) ? Frame{best_.width, best_.height} : noFrame();
        cut_ = Cut::None;
    }

    // Shrinks the box by a row or a column, mostly across the longer way of
    // the wanted shape; the next rebuild takes out the words along the side
    // with fewer letters to place again.
    void tighten()
    {
        frame_ = {current_.width, current_.height};
        const bool wide = current_.width > worth_.aspect() * current_.height;
        bool column = rand(4) == 0 ? !wide : wide;
        if ((column ? frame_.width : frame_.height) == 1)
            column = !column;
        if ((column ? frame_.width : frame_.height) == 1)
            return;
        --(column ? frame_.width : frame_.height);
        const Box box(current_.moves, words_);
        const int first = column ? lettersIn(box.left, box.top, box.left, box.bottom)
                                 : lettersIn(box.left, box.top, box.right, box.top);
        const int last = column ? lettersIn(box.right, box.top, box.right, box.bottom)
                                : lettersIn(box.left, box.bottom, box.right, box.bottom);
        const bool cutLast = last < first || (last == first && rand(2) == 0);
        cut_ = Cut(int(column ? Cut::Left : Cut::Top) + (cutLast ? 1 : 0));
    }

    // The words to place, longer ones first, shuffled a little.
    std::vector<int> ordered(const std::vector<int>& which)
    {
        std::vector<std::pair<int, int>> keyed;
        keyed.reserve(which.size());
        for (const int w : which)
            keyed.push_back({static_cast<int>(words_[std::size_t(w)].size()) * 4 + rand(12), w});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> order;
        order.reserve(keyed.size());
        for (const auto& [key, w] : keyed)
            order.push_back(w);
        return order;
    }
    std::vector<int> freshOrder() { return ordered(targets_); }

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

    static int lastX(const LayoutMove& m, int len) { return m.down ? m.x : m.x + len - 1; }
    static int lastY(const LayoutMove& m, int len) { return m.down ? m.y + len - 1 : m.y; }

    static bool inside(const LayoutMove& m, int len, int left, int top, int right, int bottom)
    {
        return m.x <= right && lastX(m, len) >= left && m.y <= bottom && lastY(m, len) >= top;
    }

    // Takes out of the current layout the words with a square in the rectangle.
    void takeOut(std::vector<bool>& kept, int left, int top, int right, int bottom) const
    {
        for (const LayoutMove& m : current_.moves)
            if (inside(m, static_cast<int>(words_[std::size_t(m.word)].size()), left, top, right, bottom))
                kept[std::size_t(m.word)] = false;
    }

    // The letters of the current layout's words with a square in the rectangle.
    int lettersIn(int left, int top, int right, int bottom) const
    {
        int letters = 0;
        for (const LayoutMove& m : current_.moves) {
            const int len = static_cast<int>(words_[std::size_t(m.word)].size());
            if (inside(m, len, left, top, right, bottom))
                letters += len;
        }
        return letters;
    }

    // Chooses the words of the current layout to keep: all but those along
    // the side being cut, or those around a square, or a few anywhere.
    std::vector<bool> ruin()
    {
        const std::vector<LayoutMove>& moves = current_.moves;
        std::vector<bool> kept(words_.size(), false);
        for (const LayoutMove& m : moves)
            kept[std::size_t(m.word)] = true;
        const Box box(moves, words_);
        const Cut cut = std::exchange(cut_, Cut::None);
        if (cut == Cut::Left || cut == Cut::Right) {
            const int x = cut == Cut::Left ? box.left : box.right;
            takeOut(kept, x, box.top, x, box.bottom);
            return kept;
        }
        if (cut == Cut::Top || cut == Cut::Bottom) {
            const int y = cut == Cut::Top ? box.top : box.bottom;
            takeOut(kept, box.left, y, box.right, y);
            return kept;
        }
        const int way = rand(4);
        if (way < 3) {
            const int side = 2 + rand(4);
            const int x = box.left + rand(current_.width), y = box.top + rand(current_.height);
            takeOut(kept, x - side / 2, y - side / 2, x + side / 2, y + side / 2);
        }
        for (int extra = way < 3 ? rand(2) : 1 + rand(3); extra > 0; --extra)
            kept[std::size_t(moves[std::size_t(rand(static_cast<int>(moves.size())))].word)] = false;
        return kept;
    }

    // The kept words of the moves that stay connected to the largest group
    // of them, in an order where each crosses one before it. Uses the canvas
    // and leaves it empty.
    std::vector<LayoutMove> connectedPart(const std::vector<LayoutMove>& moves, const std::vector<bool>& kept)
    {
        canvas_.clear();
        std::vector<int> moveOf(words_.size(), -1);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const LayoutMove& m = moves[i];
            if (kept[std::size_t(m.word)]) {
                canvas_.place(words_[std::size_t(m.word)], m.word, m.x, m.y, m.down);
                moveOf[std::size_t(m.word)] = static_cast<int>(i);
            }
        }
        std::vector<LayoutMove> largest, group;
        for (const LayoutMove& seed : moves) {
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
                        group.push_back(moves[std::size_t(moveOf[std::size_t(other)])]);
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

    // The current layout with a word it left out put where it crosses the
    // layout and displaces the fewest letters, less the words it displaces.
    std::vector<LayoutMove> makeRoom()
    {
        std::vector<bool> kept(words_.size(), false);
        for (const LayoutMove& m : current_.moves)
            kept[std::size_t(m.word)] = true;
        std::vector<int> missing;
        for (const int w : targets_)
            if (!kept[std::size_t(w)])
                missing.push_back(w);
        const int w = missing[std::size_t(rand(static_cast<int>(missing.size())))];
        const LetterCodes& word = words_[std::size_t(w)];
        canvas_.clear();
        canvas_.setFrame(frame_.width, frame_.height);
        for (const LayoutMove& m : current_.moves)
            canvas_.place(words_[std::size_t(m.word)], m.word, m.x, m.y, m.down);
        std::vector<int> in, displaced;
        std::vector<LayoutMove> moves = current_.moves;
        int fewest = -1;
        canvas_.forEachCrossingPlace(word, [&](int x, int y, bool down, int) {
            in.clear();
            if (!canvas_.blockers(word, x, y, down, in))
                return;
            std::sort(in.begin(), in.end());
            in.erase(std::unique(in.begin(), in.end()), in.end());
            int letters = rand(3);
            for (const int b : in)
                letters += static_cast<int>(words_[std::size_t(b)].size());
            if (fewest < 0 || letters < fewest) {
                fewest = letters;
                displaced = in;
                if (moves.size() == current_.moves.size())
                    moves.push_back({});
                moves.back() = {w, x, y, down};
            }
        });
        canvas_.clear();
        if (fewest >= 0) {
            kept[std::size_t(w)] = true;
            for (const int b : displaced)
                kept[std::size_t(b)] = false;
        }
        return connectedPart(moves, kept);
    }

    // Moves single words of the layout to where it is worth more: each word
    // whose removal leaves the rest in one piece is taken out and put back at
    // its best place, which may be elsewhere. Whether it moved any.
    bool polish(Outcome& o)
    {
        bool moved = false;
        std::vector<bool> kept(words_.size(), false);
        for (std::size_t i = 0; i < o.moves.size(); ++i) {
            const LayoutMove m = o.moves[i];
            for (const LayoutMove& k : o.moves)
                kept[std::size_t(k.word)] = true;
            kept[std::size_t(m.word)] = false;
            std::vector<LayoutMove> rest = connectedPart(o.moves, kept);
            if (rest.size() + 1 != o.moves.size())
                continue;
            centre(rest);
            canvas_.setFrame(options_.maxSide, options_.maxSide);
            for (const LayoutMove& r : rest)
                canvas_.place(words_[std::size_t(r.word)], r.word, r.x, r.y, r.down);
            // Only the count of moves, the box and the crossings are compared.
            Outcome trial, next;
            trial.moves.resize(o.moves.size());
            canvas_.forEachFit(words_[std::size_t(m.word)], long(options_.maxSide) * options_.maxSide,
                               [&](const LayoutCanvas::Fit& fit, int x, int y, bool down) {
                                   trial.width = fit.width;
                                   trial.height = fit.height;
                                   trial.crossings = canvas_.crossings() + fit.crossings;
                                   if (worth_.better(trial, next.moves.empty() ? o : next)) {
                                       next.moves = rest;
                                       next.moves.push_back({m.word, x, y, down});
                                       next.width = fit.width;
                                       next.height = fit.height;
                                       next.crossings = trial.crossings;
                                   }
                               });
            canvas_.clear();
            if (!next.moves.empty()) {
                o = std::move(next);
                moved = true;
            }
        }
        return moved;
    }

    // A layout rebuilt from part of the current one, in the frame. While no
    // layout holds every word, a third are built afresh and a third from the
    // start of the current one, as a layout stuck without room for a word
    // rarely finds it by small changes.
    Outcome rebuild()
    {
        if (current_.placed() < 2)
            return construct({}, freshOrder(), noFrame());
        std::vector<LayoutMove> start;
        const int way = isComplete(best_) ? 2 : rand(3);
        if (way == 0)
            return construct({}, freshOrder(), frame_);
        if (way == 1)
            start.assign(current_.moves.begin(), current_.moves.begin() + 1 + rand(current_.placed()));
        else if (!isComplete(current_) && rand(2) == 0)
            start = makeRoom();
        else
            start = connectedPart(current_.moves, ruin());
        std::vector<bool> placed(words_.size(), false);
        for (const LayoutMove& m : start)
            placed[std::size_t(m.word)] = true;
        std::vector<int> pending;
        for (const int w : targets_)
            if (!placed[std::size_t(w)])
                pending.push_back(w);
        return construct(std::move(start), ordered(pending), frame_);
    }

    bool bestPlace(int w, Candidate& best)
    {
        if (canvas_.evaluations() >= budget_)
            return false;
        bool found = false;
        const double cost = worth_.cost(canvas_.width(), canvas_.height());
        canvas_.forEachFit(words_[std::size_t(w)], long(options_.maxSide) * options_.maxSide,
                           [&](const LayoutCanvas::Fit& fit, int x, int y, bool down) {
                               const double score = fit.crossings * kCrossingWorth -
                                                    (worth_.cost(fit.width, fit.height) - cost) + rand(4);
                               if (!found || score > best.score) {
                                   best = {x, y, down, score};
                                   found = true;
                               }
                           });
        return found;
    }

    // Places the start (the first word of the order when empty) and then the
    // words in order, each among the next few where it scores best.
    Outcome construct(std::vector<LayoutMove> start, std::vector<int> pending, Frame frame)
    {
        canvas_.clear();
        canvas_.setFrame(frame.width, frame.height);
        if (start.empty()) {
            start.push_back({pending.front(), 0, 0, rand(2) == 0});
            pending.erase(pending.begin());
        }
        centre(start);
        Outcome o;
        for (const LayoutMove& m : start)
            apply(m.word, {m.x, m.y, m.down, 0}, o);
        std::vector<int> deferred;
        for (std::size_t next = 0; next < pending.size(); ++next) {
            Candidate pick;
            int pickAt = -1;
            const std::size_t window = std::min(pending.size() - next, std::size_t(kWindow));
            for (std::size_t i = 0; i < window; ++i) {
                Candidate c;
                if (bestPlace(pending[next + i], c) && (pickAt < 0 || c.score > pick.score)) {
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
                if (bestPlace(*it, c)) {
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
    Worth worth_;
    LayoutCanvas canvas_;
    Random random_;
    long budget_; // of evaluations
    Outcome best_;
    Outcome current_;
    Frame frame_;
    Cut cut_ = Cut::None;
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
