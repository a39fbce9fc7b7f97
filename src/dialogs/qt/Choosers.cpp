#include "dialogs/qt/Choosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "dialogs/TextStylePage.h"
#include "foundation/qt/FontMapping.h"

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
    // One logical unit per pixel: the record's heights are screen pixels already.
    QFont font = mapFont(record, 1.0);
    font.setFamily(installedFamily(font.family()));
    if (record.lfHeight != 0 && pixelsPerInch > 0)
        font.setPointSizeF(emHeight(record) * 72.0 / pixelsPerInch);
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
