#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "crossword/PrefaultedArray.h"

namespace zentrova {

// The longest word a list keeps: the longest slot a crossword can have.
inline constexpr int kMaxWordLetters = kMaxCrosswordCells;

// A letter as its number in the list's alphabet; a list holds up to 65,536
// different letters.
using LetterCode = std::uint16_t;

// How good a word is for a crossword, 0 (never wanted) to 100 (the commonest
// words). A list that gives no score gives every word this one.
using WordScore = std::uint8_t;
inline constexpr int kMaxWordScore = 100;
inline constexpr WordScore kDefaultWordScore = 50;

// Some of the words of one length, as a view into a WordGroup's index: a bit
// set over the group's words (blocks() 64-bit blocks, bit i for word i) when
// they are many, or an ascending list of word numbers when they are few.
struct WordSetView {
    const std::uint64_t* bits = nullptr;
    const std::uint32_t* list = nullptr;
    std::uint32_t size = 0; // words in the set
};

// The words of one length in ascending order of their letters, each letter as
// its code in the list's alphabet, and which words have which letter where.
class WordGroup {
public:
    int length() const { return length_; }
    int count() const { return count_; }
    // 64-bit blocks in a bit set over this group's words.
    int blocks() const { return (count_ + 63) / 64; }
    // The letter codes of word i, length() of them.
    const LetterCode* letters(int i) const { return letters_.data() + std::size_t(i) * std::size_t(length_); }
    WordScore score(int i) const { return scores_[std::size_t(i)]; }
    // The words with the letter `code` at position `pos`; empty for a code outside the alphabet.
    WordSetView wordsWith(int pos, int code) const
    {
        if (direct_.empty())
            return viewOf(searchEntry(pos, code));
        if (pos < 0 || pos >= length_ || code < 0 || code >= alphabetSize_)
            return {};
        const std::uint32_t i = direct_[std::size_t(pos) * std::size_t(alphabetSize_) + std::size_t(code)];
        return i ? viewOf(&entries_[i - 1]) : WordSetView{};
    }

private:
    friend class WordList;
    struct Entry {
        int pos;
        int code;
        std::uint32_t offset; // into dense_ (in blocks) or lists_
        std::uint32_t size;
        bool dense;
    };
    void buildIndex(int alphabetSize);
    const Entry* searchEntry(int pos, int code) const;
    WordSetView viewOf(const Entry* e) const
    {
        if (!e)
            return {};
        if (e->dense)
            return {dense_.data() + e->offset, nullptr, e->size};
        return {nullptr, lists_.data() + e->offset, e->size};
    }

    int length_ = 0;
    int count_ = 0;
    int alphabetSize_ = 0;
    PrefaultedArray<LetterCode> letters_;
    std::vector<WordScore> scores_;
    std::vector<Entry> entries_;         // by (pos, code)
    std::vector<std::uint32_t> direct_;  // pos * alphabetSize + code -> entry + 1, for small alphabets
    PrefaultedArray<std::uint64_t> dense_;
    PrefaultedArray<std::uint32_t> lists_;
};

// A word list for filling crosswords: one word a line (UTF-8), only words of
// letters kept (every character one that isWordCharacter accepts: a letter of
// any script or a combining mark), upper-cased, each once. Reading checks
// each line and notes where its word starts; the group of a length is coded,
// sorted and indexed when first asked for, so a fill pays only for the
// lengths its slots have. Its words never change, and each group is built
// once even when several fills ask at the same time, so one list serves any
// number of fills at once. Lines end in "\n", "\r\n" or "\r". A line may give
// the word's score after a semicolon, "WORD;SCORE" (0 to 100); a word listed
// twice keeps its higher score. (A word longer
// than kMaxWordLetters, which no slot could take, and a word that would bring
// a 65,537th letter are left out.)
class WordList {
public:
    explicit WordList(std::string_view text);
    ~WordList();
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    // Distinct words kept (builds every group).
    std::size_t size() const;
    bool empty() const { return wordCount_ == 0; }
    int maxLength() const { return static_cast<int>(wordsOf_.size()) - 1; }
    // The letters of every kept word in ascending order; a letter's code is its index.
    const std::vector<char32_t>& alphabet() const { return alphabet_; }
    // The code of an upper-case letter, -1 when no word has it.
    int letterCode(char32_t c) const;
    // The words of this many letters (an empty group when there are none).
    const WordGroup& group(int length) const;
    // The number of the upper-case word in its group, -1 when the list lacks it.
    int find(std::u32string_view word) const;
    // Word i of the group of this length, as UTF-8.
    std::string text(int length, int i) const;
    // The first line whose score is not a whole number from 0 to 100 (its
    // word is left out), 0 when every score was good; and that line's text.
    int badScoreLine() const { return badScoreLine_; }
    const std::string& badScoreText() const { return badScoreText_; }

private:
    void buildGroup(std::size_t length) const;

    PrefaultedArray<char> text_;                       // the list as read
    std::vector<std::vector<std::uint32_t>> wordsOf_;  // by length: where each kept word starts in text_
    std::vector<std::vector<WordScore>> scoresOf_;     // by length: each kept word's score
    std::array<LetterCode, 128> asciiCode_{};          // an ASCII letter of either case -> its code
    std::vector<char32_t> alphabet_;
    std::size_t wordCount_ = 0;                        // before repeats are dropped
    int badScoreLine_ = 0;
    std::string badScoreText_;
    struct Lazy;
    std::unique_ptr<Lazy> lazy_;                       // the groups, each built once
    WordGroup none_;
};

} // namespace zentrova
