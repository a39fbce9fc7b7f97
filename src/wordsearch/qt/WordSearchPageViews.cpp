#include "wordsearch/qt/WordSearchPageViews.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/qt/PageControls.h"
#include "dialogs/qt/PlainMessageBox.h"
#include "dialogs/qt/PuzzleGeneralPageView.h"
#include "dialogs/qt/PuzzleShowPageView.h"
#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/KindDialogViews.h"
#include "foundation/qt/QtText.h"
#include "wordsearch/ShapeGridControl.h"
#include "wordsearch/WordSearchGeneralPage.h"
#include "wordsearch/WordSearchShowPage.h"
#include "wordsearch/WordsPage.h"
#include "wordsearch/qt/WordSearchDesignDialogView.h"

namespace zentrova {

namespace {

// Accents above capitals (É, Å) reach past the font's ascent, and rows as
// tall as the ascent and descent clip them: each row gets the whole height of
// the font's tallest letters, with a little air.
class WholeLetterRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics metrics(option.font);
        const int above = std::max(metrics.ascent(), -metrics.boundingRect(QStringLiteral("ÅÉÊ")).top());
        size.setHeight(std::max(size.height(), std::max(metrics.height(), above + metrics.descent()) + 4));
        return size;
    }
};

class WordsPageView : public PageView {
public:
    explicit WordsPageView(WordsPage& p) : page(p)
    {
        // Created first, so it is the first field of the page.
        word = makeChild<QLineEdit>(this);
        word->setMaxLength(255);
        word->setText(QString::fromStdString(page.wordText()));
        word->installEventFilter(this);
        add = pageButton(this, qtr("WordsPage", WordsPage::kAddText));
        list = makeChild<QListWidget>(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setItemDelegate(makeChild<WholeLetterRows>(list));
        remove = pageButton(this, qtr("WordsPage", WordsPage::kRemoveText));

        auto* help = makeChild<QLabel>(qtr("WordsPage", WordsPage::kHelp), this);
        help->setWordWrap(true);
        help->setTextFormat(Qt::PlainText);
        help->setBuddy(word);

        auto* grid = makeChild<QGridLayout>();
        grid->setHorizontalSpacing(10);
        grid->addWidget(word, 0, 0);
        grid->addWidget(add, 0, 1);
        grid->addWidget(list, 1, 0);
        grid->addWidget(remove, 1, 1, Qt::AlignTop);
        pageLayout->addWidget(help);
        pageLayout->addLayout(grid, 1);

        bindControl(WordsPage::kWordEdit, word);
        bindControl(WordsPage::kAddButton, add);
        bindControl(WordsPage::kList, list);
        bindControl(WordsPage::kRemoveButton, remove);

        connect(word, &QLineEdit::textChanged, this, [this](const QString& t) {
            page.setWordText(t.toStdString());
            syncButtons();
        });
        connect(add, &QPushButton::clicked, this, [this] { addWord(); });
        connect(remove, &QPushButton::clicked, this, [this] {
            page.removeWord();
            syncList();
        });
        // Remove follows the selection, not the current row: Tab and a click
        // on empty space move the current row without selecting anything.
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            const QList<QListWidgetItem*> chosen = list->selectedItems();
            page.selectEntry(chosen.isEmpty() ? -1 : list->row(chosen.first()));
            syncButtons();
        });
        syncList();
    }

protected:
    // Enter in the word field adds the word while it holds text, and is left
    // to the dialog (OK) when it is empty.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == word && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !word->text().isEmpty()) {
                addWord();
                return true;
            }
        }
        return PageView::eventFilter(watched, event);
    }

private:
    void addWord()
    {
        if (!page.addEnabled())
            return;
        if (auto refusal = page.addWord()) {
            // Lines of a pasted list that were new are listed all the same.
            syncList();
            word->setText(QString::fromStdString(page.wordText()));
            plainMessageBox(this, refusal->message, MessageIcon::Warning, MessageButtons::Ok);
            word->setFocus();
            word->selectAll();
            return;
        }
        word->clear();
        syncList();
        word->setFocus();
    }

    void syncList()
    {
        QSignalBlocker block(list);
        list->clear();
        for (const std::string& entry : page.entries())
            list->addItem(QString::fromStdString(entry));
        list->setCurrentRow(page.selection());
        if (page.selection() < 0)
            list->clearSelection();
        syncButtons();
    }

    void syncButtons()
    {
        add->setEnabled(page.addEnabled());
        remove->setEnabled(page.removeEnabled());
    }

    WordsPage& page;
    QLineEdit* word;
    QPushButton* add;
    QListWidget* list;
    QPushButton* remove;
};

class GeneralPageView : public PuzzleGeneralPageView {
public:
    explicit GeneralPageView(WordSearchGeneralPage& page) : PuzzleGeneralPageView(page)
    {
        using P = WordSearchGeneralPage;
        auto* radios = makeChild<QWidget>(this);
        auto* column = makeChild<QVBoxLayout>(radios);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* group = makeChild<QButtonGroup>(radios);
        const int ids[3] = {P::kEasy, P::kMedium, P::kHard};
        for (int i = 0; i < 3; ++i) {
            auto* radio = makeChild<QRadioButton>(qtr("WordSearchGeneralPage", P::kDifficultyTexts[i]), radios);
            radio->setChecked(page.difficultyChoice == i);
            group->addButton(radio, i);
            column->addWidget(radio);
            bindControl(ids[i], radio);
        }
        connect(group, &QButtonGroup::idClicked, this, [&page](int id) { page.difficultyChoice = id; });
        addHelpRow(radios, qtr("WordSearchGeneralPage", P::kDifficultyHelp));

        QCheckBox* lowerCase = checkBox(this, qtr("WordSearchGeneralPage", P::kLowerCaseText), page.lowerCaseChecked);
        bindControl(P::kLowerCase, lowerCase);
        addHelpRow(lowerCase, qtr("WordSearchGeneralPage", P::kLowerCaseHelp));

        auto* messageField = makeChild<QWidget>(this);
        auto* messageColumn = makeChild<QVBoxLayout>(messageField);
        messageColumn->setContentsMargins(0, 0, 0, 0);
        auto* messageLabel = makeChild<QLabel>(qtr("WordSearchGeneralPage", P::kMessageLabel), messageField);
        auto* message = makeChild<QLineEdit>(QString::fromStdString(page.messageText), messageField);
        messageLabel->setBuddy(message);
        messageColumn->addWidget(messageLabel);
        messageColumn->addWidget(message);
        connect(message, &QLineEdit::textChanged, this,
                [&page](const QString& t) { page.messageText = t.toStdString(); });
        bindControl(P::kMessageEdit, message);
        addHelpRow(messageField, qtr("WordSearchGeneralPage", P::kMessageHelp));
        addAutoFontRow();
    }
};

} // namespace

void registerWordSearchPageViews(const std::function<void(std::type_index, PageViewFactory)>& add)
{
    add(typeid(WordsPage), viewOf<WordsPage, WordsPageView>);
    add(typeid(WordSearchShowPage), viewOf<WordSearchShowPage, PuzzleShowPageView>);
    add(typeid(WordSearchGeneralPage), viewOf<WordSearchGeneralPage, GeneralPageView>);
    registerKindDialogView<WordSearchDesignDialog, WordSearchDesignDialogView>();
}

} // namespace zentrova
