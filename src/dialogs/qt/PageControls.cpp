#include "dialogs/qt/PageControls.h"

#include <QCheckBox>
#include <QPushButton>

#include "dialogs/qt/QtMake.h"

namespace zentrova {

QCheckBox* checkBox(QWidget* parent, const char* caption, bool& state)
{
    auto* box = makeChild<QCheckBox>(uiText(caption), parent);
    box->setChecked(state);
    QObject::connect(box, &QCheckBox::toggled, parent, [&state](bool on) { state = on; });
    return box;
}

QPushButton* pageButton(QWidget* parent, const char* caption)
{
    auto* button = makeChild<QPushButton>(uiText(caption), parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace zentrova
