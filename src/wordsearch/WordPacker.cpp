#include "wordsearch/WordPacker.h"

#include <algorithm>
#include <map>

namespace zentrova {

bool PackResult::complete() const
{
    return std::all_of(placements.begin(), placements.end(), [](const auto& p) { return p.has_value(); });
}

namespace {

constexpr char32_t kFree = 0;
constexpr char32_t kWild = U' ';

// Small, fast and the same everywhere; only tie-breaking depends on it.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// A run of cells inside the shape: the first cell's index and the index step.
struct Slot {
    int start;
    int step;
    int direction;
};

struct Option {
    int slot;
    int shared;
    int bucketEnd; // one past the last option sharing as many letters
};

struct Word {
    std::u32string chars;
    int letters = 0; // characters other than spaces
    const std::vector<Slot>* slots = nullptr;
};

class Packer {
public:
    Packer(const PackRequest& request, std::uint64_t seed, std::int64_t budget)
        : req_(request), rows_(request.rows), rng_(seed), budget_(budget)
    {
        grid_.assign(static_cast<std::size_t>(req_.columns * req_.rows), kFree);
        for (const std::u32string& text : req_.words) {
            Word w;
            w.chars = text;
            w.letters = static_cast<int>(std::count_if(text.begin(), text.end(), [](char32_t c) { return c != kWild; }));
            w.slots = &slotsOfLength(static_cast<int>(text.size()));
            words_.push_back(std::move(w));
        }
        placed_.assign(words_.size(), -1);
        hint_.assign(words_.size(), 0);
    }

    PackResult run()
    {
        // Words the shape cannot hold at all are left out from the start; an
        // empty word needs no cell.
        std::vector<int> order;
        for (int i = 0; i < static_cast<int>(words_.size()); ++i)
            if (words_[static_cast<std::size_t>(i)].chars.empty() || !words_[static_cast<std::size_t>(i)].slots->empty())
                order.push_back(i);

        // Small restarts get out of an unlucky start quickly; the first must
        // still allow a pass over every place of every word.
        std::int64_t onePass = 0;
        for (int i : order)
            onePass += static_cast<std::int64_t>(words_[static_cast<std::size_t>(i)].slots->size() *
                                                 (words_[static_cast<std::size_t>(i)].chars.size() + 2));
        bool solved = false;
        std::int64_t limit = std::max<std::int64_t>(budget_ / 256, onePass);
        while (!solved && work_ < budget_) {
            orderWords(order);
            clear();
            exhausted_ = false;
            restartLimit_ = std::min(budget_, work_ + limit);
            solved = search(order, 0);
            // A search that ended without running out of work has tried every
            // place: another restart cannot do better.
            if (!solved && !exhausted_)
                break;
            limit *= 2;
        }
        if (!solved)
            completeGreedily(order);
        return result();
    }

private:
    const std::vector<Slot>& slotsOfLength(int n)
    {
        auto found = slotCache_.find(n);
        if (found != slotCache_.end())
            return found->second;
        std::vector<Slot>& slots = slotCache_[n];
        if (n == 0)
            return slots;
        for (int d = 0; d < static_cast<int>(req_.directions.size()); ++d) {
            const Direction dir = req_.directions[static_cast<std::size_t>(d)];
            const int x0 = dir.xdir < 0 ? n - 1 : 0, x1 = dir.xdir > 0 ? req_.columns - n : req_.columns - 1;
            const int y0 = dir.ydir < 0 ? n - 1 : 0, y1 = dir.ydir > 0 ? req_.rows - n : req_.rows - 1;
            const int step = dir.xdir * rows_ + dir.ydir;
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y) {
                    bool inside = true;
                    for (int k = 0; k < n && inside; ++k)
                        inside = req_.shape[static_cast<std::size_t>((x + k * dir.xdir) * rows_ + y + k * dir.ydir)];
                    if (inside)
                        slots.push_back({x * rows_ + y, step, d});
                }
        }
        return slots;
    }

