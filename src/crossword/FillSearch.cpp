/*
 * Finds one assignment of words to the slots of a FillProblem by depth-first search with
 * constraint propagation. Each slot keeps a bitset of candidate words plus per-position letter
 * counts, and each cell keeps a bitset of letters still possible. Narrowing either side narrows
 * the other through a queue until nothing changes or something runs empty. Every change is saved
 * on a trail under numbered levels, so backtracking undoes it exactly. runOnce picks the slot with
 * the fewest candidates per failure weight and tries its best-ranked words first. It abandons a
 * run after a growing Luby budget of failures, and run restarts it with new tie breaks.
 */
#include "crossword/FillSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>

namespace zentrova {

namespace {
using Block = std::uint64_t;

// The bit of word or letter i within its 64-bit block; the block itself is i / 64.
Block bitOf(int i) { return Block(1) << (i % 64); }

// Bits set, without relying on a processor instruction the baseline target lacks
// (std::popcount then becomes a library call).
inline int bitCount(Block x)
{
    // Adds bits in pairs, then in 4-bit and then 8-bit fields. The multiply sums the eight byte
    // totals into the top byte, which the shift brings down; a block of 0xFF gives 8.
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
// i indexes bits across consecutive blocks, so set must hold at least i / 64 + 1 blocks.
bool has(const Block* set, int i) { return (set[i / 64] & bitOf(i)) != 0; }

// The first list entry at or after word `from`.
const std::uint32_t* listFrom(const WordSetView& set, int from)
{
    // lower_bound needs the list in ascending order. `from` is a block index times 64, so the
    // result is the first word of that block or after it.
    return std::lower_bound(set.list, set.list + set.size, static_cast<std::uint32_t>(from));
}

// Work, in blocks touched, of going through a set within blocks lo..hi.
long setCost(const WordSetView& set, int lo, int hi)
{
    // A bitset costs one step per block in range. A list costs at most its length, capped at the
    // range width.
    return set.bits ? hi - lo : std::min<long>(set.size, hi - lo);
}

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...: restarts that grow without end
// while most stay short.
std::uint64_t luby(std::uint64_t i)
{
    // For example, i = 3 equals 2^2 - 1 and gives 2. i = 4 lies in the run ending at 7 and repeats
    // from 4 - 3 = 1, giving 1. i = 7 gives 4.
    for (std::uint64_t k = 1;; ++k) {
        const std::uint64_t full = (std::uint64_t(1) << k) - 1;
        if (i == full)
            return std::uint64_t(1) << (k - 1);
        if (i < full)
            return luby(i - (full >> 1));
    }
}

// Failures a first run may have; later runs have this times the Luby sequence.
constexpr std::uint64_t kRestartUnit = 128;
// How far the seed moves a word's score (natural log of the crossings'
// candidate counts): ties and near-ties break differently for each seed.
constexpr double kScoreNoise = 0.7;
// What a point of a word's own score weighs against the crossings' log
// counts: enough that a common word goes before a rare one that leaves the
// crossings a few more words.
constexpr double kWordScoreWeight = 0.1;

// searchFill builds one Search per call and runs it once. It holds references to the problem, the
// list and the limits, which must outlive it.
class Search {
public:
    Search(const FillProblem& problem, const WordList& list, const FillSearchLimits& limits);
    FillSearchOutcome run();

private:
    // How one run ended. TimedOut is also used when the overall failure cap is reached, and
    // outcome_.kind tells these cases apart.
    enum class Run { Found, Exhausted, Restart, TimedOut, Cancelled };
    // One decision depth. Frames are reused across runs through frames_, which keeps their
    // candidate vectors' capacity.
    struct Frame {
        int slot = -1;
        // Words by falling score; only the first `sorted` are in order yet,
        // since most slots keep one of their first few.
        std::vector<std::pair<double, int>> candidates;
        std::size_t sorted = 0;
        // The next candidate to try; while a choice stands, next - 1 indexes the word assigned.
        std::size_t next = 0;
        std::size_t mark = 0;      // level of this frame's choices
        std::size_t childMark = 0; // level of the current choice
    };
    // Domain records keep lo, hi and count, and at `data` in trailData_ the blocks lo..hi followed
    // by the packed counts. Cell records keep the mask at `data`. Assignment records keep in count
    // whether the word was weak.
    struct TrailRecord {
        enum Kind : std::uint8_t { Domain, Cell, Assignment } kind;
        int index;
        int lo, hi, count;
        std::size_t data;
        std::uint64_t stampBefore; // the slot's or cell's stamp, put back on undo
    };
    // A level of the search: the trail from `mark` on holds its changes.
    struct Level {
        std::size_t mark;
        std::uint64_t stamp; // the level's own
    };

    Run runOnce(std::uint64_t maxFailures);
    bool setUp();
    int chooseSlot();
    void orderCandidates(Frame& frame);
    static int nextCandidate(Frame& frame);

    // Changes, each kept on the trail; false when some slot is left without a word.
    bool assign(int s, int w);
    bool removeWord(int s, int w);
    // fromEntry names the entry whose slot caused the change; it is blamed when the cell empties
    // and is skipped when others are told.
    bool restrictCell(int c, const Block* letters, int fromEntry);
    void filterDomain(int s, int pos, const Block* keep, const Block* removed);
    bool reviseSlot(int s);
    bool dropUnsupportedLetters(int s, const Block* before, int beforeLo, int beforeHi, int removed);
    void recomputeCounts(int s);
    bool propagate();
    bool dropWeakWords();
    bool isWeak(int s, int w) const { return group(s).score(w) < problem_.aimScore; }
    void clearQueue();
    void enqueue(int s);

    // A slot or cell is saved once a level, however often it changes there:
    // so the trail holds at most one copy of each per level and its memory
    // stays bounded by the depth, however long the search goes on.
    void saveDomain(int s);
    void saveCell(int c);
    void notePeak()
    {
        outcome_.trailPeakBytes = std::max(outcome_.trailPeakBytes,
                                           trail_.size() * sizeof(TrailRecord) + trailData_.size() * sizeof(Block));
    }
    // Opens a level; undo(level) takes back its changes and those of the
    // levels opened after it, returning to the level it was opened in.
    std::size_t newLevel()
    {
        levels_.push_back({trail_.size(), ++lastStamp_});
        stamp_ = lastStamp_;
        return levels_.size() - 1;
    }
    void undo(std::size_t level);

    // domBase_ gives each slot its own run of blocks in dom_, as many as its length group's words
    // need.
    Block* domain(int s) { return dom_.data() + domBase_[std::size_t(s)]; }
    // Per position and letter, how many of the slot's candidates have that letter there.
    std::uint32_t* counts(int s) { return counts_.data() + countBase_[std::size_t(s)]; }
    // Position-major: for length 5 and 26 letters there are 130 counters, with position p and
    // letter L at p * 26 + L.
    std::size_t countSize(int s) const { return std::size_t(length(s)) * std::size_t(alphabetSize_); }
    Block* cellMask(int c) { return cellMasks_.data() + std::size_t(c) * std::size_t(maskBlocks_); }
    const WordGroup& group(int s) const { return list_.group(problem_.slots[std::size_t(s)].length); }
    int length(int s) const { return problem_.slots[std::size_t(s)].length; }
    void recount(int s);
    bool timeUp();

    template <class F>
    void forEachLetter(const Block* m, F f) const
    {
        // x &= x - 1 clears the lowest set bit, so f sees each letter once, in rising order.
        for (int b = 0; b < maskBlocks_; ++b)
            for (Block x = m[b]; x; x &= x - 1)
                f(b * 64 + std::countr_zero(x));
    }
    int letterCount(const Block* m) const
    {
        int n = 0;
        for (int b = 0; b < maskBlocks_; ++b)
            n += bitCount(m[b]);
        return n;
    }
    bool sameLetters(const Block* a, const Block* b) const { return std::equal(a, a + maskBlocks_, b); }

    const FillProblem& problem_;
    const WordList& list_;
    const FillSearchLimits& limits_;
    int slotCount_ = 0;
    int alphabetSize_ = 0;
    int maskBlocks_ = 1;

    // Entries: one per (slot, position); a slot's run from entryBase_[s].
    std::vector<int> entryBase_, entryCell_, entrySlot_;
    // For each cell, its entries are cellEntries_[cellEntryBase_[c] .. cellEntryBase_[c + 1]].
    std::vector<int> cellEntryBase_, cellEntries_;
    // Slots of equal length. A word assigned to one is removed from the open others, so no word is
    // used twice.
    std::vector<std::vector<int>> sameLength_;

    // Each slot's candidates form a bitset; outside blocks lo_..hi_ every bit is zero, and count_
    // is the number of bits set.
    std::vector<std::size_t> domBase_;
    std::vector<Block> dom_;
    std::vector<int> lo_, hi_, count_;
    std::vector<std::size_t> countBase_;
    std::vector<std::uint32_t> counts_;
    // assigned_ marks slots holding a chosen word; open_ counts those that do not.
    std::vector<char> assigned_;
    int open_ = 0;
    // Assigned slots holding a word below the aim.
    int weak_ = 0;
    // Letters each cell may still take, maskBlocks_ blocks per cell.
    std::vector<Block> cellMasks_;

    // Letters a cell lost since the entry's slot last filtered on it.
    std::vector<Block> pending_;
    // dirty_ marks entries with pending losses not yet applied. queue_ holds the slots to revise,
    // and queued_ stops duplicates.
    std::vector<char> dirty_;
    std::vector<int> queue_;
    std::vector<char> queued_;
    // The slot blamed for the latest failure; its weight_ grows by one for every failure it
    // causes.
    int culprit_ = -1;
    std::vector<double> weight_;

    std::vector<TrailRecord> trail_;
    std::vector<Block> trailData_;
    // The stamp of the level at which each domain or cell was last saved, so it is saved at most
    // once per level.
    std::vector<std::uint64_t> domStamp_, cellStamp_;
    std::vector<Level> levels_;
    // The stamp of the level now open; setting up works outside every level.
    std::uint64_t stamp_ = 1, lastStamp_ = 1;

    // frames_[0..depth_) are the open decisions of the current run.
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    // scratch_ and before_ are indexed by block number and span the widest domain. scratchMask_
    // holds two masks: the first for all letters, the second for one cell's new letters.
    std::vector<Block> scratch_, before_, scratchMask_, removedScratch_, lost_;
    std::vector<int> scoredPositions_;
    std::vector<double> logCounts_;
    std::mt19937_64 random_;
    FillSearchOutcome outcome_;
};

// Mixes the seed with a fixed multiplier, so the same seed gives the same tie breaks and noise.
Search::Search(const FillProblem& problem, const WordList& list, const FillSearchLimits& limits)
    : problem_(problem), list_(list), limits_(limits), random_(limits.seed * 0x9E3779B97F4A7C15ull + 1)
{
    slotCount_ = static_cast<int>(problem.slots.size());
    alphabetSize_ = static_cast<int>(list.alphabet().size());
    // 26 letters fit one block and 70 need two; there is always at least one.
    maskBlocks_ = std::max<int>(1, (alphabetSize_ + 63) / 64);
    const std::size_t cells = problem.cellLetters.size();

    // Builds the cell-to-entry index by counting sort. With slot 0 on cells {0, 1} and slot 1 on
    // cells {1, 2}, entryCell_ is [0, 1, 1, 2] and entryBase_ is [0, 2, 4].
    std::vector<int> perCell(cells + 1, 0);
    for (int s = 0; s < slotCount_; ++s) {
        entryBase_.push_back(static_cast<int>(entryCell_.size()));
        for (int c : problem.slots[std::size_t(s)].cells) {
            entryCell_.push_back(c);
            entrySlot_.push_back(s);
            ++perCell[std::size_t(c) + 1];
        }
    }
    entryBase_.push_back(static_cast<int>(entryCell_.size()));
    // Prefix sums: the counts [0, 1, 2, 1] become [0, 1, 3, 4], so cell 1's entries start at 1.
    for (std::size_t c = 0; c < cells; ++c)
        perCell[c + 1] += perCell[c];
    cellEntryBase_ = perCell;
    cellEntries_.resize(entryCell_.size());
    for (std::size_t e = 0; e < entryCell_.size(); ++e)
        cellEntries_[std::size_t(perCell[std::size_t(entryCell_[e])]++)] = static_cast<int>(e);

    sameLength_.resize(std::size_t(slotCount_));
    for (int s = 0; s < slotCount_; ++s)
        for (int t = 0; t < slotCount_; ++t)
            if (t != s && length(t) == length(s))
                sameLength_[std::size_t(s)].push_back(t);

    // Lays out every slot's domain and count arrays end to end. The sizes depend only on length,
    // so nothing is allocated during the search.
    std::size_t total = 0, countTotal = 0;
    int widest = 0, longest = 0;
    for (int s = 0; s < slotCount_; ++s) {
        domBase_.push_back(total);
        total += std::size_t(group(s).blocks());
        widest = std::max(widest, group(s).blocks());
        countBase_.push_back(countTotal);
        countTotal += countSize(s);
        longest = std::max(longest, length(s));
    }
    counts_.assign(countTotal, 0);
    dom_.assign(total, 0);
    lo_.assign(std::size_t(slotCount_), 0);
    hi_.assign(std::size_t(slotCount_), 0);
    count_.assign(std::size_t(slotCount_), 0);
    assigned_.assign(std::size_t(slotCount_), 0);
    cellMasks_.assign(cells * std::size_t(maskBlocks_), 0);
    pending_.assign(entryCell_.size() * std::size_t(maskBlocks_), 0);
    dirty_.assign(entryCell_.size(), 0);
    queued_.assign(std::size_t(slotCount_), 0);
    weight_.assign(std::size_t(slotCount_), 1.0);
    domStamp_.assign(std::size_t(slotCount_), 0);
    cellStamp_.assign(cells, 0);
    scratch_.assign(std::size_t(widest), 0);
    before_.assign(std::size_t(widest), 0);
    // One letter mask per position of the longest slot, for dropUnsupportedLetters.
    lost_.assign(std::size_t(longest) * std::size_t(maskBlocks_), 0);
    scratchMask_.assign(std::size_t(maskBlocks_) * 2, 0);
    removedScratch_.assign(std::size_t(maskBlocks_), 0);
}

bool Search::timeUp()
{
    // A relaxed load is enough here, since only the flag's own value is read.
    if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) {
        outcome_.kind = FillSearchOutcome::Cancelled;
        return true;
    }
    // The deadline is checked only before each tried word, so one propagation step can run past
    // it.
    if (std::chrono::steady_clock::now() >= limits_.deadline) {
        outcome_.kind = FillSearchOutcome::TimedOut;
        return true;
    }
    return false;
}

void Search::saveDomain(int s)
{
    // Already saved in this level: undoing the level's first record restores the state from before
    // any of its changes.
    if (domStamp_[std::size_t(s)] == stamp_)
        return;
    const int lo = lo_[std::size_t(s)], hi = hi_[std::size_t(s)];
    trail_.push_back({TrailRecord::Domain, s, lo, hi, count_[std::size_t(s)], trailData_.size(), domStamp_[std::size_t(s)]});
    domStamp_[std::size_t(s)] = stamp_;
    // Saves only blocks lo..hi; undo relies on the blocks outside that range staying zero.
    trailData_.insert(trailData_.end(), domain(s) + lo, domain(s) + hi);
    // The counts ride along as 64-bit blocks, two to a block.
    const std::size_t n = countSize(s);
    const std::size_t at = trailData_.size();
    // Rounds up: 5 counts need 3 blocks, and half of the last block goes unused.
    trailData_.resize(at + (n + 1) / 2);
    std::memcpy(trailData_.data() + at, counts(s), n * sizeof(std::uint32_t));
    notePeak();
}

void Search::saveCell(int c)
{
    if (cellStamp_[std::size_t(c)] == stamp_)
        return;
    trail_.push_back({TrailRecord::Cell, c, 0, 0, 0, trailData_.size(), cellStamp_[std::size_t(c)]});
    cellStamp_[std::size_t(c)] = stamp_;
    trailData_.insert(trailData_.end(), cellMask(c), cellMask(c) + maskBlocks_);
    notePeak();
}

void Search::undo(std::size_t level)
{
    // Records are popped newest first, so each domain and cell ends with its oldest saved state,
    // the one from before the level opened.
    const std::size_t mark = levels_[level].mark;
    while (trail_.size() > mark) {
        const TrailRecord& r = trail_.back();
        const Block* data = trailData_.data() + r.data;
        if (r.kind == TrailRecord::Domain) {
            // Outside lo..hi the candidates were empty then and still are.
            std::copy(data, data + (r.hi - r.lo), domain(r.index) + r.lo);
            std::memcpy(counts(r.index), data + (r.hi - r.lo), countSize(r.index) * sizeof(std::uint32_t));
            lo_[std::size_t(r.index)] = r.lo;
            hi_[std::size_t(r.index)] = r.hi;
            count_[std::size_t(r.index)] = r.count;
            domStamp_[std::size_t(r.index)] = r.stampBefore;
        } else if (r.kind == TrailRecord::Cell) {
            std::copy(data, data + maskBlocks_, cellMask(r.index));
            cellStamp_[std::size_t(r.index)] = r.stampBefore;
        } else {
            assigned_[std::size_t(r.index)] = 0;
            ++open_;
            // Takes back the weak count that assign added, 1 or 0.
            weak_ -= r.count;
        }
        // Each record's data is the last appended, so shrinking to r.data frees exactly that
        // record's data.
        trailData_.resize(r.data);
        trail_.pop_back();
    }
    // stamp_ returns to the enclosing level's stamp. Stamps are never reused, so a level opened
    // later saves afresh.
    levels_.resize(level);
    stamp_ = levels_.empty() ? 1 : levels_.back().stamp;
}

// Trims lo..hi to the outermost non-zero blocks and recounts the bits between them.
void Search::recount(int s)
{
    Block* d = domain(s);
    int lo = lo_[std::size_t(s)], hi = hi_[std::size_t(s)];
    while (lo < hi && d[lo] == 0)
        ++lo;
    while (hi > lo && d[hi - 1] == 0)
        --hi;
    int n = 0;
    for (int i = lo; i < hi; ++i)
        n += bitCount(d[i]);
    lo_[std::size_t(s)] = lo;
    hi_[std::size_t(s)] = hi;
    count_[std::size_t(s)] = n;
}

void Search::enqueue(int s)
{
    if (!queued_[std::size_t(s)]) {
        queued_[std::size_t(s)] = 1;
        queue_.push_back(s);
    }
}

void Search::clearQueue()
{
    // pending_ and dirty_ are not on the trail. After a failure they are wiped for every waiting
    // slot, so stale losses are not applied after undo.
    for (int s : queue_) {
        queued_[std::size_t(s)] = 0;
        for (int e = entryBase_[std::size_t(s)]; e < entryBase_[std::size_t(s) + 1]; ++e) {
            dirty_[std::size_t(e)] = 0;
            std::fill_n(pending_.begin() + std::ptrdiff_t(e) * maskBlocks_, maskBlocks_, 0);
        }
    }
    queue_.clear();
}

bool Search::restrictCell(int c, const Block* letters, int fromEntry)
{
    Block* m = cellMask(c);
    // Nothing to narrow, so nothing is saved and no one is queued.
    if (sameLetters(m, letters))
        return true;
    saveCell(c);
    Block* removed = removedScratch_.data();
    bool any = false;
    for (int b = 0; b < maskBlocks_; ++b) {
        // removed is the letters this call takes away; they are what the crossing slots must
        // filter on.
        removed[b] = m[b] & ~letters[b];
        m[b] &= letters[b];
        any = any || m[b] != 0;
    }
    // An empty cell means no word fits there. The slot that narrowed it is blamed.
    if (!any) {
        culprit_ = entrySlot_[std::size_t(fromEntry)];
        return false;
    }
    for (int i = cellEntryBase_[std::size_t(c)]; i < cellEntryBase_[std::size_t(c) + 1]; ++i) {
        const int e = cellEntries_[std::size_t(i)];
        const int t = entrySlot_[std::size_t(e)];
        // The causing entry's slot already has no candidate with the removed letters there.
        // Assigned slots hold a fixed word and are not revised.
        if (e == fromEntry || assigned_[std::size_t(t)])
            continue;
        Block* p = pending_.data() + std::size_t(e) * std::size_t(maskBlocks_);
        // Losses accumulate until the slot is revised, so several restrictions are handled in one
        // filtering.
        for (int b = 0; b < maskBlocks_; ++b)
            p[b] |= removed[b];
        dirty_[std::size_t(e)] = 1;
        enqueue(t);
    }
    return true;
}

void Search::recomputeCounts(int s)
{
    // Rebuilds every counter from the domain's words. Cost grows with candidates times length.
    const WordGroup& g = group(s);
    const int len = length(s);
    std::uint32_t* n = counts(s);
    std::fill_n(n, countSize(s), 0);
    const Block* d = domain(s);
    for (int i = lo_[std::size_t(s)]; i < hi_[std::size_t(s)]; ++i)
        for (Block x = d[i]; x; x &= x - 1) {
            const LetterCode* letters = g.letters(i * 64 + std::countr_zero(x));
            for (int p = 0; p < len; ++p)
                ++n[std::size_t(p) * std::size_t(alphabetSize_) + letters[p]];
        }
}

// Keeps the candidates whose letter at `pos` is in `keep`, given that those
// with a letter in `removed` are the only others.
void Search::filterDomain(int s, int pos, const Block* keep, const Block* removed)
{
    const WordGroup& g = group(s);
    Block* d = domain(s);
    const int lo = lo_[std::size_t(s)], hi = hi_[std::size_t(s)];
    // Three ways to the same result; take the one that touches the fewest blocks.
    long keepCost = hi - lo, removeCost = 0;
    const long scanCost = (hi - lo) + count_[std::size_t(s)];
    forEachLetter(keep, [&](int L) { keepCost += setCost(g.wordsWith(pos, L), lo, hi); });
    forEachLetter(removed, [&](int L) { removeCost += setCost(g.wordsWith(pos, L), lo, hi); });

    // For example, with 10 blocks and 40 candidates the scan costs 50, while one removed letter
    // listing 5 words in range costs 5, so that letter's words are cleared.
    if (removeCost <= keepCost && removeCost <= scanCost) {
        forEachLetter(removed, [&](int L) {
            const WordSetView set = g.wordsWith(pos, L);
            if (set.bits) {
                for (int i = lo; i < hi; ++i)
                    d[i] &= ~set.bits[i];
            } else {
                // List words below lo * 64 are skipped by listFrom, and the loop stops at the
                // first word beyond block hi.
                for (const std::uint32_t* w = listFrom(set, lo * 64); w != set.list + set.size && int(*w) < hi * 64; ++w)
                    d[*w / 64] &= ~bitOf(int(*w));
            }
        });
    } else if (keepCost <= scanCost) {
        // Builds the union of the kept letters' words in scratch_, then masks the domain with it.
        Block* kept = scratch_.data();
        std::fill(kept + lo, kept + hi, 0);
        forEachLetter(keep, [&](int L) {
            const WordSetView set = g.wordsWith(pos, L);
            if (set.bits) {
                for (int i = lo; i < hi; ++i)
                    kept[i] |= set.bits[i];
            } else {
                for (const std::uint32_t* w = listFrom(set, lo * 64); w != set.list + set.size && int(*w) < hi * 64; ++w)
                    kept[*w / 64] |= bitOf(int(*w));
            }
        });
        for (int i = lo; i < hi; ++i)
            d[i] &= kept[i];
    } else {
        // Checks each candidate's letter at pos directly.
        for (int i = lo; i < hi; ++i)
            for (Block x = d[i]; x; x &= x - 1) {
                const int w = i * 64 + std::countr_zero(x);
                if (!has(keep, int(g.letters(w)[pos])))
                    d[i] &= ~bitOf(w);
            }
    }
}

// After candidates left the slot (`before` held them all, in blocks
// beforeLo..beforeHi): brings the counts up to date and takes from each cell
// the letters no candidate has there any more.
bool Search::dropUnsupportedLetters(int s, const Block* before, int beforeLo, int beforeHi, int removed)
{
    const WordGroup& g = group(s);
    const int len = length(s);
    const int base = entryBase_[std::size_t(s)];
    std::uint32_t* n = counts(s);
    Block* lost = lost_.data();
    std::fill_n(lost, std::size_t(len) * std::size_t(maskBlocks_), 0);
    // For example, with 100 candidates and 30 removed, 70 remain, so the 30 are subtracted. With
    // 90 removed and 10 left, the counts are rebuilt instead.
    if (removed <= count_[std::size_t(s)]) {
        // Fewer left than stayed: take each one's letters off.
        const Block* d = domain(s);
        for (int i = beforeLo; i < beforeHi; ++i)
            for (Block x = before[i] & ~d[i]; x; x &= x - 1) {
                const LetterCode* letters = g.letters(i * 64 + std::countr_zero(x));
                for (int p = 0; p < len; ++p)
                    if (--n[std::size_t(p) * std::size_t(alphabetSize_) + letters[p]] == 0)
                        lost[std::size_t(p) * std::size_t(maskBlocks_) + letters[p] / 64] |= bitOf(letters[p]);
            }
    } else {
        recomputeCounts(s);
        for (int p = 0; p < len; ++p)
            forEachLetter(cellMask(entryCell_[std::size_t(base + p)]), [&](int L) {
                // Only letters the cell still allows are checked; the others are gone already.
                if (n[std::size_t(p) * std::size_t(alphabetSize_) + std::size_t(L)] == 0)
                    lost[std::size_t(p) * std::size_t(maskBlocks_) + std::size_t(L / 64)] |= bitOf(L);
            });
    }
    for (int p = 0; p < len; ++p) {
        const int c = entryCell_[std::size_t(base + p)];
        const Block* m = cellMask(c);
        const Block* gone = lost + std::size_t(p) * std::size_t(maskBlocks_);
        Block* rest = scratchMask_.data() + maskBlocks_;
        bool changed = false;
        for (int b = 0; b < maskBlocks_; ++b) {
            rest[b] = m[b] & ~gone[b];
            changed = changed || rest[b] != m[b];
        }
        // Each cell loses only the letters this slot no longer supports. That may queue the
        // crossing slots in turn.
        if (changed && !restrictCell(c, rest, base + p))
            return false;
    }
    return true;
}

// Filters the slot on the letters its cells lost since it last looked.
bool Search::reviseSlot(int s)
{
    // lo, hi and the count are taken before any filtering, to bound the copy in before_ and to
    // measure what left.
    const int lo = lo_[std::size_t(s)], hi = hi_[std::size_t(s)], before = count_[std::size_t(s)];
    bool copied = false;
    for (int e = entryBase_[std::size_t(s)]; e < entryBase_[std::size_t(s) + 1]; ++e) {
        if (!dirty_[std::size_t(e)])
            continue;
        dirty_[std::size_t(e)] = 0;
        Block* removed = pending_.data() + std::size_t(e) * std::size_t(maskBlocks_);
        // An assigned slot's word fits its cells already, so only its pending losses are cleared.
        if (!assigned_[std::size_t(s)]) {
            if (!copied) {
                // Saved and copied once, before the first filter, so before_ holds the domain as
                // it was before all of them.
                saveDomain(s);
                std::copy(domain(s) + lo, domain(s) + hi, before_.data() + lo);
                copied = true;
            }
            filterDomain(s, e - entryBase_[std::size_t(s)], cellMask(entryCell_[std::size_t(e)]), removed);
        }
        std::fill_n(removed, maskBlocks_, 0);
    }
    if (!copied)
        return true;
    recount(s);
    if (count_[std::size_t(s)] == 0) {
        culprit_ = s;
        return false;
    }
    // An unchanged count means nothing left, and the cells need no update.
    return count_[std::size_t(s)] == before || dropUnsupportedLetters(s, before_.data(), lo, hi, before - count_[std::size_t(s)]);
}

bool Search::propagate()
{
    // A FIFO over a vector that grows while it is read, since revising one slot may queue others.
    // queued_ is cleared on pop so a slot can return later.
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int s = queue_[head];
        queued_[std::size_t(s)] = 0;
        if (!reviseSlot(s)) {
            // Drops the slots already handled, the failing one included, so clearQueue resets only
            // those still waiting.
            queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(head) + 1);
            clearQueue();
            return false;
        }
    }
    queue_.clear();
    return true;
}

