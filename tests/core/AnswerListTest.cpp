#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crossword/AnswerList.h"
#include "foundation/UnicodeLetters.h"

using namespace zentrova;

TEST(AnswerList, ReadsAnswersCluesAndTheirLines)
{
    AnswerListError error;
    const auto entries = parseAnswerList("\xEF\xBB\xBF"
                                         "ice cream : a cold dessert\r\n"
                                         "\n"
                                         "  \t \n"
                                         "Schnee-Mann\tbuilt in winter: with a carrot\n"
                                         "noclue\n"
                                         "Straße:\n"
                                         "नमस्ते: a greeting\n"
                                         "ΣΟΦΊΑ: wisdom",
                                         error);
    ASSERT_TRUE(entries) << error.message;
    struct Expected {
        const char* answer;
        const char* letters;
        const char* clue;
        int line;
    };
    const std::vector<Expected> expected = {
        {"ice cream", "ICECREAM", "a cold dessert", 1},
        {"Schnee-Mann", "SCHNEEMANN", "built in winter: with a carrot", 4},
        {"noclue", "NOCLUE", "", 5},
        {"Straße", "STRAßE", "", 6},
        {"नमस्ते", "नमस्ते", "a greeting", 7},
        {"ΣΟΦΊΑ", "ΣΟΦΊΑ", "wisdom", 8},
    };
    ASSERT_EQ(entries->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].answer);
        EXPECT_EQ((*entries)[i].answer, expected[i].answer);
        EXPECT_EQ((*entries)[i].letters, expected[i].letters);
        EXPECT_EQ((*entries)[i].clue, expected[i].clue);
        EXPECT_EQ((*entries)[i].line, expected[i].line);
    }
}

TEST(AnswerList, BadListsNameTheLineAndGiveNothing)
{
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"empty", "", 0, "no answers"},
        {"only blank lines", "\n  \n\t\r\n", 0, "no answers"},
        {"no answer before the clue", "cat: pet\n  : a clue alone\n", 2, "no answer"},
        {"only hyphens and spaces", "cat\n- -\tclue\n", 2, "no answer"},
        {"a digit", "cat\nmoon\nR2D2: robot\n", 3, "\"R2D2\" holds \"2\", which is not a letter"},
        {"punctuation", "don't: refuse\n", 1, "holds \"'\""},
        {"fifty-one letters", "ok\n" + std::string(51, 'x') + ": long\n", 2, "51 letters"},
        {"fifty letters in parts", std::string(25, 'x') + " " + std::string(26, 'y'), 1, "51 letters"},
        {"the same answer twice", "Cat: pet\ndog\ncAT: again\n", 3, "already on line 1"},
        {"the same letters, written apart", "Ä-B\näb\n", 2, "already on line 1"},
        {"not UTF-8", "cat\n\xFF\xFE: bytes\n", 2, "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerListError error;
        EXPECT_FALSE(parseAnswerList(c.text, error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        if (c.line > 0) {
            EXPECT_EQ(error.message.rfind("Line " + std::to_string(c.line) + ":", 0), 0u) << error.message;
        }
    }
    AnswerListError error;
    EXPECT_TRUE(parseAnswerList(std::string(50, 'x') + "\n" + std::string(25, 'y') + "-" + std::string(25, 'z'), error))
        << "fifty letters are allowed";
}

TEST(AnswerList, FilesBecomeListText)
{
    struct Case {
        const char* name;
        std::string bytes;
        AnswerFileFormat format;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"text with a byte order mark and CR LF", "\xEF\xBB\xBF" "cat: pet\r\ndog\r\n", AnswerFileFormat::Text,
         "cat: pet\ndog\n"},
        {"CSV with quotes", "ice cream,\"cold, sweet \"\"dessert\"\"\"\r\ncat,pet,ignored\r\n\r\n\"dog\"\n",
         AnswerFileFormat::Csv, "ice cream\tcold, sweet \"dessert\"\ncat\tpet\n\ndog\n"},
        // The next record stays on its own line of the file.
        {"CSV clue over two lines", "sun,\"a star,\nours\"\nmoon,satellite", AnswerFileFormat::Csv,
         "sun\ta star, ours\n\nmoon\tsatellite\n"},
        {"semicolons", "Äpfel;Obst\nKürbis;Gemüse, rund\n", AnswerFileFormat::Csv, "Äpfel\tObst\nKürbis\tGemüse, rund\n"},
        // A first row naming the columns is a header; its line stays blank.
        {"header row", "Answer,Clue\r\napple,fruit\r\n", AnswerFileFormat::Csv, "\napple\tfruit\n"},
        {"header row in capitals, quoted", "\"WORD\",\" HINT \",Notes\nplum,purple\n", AnswerFileFormat::Csv,
         "\nplum\tpurple\n"},
        {"German header", "Lösung;Hinweis\nApfel;Obst\n", AnswerFileFormat::Csv, "\nApfel\tObst\n"},
        {"French header", "Réponse,Indice\npomme,fruit\n", AnswerFileFormat::Csv, "\npomme\tfruit\n"},
        {"Spanish header", "PALABRA,PISTA\nmanzana,fruta\n", AnswerFileFormat::Csv, "\nmanzana\tfruta\n"},
        // Answers that only look like column names stay answers.
        {"a first answer named word", "word,a unit of speech\nclue,a hint\n", AnswerFileFormat::Csv,
         "word\ta unit of speech\nclue\ta hint\n"},
        {"a header row past the first", "apple,fruit\nanswer,clue\n", AnswerFileFormat::Csv,
         "apple\tfruit\nanswer\tclue\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerListError error;
        const auto text = answerListFromFile(c.bytes, c.format, error);
        ASSERT_TRUE(text) << error.message;
        EXPECT_EQ(*text, c.text);
        EXPECT_TRUE(parseAnswerList(*text, error)) << error.message;
    }
    EXPECT_EQ(answerFileFormat("/home/t/Words.CSV"), AnswerFileFormat::Csv);
    EXPECT_EQ(answerFileFormat("/home/t/words.txt"), AnswerFileFormat::Text);
}

namespace {
// A file the list cannot come from, and what its message says.
struct FileFault {
    const char* name;
    std::string bytes;
    AnswerFileFormat format;
    int line;
    const char* says;
};

void expectNamed(const FileFault& c, const AnswerListError& error)
{
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.message.rfind("Line " + std::to_string(c.line) + ":", 0), 0u) << error.message;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
}

// The list as a file: read, then parsed, as the crossword command does.
std::optional<std::vector<AnswerEntry>> readListFile(const std::string& bytes, AnswerFileFormat format,
                                                     AnswerListError& error)
{
    const std::optional<std::string> text = answerListFromFile(bytes, format, error);
    return text ? parseAnswerList(*text, error) : std::nullopt;
}
} // namespace

