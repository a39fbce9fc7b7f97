#pragma once

#include "dialogs/PuzzleGeneralPage.h"
#include "dialogs/qt/PageView.h"

namespace zentrova {

// The General page: the size fields on top and the automatic font box at
// the foot. A kind's own rows go between: its view adds them and then calls
// addAutoFontRow().
class PuzzleGeneralPageView : public PageView {
protected:
    explicit PuzzleGeneralPageView(PuzzleGeneralPage& page);
    // The last row; the rows are aligned after it.
    void addAutoFontRow();

private:
    PuzzleGeneralPage& page;
};

} // namespace zentrova