bool Search::removeWord(int s, int w)
{
    Block* d = domain(s);
    // Already absent: nothing saved, nothing to propagate.
    if (!has(d, w))
        return true;
    saveDomain(s);
    d[w / 64] &= ~bitOf(w);
    recount(s);
    if (count_[std::size_t(s)] == 0) {
        culprit_ = s;
        return false;
    }
    // Only the removed word's own letters can have lost their last word.
    const WordGroup& g = group(s);
    const int base = entryBase_[std::size_t(s)];
    std::uint32_t* n = counts(s);
    for (int p = 0; p < length(s); ++p) {
        const int c = entryCell_[std::size_t(base + p)];
        const int L = int(g.letters(w)[p]);
        // The counter drops first. Letters still backed by another word, or already gone from the
        // cell, need no change.
        if (--n[std::size_t(p) * std::size_t(alphabetSize_) + std::size_t(L)] > 0 || !has(cellMask(c), L))
            continue;
        Block* rest = scratchMask_.data() + maskBlocks_;
        std::copy(cellMask(c), cellMask(c) + maskBlocks_, rest);
        rest[L / 64] &= ~bitOf(L);
        if (!restrictCell(c, rest, base + p))
            return false;
    }
    return true;
}

// The weak words' allowance is spent: the open slots keep only words scoring the aim.
bool Search::dropWeakWords()
{
    // Example: with maxWeak 2 and a second weak word just placed, every open slot loses its words
    // below aimScore.
    for (int t = 0; t < slotCount_; ++t) {
        if (assigned_[std::size_t(t)])
            continue;
        Block* d = domain(t);
        const int lo = lo_[std::size_t(t)], hi = hi_[std::size_t(t)], before = count_[std::size_t(t)];
        bool saved = false;
        for (int i = lo; i < hi; ++i)
            for (Block x = d[i]; x; x &= x - 1)
                if (isWeak(t, i * 64 + std::countr_zero(x))) {
                    if (!saved) {
                        saveDomain(t);
                        std::copy(d + lo, d + hi, before_.data() + lo);
                        saved = true;
                    }
                    // x & -x isolates the lowest set bit. x is a copy, so the loop still visits
                    // every bit of the original block.
                    d[i] &= ~(x & -x);
                }
        if (!saved)
            continue;
        recount(t);
        if (count_[std::size_t(t)] == 0) {
            culprit_ = t;
            return false;
        }
        if (!dropUnsupportedLetters(t, before_.data(), lo, hi, before - count_[std::size_t(t)]))
            return false;
    }
    return true;
}

