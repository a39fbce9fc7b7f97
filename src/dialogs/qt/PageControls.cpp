/*
 * Small builders for the page views. Each widget is parented, so Qt deletes it with the page.
 */
#include "dialogs/qt/PageControls.h"

#include <QCheckBox>
#include <QPushButton>

#include "dialogs/qt/QtMake.h"

namespace zentrova {

QCheckBox* checkBox(QWidget* parent, const QString& caption, bool& state)
{
    auto* box = makeChild<QCheckBox>(caption, parent);
    box->setChecked(state);
    // The connection's context is the parent, so the connection ends with the page. `state` must
    // outlive it.
    QObject::connect(box, &QCheckBox::toggled, parent, [&state](bool on) { state = on; });
    return box;
}

QPushButton* pageButton(QWidget* parent, const QString& caption)
{
    auto* button = makeChild<QPushButton>(caption, parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace zentrova
