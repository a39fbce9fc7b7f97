#include "crossword/AnswerList.h"

#include <unordered_map>

#include "foundation/CsvRecords.h"
#include "foundation/FileExtension.h"
#include "foundation/TextLines.h"
#include "foundation/Translate.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {

// Characters that separate the parts of an answer but take no square.
bool isAnswerSeparator(char32_t c)
{
    return c == U' ' || c == U'-' || c == 0xA0 /* no-break space */ || c == 0xAD /* soft hyphen */ ||
           c == 0x2010 /* hyphen */ || c == 0x2011 /* non-breaking hyphen */;
}

// A message about one line of the list.
std::string lineMessage(int line, std::string_view message)
{
    return withArgs(ztr("AnswerList", "Line %1: %2"), {std::to_string(line), message});
}

// An answer as messages quote it: a line that is no answer may be megabytes long.
std::string quotedAnswer(std::string_view answer)
{
    constexpr std::size_t kShown = 60;
    if (answer.size() <= kShown)
        return "\"" + std::string(answer) + "\"";
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(answer[cut]) & 0xC0) == 0x80)
        --cut; // not inside a character
    return "\"" + std::string(answer.substr(0, cut)) + "...\"";
}

std::optional<AnswerEntry> readEntry(std::string_view line, int number, AnswerListError& error)
{
    const auto fail = [&](std::string message) {
        error = {number, lineMessage(number, message)};
        return std::nullopt;
    };
    // The document's XML could not carry it: the answer's letters would shift.
    if (const std::optional<char32_t> control = firstControlCharacter(line, true))
        return fail(withArgs(
            ztr("AnswerList", "the line holds the control character %1, which a crossword cannot keep."),
            {characterCode(*control)}));
    const std::size_t cut = line.find_first_of("\t:");
    const std::string_view answer = trimBlanks(line.substr(0, cut));
    // Letters are counted to the end but kept only up to the most a crossword holds.
    std::string letters;
    std::size_t letterCount = 0;
    for (std::size_t i = 0; i < answer.size();) {
        const Utf8Char next = decodeUtf8Char(answer.substr(i));
        const char32_t c = next.length ? next.c : U'\uFFFD';
        i += next.length ? next.length : 1;
        if (isAnswerSeparator(c))
            continue;
        if (!isWordCharacter(c))
            return fail(withArgs(ztr("AnswerList", "the answer %1 holds \"%2\", which is not a letter."),
                                 {quotedAnswer(answer), encodeUtf8(c)}));
        if (++letterCount <= std::size_t(kMaxAnswerLetters))
            appendUtf8(letters, upperCase(c));
    }
    if (letterCount == 0)
        return fail(ztr("AnswerList", "there is no answer before the clue."));
    if (letterCount > std::size_t(kMaxAnswerLetters))
        return fail(withArgs(ztr("AnswerList", "the answer %1 has %2 letters; a crossword holds at most %3."),
                             {quotedAnswer(answer), std::to_string(letterCount), std::to_string(kMaxAnswerLetters)}));
    AnswerEntry entry;
    entry.line = number;
    entry.answer = answer;
    entry.letters = std::move(letters);
    if (cut != std::string_view::npos)
        entry.clue = trimBlanks(line.substr(cut + 1));
    return entry;
}

// One line of list text; a clue's own line ends become spaces.
void appendListLine(std::string& text, std::string_view answer, std::string_view clue)
{
    text += answer;
    if (!clue.empty()) {
        text += '\t';
        for (const char c : clue)
            text += c == '\n' || c == '\r' ? ' ' : c;
    }
    text += '\n';
}

// Column names a spreadsheet's first row gives the answers and the clues, in
// the languages the program speaks, lower case.
constexpr std::string_view kAnswerColumns[] = {
    "answer", "answers", "word", "words", "solution", "solutions", "term",        "antwort", "antworten",
    "lösung", "lösungen", "wort", "wörter", "begriff", "réponse", "réponses",     "mot",     "mots",
    "respuesta", "respuestas", "palabra", "palabras", "solución", "soluciones", "término"};
constexpr std::string_view kClueColumns[] = {
    "clue",       "clues",       "hint",      "hints",   "question", "questions", "definition", "description",
    "hinweis",    "hinweise",    "frage",     "fragen",  "tipp",     "umschreibung", "beschreibung", "indice",
    "indices",    "définition",  "définitions", "pista", "pistas",   "pregunta",  "preguntas",  "definición",
    "descripción"};