// Replaces the slot's domain by the single word w and records the assignment. It then fixes each
// cell to w's letter and removes w from the open slots of equal length. On false, some changes may
// already be on the trail and the caller undoes the level.
bool Search::assign(int s, int w)
{
    saveDomain(s);
    Block* d = domain(s);
    std::fill(d + lo_[std::size_t(s)], d + hi_[std::size_t(s)], 0);
    d[w / 64] = bitOf(w);
    lo_[std::size_t(s)] = w / 64;
    hi_[std::size_t(s)] = w / 64 + 1;
    count_[std::size_t(s)] = 1;
    recomputeCounts(s);
    const bool weak = isWeak(s, w);
    // The weak flag is kept in count so that undo subtracts the same amount.
    trail_.push_back({TrailRecord::Assignment, s, 0, 0, weak ? 1 : 0, trailData_.size(), 0});
    assigned_[std::size_t(s)] = 1;
    --open_;
    weak_ += weak ? 1 : 0;
    if (weak_ > problem_.maxWeak)
        culprit_ = s;
    // Reaching the allowance with this weak word prunes every other weak candidate at once,
    // instead of failing later.
    if (weak_ > problem_.maxWeak || (weak && weak_ == problem_.maxWeak && !dropWeakWords())) {
        clearQueue();
        return false;
    }

    const WordGroup& g = group(s);
    const int base = entryBase_[std::size_t(s)];
    for (int p = 0; p < length(s); ++p) {
        const int c = entryCell_[std::size_t(base + p)];
        const int L = int(g.letters(w)[p]);
        Block* only = scratchMask_.data() + maskBlocks_;
        std::fill_n(only, maskBlocks_, 0);
        only[L / 64] = bitOf(L);
        // w may be a candidate whose letter the cell no longer allows, since the candidates list
        // was built before later narrowing. This slot is blamed.
        if (!has(cellMask(c), L)) {
            culprit_ = s;
            clearQueue();
            return false;
        }
        if (!restrictCell(c, only, base + p)) {
            clearQueue();
            return false;
        }
    }
    // Only open slots of equal length can still hold w.
    for (int t : sameLength_[std::size_t(s)])
        if (!assigned_[std::size_t(t)] && !removeWord(t, w)) {
            clearQueue();
            return false;
        }
    return true;
}

