#include "dialogs/qt/CommonPageViews.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <functional>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "dialogs/UnitsModel.h"
#include "dialogs/qt/Choosers.h"
#include "dialogs/qt/PageControls.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {

QColor toQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A swatch of the colour, so the button shows what it will give.
QIcon swatch(Colour colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// `changed` runs after the user picked a new colour.
QPushButton* colourButton(QWidget* parent, const QString& caption, Colour& colour,
                          std::function<void()> changed = {})
{
    QPushButton* button = pageButton(parent, caption);
    button->setIcon(swatch(colour));
    QObject::connect(button, &QPushButton::clicked, parent, [parent, button, &colour, changed] {
        if (chooseColour(parent, colour)) {
            button->setIcon(swatch(colour));
            if (changed)
                changed();
        }
    });
    return button;
}

class FillPageView : public PageView {
public:
    explicit FillPageView(CFillPage& page)
    {
        QCheckBox* fill = checkBox(this, qtr("CFillPage", CFillPage::kCheckText), page.fillChecked);
        bindControl(CFillPage::kFillCheck, fill);
        addHelpRow(fill, qtr("CFillPage", CFillPage::kCheckHelp));
        QPushButton* colour = colourButton(this, qtr("CFillPage", CFillPage::kColourButtonText), page.fillColour);
        bindControl(CFillPage::kColourButton, colour);
        addHelpRow(colour, qtr("CFillPage", CFillPage::kColourHelp));
        alignRows();
    }
};

// The border and grid pages differ only in their texts and members.
class LinePageView : public PageView {
public:
    LinePageView(const LinePageTexts& texts, Colour& colour, LineControls& controls, int units)
    {
        QCheckBox* shown = checkBox(this, qtr("LineStylePages", texts.check), controls.shownChecked);
        bindControl(LineControls::kShowCheck, shown);
        addHelpRow(shown, qtr("LineStylePages", texts.checkHelp));
        QPushButton* button = colourButton(this, qtr("LineStylePages", texts.colourButton), colour);
        bindControl(LineControls::kColourButton, button);
        addHelpRow(button, qtr("LineStylePages", texts.colourHelp));

        auto* field = makeChild<QWidget>(this);
        auto* row = makeChild<QHBoxLayout>(field);
        row->setContentsMargins(0, 0, 0, 0);
        auto* width = makeChild<QLineEdit>(QString::fromStdString(controls.widthText), field);
        width->setMaxLength(32);
        width->setFixedWidth(width->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 16);
        connect(width, &QLineEdit::textChanged, this,
                [&controls](const QString& t) { controls.widthText = t.toStdString(); });
        row->addWidget(width);
        if (units == 0 || units == 1)
            row->addWidget(makeChild<QLabel>(qtr("UnitsModel", UnitsModel::kUnitNames[units]), field));
        row->addStretch(1);
        bindControl(LineControls::kWidthEdit, width);
        addHelpRow(field, qtr("LineStylePages", texts.widthHelp));
        alignRows();
    }
};

class BorderPageView : public LinePageView {
public:
    explicit BorderPageView(BorderPage& p) : LinePageView(BorderPage::kTexts, p.borderColour, p.controls, p.units) {}
};

class GridPageView : public LinePageView {
public:
    explicit GridPageView(GridPage& p) : LinePageView(GridPage::kTexts, p.gridColour, p.controls, p.units) {}
};

class TextStylePageView : public PageView {
public:
    explicit TextStylePageView(TextStylePage& page)
    {
        auto* radios = makeChild<QWidget>(this);
        auto* column = makeChild<QVBoxLayout>(radios);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        auto* group = makeChild<QButtonGroup>(radios);
        const std::pair<int, const char*> buttons[] = {{TextStylePage::kLeft, TextStylePage::kLeftText},
                                                       {TextStylePage::kCentre, TextStylePage::kCentreText},
                                                       {TextStylePage::kRight, TextStylePage::kRightText}};
        for (int i = 0; i < 3; ++i) {
            auto* radio = makeChild<QRadioButton>(qtr("TextStylePage", buttons[i].second), radios);
            radio->setChecked(page.justificationChoice == i);
            group->addButton(radio, i);
            column->addWidget(radio);
            bindControl(buttons[i].first, radio);
        }
        connect(group, &QButtonGroup::idClicked, this, [&page](int id) { page.justificationChoice = id; });
        addHelpRow(radios, qtr("TextStylePage", TextStylePage::kJustifyHelp));

        QPushButton* font = pageButton(this, qtr("TextStylePage", TextStylePage::kFontButtonText));
        connect(font, &QPushButton::clicked, this, [this, &page] {
            if (chooseFont(this, page))
                showSample(page);
        });
        bindControl(TextStylePage::kFontButton, font);
        addHelpRow(font, qtr("TextStylePage", TextStylePage::kFontHelp));

        QPushButton* colour =
            colourButton(this, qtr("TextStylePage", TextStylePage::kColourButtonText), page.textColour,
                         [this, &page] { showSample(page); });
        bindControl(TextStylePage::kColourButton, colour);
        addHelpRow(colour, qtr("TextStylePage", TextStylePage::kColourHelp));
        alignRows();

        sample = makeChild<QLabel>(QStringLiteral("AaBbCc 123"), this);
        sample->setObjectName(QStringLiteral("fontSample"));
        sample->setAlignment(Qt::AlignCenter);
        sample->setFrameShape(QFrame::StyledPanel);
        sample->setMinimumHeight(64);
        sample->setAutoFillBackground(true);
        pageLayout->insertWidget(pageLayout->count() - 1, sample); // above the closing stretch
        showSample(page);
    }

private:
    void showSample(const TextStylePage& page)
    {
        // The page keeps points; the chooser's font is sized in screen pixels.
        const int ppi = screenPixelsPerInch();
        QFont font = chooserFont(page.fontForChooser(ppi), ppi);
        // A sample larger than the box only shows its middle.
        if (font.pointSizeF() > 36)
            font.setPointSizeF(36);
        if (font.pixelSize() > 48)
            font.setPixelSize(48);
        sample->setFont(font);
        QPalette palette = sample->palette();
        palette.setColor(QPalette::WindowText, toQColor(page.textColour));
        palette.setColor(QPalette::Window, Qt::white);
        sample->setPalette(palette);
    }

    QLabel* sample = nullptr;
};

class TextPageView : public PageView {
public:
    explicit TextPageView(TextPage& page)
    {
        auto* label = makeChild<QLabel>(qtr("TextPage", TextPage::kHelp), this);
        auto* edit = makeChild<QPlainTextEdit>(this);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        edit->setPlainText(QString::fromStdString(TextPage::toEditorText(page.editText)));
        label->setBuddy(edit);
        connect(edit, &QPlainTextEdit::textChanged, this, [edit, &page] {
            // Raw text keeps non-breaking spaces; blocks are separated by U+2029.
            QString raw = edit->document()->toRawText();
            raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            page.editText = TextPage::fromEditorText(raw.toStdString());
        });
        pageLayout->addWidget(label);
        pageLayout->addWidget(edit, 1);
        bindControl(TextPage::kTextEdit, edit);
    }
};

} // namespace

void registerCommonPageViews(const std::function<void(std::type_index, PageViewFactory)>& add)
{
    add(typeid(CFillPage), viewOf<CFillPage, FillPageView>);
    add(typeid(BorderPage), viewOf<BorderPage, BorderPageView>);
    add(typeid(GridPage), viewOf<GridPage, GridPageView>);
    add(typeid(TextStylePage), viewOf<TextStylePage, TextStylePageView>);
    add(typeid(TextPage), viewOf<TextPage, TextPageView>);
    add(typeid(BlankPage), viewOf<BlankPage, PageView>);
}

} // namespace zentrova
