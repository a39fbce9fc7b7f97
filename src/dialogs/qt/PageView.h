#pragma once

#include <QWidget>

#include <map>
#include <memory>

class QGroupBox;
class QVBoxLayout;

namespace zentrova {

// The Qt face of a page model. Views write every change the user makes into
// the model's control state (or, for the colour and font buttons, into its
// members) at once, so the dialog's OK needs nothing from them.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent = nullptr);

    // The control with this id, to take the focus after a refusal; null if none.
    QWidget* control(int id) const;

protected:
    void bindControl(int id, QWidget* widget);

    // A frame holding `control` with its explanatory text to its right; rows
    // stack from the top of the page.
    void addHelpRow(QWidget* control, const QString& help);
    // Gives every row's control column the same width, so the texts line up.
    void alignRows();

    QVBoxLayout* pageLayout;

private:
    std::map<int, QWidget*> controls;
    std::vector<QWidget*> rowControls;
};

} // namespace zentrova