// Takes the smallest candidate count divided by weight. A slot with 12 candidates and weight 3
// scores 4 and goes before one with 6 candidates and weight 1.
int Search::chooseSlot()
{
    int best = -1, ties = 0;
    double bestScore = 0;
    for (int s = 0; s < slotCount_; ++s) {
        if (assigned_[std::size_t(s)])
            continue;
        // A slot with one word left takes it at once: that tells the others it is used.
        const double score = count_[std::size_t(s)] == 1 ? -1.0 : count_[std::size_t(s)] / weight_[std::size_t(s)];
        if (best < 0 || score < bestScore) {
            best = s;
            bestScore = score;
            ties = 1;
        } else if (score == bestScore && random_() % std::uint64_t(++ties) == 0) {
            best = s;
        }
    }
    return best;
}

// Scores every candidate of the frame's slot into frame.candidates, to be sorted lazily by
// nextCandidate.
void Search::orderCandidates(Frame& frame)
{
    const int s = frame.slot;
    const WordGroup& g = group(s);
    const int len = length(s);
    const int base = entryBase_[std::size_t(s)];
    const std::size_t alphabet = std::size_t(alphabetSize_);

    // For each position and letter, the log of how many words the crossing slots
    // would keep: a word that leaves them many is likelier to lead to a fill.
    logCounts_.assign(std::size_t(len) * alphabet, 0.0);
    std::vector<int>& scored = scoredPositions_;
    scored.clear();
    for (int p = 0; p < len; ++p) {
        const int c = entryCell_[std::size_t(base + p)];
        const Block* m = cellMask(c);
        // A cell with one letter or none gives every candidate the same letter, so it adds nothing
        // to the ranking.
        if (letterCount(m) <= 1)
            continue;
        bool crossed = false;
        for (int i = cellEntryBase_[std::size_t(c)]; i < cellEntryBase_[std::size_t(c) + 1]; ++i) {
            const int e = cellEntries_[std::size_t(i)];
            const int t = entrySlot_[std::size_t(e)];
            if (t == s || assigned_[std::size_t(t)])
                continue;
            crossed = true;
            const std::uint32_t* n =
                counts(t) + std::size_t(e - entryBase_[std::size_t(t)]) * std::size_t(alphabetSize_);
            double* row = logCounts_.data() + std::size_t(p) * alphabet;
            // Sums log(1 + n) over the open crossings. With 19 words left on one crossing a letter
            // adds about 3.0, and with 0 words it adds 0.
            forEachLetter(m, [&](int L) { row[L] += std::log(1.0 + n[L]); });
        }
        if (crossed)
            scored.push_back(p);
    }

    frame.candidates.clear();
    const Block* d = domain(s);
    for (int i = lo_[std::size_t(s)]; i < hi_[std::size_t(s)]; ++i)
        for (Block x = d[i]; x; x &= x - 1) {
            const int w = i * 64 + std::countr_zero(x);
            const LetterCode* letters = g.letters(w);
            // Uses the top 53 bits of the generator scaled to [0, 1), so noise is below 0.7. A
            // word score of 60 adds 6.0.
            double score = kScoreNoise * double(random_() >> 11) * 0x1.0p-53 + kWordScoreWeight * g.score(w);
            for (int p : scored)
                score += logCounts_[std::size_t(p) * alphabet + letters[p]];
            // Negated, so an ascending sort puts the highest score first.
            frame.candidates.push_back({-score, w});
        }
    frame.sorted = 0;
}

