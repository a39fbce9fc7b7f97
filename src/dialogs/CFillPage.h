#pragma once

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"
#include "foundation/Colour.h"

namespace zentrova {

// Background fill: whether it is drawn and in which colour.
class CFillPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 137;
    enum Control : int { kFillCheck = 1011, kColourButton = 1012 };
    static constexpr const char* kCheckText = ZT_NOOP("CFillPage", "&Fill");
    static constexpr const char* kColourButtonText = ZT_NOOP("CFillPage", "Fill &Color...");
    static constexpr const char* kCheckHelp = ZT_NOOP("CFillPage", "Check this box for a solid color. Leave it unchecked for no fill.");
    static constexpr const char* kColourHelp = ZT_NOOP("CFillPage", "Select the fill color");

    CFillPage() : CSAPrefsSubDlg(kResource) {}

    Colour fillColour = 0; // the colour button changes it directly
    int fillShown = 0;     // 0 or 1

    bool fillChecked = false;

    void loadControls() override { fillChecked = fillShown != 0; }
    void storeControls() override { fillShown = fillChecked ? 1 : 0; }
};

} // namespace zentrova
