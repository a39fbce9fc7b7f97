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

#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/PlainMessageBox.h"
#include "wordsearch/WordSearchGeneralPage.h"
#include "wordsearch/WordSearchShowPage.h"
#include "wordsearch/WordsPage.h"

namespace zentrova {

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QPushButton* pageButton(QWidget* parent, const char* caption)
{
    auto* button = makeChild<QPushButton>(text(caption), parent);
    // OK stays the default button of the dialog.
    button->setAutoDefault(false);
    return button;
}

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
        add = pageButton(this, WordsPage::kAddText);
        list = makeChild<QListWidget>(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setItemDelegate(makeChild<WholeLetterRows>(list));
        remove = pageButton(this, WordsPage::kRemoveText);

        auto* help = makeChild<QLabel>(text(WordsPage::kHelp), this);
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

class ShowPageView : public PageView {
public:
    explicit ShowPageView(WordSearchShowPage& p) : page(p)
    {
        for (int i = 0; i < 3; ++i) {
            const auto& box = WordSearchShowPage::kBoxes[i];
            boxes[i] = makeChild<QCheckBox>(text(box.text), this);
            boxes[i]->setChecked(page.ticked[i]);
            const int id = box.id;
            connect(boxes[i], &QCheckBox::clicked, this, [this, id](bool on) {
                page.click(id, on);
                sync();
            });
            bindControl(id, boxes[i]);
            addHelpRow(boxes[i], box.help);
        }
        alignRows();
    }

private:
    void sync()
    {
        for (int i = 0; i < 3; ++i) {
            QSignalBlocker block(boxes[i]);
            boxes[i]->setChecked(page.ticked[i]);
        }
    }

    WordSearchShowPage& page;
    QCheckBox* boxes[3] = {};
};

class GeneralPageView : public PageView {
public:
    explicit GeneralPageView(WordSearchGeneralPage& page)
    {
        using P = WordSearchGeneralPage;
        auto* sizes = makeChild<QWidget>(this);
        auto* grid = makeChild<QGridLayout>(sizes);
        grid->setContentsMargins(0, 0, 0, 0);
        QLineEdit* width = sizeField(sizes, page.widthText);
        QLineEdit* height = sizeField(sizes, page.heightText);
        auto* widthLabel = makeChild<QLabel>(text(P::kWidthLabel), sizes);
        widthLabel->setBuddy(width);
        auto* heightLabel = makeChild<QLabel>(text(P::kHeightLabel), sizes);
        heightLabel->setBuddy(height);
        grid->addWidget(widthLabel, 0, 0);
        grid->addWidget(width, 0, 1);
        grid->addWidget(heightLabel, 1, 0);
        grid->addWidget(height, 1, 1);
        bindControl(P::kWidthEdit, width);
        bindControl(P::kHeightEdit, height);
        addHelpRow(sizes, P::kSizeHelp);

        auto* radios = makeChild<QWidget>(this);
        auto* column = makeChild<QVBoxLayout>(radios);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* group = makeChild<QButtonGroup>(radios);
        const int ids[3] = {P::kEasy, P::kMedium, P::kHard};
        for (int i = 0; i < 3; ++i) {
            auto* radio = makeChild<QRadioButton>(text(P::kDifficultyTexts[i]), radios);
            radio->setChecked(page.difficultyChoice == i);
            group->addButton(radio, i);
            column->addWidget(radio);
            bindControl(ids[i], radio);
        }
        connect(group, &QButtonGroup::idClicked, this, [&page](int id) { page.difficultyChoice = id; });
        addHelpRow(radios, P::kDifficultyHelp);

        addCheckRow(P::kLowerCase, P::kLowerCaseText, P::kLowerCaseHelp, page.lowerCaseChecked);
        addCheckRow(P::kAutoFont, P::kAutoFontText, P::kAutoFontHelp, page.autoFontChecked);
        alignRows();
    }

private:
    QLineEdit* sizeField(QWidget* parent, std::string& value)
    {
        auto* field = makeChild<QLineEdit>(QString::fromStdString(value), parent);
        field->setMaxLength(10);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        connect(field, &QLineEdit::textChanged, this, [&value](const QString& t) { value = t.toStdString(); });
        return field;
    }

    void addCheckRow(int id, const char* caption, const char* help, bool& state)
    {
        auto* box = makeChild<QCheckBox>(text(caption), this);
        box->setChecked(state);
        connect(box, &QCheckBox::toggled, this, [&state](bool on) { state = on; });
        bindControl(id, box);
        addHelpRow(box, help);
    }
};

template <class Page, class View>
std::unique_ptr<PageView> viewOf(CSAPrefsSubDlg& page)
{
    return std::make_unique<View>(static_cast<Page&>(page));
}

} // namespace

void registerWordSearchPageViews(const std::function<void(std::type_index, PageViewFactory)>& add)
{
    add(typeid(WordsPage), viewOf<WordsPage, WordsPageView>);
    add(typeid(WordSearchShowPage), viewOf<WordSearchShowPage, ShowPageView>);
    add(typeid(WordSearchGeneralPage), viewOf<WordSearchGeneralPage, GeneralPageView>);
}

} // namespace zentrova
