#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FieldExchange.h"

namespace zentrova {

// One entry of the paper list; index 0 is the custom size.
struct PaperChoice {
    std::string name;
    float widthMm = 0;
    float heightMm = 0;
};

// One entry of the language list: a code such as "de" and the language's own name.
struct LanguageChoice {
    std::string code;
    std::string name;
};

// The Page Setup dialog as a value holder. The caller fills sizeName, width,
// height (in the user's unit), pages and the document's language, runs it,
// and reads them back after OK. While it runs, `controls` is the state of its fields.
class PageSetupModel {
public:
    enum Control : int {
        kWidthEdit = 1002,
        kHeightEdit = 1003,
        kSizeList = 1004,
        kUnitLabel = 1005,
        kPagesEdit = 1006,
        kLanguageList = 1007
    };
    static constexpr float kMinLength = 1.0f;
    static constexpr float kMaxLength = 1000.0f;
    static constexpr int kMinPages = 1;
    static constexpr int kMaxPages = 1000;

    // units: 0 millimetres, 1 inches.
    PageSetupModel(std::vector<PaperChoice> papers, int units);

    std::string sizeName;
    float height = 0;
    int pages = 1;
    float width = 0;
    int sizeIndex = -1;
    // The language of the words the document prints of its own.
    std::string language = "en";

    struct Controls {
        int selected = -1;
        int languageSelected = -1;
        std::string widthText;
        std::string heightText;
        std::string pagesText;
        bool lengthsEnabled = true;
    } controls;

    const std::vector<PaperChoice>& papers() const { return paperList; }
    const std::string& unitName() const { return unit; }
    // The offered languages; a document in another language has it added at
    // the end by loadControls(), named by its code, so that OK keeps it.
    const std::vector<LanguageChoice>& languages() const { return languageList; }

    // Members into the fields, then the size named by sizeName is chosen.
    void loadControls();
    // The user picked entry `index` of the paper list.
    void selectSize(int index);
    // The first unusable field, in the order height, pages, width.
    std::optional<Refusal> validate() const;
    // Fields into the members; only after validate() has passed.
    void storeControls();

private:
    std::vector<PaperChoice> paperList;
    std::vector<LanguageChoice> languageList;
    int units;
    std::string unit;
};

} // namespace zentrova
