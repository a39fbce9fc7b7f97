#include "crossword/qt/CrosswordDesignDialogView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/qt/CrosswordDesignGridWidget.h"
#include "dialogs/qt/QtMake.h"

namespace zentrova {

CrosswordDesignDialogView::CrosswordDesignDialogView(CrosswordDesignDialog& d, QWidget* parent)
    : QDialog(parent), dialog(d), grid(makeChild<CrosswordDesignGridWidget>(d.grid, this)),
      ok(makeChild<QPushButton>(tr("OK"), this)), cancel(makeChild<QPushButton>(tr("Cancel"), this)),
      edit(makeChild<QPushButton>(QString::fromUtf8(CrosswordDesignDialog::kEditText), this)),
      remove(makeChild<QPushButton>(QString::fromUtf8(CrosswordDesignDialog::kDeleteText), this)),
      clear(makeChild<QPushButton>(QString::fromUtf8(CrosswordDesignDialog::kClearText), this)),
      list(makeChild<QPushButton>(QString::fromUtf8(CrosswordDesignDialog::kListText), this))
{
    setWindowTitle(QString::fromUtf8(CrosswordDesignDialog::kTitle));
    setSizeGripEnabled(true);
    ok->setDefault(true);
    for (QPushButton* b : {cancel, edit, remove, clear, list})
        b->setAutoDefault(false);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edit, &QPushButton::clicked, this, [this] {
        if (dialog.pressEdit())
            grid->repaint();
    });
    auto deleteWord = [this] {
        if (dialog.pressDelete())
            grid->repaint();
    };
    grid->onEditWord = [this] { edit->click(); };
    connect(remove, &QPushButton::clicked, this, deleteWord);
    grid->onDeleteKey = deleteWord;
    connect(clear, &QPushButton::clicked, this, [this] {
        dialog.pressClear();
        grid->repaint();
    });
    connect(list, &QPushButton::clicked, this, [this] {
        if (dialog.pressList())
            grid->repaint();
    });

    auto* buttons = makeChild<QVBoxLayout>();
    for (QPushButton* b : {ok, cancel})
        buttons->addWidget(b);
    buttons->addSpacing(16);
    for (QPushButton* b : {edit, remove, clear, list})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* hint = makeChild<QLabel>(QString::fromUtf8(CrosswordDesignDialog::kHint), this);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    auto* gridAndHint = makeChild<QVBoxLayout>();
    gridAndHint->addWidget(grid, 1);
    gridAndHint->addWidget(hint);
    auto* layout = makeChild<QHBoxLayout>(this);
    layout->addLayout(gridAndHint, 1);
    layout->addLayout(buttons);
    grid->setFocus(Qt::OtherFocusReason);
    resize(520, 480);
}

} // namespace zentrova
