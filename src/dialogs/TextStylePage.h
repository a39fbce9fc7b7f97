#pragma once

#include <cstdint>

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"
#include "foundation/Colour.h"
#include "foundation/FontRecord.h"

namespace zentrova {

// Font heights between the stored record, in points, and the font chooser,
// which works in pixels of the screen: height × ppi ÷ 72 and back, rounded to
// the nearest integer with halves away from zero. The sign (character or cell
// height) is kept; results saturate to the 32-bit range.
std::int32_t pointsToScreenPixels(std::int32_t height, int pixelsPerInch);
std::int32_t screenPixelsToPoints(std::int32_t height, int pixelsPerInch);

// Justification, font and text colour.
class TextStylePage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 139;
    enum Control : int { kColourButton = 1012, kFontButton = 1013, kLeft = 1014, kCentre = 1015, kRight = 1016 };
    static constexpr const char* kLeftText = ZT_NOOP("TextStylePage", "&Left");
    static constexpr const char* kCentreText = ZT_NOOP("TextStylePage", "&Centre");
    static constexpr const char* kRightText = ZT_NOOP("TextStylePage", "&Right");
    static constexpr const char* kFontButtonText = ZT_NOOP("TextStylePage", "&Font");
    static constexpr const char* kColourButtonText = ZT_NOOP("TextStylePage", "Text C&olor...");
    static constexpr const char* kJustifyHelp = ZT_NOOP("TextStylePage", "Horizontal justify");
    static constexpr const char* kFontHelp = ZT_NOOP("TextStylePage", "Select the text font");
    static constexpr const char* kColourHelp = ZT_NOOP("TextStylePage", "Select the text color");

    TextStylePage() : CSAPrefsSubDlg(kResource) {}

    Colour textColour = 0; // the colour button changes it directly
    FontSpec font;         // the font button replaces it directly
    int justification = -1; // -1 none, 0 left, 1 centre, 2 right

    // The checked radio button: -1 when none is.
    int justificationChoice = -1;

    void loadControls() override;
    void storeControls() override { justification = justificationChoice; }

    // The record the font chooser starts from: `font` with its height in screen pixels.
    FontSpec fontForChooser(int pixelsPerInch) const;
    // The chooser's OK: its whole record replaces `font`, the height back in points.
    void takeChosenFont(const FontSpec& chosen, int pixelsPerInch);
};

} // namespace zentrova
