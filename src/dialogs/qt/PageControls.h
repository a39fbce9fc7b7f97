#pragma once

#include <QString>

class QCheckBox;
class QPushButton;
class QWidget;

namespace zentrova {

// Controls the page views make from a page's texts and state.

// A page's text, given in UTF-8.
inline QString uiText(const char* utf8) { return QString::fromUtf8(utf8); }
// A check box that starts as `state` and writes every change into it.
QCheckBox* checkBox(QWidget* parent, const QString& caption, bool& state);
// A button of the page, never the default one: OK stays the dialog's default.
QPushButton* pageButton(QWidget* parent, const QString& caption);

} // namespace zentrova
