#include "dialogs/qt/Choosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialogs/TextStylePage.h"

namespace zentrova {

bool chooseColour(QWidget* parent, Colour& colour)
{
    QColor chosen = QColorDialog::getColor(QColor(redOf(colour), greenOf(colour), blueOf(colour)), parent);
    if (!chosen.isValid())
        return false;
    colour = rgb(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

int screenPixelsPerInch()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

namespace {

// The installed family that draws `face`: the chooser lists installed
// families only, and substitutes such as "Arial" resolve to one of them.
QString installedFamily(const QString& face)
{
    if (face.isEmpty() || QFontDatabase::hasFamily(face))
        return face;
    return QFontInfo(QFont(face)).family();
}

} // namespace

QFont chooserFont(const FontSpec& record, int pixelsPerInch)
{
    QFont font(installedFamily(QString::fromUtf8(record.faceName())));
    if (record.lfHeight != 0 && pixelsPerInch > 0)
        font.setPointSizeF(std::abs(static_cast<double>(record.lfHeight)) * 72.0 / pixelsPerInch);
    int weight = record.lfWeight == FW_DONTCARE ? FW_NORMAL : record.lfWeight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setItalic(record.lfItalic != 0);
    font.setUnderline(record.lfUnderline != 0);
    font.setStrikeOut(record.lfStrikeOut != 0);
    return font;
}

FontSpec chosenRecord(const QFont& font, const FontSpec& offered, int pixelsPerInch)
{
    FontSpec record = offered;
    QString offeredFace = QString::fromUtf8(offered.faceName());
    if (font.family() != installedFamily(offeredFace))
        record.setFaceName(font.family().toStdString());
    if (font.pointSizeF() > 0)
        record.lfHeight = -static_cast<std::int32_t>(std::lround(font.pointSizeF() * pixelsPerInch / 72.0));
    else if (font.pixelSize() > 0)
        record.lfHeight = -font.pixelSize();
    record.lfWeight = font.weight();
    record.lfItalic = font.italic() ? 1 : 0;
    record.lfUnderline = font.underline() ? 1 : 0;
    record.lfStrikeOut = font.strikeOut() ? 1 : 0;
    return record;
}

bool chooseFont(QWidget* parent, TextStylePage& page)
{
    int ppi = screenPixelsPerInch();
    FontSpec offered = page.fontForChooser(ppi);
    QFontDialog dialog(chooserFont(offered, ppi), parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Underline and strike-out are not offered: hide the frame of their boxes.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (QWidget* frame = box->parentWidget(); frame && frame != &dialog)
            frame->hide();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    page.takeChosenFont(chosenRecord(dialog.selectedFont(), offered, ppi), ppi);
    return true;
}

} // namespace zentrova
