#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zentrova {

// Marks a text for translation where it is stored (a table, a constant) and
// translated later with ztr() under the same context.
#define ZT_NOOP(context, text) text

// What a translation file holds; the window installs one that reads Qt's
// translation files, so the core stays free of Qt.
class TextTranslator {
public:
    virtual ~TextTranslator() = default;
    // The text in `language`, or empty when that language has none for it.
    virtual std::string translate(std::string_view language, const char* context, const char* text,
                                  const char* disambiguation, int n) const = 0;
};

// Installs the translator (null: English everywhere) and the language of the
// interface, a code such as "de"; "en" is the texts as written.
void setTextTranslator(const TextTranslator* translator);
void setInterfaceLanguage(std::string code);
const std::string& interfaceLanguage();

// "de", "pt_BR": two or three small letters, then perhaps '_' and two capitals.
// A language read from a file names a translation file, so nothing else passes.
bool isLanguageCode(std::string_view code);

// A text the user reads, in the interface language. With n >= 0, "%n" in
// the text becomes n, and a translation may pick its plural form by n.
std::string ztr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// The same in a given language: for words that belong to a document rather
// than to the interface, so that it prints alike on every machine.
std::string ztrIn(std::string_view language, const char* context, const char* text,
                  const char* disambiguation = nullptr, int n = -1);

// Puts args[0] where "%1" stands, args[1] at "%2", up to "%9", in one pass,
// so that an argument holding "%2" is left as it is. Translations reorder
// the numbers freely; "%%" is no escape and stays.
std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace zentrova
