#pragma once

#include <optional>
#include <string>

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Colour.h"
#include "foundation/Translate.h"

namespace zentrova {

// The border and grid pages: a show box, a colour button and a line width.
// Their texts are marked under "LineStylePages" and translated where shown.

struct LinePageTexts {
    const char* check;
    const char* colourButton;
    const char* checkHelp;
    const char* colourHelp;
    const char* widthHelp;
};

// Accepted line widths, in whatever unit the caller converted them to.
inline constexpr float kMinLineWidth = 0.0001f;
inline constexpr float kMaxLineWidth = 1000.0f;

// The controls of a line page while it is open.
struct LineControls {
    enum Control : int { kShowCheck = 1011, kColourButton = 1012, kWidthEdit = 1013 };

    bool shownChecked = false;
    std::string widthText;

    void load(int shown, float width);
    std::optional<Refusal> validate() const;
    // Only after validate() has passed.
    void store(int& shown, float& width) const;
};

class BorderPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 138;
    static constexpr LinePageTexts kTexts{ZT_NOOP("LineStylePages", "&Border"),
                                          ZT_NOOP("LineStylePages", "Border &Color..."),
                                          ZT_NOOP("LineStylePages", "Check this box to draw a border around the object"),
                                          ZT_NOOP("LineStylePages", "Select the border color"),
                                          ZT_NOOP("LineStylePages", "Select the border thickness")};

    BorderPage() : CSAPrefsSubDlg(kResource) {}

    Colour borderColour = 0;
    int borderShown = 0;
    float borderWidth = 0;
    // The unit code borderWidth is given in, named beside the field; -1 names none.
    int units = -1;

    LineControls controls;

    void loadControls() override { controls.load(borderShown, borderWidth); }
    std::optional<Refusal> validate() const override { return controls.validate(); }
    void storeControls() override { controls.store(borderShown, borderWidth); }
};

class GridPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 146;
    static constexpr LinePageTexts kTexts{ZT_NOOP("LineStylePages", "&Grid"),
                                          ZT_NOOP("LineStylePages", "Grid &Color..."),
                                          ZT_NOOP("LineStylePages", "Check this box to draw a grid inside the object"),
                                          ZT_NOOP("LineStylePages", "Select the grid color"),
                                          ZT_NOOP("LineStylePages", "Select the grid thickness")};

    GridPage() : CSAPrefsSubDlg(kResource) {}

    Colour gridColour = 0;
    int gridShown = 0;
    float gridWidth = 0;
    int units = -1;

    LineControls controls;

    void loadControls() override { controls.load(gridShown, gridWidth); }
    std::optional<Refusal> validate() const override { return controls.validate(); }
    void storeControls() override { controls.store(gridShown, gridWidth); }
};

} // namespace zentrova
