#include "app/AboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {
QLabel* centredLabel(const QString& text, QWidget* parent)
{
    auto* label = makeChild<QLabel>(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

QString AboutBox::versionLine() const
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kMakerName), QLatin1String(kProductName),
                                          QLatin1String(kVersion));
}

QString AboutBox::contactLine() const
{
    return QStringLiteral("%1  %2").arg(QLatin1String(kMakerEmail), QLatin1String(kMakerWeb));
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(qtr("AboutBox", "About Zentrova"));
    auto* layout = makeChild<QVBoxLayout>(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* icon = makeChild<QLabel>(this);
    icon->setPixmap(QIcon(QStringLiteral(":/zentrova.svg")).pixmap(QSize(64, 64)));
    icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(icon);

    QLabel* version = centredLabel(versionLine(), this);
    QFont bold = version->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    version->setFont(bold);
    version->setObjectName(QStringLiteral("version"));
    layout->addWidget(version);

    QLabel* text = centredLabel(
        qtr("AboutBox", "If you have any questions, or suggestions for improving this product, please contact us at:"),
        this);
    text->setMinimumWidth(340);
    layout->addWidget(text);

    QLabel* contact = centredLabel(contactLine(), this);
    contact->setObjectName(QStringLiteral("contact"));
    contact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(contact);

    auto* buttons = makeChild<QDialogButtonBox>(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(buttons);
}

} // namespace zentrova
