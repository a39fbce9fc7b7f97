#include "crossword/WordList.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <numeric>
#include <unordered_set>

#include "foundation/TextLines.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// Up to this many (position, letter) pairs a group looks its index entries up
// directly; past it (lists in scripts of thousands of letters) by search.
constexpr std::size_t kMaxDirectEntries = std::size_t(1) << 20;
constexpr std::uint32_t kPastAscii = std::uint32_t(1) << 31;
// The most bytes a word of kMaxWordLetters characters takes in UTF-8.
constexpr std::size_t kMaxWordBytes = 4 * std::size_t(kMaxWordLetters);

// A line holding a character past ASCII as a word of letters
// (isWordCharacter), upper-cased, into `word`; false when it holds anything
// else (a digit, an apostrophe, a hyphen, a space inside).
bool readWord(std::string_view line, std::u32string& word)
{
    word = decodeUtf8(line);
    for (char32_t& c : word) {
        if (!isWordCharacter(c))
            return false;
        c = upperCase(c);
    }
    return !word.empty();
}

// The word of a "WORD;SCORE" line, blanks trimmed.
std::string_view wordPart(std::string_view line)
{
    return trimBlanks(line.substr(0, line.find(';')));
}

// The score after the semicolon: a whole number from 0 to 100, blanks around it allowed.
bool readScore(std::string_view text, WordScore& score)
{
    text = trimBlanks(text);
    if (text.empty() || text.size() > 3)
        return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > kMaxWordScore)
        return false;
    score = static_cast<WordScore>(value);
    return true;
}
} // namespace

const WordGroup::Entry* WordGroup::searchEntry(int pos, int code) const
{
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair(pos, code),
                                     [](const Entry& e, std::pair<int, int> k) { return std::pair(e.pos, e.code) < k; });
    return it != entries_.end() && it->pos == pos && it->code == code ? &*it : nullptr;
}

void WordGroup::buildIndex(int alphabetSize)
{
    alphabetSize_ = alphabetSize;
    const std::size_t blockCount = std::size_t(blocks());
    // Count first, so that the sets and lists are allocated once.
    std::vector<std::uint32_t> counts(std::size_t(length_) * std::size_t(alphabetSize), 0);
    for (int pos = 0; pos < length_; ++pos)
        for (int i = 0; i < count_; ++i)
            ++counts[std::size_t(pos) * std::size_t(alphabetSize) + letters(i)[pos]];
    std::size_t denseBlocks = 0, listed = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] == 0)
            continue;
        // A bit set costs blocks() words of memory and time; a list one per word.
        Entry e{static_cast<int>(k / std::size_t(alphabetSize)), static_cast<int>(k % std::size_t(alphabetSize)), 0,
                counts[k], counts[k] >= blockCount};
        e.offset = static_cast<std::uint32_t>(e.dense ? denseBlocks : listed);
        (e.dense ? denseBlocks : listed) += e.dense ? blockCount : counts[k];
        entries_.push_back(e);
    }
    dense_ = PrefaultedArray<std::uint64_t>(denseBlocks);
    lists_ = PrefaultedArray<std::uint32_t>(listed);

    // Entries are in (pos, code) order; find one by its counts index while filling.
    std::vector<std::uint32_t> entryOf(counts.size(), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entryOf[std::size_t(entries_[i].pos) * std::size_t(alphabetSize) + std::size_t(entries_[i].code)] =
            static_cast<std::uint32_t>(i + 1);
    std::vector<std::uint32_t> filled(entries_.size(), 0);
    // A position at a time, so that the sets written to stay in the cache.
    for (int pos = 0; pos < length_; ++pos)
        for (int i = 0; i < count_; ++i) {
            const std::uint32_t n = entryOf[std::size_t(pos) * std::size_t(alphabetSize) + letters(i)[pos]] - 1;
            const Entry& e = entries_[n];
            if (e.dense)
                dense_[e.offset + std::size_t(i) / 64] |= std::uint64_t(1) << (i % 64);
            else
                lists_[e.offset + filled[n]++] = static_cast<std::uint32_t>(i);
        }
    if (counts.size() <= kMaxDirectEntries)
        direct_ = std::move(entryOf);
}

struct WordList::Lazy {
    explicit Lazy(std::size_t lengths) : groups(lengths), once(new std::once_flag[lengths]) {}
    std::vector<WordGroup> groups; // by length; groups[0] stays empty
    std::unique_ptr<std::once_flag[]> once;
};

WordList::~WordList() = default;