template <std::size_t N>
bool namesColumn(const std::string_view (&names)[N], std::string_view field)
{
    const std::string name = lowerCase(trimBlanks(field));
    for (std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

// A first row such as "Answer,Clue" names the columns: its first field names
// the answers and its second the clues. Both must, so that a list whose first
// answer happens to be "word" keeps it.
bool isHeaderRow(const CsvRecord& record)
{
    return record.fields.size() >= 2 && namesColumn(kAnswerColumns, record.fields[0]) &&
           namesColumn(kClueColumns, record.fields[1]);
}

// Each record on the line of the file it starts on, so that the list's
// messages name the file's lines even after a clue that spans several.
std::optional<std::string> csvToListText(const std::vector<CsvRecord>& records, AnswerListError& error)
{
    std::string text;
    int line = 1;
    for (const CsvRecord& record : records) {
        if (&record == &records.front() && isHeaderRow(record))
            continue; // its line stays blank

        const std::string_view answer = trimBlanks(record.fields[0]);
        if (answer.find_first_of("\t:\n\r") != std::string::npos) {
            const std::string why = withArgs(
                ztr("AnswerList", "the answer %1 holds a tab, a \":\" or a line end, which is not a letter."),
                {quotedAnswer(answer)});
            error = {record.line, lineMessage(record.line, why)};
            return std::nullopt;
        }
        for (; line < record.line; ++line)
            text += '\n';
        appendListLine(text, answer, record.fields.size() > 1 ? trimBlanks(record.fields[1]) : std::string_view());
        ++line;
    }
    return text;
}

} // namespace

std::optional<std::vector<AnswerEntry>> parseAnswerList(std::string_view text, AnswerListError& error)
{
    text = withoutByteOrderMark(text);
    std::vector<AnswerEntry> entries;
    std::unordered_map<std::string, int> lineOfLetters;
    bool failed = false;
    forEachLine(text, [&](std::string_view line, int number) {
        if (failed || trimBlanks(line).empty())
            return;
        if (!isUtf8(line)) {
            error = {number, lineMessage(number, ztr("AnswerList", "the text is not UTF-8."))};
            failed = true;
            return;
        }
        std::optional<AnswerEntry> entry = readEntry(line, number, error);
        if (!entry) {
            failed = true;
            return;
        }
        if (const auto [it, added] = lineOfLetters.emplace(entry->letters, number); !added) {
            error = {number, lineMessage(number, withArgs(ztr("AnswerList", "the answer \"%1\" is already on line %2."),
                                                          {entry->answer, std::to_string(it->second)}))};
            failed = true;
            return;
        }
        entries.push_back(std::move(*entry));
    });
    if (failed)
        return std::nullopt;
    if (entries.empty()) {
        error = {0, ztr("AnswerList", "The list holds no answers.")};
        return std::nullopt;
    }
    return entries;
}

AnswerFileFormat answerFileFormat(std::string_view path)
{
    return lowerCaseExtension(path) == "csv" ? AnswerFileFormat::Csv : AnswerFileFormat::Text;
}

std::optional<std::string> answerListFromFile(std::string_view bytes, AnswerFileFormat format,
                                              AnswerListError& error)
{
    bytes = withoutByteOrderMark(bytes);
    int badLine = 0;
    forEachLine(bytes, [&](std::string_view line, int number) {
        if (badLine == 0 && !isUtf8(line))
            badLine = number;
    });
    if (badLine != 0) {
        error = {badLine, lineMessage(badLine, ztr("AnswerList", "the text is not UTF-8."))};
        return std::nullopt;
    }
    if (format == AnswerFileFormat::Text) {
        std::string text;
        text.reserve(bytes.size());
        forEachLine(bytes, [&](std::string_view line, int) {
            text += line;
            text += '\n';
        });
        return text;
    }
    std::size_t next = 0;
    const std::string_view firstLine = bytes.substr(0, lineEnd(bytes, next));
    const char separator =
        firstLine.find(',') == std::string_view::npos && firstLine.find(';') != std::string_view::npos ? ';' : ',';
    int openLine = 0;
    const std::optional<std::vector<CsvRecord>> records = parseCsv(bytes, separator, openLine);
    if (!records) {
        error = {openLine, lineMessage(openLine, ztr("AnswerList", "a quoted field has no closing quote."))};
        return std::nullopt;
    }
    return csvToListText(*records, error);
}

std::string formatAnswerList(const std::vector<CrosswordWord>& words)
{
    std::string text;
    for (const CrosswordWord& w : words) {
        if (!w.answer.empty())
            appendListLine(text, w.answer, w.clue);
    }
    return text;
}

} // namespace zentrova
