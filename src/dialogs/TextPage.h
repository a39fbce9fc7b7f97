#pragma once

#include <string>

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"

namespace zentrova {

// The contents of a text box, edited in a multi-line field.
class TextPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 140;
    enum Control : int { kTextEdit = 1010 };
    static constexpr const char* kHelp = ZT_NOOP("TextPage", "Edit text box contents");

    TextPage() : CSAPrefsSubDlg(kResource) {}

    std::string text; // line breaks as CR LF

    std::string editText;

    void loadControls() override { editText = text; }
    void storeControls() override { text = editText; }

    // Line breaks between the stored CR LF form and an editor's single LF.
    static std::string toEditorText(const std::string& stored);
    static std::string fromEditorText(const std::string& edited);
};

// A page with nothing on it: a tree node heading the pages of one part of an item.
class BlankPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 145;
    BlankPage() : CSAPrefsSubDlg(kResource) {}
};

} // namespace zentrova