WordList::WordList(std::string_view text)
{
    // Word starts are 31-bit offsets, the top bit marking a word past ASCII.
    text = withoutByteOrderMark(text).substr(0, kPastAscii - 1);
    text_ = PrefaultedArray<char>(text.size());
    std::copy(text.begin(), text.end(), text_.begin());
    const std::string_view bytes(text_.data(), text_.size());

    constexpr std::size_t kMaxLetters = std::size_t(1) << (8 * sizeof(LetterCode));
    std::uint32_t asciiLetters = 0; // bit i for the letter 'A' + i
    std::unordered_set<char32_t> otherLetters;
    std::u32string word;
    std::vector<char32_t> fresh;
    forEachLine(bytes, [&](std::string_view line, int number) {
        WordScore score = kDefaultWordScore;
        if (const std::size_t semicolon = line.find(';'); semicolon != std::string_view::npos) {
            if (!readScore(line.substr(semicolon + 1), score)) {
                if (badScoreLine_ == 0) {
                    badScoreLine_ = number;
                    badScoreText_ = std::string(trimBlanks(line.substr(0, 200)));
                }
                return;
            }
        }
        line = wordPart(line);
        std::uint32_t at = static_cast<std::uint32_t>(line.data() - bytes.data());
        fresh.clear(); // the word's letters past ASCII that no kept word has yet
        // A word longer than any slot is never used: it is passed over
        // without being decoded or held, however long its line.
        if (line.size() > kMaxWordBytes)
            return;
        // Most lines of most lists are ASCII: no decoding, no table.
        std::uint32_t letters = 0;
        std::size_t i = 0;
        for (; i < line.size(); ++i) {
            const unsigned c = static_cast<unsigned char>(line[i]);
            if (c >= 0x80)
                break;
            const unsigned letter = (c & ~0x20u) - 'A';
            if (letter >= 26u)
                return;
            letters |= std::uint32_t(1) << letter;
        }
        std::size_t length = line.size();
        if (i < line.size()) {
            if (!readWord(line, word) || word.size() > std::size_t(kMaxWordLetters))
                return;
            for (char32_t c : word) {
                if (c - U'A' < 26u)
                    letters |= std::uint32_t(1) << (c - U'A');
                else if (c < 128)
                    return;
                else if (!otherLetters.contains(c))
                    fresh.push_back(c);
            }
            std::sort(fresh.begin(), fresh.end());
            fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
            length = word.size();
            at |= kPastAscii;
        } else if (length == 0 || length > std::size_t(kMaxWordLetters)) {
            return;
        }
        const bool newLetters = !fresh.empty() || (letters & ~asciiLetters) != 0;
        if (newLetters &&
            std::size_t(std::popcount(asciiLetters | letters)) + otherLetters.size() + fresh.size() > kMaxLetters)
            return;
        otherLetters.insert(fresh.begin(), fresh.end());
        asciiLetters |= letters;
        if (wordsOf_.size() <= length) {
            wordsOf_.resize(length + 1);
            scoresOf_.resize(length + 1);
        }
        wordsOf_[length].push_back(at);
        scoresOf_[length].push_back(score);
        ++wordCount_;
    });

    for (unsigned letter = 0; letter < 26; ++letter)
        if (asciiLetters & (std::uint32_t(1) << letter))
            alphabet_.push_back(U'A' + letter);
    alphabet_.insert(alphabet_.end(), otherLetters.begin(), otherLetters.end());
    std::sort(alphabet_.begin(), alphabet_.end());
    for (std::size_t code = 0; code < alphabet_.size() && alphabet_[code] < 128; ++code)
        asciiCode_[alphabet_[code]] = asciiCode_[alphabet_[code] | 0x20] = static_cast<LetterCode>(code);
    if (wordsOf_.empty()) {
        wordsOf_.resize(1);
        scoresOf_.resize(1);
    }
    lazy_ = std::make_unique<Lazy>(wordsOf_.size());
}