int Search::nextCandidate(Frame& frame)
{
    // Sorts in batches that double: 16, then 16 more, then 32 and 64, so about as many have been
    // sorted as tried.
    if (frame.next == frame.sorted) {
        const std::size_t more = std::min(frame.candidates.size() - frame.sorted, std::max<std::size_t>(16, frame.sorted));
        std::partial_sort(frame.candidates.begin() + std::ptrdiff_t(frame.sorted),
                          frame.candidates.begin() + std::ptrdiff_t(frame.sorted + more), frame.candidates.end());
        frame.sorted += more;
    }
    // The word returned may since have left the domain; runOnce skips such words.
    return frame.candidates[frame.next++].second;
}

// Builds the starting state from the problem. Its trail records lie below every level's mark and
// are never undone, so each run starts from this state.
bool Search::setUp()
{
    const int alphabet = alphabetSize_;
    Block* all = scratchMask_.data();
    std::fill_n(all, maskBlocks_, 0);
    for (int L = 0; L < alphabet; ++L)
        all[L / 64] |= bitOf(L);
    for (std::size_t c = 0; c < problem_.cellLetters.size(); ++c) {
        const int letter = problem_.cellLetters[c];
        Block* m = cellMask(static_cast<int>(c));
        // A cell holding a value that is neither kAnyLetter nor a valid letter keeps an empty
        // mask.
        if (letter == FillProblem::kAnyLetter)
            std::copy(all, all + maskBlocks_, m);
        else if (letter >= 0 && letter < alphabet)
            m[letter / 64] |= bitOf(letter);
    }
    for (int s = 0; s < slotCount_; ++s) {
        const int n = group(s).count();
        Block* d = domain(s);
        for (int w = 0; w < n; ++w)
            d[w / 64] |= bitOf(w);
        hi_[std::size_t(s)] = group(s).blocks();
    }
    // An excluded (length, word) pair leaves every slot of that length. Words out of range are
    // ignored.
    for (const auto& [length, w] : problem_.excluded)
        for (int s = 0; s < slotCount_; ++s)
            if (this->length(s) == length && w >= 0 && w < group(s).count())
                domain(s)[w / 64] &= ~bitOf(w);
    for (int s = 0; s < slotCount_; ++s) {
        // For example, with minScore 20, a slot minScore of 35, maxWeak 0 and aimScore 50, the
        // floor is 50: with no weak word allowed at all, the aim is a floor from the start.
        const int floor = std::max({problem_.minScore, problem_.slots[std::size_t(s)].minScore,
                                    problem_.maxWeak <= 0 ? problem_.aimScore : 0});
        if (floor <= 0)
            continue;
        const WordGroup& g = group(s);
        for (int w = 0; w < g.count(); ++w)
            if (g.score(w) < floor)
                domain(s)[w / 64] &= ~bitOf(w);
    }
    // The first slot seen of each length, whose counts may be shared.
    std::vector<int> firstOfLength(std::size_t(list_.maxLength()) + 1, -1);
    for (int s = 0; s < slotCount_; ++s) {
        recount(s);
        if (count_[std::size_t(s)] == 0) {
            culprit_ = s;
            return false;
        }
        // Slots of one length and floor start with the same candidates.
        int& first = firstOfLength[std::size_t(length(s))];
        // Exclusions and the problem-wide floor are the same for every slot of a length, so equal
        // lengths and equal slot floors give equal domains, and the counts are copied.
        if (first < 0 || problem_.slots[std::size_t(first)].minScore != problem_.slots[std::size_t(s)].minScore) {
            recomputeCounts(s);
            first = s;
        } else {
            std::copy_n(counts(first), countSize(s), counts(s));
        }
        // Every slot once filters on its cells' given letters.
        for (int e = entryBase_[std::size_t(s)]; e < entryBase_[std::size_t(s) + 1]; ++e) {
            const Block* m = cellMask(entryCell_[std::size_t(e)]);
            Block* p = pending_.data() + std::size_t(e) * std::size_t(maskBlocks_);
            for (int b = 0; b < maskBlocks_; ++b)
                p[b] = all[b] & ~m[b];
            // pending holds the letters the cell rules out. A cell allowing any letter leaves its
            // entry clean.
            dirty_[std::size_t(e)] = letterCount(p) > 0;
        }
        enqueue(s);
    }
    // assign counts down from here, and undoing an Assignment counts back up.
    open_ = slotCount_;
    // And tells its crossings which letters it has at all.
    for (int s = 0; s < slotCount_; ++s) {
        const int base = entryBase_[std::size_t(s)];
        for (int p = 0; p < length(s); ++p) {
            Block* support = scratchMask_.data() + maskBlocks_;
            std::fill_n(support, maskBlocks_, 0);
            const std::uint32_t* n = counts(s) + std::size_t(p) * std::size_t(alphabetSize_);
            for (int L = 0; L < alphabetSize_; ++L)
                if (n[L])
                    support[L / 64] |= bitOf(L);
            const int c = entryCell_[std::size_t(base + p)];
            for (int b = 0; b < maskBlocks_; ++b)
                support[b] &= cellMask(c)[b];
            // Narrows each cell to the letters this slot's candidates have there. That marks the
            // crossing entries, whose slots are already queued.
            if (!restrictCell(c, support, base + p)) {
                clearQueue();
                return false;
            }
        }
    }
    // Applies everything queued. A failure here means no fill exists, whatever is chosen.
    return propagate();
}

