#include "crossword/qt/CrosswordPageViews.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordGeneralPage.h"
#include "crossword/CrosswordShowPage.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/QtMake.h"

namespace zentrova {

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QCheckBox* checkBox(QWidget* parent, const char* caption, bool& state)
{
    auto* box = makeChild<QCheckBox>(text(caption), parent);
    box->setChecked(state);
    QObject::connect(box, &QCheckBox::toggled, parent, [&state](bool on) { state = on; });
    return box;
}

class ClueListPageView : public PageView {
public:
    explicit ClueListPageView(ClueListPage& p) : page(p)
    {
        list = makeChild<QListWidget>(this);
        list->setAccessibleName(tr("Clues"));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        for (const std::string& line : page.lines)
            list->addItem(QString::fromStdString(line));
        edit = makeChild<QPushButton>(text(ClueListPage::kEditText), this);
        edit->setAutoDefault(false);
        edit->setEnabled(page.editEnabled());

        // Edit needs a selected line; the current row alone (given on focus) is not one.
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            const auto selected = list->selectedItems();
            page.selectedLine = selected.isEmpty() ? -1 : list->row(selected.first());
            edit->setEnabled(page.editEnabled());
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            page.selectedLine = list->row(item);
            editLine();
        });
        connect(edit, &QPushButton::clicked, this, [this] { editLine(); });

        auto* row = makeChild<QHBoxLayout>();
        row->addStretch(1);
        row->addWidget(edit);
        pageLayout->addWidget(list, 1);
        pageLayout->addLayout(row);
        bindControl(ClueListPage::kList, list);
        bindControl(ClueListPage::kEditButton, edit);
    }

private:
    void editLine()
    {
        const int line = page.selectedLine;
        if (!page.editSelected())
            return;
        list->item(line)->setText(QString::fromStdString(page.lines[std::size_t(line)]));
        list->setFocus(Qt::OtherFocusReason);
    }

    ClueListPage& page;
    QListWidget* list;
    QPushButton* edit;
};

class CrosswordShowPageView : public PageView {
public:
    explicit CrosswordShowPageView(CrosswordShowPage& page)
    {
        const struct {
            int id;
            const char* caption;
            const char* help;
            bool& state;
        } rows[] = {
            {CrosswordShowPage::kPuzzleCheck, CrosswordShowPage::kPuzzleText, CrosswordShowPage::kPuzzleHelp,
             page.puzzleChecked},
            {CrosswordShowPage::kCluesCheck, CrosswordShowPage::kCluesText, CrosswordShowPage::kCluesHelp,
             page.cluesChecked},
            {CrosswordShowPage::kSolutionCheck, CrosswordShowPage::kSolutionText, CrosswordShowPage::kSolutionHelp,
             page.solutionChecked},
        };
        for (const auto& r : rows) {
            QCheckBox* box = checkBox(this, r.caption, r.state);
            bindControl(r.id, box);
            addHelpRow(box, r.help);
        }
        alignRows();
    }
};

class CrosswordGeneralPageView : public PageView {
public:
    explicit CrosswordGeneralPageView(CrosswordGeneralPage& page)
    {
        auto* size = makeChild<QWidget>(this);
        auto* grid = makeChild<QGridLayout>(size);
        grid->setContentsMargins(0, 0, 0, 0);
        const struct {
            int id;
            const char* label;
            std::string& text;
        } fields[] = {{CrosswordGeneralPage::kWidthEdit, CrosswordGeneralPage::kWidthLabel, page.widthText},
                      {CrosswordGeneralPage::kHeightEdit, CrosswordGeneralPage::kHeightLabel, page.heightText}};
        int row = 0;
        for (const auto& f : fields) {
            auto* edit = makeChild<QLineEdit>(QString::fromStdString(f.text), size);
            edit->setMaxLength(10);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
            std::string& target = f.text;
            connect(edit, &QLineEdit::textChanged, this, [&target](const QString& t) { target = t.toStdString(); });
            auto* label = makeChild<QLabel>(text(f.label), size);
            label->setBuddy(edit);
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1);
            bindControl(f.id, edit);
            ++row;
        }
        addHelpRow(size, CrosswordGeneralPage::kSizeHelp);
        QCheckBox* autofont = checkBox(this, CrosswordGeneralPage::kAutofontText, page.autofontChecked);
        bindControl(CrosswordGeneralPage::kAutofontCheck, autofont);
        addHelpRow(autofont, CrosswordGeneralPage::kAutofontHelp);
        alignRows();
    }
};

} // namespace

void registerCrosswordPageViews(const std::function<void(std::type_index, PageViewFactory)>& add)
{
    add(typeid(ClueListPage),
        [](CSAPrefsSubDlg& p) { return std::make_unique<ClueListPageView>(static_cast<ClueListPage&>(p)); });
    add(typeid(CrosswordShowPage), [](CSAPrefsSubDlg& p) {
        return std::make_unique<CrosswordShowPageView>(static_cast<CrosswordShowPage&>(p));
    });
    add(typeid(CrosswordGeneralPage), [](CSAPrefsSubDlg& p) {
        return std::make_unique<CrosswordGeneralPageView>(static_cast<CrosswordGeneralPage&>(p));
    });
}

} // namespace zentrova