    // Longest first; words of one length in a random order that each restart redraws.
    void orderWords(std::vector<int>& order)
    {
        std::vector<std::uint64_t> key(words_.size());
        for (std::uint64_t& k : key)
            k = rng_.next();
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const Word &wa = words_[static_cast<std::size_t>(a)], &wb = words_[static_cast<std::size_t>(b)];
            if (wa.letters != wb.letters)
                return wa.letters > wb.letters;
            return key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)];
        });
    }

    void clear()
    {
        std::fill(grid_.begin(), grid_.end(), kFree);
        std::fill(placed_.begin(), placed_.end(), -1);
        written_.clear();
    }

    // Whether the word fits the slot now, and how many letters it would share.
    // A word lying wholly on letters already there would add nothing a player
    // could find, so it does not fit.
    bool fits(const Word& w, const Slot& s, int& shared)
    {
        shared = 0;
        int index = s.start;
        const int n = static_cast<int>(w.chars.size());
        for (int k = 0; k < n; ++k, index += s.step) {
            const char32_t c = w.chars[static_cast<std::size_t>(k)];
            if (c == kWild)
                continue;
            const char32_t have = grid_[static_cast<std::size_t>(index)];
            if (have == kFree)
                continue;
            if (have != c) {
                work_ += k + 2;
                return false;
            }
            ++shared;
        }
        work_ += n + 1;
        return w.letters == 0 || shared < w.letters;
    }

    void place(int wordIndex, int slotIndex)
    {
        const Word& w = words_[static_cast<std::size_t>(wordIndex)];
        const Slot& s = (*w.slots)[static_cast<std::size_t>(slotIndex)];
        int index = s.start;
        for (char32_t c : w.chars) {
            if (c != kWild && grid_[static_cast<std::size_t>(index)] == kFree) {
                grid_[static_cast<std::size_t>(index)] = c;
                written_.push_back(index);
            }
            index += s.step;
        }
        placed_[static_cast<std::size_t>(wordIndex)] = slotIndex;
    }

    void unplace(int wordIndex, std::size_t writtenBefore)
    {
        while (written_.size() > writtenBefore) {
            grid_[static_cast<std::size_t>(written_.back())] = kFree;
            written_.pop_back();
        }
        placed_[static_cast<std::size_t>(wordIndex)] = -1;
    }

    // Whether the word still has some place; starts where it last found one.
    bool hasPlace(int wordIndex)
    {
        const Word& w = words_[static_cast<std::size_t>(wordIndex)];
        const int count = static_cast<int>(w.slots->size());
        if (count == 0)
            return w.chars.empty();
        int& hint = hint_[static_cast<std::size_t>(wordIndex)];
        int shared = 0;
        for (int i = 0; i < count; ++i) {
            const int slot = (hint + i) % count;
            if (fits(w, (*w.slots)[static_cast<std::size_t>(slot)], shared)) {
                hint = slot;
                return true;
            }
        }
        return false;
    }

    // Candidate places, most shared letters first. Ties are put in a random
    // order only as the search reaches them (see pick), since most nodes try
    // just their first candidate.
    void candidates(int wordIndex, std::vector<Option>& out)
    {
        out.clear();
        const Word& w = words_[static_cast<std::size_t>(wordIndex)];
        found_.clear();
        int most = 0;
        int shared = 0;
        for (std::size_t i = 0; i < w.slots->size(); ++i)
            if (fits(w, (*w.slots)[i], shared)) {
                found_.push_back({static_cast<int>(i), shared, 0});
                most = std::max(most, shared);
            }
        work_ += static_cast<std::int64_t>(found_.size());
        // Counting sort by shared letters, most first.
        bucketEnd_.assign(static_cast<std::size_t>(most) + 2, 0);
        for (const Option& o : found_)
            ++bucketEnd_[static_cast<std::size_t>(most - o.shared) + 1];
        for (std::size_t b = 1; b < bucketEnd_.size(); ++b)
            bucketEnd_[b] += bucketEnd_[b - 1];
        out.resize(found_.size());
        std::vector<int> next(bucketEnd_.begin(), bucketEnd_.end() - 1);
        for (const Option& o : found_) {
            const std::size_t b = static_cast<std::size_t>(most - o.shared);
            out[static_cast<std::size_t>(next[b]++)] = {o.slot, o.shared, bucketEnd_[b + 1]};
        }
    }

    // The candidate to try at position p: a random one of those left that
    // share as many letters.
    int pick(std::vector<Option>& options, std::size_t p)
    {
        const std::size_t end = static_cast<std::size_t>(options[p].bucketEnd);
        const std::size_t j = p + static_cast<std::size_t>(rng_.next() % (end - p));
        std::swap(options[p], options[j]);
        return options[p].slot;
    }

    void rememberBest(const std::vector<int>& order, std::size_t depth)
    {
        if (static_cast<int>(depth) <= bestDepth_)
            return;
        bestDepth_ = static_cast<int>(depth);
        best_.assign(words_.size(), -1);
        for (std::size_t i = 0; i < depth; ++i)
            best_[static_cast<std::size_t>(order[i])] = placed_[static_cast<std::size_t>(order[i])];
    }

    bool search(const std::vector<int>& order, std::size_t depth)
    {
        rememberBest(order, depth);
        if (depth == order.size())
            return true;
        const int wordIndex = order[depth];
        if (words_[static_cast<std::size_t>(wordIndex)].chars.empty())
            return search(order, depth + 1);
        if (buffers_.size() <= depth)
            buffers_.resize(depth + 1);
        std::vector<Option> options = std::move(buffers_[depth]);
        candidates(wordIndex, options);
        bool solved = false;
        for (std::size_t p = 0; p < options.size(); ++p) {
            if (work_ >= restartLimit_) {
                exhausted_ = true;
                break;
            }
            const std::size_t mark = written_.size();
            place(wordIndex, pick(options, p));
            bool viable = true;
            for (std::size_t later = depth + 1; later < order.size() && viable; ++later)
                viable = hasPlace(order[later]);
            if (viable && search(order, depth + 1)) {
                solved = true;
                break;
            }
            unplace(wordIndex, mark);
        }
        buffers_[depth] = std::move(options);
        return solved;
    }

    // The deepest layout found, then every other word where it still fits.
    void completeGreedily(const std::vector<int>& order)
    {
        clear();
        for (int i : order)
            if (best_.size() == words_.size() && best_[static_cast<std::size_t>(i)] >= 0)
                place(i, best_[static_cast<std::size_t>(i)]);
        std::vector<Option> options;
        for (int i : order) {
            if (placed_[static_cast<std::size_t>(i)] >= 0 || words_[static_cast<std::size_t>(i)].chars.empty())
                continue;
            candidates(i, options);
            if (!options.empty())
                place(i, pick(options, 0));
        }
    }

    PackResult result() const
    {
        PackResult r;
        r.cells.resize(grid_.size());
        for (std::size_t i = 0; i < grid_.size(); ++i)
            r.cells[i] = grid_[i] == kFree ? U' ' : grid_[i];
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const Word& w = words_[i];
            if (w.chars.empty()) {
                r.placements.push_back(PackPlacement{0, 0, req_.directions.empty() ? Direction{} : req_.directions[0]});
                continue;
            }
            if (placed_[i] < 0) {
                r.placements.push_back(std::nullopt);
                continue;
            }
            const Slot& s = (*w.slots)[static_cast<std::size_t>(placed_[i])];
            r.placements.push_back(
                PackPlacement{s.start / rows_, s.start % rows_, req_.directions[static_cast<std::size_t>(s.direction)]});
        }
        return r;
    }

    const PackRequest& req_;
    const int rows_;
    SplitMix rng_;
    const std::int64_t budget_;
    std::int64_t work_ = 0;
    std::int64_t restartLimit_ = 0;
    bool exhausted_ = false;

    std::map<int, std::vector<Slot>> slotCache_;
    std::vector<Word> words_;
    std::vector<char32_t> grid_;
    std::vector<int> placed_; // slot index per word, -1 when not placed
    std::vector<int> written_; // cells written by placed words, in order
    std::vector<int> hint_;
    std::vector<std::vector<Option>> buffers_;
    std::vector<Option> found_;
    std::vector<int> bucketEnd_;
    std::vector<int> best_;
    int bestDepth_ = -1;
};

} // namespace

PackResult packWords(const PackRequest& request, std::uint64_t seed, std::int64_t budget)
{
    if (request.columns <= 0 || request.rows <= 0 ||
        request.shape.size() != static_cast<std::size_t>(request.columns * request.rows) || request.directions.empty()) {
        PackResult r;
        r.placements.assign(request.words.size(), std::nullopt);
        r.cells.assign(static_cast<std::size_t>(std::max(request.columns, 0) * std::max(request.rows, 0)), U' ');
        return r;
    }
    return Packer(request, seed, budget).run();
}

} // namespace zentrova