// One depth-first run with its own failure budget. Every change except the final Found is undone
// through the root level, so a restart begins from setUp's state.
Search::Run Search::runOnce(std::uint64_t maxFailures)
{
    const std::uint64_t failuresAtStart = outcome_.failures;
    // Opened before any choice, so undo(root) clears everything this run did.
    const std::size_t root = newLevel();
    depth_ = 0;
    bool choose = true;
    const auto finish = [&](Run r) {
        if (r != Run::Found)
            undo(root);
        return r;
    };
    while (true) {
        if (choose) {
            // Every slot holds a word. The levels stay open, so run can read the words from the
            // domains.
            if (open_ == 0)
                return Run::Found;
            if (depth_ == frames_.size())
                frames_.emplace_back();
            Frame& f = frames_[depth_++];
            f.slot = chooseSlot();
            f.next = 0;
            // The frame's own level holds the words ruled out for this slot, and it is undone when
            // the frame backtracks.
            f.mark = newLevel();
            orderCandidates(f);
            choose = false;
        }
        Frame& f = frames_[depth_ - 1];
        bool advanced = false;
        while (f.next < f.candidates.size()) {
            const int w = nextCandidate(f);
            // Ruled out by an earlier failure at this level, or by its propagation.
            if (!has(domain(f.slot), w))
                continue;
            if (timeUp())
                return finish(outcome_.kind == FillSearchOutcome::Cancelled ? Run::Cancelled : Run::TimedOut);
            // failures counts across all runs, so limits_.maxFailures caps the whole search.
            // GaveUp leaves through the TimedOut path.
            if (outcome_.failures >= limits_.maxFailures) {
                outcome_.kind = FillSearchOutcome::GaveUp;
                return finish(Run::TimedOut);
            }
            ++outcome_.choices;
            // A level per try, so a failed word is taken back without touching the frame's own
            // changes.
            f.childMark = newLevel();
            if (assign(f.slot, w) && propagate()) {
                advanced = true;
                break;
            }
            ++outcome_.failures;
            // Blaming the slot that ran empty makes chooseSlot favour it, so hard slots are
            // decided early.
            if (culprit_ >= 0)
                weight_[std::size_t(culprit_)] += 1.0;
            undo(f.childMark);
            // Counts only this run's failures: a budget of 128 allows 128 and restarts on the
            // 129th.
            if (outcome_.failures - failuresAtStart > maxFailures)
                return finish(Run::Restart);
            // The word failed here whatever comes later: rule it out for this slot.
            if (!removeWord(f.slot, w) || !propagate()) {
                // Ruling out the word emptied some slot, so every word of this slot has failed.
                clearQueue();
                break;
            }
        }
        if (advanced) {
            choose = true;
            continue;
        }
        // Every word of this slot failed: the choice above it was wrong.
        undo(f.mark);
        // The parent's current word, candidates[next - 1], led to this dead end.
        --depth_;
        if (depth_ == 0)
            return finish(Run::Exhausted);
        Frame& parent = frames_[depth_ - 1];
        // Takes back the parent's word and everything below it, then rules the word out at the
        // parent's frame level.
        undo(parent.childMark);
        if (!removeWord(parent.slot, parent.candidates[parent.next - 1].second) || !propagate()) {
            clearQueue();
            // Ruling it out emptied a slot, so the parent fails too; the loop reaches it on the
            // next pass and backtracks further.
            parent.next = parent.candidates.size();
        }
    }
}

