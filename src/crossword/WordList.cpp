#include "crossword/WordList.h"

#include <algorithm>

#include "crossword/WordLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// Up to this many (position, letter) pairs a group looks its index entries up
// directly; past it (lists in scripts of thousands of letters) by search.
constexpr std::size_t kMaxDirectEntries = std::size_t(1) << 20;
} // namespace

WordSetView WordGroup::wordsWith(int pos, int code) const
{
    const Entry* e = findEntry(pos, code);
    if (!e)
        return {};
    if (e->dense)
        return {dense_.data() + e->offset, nullptr, e->size};
    return {nullptr, lists_.data() + e->offset, e->size};
}

const WordGroup::Entry* WordGroup::findEntry(int pos, int code) const
{
    if (pos < 0 || pos >= length_ || code < 0 || code >= alphabetSize_)
        return nullptr;
    if (!direct_.empty()) {
        const std::uint32_t i = direct_[std::size_t(pos) * std::size_t(alphabetSize_) + std::size_t(code)];
        return i ? &entries_[i - 1] : nullptr;
    }
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair(pos, code),
                                     [](const Entry& e, std::pair<int, int> k) { return std::pair(e.pos, e.code) < k; });
    return it != entries_.end() && it->pos == pos && it->code == code ? &*it : nullptr;
}

void WordGroup::buildIndex(int alphabetSize)
{
    alphabetSize_ = alphabetSize;
    // Words per (position, letter), in word order so each list comes out ascending.
    std::vector<std::vector<std::uint32_t>> byPair;
    for (int pos = 0; pos < length_; ++pos) {
        std::vector<std::vector<std::uint32_t>> byCode;
        for (int i = 0; i < count_; ++i) {
            const std::uint32_t code = letters(i)[pos];
            if (code >= byCode.size())
                byCode.resize(code + 1);
            byCode[code].push_back(static_cast<std::uint32_t>(i));
        }
        for (std::size_t code = 0; code < byCode.size(); ++code) {
            const std::vector<std::uint32_t>& words = byCode[code];
            if (words.empty())
                continue;
            Entry e{pos, static_cast<int>(code), 0, static_cast<std::uint32_t>(words.size()), false};
            // A bit set costs blocks() words of memory and time; a list one per word.
            e.dense = words.size() >= std::size_t(blocks());
            if (e.dense) {
                e.offset = static_cast<std::uint32_t>(dense_.size());
                dense_.resize(dense_.size() + std::size_t(blocks()));
                std::uint64_t* bits = dense_.data() + dense_.size() - std::size_t(blocks());
                for (std::uint32_t i : words)
                    bits[i / 64] |= std::uint64_t(1) << (i % 64);
            } else {
                e.offset = static_cast<std::uint32_t>(lists_.size());
                lists_.insert(lists_.end(), words.begin(), words.end());
            }
            entries_.push_back(e);
        }
    }
    if (std::size_t(length_) * std::size_t(alphabetSize) <= kMaxDirectEntries) {
        direct_.assign(std::size_t(length_) * std::size_t(alphabetSize), 0);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            direct_[std::size_t(entries_[i].pos) * std::size_t(alphabetSize) + std::size_t(entries_[i].code)] =
                static_cast<std::uint32_t>(i + 1);
    }
}

WordList::WordList(std::string_view text)
{
    std::vector<std::vector<std::u32string>> byLength;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::optional<std::u32string> word = wordOfLetters(line);
        if (!word)
            continue;
        for (char32_t c : *word)
            alphabet_.push_back(c);
        if (word->size() >= byLength.size())
            byLength.resize(word->size() + 1);
        byLength[word->size()].push_back(std::move(*word));
        // Keep the letters gathered so far small: most repeat.
        if (alphabet_.size() > 4096) {
            std::sort(alphabet_.begin(), alphabet_.end());
            alphabet_.erase(std::unique(alphabet_.begin(), alphabet_.end()), alphabet_.end());
        }
    }
    std::sort(alphabet_.begin(), alphabet_.end());
    alphabet_.erase(std::unique(alphabet_.begin(), alphabet_.end()), alphabet_.end());

    groups_.resize(std::max<std::size_t>(byLength.size(), 1));
    for (std::size_t length = 1; length < byLength.size(); ++length) {
        std::vector<std::u32string>& words = byLength[length];
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        WordGroup& g = groups_[length];
        g.length_ = static_cast<int>(length);
        g.count_ = static_cast<int>(words.size());
        g.letters_.reserve(words.size() * length);
        for (const std::u32string& w : words)
            for (char32_t c : w)
                g.letters_.push_back(static_cast<std::uint32_t>(letterCode(c)));
        g.buildIndex(static_cast<int>(alphabet_.size()));
        size_ += words.size();
    }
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
    std::vector<std::uint32_t> codes;
    for (char32_t c : word) {
        const int code = letterCode(c);
        if (code < 0)
            return -1;
        codes.push_back(static_cast<std::uint32_t>(code));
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
