#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/Translate.h"

namespace zentrova::test {

// A translation table standing in for the translation files:
// table[{language, context, text}] = translation.
class TableTranslator final : public TextTranslator {
public:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> table;

    std::string translate(std::string_view language, const char* context, const char* text, const char*,
                          int) const override
    {
        auto found = table.find({std::string(language), context, text});
        return found == table.end() ? std::string() : found->second;
    }
};

// Installs a translator and an interface language for one test, and puts
// English back after it.
class InstalledTranslator {
public:
    explicit InstalledTranslator(const TextTranslator& translator) { setTextTranslator(&translator); }
    ~InstalledTranslator()
    {
        setTextTranslator(nullptr);
        setInterfaceLanguage("en");
    }
    InstalledTranslator(const InstalledTranslator&) = delete;
    InstalledTranslator& operator=(const InstalledTranslator&) = delete;
};

} // namespace zentrova::test
