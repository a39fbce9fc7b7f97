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

// The Page Setup dialog as a value holder. The caller fills sizeName, width,
// height (in the user's unit) and pages, runs it, and reads them back after OK.
// While it runs, `controls` is the state of its fields.
class PageSetupModel {
public:
    enum Control : int { kWidthEdit = 1002, kHeightEdit = 1003, kSizeList = 1004, kUnitLabel = 1005, kPagesEdit = 1006 };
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

    struct Controls {
        int selected = -1;
        std::string widthText;
        std::string heightText;
        std::string pagesText;
        bool lengthsEnabled = true;
    } controls;

    const std::vector<PaperChoice>& papers() const { return paperList; }
    const std::string& unitName() const { return unit; }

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
    int units;
    std::string unit;
};

} // namespace zentrova
