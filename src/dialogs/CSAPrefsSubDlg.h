#pragma once

#include <optional>

#include "dialogs/FieldExchange.h"

namespace zentrova {

// Base of every page of a TreePropertyDialog. A page is a value holder: the
// caller sets its members before the run and reads them after OK. While the
// dialog runs, the page's controls are state of the page too, so the same page
// serves the Qt view and a scripted user alike:
//   loadControls()  members → controls, when the page is first shown;
//   validate()      whether the controls hold acceptable values;
//   storeControls() controls → members, at OK once validate() passed.
// A page that was never shown keeps the caller's members untouched.
class CSAPrefsSubDlg {
public:
    explicit CSAPrefsSubDlg(int resourceId) : resource(resourceId) {}
    virtual ~CSAPrefsSubDlg() = default;

    // Identifies the page's layout (the number of its dialog template).
    int resourceId() const { return resource; }

    virtual void loadControls() {}
    virtual std::optional<Refusal> validate() const { return std::nullopt; }
    virtual void storeControls() {}

    // Last steps of an opened page when the dialog closes with OK or Cancel.
    virtual void onOk() {}
    virtual void onCancel() {}

    // The data exchange of OK: the refusal, or the members updated.
    std::optional<Refusal> takeValues()
    {
        if (auto refusal = validate())
            return refusal;
        storeControls();
        return std::nullopt;
    }

private:
    int resource;
};

} // namespace zentrova
