#pragma once

#include "dialogs/PuzzleShowPage.h"
#include "dialogs/qt/PageView.h"

class QCheckBox;

namespace zentrova {

// The Show page's boxes, each with its help; a click goes to the page, which
// may tick another box in answer.
class PuzzleShowPageView : public PageView {
public:
    explicit PuzzleShowPageView(PuzzleShowPage& page);

private:
    void sync();

    PuzzleShowPage& page;
    QCheckBox* boxes[3] = {};
};

} // namespace zentrova
