/*
 * Translates the shared icon and button choices into a QMessageBox, runs it modally and maps the
 * pressed button back to a MessageChoice.
 */
#include "dialogs/qt/PlainMessageBox.h"

#include <QMessageBox>

namespace zentrova {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    // Ok, and any value not listed above, gives a box with a single Ok button.
    return QMessageBox::Ok;
}

} // namespace

MessageChoice plainMessageBox(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(qtIcon(icon), QStringLiteral("Zentrova"), QString::fromStdString(text), qtButtons(buttons), parent);
    // Plain text, so characters such as < and & in the message show as typed.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Cancel: return MessageChoice::Cancel;
    case QMessageBox::Yes: return MessageChoice::Yes;
    case QMessageBox::No: return MessageChoice::No;
    case QMessageBox::Ok: return MessageChoice::Ok;
    // Any other result, such as closing the box without pressing a button, falls to the defaults
    // below.
    default: break;
    }
    // Closed without a button: the answer that changes least.
    if (buttons == MessageButtons::Ok)
        return MessageChoice::Ok;
    // Example: a Yes/No box closed this way answers No; a box with Cancel answers Cancel.
    return buttons == MessageButtons::YesNo ? MessageChoice::No : MessageChoice::Cancel;
}

} // namespace zentrova