void WordList::buildGroup(std::size_t length) const
{
    const std::vector<std::uint32_t>& words = wordsOf_[length];
    const std::size_t n = words.size();
    PrefaultedArray<LetterCode> letters(n * length);
    std::u32string word;
    for (std::size_t i = 0; i < n; ++i) {
        LetterCode* out = letters.data() + i * length;
        const char* start = text_.data() + (words[i] & ~kPastAscii);
        if (!(words[i] & kPastAscii)) {
            for (std::size_t k = 0; k < length; ++k)
                out[k] = asciiCode_[static_cast<unsigned char>(start[k])];
            continue;
        }
        // Read again as when the list was read: the line, trimmed, decoded.
        std::string_view line(start, std::size_t(text_.data() + text_.size() - start));
        std::size_t next = 0;
        readWord(wordPart(line.substr(0, lineEnd(line, next))), word);
        for (std::size_t k = 0; k < length; ++k)
            out[k] = static_cast<LetterCode>(letterCode(word[k]));
    }
    const auto codesOf = [&](std::uint32_t id) { return letters.data() + std::size_t(id) * length; };
    const auto less = [&](std::uint32_t a, std::uint32_t b) {
        return std::lexicographical_compare(codesOf(a), codesOf(a) + length, codesOf(b), codesOf(b) + length);
    };
    const auto same = [&](std::uint32_t a, std::uint32_t b) { return std::equal(codesOf(a), codesOf(a) + length, codesOf(b)); };

    WordGroup& g = lazy_->groups[length];
    g.length_ = static_cast<int>(length);
    std::vector<std::uint32_t> ids(n);
    std::iota(ids.begin(), ids.end(), 0u);
    // Many lists come sorted, each word once: their letters are the group's as they are.
    if (std::adjacent_find(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) { return !less(a, b); }) ==
        ids.end()) {
        g.count_ = static_cast<int>(n);
        g.letters_ = std::move(letters);
        g.scores_ = scoresOf_[length];
        g.buildIndex(static_cast<int>(alphabet_.size()));
        return;
    }
    // Otherwise a radix sort, last letter first, is linear in the letters; in
    // scripts of thousands of letters its buckets would cost more than comparing.
    if (std::is_sorted(ids.begin(), ids.end(), less)) {
        // only repeats to drop
    } else if (alphabet_.size() > 4 * n) {
        std::sort(ids.begin(), ids.end(), less);
    } else {
        std::vector<std::uint32_t> sorted(n), bucket(alphabet_.size() + 1);
        for (std::size_t pos = length; pos-- > 0;) {
            std::fill(bucket.begin(), bucket.end(), 0);
            for (std::uint32_t id : ids)
                ++bucket[codesOf(id)[pos] + 1];
            for (std::size_t c = 1; c < bucket.size(); ++c)
                bucket[c] += bucket[c - 1];
            for (std::uint32_t id : ids)
                sorted[bucket[codesOf(id)[pos]]++] = id;
            ids.swap(sorted);
        }
    }
    // A word listed twice keeps its best score.
    const std::vector<WordScore>& scores = scoresOf_[length];
    std::vector<WordScore> kept;
    std::size_t last = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0 && same(ids[last], ids[i])) {
            kept.back() = std::max(kept.back(), scores[ids[i]]);
            continue;
        }
        ids[kept.size()] = ids[i];
        last = kept.size();
        kept.push_back(scores[ids[i]]);
    }
    ids.resize(kept.size());
    g.count_ = static_cast<int>(ids.size());
    g.scores_ = std::move(kept);
    g.letters_ = PrefaultedArray<LetterCode>(ids.size() * length);
    for (std::size_t i = 0; i < ids.size(); ++i)
        std::copy(codesOf(ids[i]), codesOf(ids[i]) + length, g.letters_.data() + i * length);
    g.buildIndex(static_cast<int>(alphabet_.size()));
}

std::size_t WordList::size() const
{
    std::size_t words = 0;
    for (int length = 1; length <= maxLength(); ++length)
        words += std::size_t(group(length).count());
    return words;
}

int WordList::letterCode(char32_t c) const
{
    const auto it = std::lower_bound(alphabet_.begin(), alphabet_.end(), c);
    return it != alphabet_.end() && *it == c ? static_cast<int>(it - alphabet_.begin()) : -1;
}

const WordGroup& WordList::group(int length) const
{
    if (length <= 0 || length > maxLength())
        return none_;
    std::call_once(lazy_->once[length], [&] { buildGroup(std::size_t(length)); });
    return lazy_->groups[std::size_t(length)];
}

int WordList::find(std::u32string_view word) const
{
    const WordGroup& g = group(static_cast<int>(word.size()));
    std::vector<LetterCode> codes;
    for (char32_t c : word) {
        const int code = letterCode(c);
        if (code < 0)
            return -1;
        codes.push_back(static_cast<LetterCode>(code));
    }
    int lo = 0, hi = g.count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (std::lexicographical_compare(g.letters(mid), g.letters(mid) + g.length(), codes.begin(), codes.end()))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < g.count() && std::equal(codes.begin(), codes.end(), g.letters(lo)) ? lo : -1;
}

std::string WordList::text(int length, int i) const
{
    const WordGroup& g = group(length);
    std::string out;
    if (i < 0 || i >= g.count())
        return out;
    for (int k = 0; k < length; ++k)
        appendUtf8(out, alphabet_[g.letters(i)[k]]);
    return out;
}

} // namespace zentrova