TEST(AnswerList, UnreadableFilesNameTheLine)
{
    const std::vector<FileFault> cases = {
        {"text not UTF-8", "cat\ndog\n\xC3(\n", AnswerFileFormat::Text, 3, "not UTF-8"},
        {"CSV not UTF-8", "cat,pet\n\xFF,x\n", AnswerFileFormat::Csv, 2, "not UTF-8"},
        {"quote left open", "cat,pet\ndog,\"barks\nmoon,x\n", AnswerFileFormat::Csv, 2, "closing quote"},
        {"answer with a colon", "cat,pet\n\"a:b\",x\n", AnswerFileFormat::Csv, 2, "\"a:b\""},
        {"answer over two lines", "cat,pet\n\"a\nb\",x\n", AnswerFileFormat::Csv, 2, "line end"},
    };
    for (const FileFault& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerListError error;
        EXPECT_FALSE(answerListFromFile(c.bytes, c.format, error));
        expectNamed(c, error);
    }
}

TEST(AnswerList, LinesEndingInCarriageReturnsAloneAreLinesOfTheirOwn)
{
    // As spreadsheets save "CSV (Macintosh)" and old Mac editors save text.
    struct Case {
        const char* name;
        std::string bytes;
        AnswerFileFormat format;
    };
    const std::vector<Case> cases = {
        {"CSV", "apple,fruit\rplum,purple\r", AnswerFileFormat::Csv},
        {"CSV with semicolons", "apple;fruit\rplum;purple", AnswerFileFormat::Csv},
        {"text", "apple: fruit\rplum\tpurple\r", AnswerFileFormat::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerListError error;
        const auto text = answerListFromFile(c.bytes, c.format, error);
        ASSERT_TRUE(text) << error.message;
        const auto entries = parseAnswerList(*text, error);
        ASSERT_TRUE(entries) << error.message;
        ASSERT_EQ(entries->size(), 2u);
        EXPECT_EQ((*entries)[0].letters, "APPLE");
        EXPECT_EQ((*entries)[0].clue, "fruit");
        EXPECT_EQ((*entries)[1].letters, "PLUM");
        EXPECT_EQ((*entries)[1].clue, "purple");
        EXPECT_EQ((*entries)[1].line, 2);
    }
    AnswerListError error;
    const auto typed = parseAnswerList("cat\rdog\r\ncow", error);
    ASSERT_TRUE(typed) << error.message;
    EXPECT_EQ(typed->size(), 3u);
}

TEST(AnswerList, FaultsNameTheFilesLineAndTheControlCharacter)
{
    const std::vector<FileFault> cases = {
        // A record's quoted clue spans lines 1 and 2: the next record is on line 3.
        {"after a clue over two lines", "sun,\"a star,\nours\"\nm00n,satellite\n", AnswerFileFormat::Csv, 3,
         "\"m00n\" holds \"0\""},
        {"after a clue over two lines, CR only", "sun,\"a star,\rours\"\rsun,again\r", AnswerFileFormat::Csv, 3,
         "already on line 1"},
        {"after a clue over two lines, CR LF", "sun,\"a\r\nb\r\nc\"\r\nx1,y\r\n", AnswerFileFormat::Csv, 4, "\"x1\""},
        {"control character in an answer", "cat\nAB\x01" "C: letters\n", AnswerFileFormat::Text, 2, "U+0001"},
        {"control character in a clue", "cat: a\vpet\n", AnswerFileFormat::Text, 1, "U+000B"},
        {"control character in a CSV clue", "cat,pet\ndog,\"barks\x7F\"\n", AnswerFileFormat::Csv, 2, "U+007F"},
        {"control character past Latin-1", "cat,pet\ndog,bark\xC2\x85s\n", AnswerFileFormat::Csv, 2, "U+0085"},
    };
    for (const FileFault& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerListError error;
        EXPECT_FALSE(readListFile(c.bytes, c.format, error));
        expectNamed(c, error);
    }
    AnswerListError error;
    const auto tabs = parseAnswerList("cat\ta pet\twith whiskers\n", error);
    ASSERT_TRUE(tabs) << "a tab is no fault: " << error.message;
    EXPECT_EQ((*tabs)[0].clue, "a pet\twith whiskers");
}

TEST(AnswerList, ALineOfMegabytesIsRefusedWithoutBeingQuotedWhole)
{
    const std::string line(std::size_t(4) << 20, 'a');
    for (const std::string& text : {"cat\n" + line + ": long\n", "cat\n" + line + "1\n"}) {
        AnswerListError error;
        EXPECT_FALSE(parseAnswerList(text, error));
        EXPECT_EQ(error.line, 2);
        EXPECT_LT(error.message.size(), 200u) << error.message.substr(0, 200);
    }
    AnswerListError error;
    parseAnswerList("cat\n" + line + "\n", error);
    EXPECT_NE(error.message.find("has 4194304 letters"), std::string::npos) << error.message.substr(0, 200);
}

TEST(AnswerList, WordsFormatAsListTextThatReadsBack)
{
    const std::vector<CrosswordWord> words = {
        {"a pet\nthat purrs", "CAT", 0, 0, 3, false, 1},
        {"", "", 0, 2, 3, false, 2},
        {"", "DOG", 2, 0, 3, true, 3},
    };
    const std::string text = formatAnswerList(words);
    EXPECT_EQ(text, "CAT\ta pet that purrs\nDOG\n");
    AnswerListError error;
    const auto entries = parseAnswerList(text, error);
    ASSERT_TRUE(entries);
    EXPECT_EQ((*entries)[0].clue, "a pet that purrs");
}

TEST(UnicodeLetters, LettersOfEveryScriptAndTheirUpperCase)
{
    struct Case {
        char32_t c;
        bool letter;
        char32_t upper;
    };
    const std::vector<Case> cases = {
        {U'a', true, U'A'},      {U'Z', true, U'Z'},      {U'ä', true, U'Ä'},      {U'ß', true, U'ß'},
        {U'ā', true, U'Ā'},      {U'ł', true, U'Ł'},      {U'ǆ', true, U'Ǆ'},      {U'ς', true, U'Σ'},
        {U'ή', true, U'Ή'},      {U'я', true, U'Я'},      {U'ґ', true, U'Ґ'},      {U'ա', true, U'Ա'},
        {U'ⓐ', false, U'Ⓐ'},     {U'漢', true, U'漢'},    {U'ि', true, U'ि'},      {U'א', true, U'א'},
        {U'2', false, U'2'},     {U'!', false, U'!'},     {U' ', false, U' '},     {U'€', false, U'€'},
        {U'\U0001F600', false, U'\U0001F600'},             {U'\U00010428', true, U'\U00010400'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWordCharacter(c.c), c.letter) << std::hex << std::uint32_t(c.c);
        EXPECT_EQ(upperCase(c.c), c.upper) << std::hex << std::uint32_t(c.c);
    }
}