// Runs setUp, then restarting depth-first runs until one finds a fill, exhausts the search or is
// stopped.
FillSearchOutcome Search::run()
{
    if (!setUp()) {
        outcome_.kind = FillSearchOutcome::NoFill;
        outcome_.emptySlot = culprit_;
        return outcome_;
    }
    // Run i gets 128 × luby(i) failures: 128, 128, 256, 128, 128, 256, 512, and so on. weight_ and
    // random_ carry over, so each restart orders slots and words differently.
    for (std::uint64_t i = 1;; ++i) {
        const Run r = runOnce(kRestartUnit * luby(i));
        if (r == Run::Restart) {
            ++outcome_.restarts;
            continue;
        }
        if (r == Run::Found) {
            outcome_.kind = FillSearchOutcome::Found;
            // Each slot is assigned, so its domain holds a single bit in block lo_, and that bit's
            // index is the word.
            for (int s = 0; s < slotCount_; ++s)
                outcome_.words.push_back(lo_[std::size_t(s)] * 64 + std::countr_zero(domain(s)[lo_[std::size_t(s)]]));
        } else if (r == Run::Exhausted) {
            outcome_.kind = FillSearchOutcome::NoFill;
        }
        // Cancelled, TimedOut and GaveUp keep the kind that timeUp or the failure cap set, and
        // words stays empty.
        return outcome_;
    }
}
} // namespace

// The Search exists only for this call; its outcome is returned by value.
FillSearchOutcome searchFill(const FillProblem& problem, const WordList& list, const FillSearchLimits& limits)
{
    return Search(problem, list, limits).run();
}

} // namespace zentrova
