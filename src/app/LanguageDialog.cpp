#include "app/LanguageDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"
#include "settings/InterfaceLanguage.h"

namespace zentrova {

std::optional<std::string> runLanguageDialog(const std::string& current, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(qtr("LanguageDialog", "Language"));
    auto* layout = makeChild<QVBoxLayout>(&dialog);

    auto* list = makeChild<QListWidget>(&dialog);
    list->setObjectName(QStringLiteral("languages"));
    auto* label = makeChild<QLabel>(qtr("LanguageDialog", "&Language of menus, dialogs and messages:"), &dialog);
    label->setBuddy(list);
    layout->addWidget(label);
    layout->addWidget(list);

    // The code rides with each entry; the names are what the user reads.
    const auto add = [list](const QString& name, const std::string& code) {
        auto* item = makeChild<QListWidgetItem>(name, list);
        item->setData(Qt::UserRole, QString::fromStdString(code));
    };
    add(qtr("LanguageDialog", "System default"), std::string());
    list->setCurrentRow(0);
    for (const OfferedLanguage& language : offeredLanguages()) {
        add(QString::fromUtf8(language.ownName), language.code);
        if (current == language.code)
            list->setCurrentRow(list->count() - 1);
    }

    auto* buttons = makeChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    list->setFocus();
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString().toStdString();
}

} // namespace zentrova
