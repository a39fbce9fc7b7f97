#include "crossword/WordList.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "foundation/TextLines.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// Up to this many (position, letter) pairs a group looks its index entries up
// directly; past it (lists in scripts of thousands of letters) by search.
constexpr std::size_t kMaxDirectEntries = std::size_t(1) << 20;
constexpr std::uint32_t kNoCode = ~std::uint32_t(0);

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The line as a word of letters (isWordCharacter), upper-cased, into `word`;
// false when it holds anything else (a digit, an apostrophe, a hyphen, a
// space inside) or nothing.
bool readWord(std::string_view line, std::u32string& word)
{
    line = trimBlanks(line);
    word.clear();
    // Most lines of most lists are ASCII: no decoding, no table.
    if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        for (char c : line) {
            if (!isAsciiLetter(c))
                return false;
            word.push_back(upperCase(char32_t(c)));
        }
        return !word.empty();
    }
    word = decodeUtf8(line);
    for (char32_t& c : word) {
        if (!isWordCharacter(c))
            return false;
        c = upperCase(c);
    }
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
    for (int i = 0; i < count_; ++i)
        for (int pos = 0; pos < length_; ++pos)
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
    for (int i = 0; i < count_; ++i)
        for (int pos = 0; pos < length_; ++pos) {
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

WordList::WordList(std::string_view text)
{
    // Every kept word's letters one after another, coded in order of first
    // appearance; then each word as (start, length).
    constexpr std::size_t kMaxLetters = std::size_t(1) << (8 * sizeof(LetterCode));
    // At most a letter a byte and a word a line.
    PrefaultedArray<LetterCode> codes(text.size());
    std::size_t codeCount = 0;
    struct Span {
        std::uint32_t start, length;
    };
    PrefaultedArray<Span> spans(
        std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t wordCount = 0;
    std::array<std::uint32_t, 128> asciiCodes;
    asciiCodes.fill(kNoCode);
    std::unordered_map<char32_t, std::uint32_t> otherCodes;
    std::vector<char32_t> firstSeen;
    std::u32string word;
    std::size_t longest = 0;
    forEachLine(withoutByteOrderMark(text), [&](std::string_view line, int) {
        if (!readWord(line, word))
            return;
        const std::size_t start = codeCount;
        for (char32_t c : word) {
            std::uint32_t& code = c < 128 ? asciiCodes[c] : otherCodes.try_emplace(c, kNoCode).first->second;
            if (code == kNoCode) {
                if (firstSeen.size() == kMaxLetters)
                    break;
                code = static_cast<std::uint32_t>(firstSeen.size());
                firstSeen.push_back(c);
            }
            codes[codeCount++] = static_cast<LetterCode>(code);
        }
        if (codeCount - start < word.size()) {
            codeCount = start;
            return;
        }
        spans[wordCount++] = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(word.size())};
        longest = std::max(longest, word.size());
    });

    // Codes in code point order, so that ordering words by their codes orders them by their letters.
    alphabet_ = firstSeen;
    std::sort(alphabet_.begin(), alphabet_.end());
    std::vector<LetterCode> rank(firstSeen.size());
    for (std::size_t i = 0; i < firstSeen.size(); ++i)
        rank[i] = static_cast<LetterCode>(letterCode(firstSeen[i]));
    for (std::size_t i = 0; i < codeCount; ++i)
        codes[i] = rank[codes[i]];

    // The words grouped by length, in one array.
    std::vector<std::uint32_t> lengthStart(longest + 2, 0);
    PrefaultedArray<std::uint32_t> ids(wordCount), sorted(wordCount);
    for (std::size_t i = 0; i < wordCount; ++i)
        ++lengthStart[spans[i].length + 1];
    for (std::size_t length = 1; length < lengthStart.size(); ++length)
        lengthStart[length] += lengthStart[length - 1];
    {
        std::vector<std::uint32_t> next(lengthStart.begin(), lengthStart.end() - 1);
        for (std::size_t i = 0; i < wordCount; ++i)
            ids[next[spans[i].length]++] = static_cast<std::uint32_t>(i);
    }

    std::vector<std::uint32_t> starts(alphabet_.size() + 1);
    groups_.resize(longest + 1);
    for (std::size_t length = 1; length <= longest; ++length) {
        const auto first = ids.begin() + lengthStart[length], last = ids.begin() + lengthStart[length + 1];
        const auto codesOf = [&](std::uint32_t id) { return codes.data() + spans[id].start; };
        const auto less = [&](std::uint32_t a, std::uint32_t b) {
            return std::lexicographical_compare(codesOf(a), codesOf(a) + length, codesOf(b), codesOf(b) + length);
        };
        // Many lists come sorted. Otherwise a radix sort, last letter first, is
        // linear in the letters; in scripts of thousands of letters its buckets
        // would cost more than comparing.
        if (std::is_sorted(first, last, less)) {
        } else if (alphabet_.size() > 4 * std::size_t(last - first)) {
            std::sort(first, last, less);
        } else {
            for (std::size_t pos = length; pos-- > 0;) {
                std::fill(starts.begin(), starts.end(), 0);
                for (auto it = first; it != last; ++it)
                    ++starts[codesOf(*it)[pos] + 1];
                for (std::size_t c = 1; c < starts.size(); ++c)
                    starts[c] += starts[c - 1];
                for (auto it = first; it != last; ++it)
                    sorted[starts[codesOf(*it)[pos]]++] = *it;
                std::copy(sorted.begin(), sorted.begin() + (last - first), first);
            }
        }
        const auto kept = std::unique(first, last, [&](std::uint32_t a, std::uint32_t b) {
            return std::equal(codesOf(a), codesOf(a) + length, codesOf(b));
        });
        WordGroup& g = groups_[length];
        g.length_ = static_cast<int>(length);
        g.count_ = static_cast<int>(kept - first);
        g.letters_ = PrefaultedArray<LetterCode>(std::size_t(kept - first) * length);
        for (auto it = first; it != kept; ++it)
            std::copy(codesOf(*it), codesOf(*it) + length, g.letters_.data() + std::size_t(it - first) * length);
        g.buildIndex(static_cast<int>(alphabet_.size()));
        size_ += std::size_t(g.count_);
    }
    if (groups_.empty())
        groups_.resize(1);
}

int WordList::letterCode(char32_t c) const
{
    const auto it = std::lower_bound(alphabet_.begin(), alphabet_.end(), c);
    return it != alphabet_.end() && *it == c ? static_cast<int>(it - alphabet_.begin()) : -1;
}

const WordGroup& WordList::group(int length) const
{
    return length > 0 && length < static_cast<int>(groups_.size()) ? groups_[std::size_t(length)] : none_;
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
