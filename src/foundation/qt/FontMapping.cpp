#include "foundation/qt/FontMapping.h"

#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace zentrova {

namespace {

// The size the classic platform picks for a height of 0, as an em height.
constexpr double kDefaultEm = 35.0;

// Family bits of lfPitchAndFamily.
constexpr int kFamilyRoman = 0x10;
constexpr int kFamilyModern = 0x30;

QString faceFor(const FontSpec& logFont)
{
    QString face = QString::fromUtf8(logFont.lfFaceName, int(qstrnlen(logFont.lfFaceName, sizeof logFont.lfFaceName)));
    if (!face.isEmpty())
        return face;
    // No face: choose by family, as the classic font mapper does. fontconfig's
    // metric aliases turn these into the Liberation families.
    switch (logFont.lfPitchAndFamily & 0xF0) {
    case kFamilyRoman:
        return QStringLiteral("Times New Roman");
    case kFamilyModern:
        return QStringLiteral("Courier New");
    default:
        return QStringLiteral("Arial");
    }
}

QFont styledFont(const FontSpec& logFont)
{
    QFont font(faceFor(logFont));
    font.setWeight(QFont::Weight(logFont.lfWeight <= 0 ? 400 : std::min(logFont.lfWeight, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Extents add up glyph advances as the classic platform does: no kerning,
    // no hinting that would round advances to whole pixels.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double tableRatio(const QFont& font)
{
    QFont sized(font);
    sized.setPixelSize(256);
    const QRawFont raw = QRawFont::fromFont(sized);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    if (head.size() >= 20 && os2.size() >= 78) {
        const int unitsPerEm = qFromBigEndian<quint16>(head.constData() + 18);
        const int winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
        const int winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
        if (unitsPerEm > 0 && winAscent + winDescent > 0)
            return double(winAscent + winDescent) / unitsPerEm;
    }
    // No tables (a bitmap or unusual font): the engine's own proportions.
    const QFontMetricsF metrics(sized);
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? cell / 256.0 : 1.0;
}

} // namespace

double cellPerEm(const QFont& font)
{
    // Reading the tables costs far more than drawing a line of text.
    static std::mutex mutex;
    static QHash<QString, double> cache;
    const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                        (font.italic() ? QLatin1String("/i") : QLatin1String(""));
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, tableRatio(font));
    return *it;
}

namespace {
double emHeightIn(const FontSpec& logFont, const QFont& font)
{
    if (logFont.lfHeight < 0)
        return -double(logFont.lfHeight);
    if (logFont.lfHeight > 0)
        return logFont.lfHeight / cellPerEm(font);
    return kDefaultEm;
}
} // namespace

double emHeight(const FontSpec& logFont) { return emHeightIn(logFont, styledFont(logFont)); }

QFont mapFont(const FontSpec& logFont, double pixelsPerLogical)
{
    QFont font = styledFont(logFont);
    const double em = emHeightIn(logFont, font);
    const double pixels = std::round(em * pixelsPerLogical);
    // QFont refuses sizes below one pixel; font engines refuse huge ones.
    font.setPixelSize(int(std::clamp(pixels, 1.0, 32767.0)));
    return font;
}

double averageCharWidth(const QFontMetricsF& metrics)
{
    // Weights per thousand for a..z, then the space.
    static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                         56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * metrics.horizontalAdvance(QChar(u'a' + i));
    sum += kWeights[26] * metrics.horizontalAdvance(QChar(u' '));
    return sum / 1000.0;
}

} // namespace zentrova
