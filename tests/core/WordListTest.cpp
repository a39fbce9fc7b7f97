/*
 * Tests how WordList splits its text into lines and passes over lines too long to be words.
 */
#include <gtest/gtest.h>

#include <string>

#include "crossword/WordList.h"

using namespace zentrova;

TEST(WordList, LinesEndingInCarriageReturnsAloneAreWordsOfTheirOwn)
{
    // A lone \r and \r\n both end a line, giving four words. The middle word's letter outside
    // ASCII counts as one letter, so the longest word is 3. find takes the upper-case form.
    const WordList list("cat\rdog\r\ne\u043Cu\rowl");
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.maxLength(), 3);
    EXPECT_EQ(list.text(3, list.find(U"E\u041CU")), "E\u041CU") << "a word past ASCII read again to its line end";
}

TEST(WordList, WordsLongerThanAnySlotArePassedOverHoweverLongTheirLine)
{
    // Held, a line of megabytes cost a group for every length up to its own.
    const std::string longest(kMaxWordLetters, 'x');
    const std::string megabytes(std::size_t(8) << 20, 'y');
    std::string accented;
    for (int i = 0; i < 100000; ++i)
        accented += "é";
    // Of the six lines, the megabytes of y, the line of kMaxWordLetters + 1 letters and the 100000
    // accented letters are passed over. That leaves cat, the kMaxWordLetters x's and dog.
    const WordList list("cat\n" + megabytes + "\n" + longest + "y\n" + accented + "\r" + longest + "\ndog\n");
    ASSERT_EQ(list.maxLength(), kMaxWordLetters) << "else every group up to its length is built";
    EXPECT_EQ(list.size(), 3u);
    EXPECT_GE(list.find(std::u32string(kMaxWordLetters, U'X')), 0);
    EXPECT_EQ(list.alphabet(), (std::vector<char32_t>{U'A', U'C', U'D', U'G', U'O', U'T', U'X'}));
}
