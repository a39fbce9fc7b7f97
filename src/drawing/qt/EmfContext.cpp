#include "drawing/qt/EmfContext.h"

#include <uemf.h>

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "foundation/qt/FontMapping.h"

namespace zentrova {

namespace {
U_RECTL toRectl(const DeviceRect& r) { return U_RECTL{r.left, r.top, r.right, r.bottom}; }
U_POINTL toPointl(DevicePoint p) { return U_POINTL{p.x, p.y}; }
U_COLORREF toColorref(Colour c)
{
    return colorref3_set(std::uint8_t(redOf(c)), std::uint8_t(greenOf(c)), std::uint8_t(blueOf(c)));
}

// Readers take bounds from the header; records carry the "empty" bounds.
constexpr U_RECTL kNoBounds{0, 0, -1, -1};

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The face a reader should look for: the record's own, else the one its
// family stands for, as the screen picks it.
std::array<std::uint16_t, U_LF_FACESIZE> faceName(const FontSpec& font)
{
    QString face = QString::fromUtf8(font.lfFaceName, qsizetype(qstrnlen(font.lfFaceName, sizeof font.lfFaceName)));
    if (face.isEmpty())
        face = mapFont(font, 1.0).family();
    std::array<std::uint16_t, U_LF_FACESIZE> out{};
    const qsizetype n = std::min<qsizetype>(face.size(), U_LF_FACESIZE - 1);
    for (qsizetype i = 0; i < n; ++i)
        out[std::size_t(i)] = face[i].unicode();
    return out;
}

// The handle of the object made for `value` before, or of one `make` makes
// now (appending its record), kept for next time. Nothing is made while the
// metafile is not recording.
template <class Value, class Make>
std::uint32_t madeOnce(std::vector<std::pair<Value, std::uint32_t>>& made, const Value& value, bool recording,
                       Make make)
{
    for (const auto& [v, h] : made)
        if (v == value)
            return h;
    std::uint32_t handle = 0;
    if (!recording)
        return handle;
    make(handle);
    made.emplace_back(value, handle);
    return handle;
}
} // namespace

struct EmfContext::Records {
    EMFTRACK* track = nullptr;
    EMFHANDLES* handles = nullptr;

    ~Records()
    {
        if (track)
            emf_free(&track);
        if (handles)
            emf_htable_free(&handles);
    }
};

EmfContext::EmfContext(DeviceSize frame, DeviceSize referencePixels, double dpi)
    : records_(std::make_unique<Records>())
{
    // The library insists on a file and writes it only when the metafile is
    // finished; the bytes stay in memory for the caller to place.
    if (emf_start("/dev/null", 1 << 16, 1 << 16, &records_->track) != 0 ||
        emf_htable_create(64, 64, &records_->handles) != 0) {
        failed_ = true;
        return;
    }
    const auto pixels = [dpi](int hundredths) { return int(std::lround(hundredths * dpi / 2540.0)); };
    const U_RECTL bounds{0, 0, std::max(0, pixels(frame.width) - 1), std::max(0, pixels(frame.height) - 1)};
    const U_RECTL pictureFrame{0, 0, frame.width, frame.height};
    const U_SIZEL device = sizel_set(referencePixels.width, referencePixels.height);
    const U_SIZEL millimetres = sizel_set(int(std::lround(referencePixels.width * 25.4 / dpi)),
                                          int(std::lround(referencePixels.height * 25.4 / dpi)));
    append(U_EMRHEADER_set(bounds, pictureFrame, nullptr, 0, nullptr, device, millimetres, 0));
    append(U_EMRSETMAPMODE_set(U_MM_LOMETRIC));
    // The state a fresh context starts with, stated so no reader has to guess.
    append(U_EMRSETBKMODE_set(U_OPAQUE));
    append(U_EMRSETBKCOLOR_set(toColorref(kWhite)));
    append(U_EMRSETTEXTCOLOR_set(toColorref(textColour_)));
    append(U_EMRSETTEXTALIGN_set(U_TA_TOP | U_TA_LEFT | U_TA_NOUPDATECP));
    select(penHandle(pen_));
    select(brushHandle(brush_));
    useFont(font_);
}

EmfContext::~EmfContext() = default;

bool EmfContext::recording() const { return !failed_ && !finished_; }

void EmfContext::append(char* record)
{
    if (!recording()) {
        std::free(record);
        return;
    }
    if (!record || emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), records_->track, U_REC_FREE) != 0)
        failed_ = true;
}

void EmfContext::select(std::uint32_t handle)
{
    if (recording())
        append(selectobject_set(handle, records_->handles));
}

std::uint32_t EmfContext::penHandle(const Pen& pen)
{
    return madeOnce(pens_, pen, recording(), [&](std::uint32_t& handle) {
        const std::uint32_t style = pen.style == PenStyle::Null     ? U_PS_NULL
                                    : pen.style == PenStyle::Dotted ? U_PS_DOT
                                                                    : U_PS_SOLID;
        append(createpen_set(&handle, records_->handles,
                             logpen_set(style, U_POINT{pen.width, 0}, toColorref(pen.colour))));
    });
}

std::uint32_t EmfContext::brushHandle(const Brush& brush)
{
    return madeOnce(brushes_, brush, recording(), [&](std::uint32_t& handle) {
        const std::uint32_t style = brush.style == BrushStyle::Null ? U_BS_NULL : U_BS_SOLID;
        append(createbrushindirect_set(&handle, records_->handles, logbrush_set(style, toColorref(brush.colour), 0)));
    });
}

std::uint32_t EmfContext::fontHandle(const FontSpec& font)
{
    return madeOnce(fonts_, font, recording(), [&](std::uint32_t& handle) {
        // Heights pass through as they are: negative an em height, positive a
        // cell height, both in logical units, as readers expect of this record.
        auto face = faceName(font);
        const U_LOGFONT lf = logfont_set(font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation,
                                         font.lfWeight, font.lfItalic, font.lfUnderline, font.lfStrikeOut,
                                         font.lfCharSet, font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,
                                         font.lfPitchAndFamily, face.data());
        append(extcreatefontindirectw_set(&handle, records_->handles, reinterpret_cast<const char*>(&lf), nullptr));
    });
}

void EmfContext::useFont(const FontSpec& font)
{
    select(fontHandle(font));
    measure_ = FontMeasure(font);
}

Pen EmfContext::selectPen(const Pen& pen)
{
    const Pen old = pen_;
    pen_ = pen;
    select(penHandle(pen_));
    return old;
}

Brush EmfContext::selectBrush(const Brush& brush)
{
    const Brush old = brush_;
    brush_ = brush;
    select(brushHandle(brush_));
    return old;
}

FontSpec EmfContext::selectFont(const FontSpec& font)
{
    const FontSpec old = font_;
    font_ = font;
    useFont(font_);
    return old;
}

void EmfContext::rectangle(const DeviceRect& r) { append(U_EMRRECTANGLE_set(toRectl(r))); }

void EmfContext::fillRect(const DeviceRect& r, const Brush& brush)
{
    if (brush.style == BrushStyle::Null)
        return;
    select(penHandle(Pen::none()));
    select(brushHandle(brush));
    append(U_EMRRECTANGLE_set(toRectl(r)));
    select(penHandle(pen_));
    select(brushHandle(brush_));
}

void EmfContext::moveTo(DevicePoint p) { append(U_EMRMOVETOEX_set(toPointl(p))); }

void EmfContext::lineTo(DevicePoint p) { append(U_EMRLINETO_set(toPointl(p))); }

void EmfContext::textOut(DevicePoint p, std::string_view text)
{
    const QString s = toQString(text);
    if (s.isEmpty() || !recording())
        return;
    std::vector<int> advances = measure_.advances(s);
    std::vector<std::uint32_t> dx(advances.begin(), advances.end());
    const DeviceSize size = measure_.extent(s);
    const U_RECTL cell{p.x, p.y, clampToInt(static_cast<long long>(p.x) + size.width),
                       clampToInt(static_cast<long long>(p.y) - size.height)};
    // The record copies the characters and the advances.
    std::vector<std::uint16_t> units(s.utf16(), s.utf16() + s.size());
    char* emrText = emrtext_set(toPointl(p), U_NUM_STR(units.size()), 2, units.data(),
                                transparent_ ? 0 : U_ETO_OPAQUE, cell, dx.data());
    if (!emrText) {
        failed_ = true;
        return;
    }
    append(U_EMREXTTEXTOUTW_set(kNoBounds, U_GM_COMPATIBLE, 0.0f, 0.0f, reinterpret_cast<PU_EMRTEXT>(emrText)));
    std::free(emrText);
}

DeviceSize EmfContext::textExtent(std::string_view text) { return measure_.extent(toQString(text)); }

TextMetrics EmfContext::textMetrics() { return measure_.metrics(); }

Colour EmfContext::setTextColour(Colour c)
{
    const Colour old = textColour_;
    textColour_ = c;
    append(U_EMRSETTEXTCOLOR_set(toColorref(c)));
    return old;
}

void EmfContext::setTransparentBackground(bool transparent)
{
    transparent_ = transparent;
    append(U_EMRSETBKMODE_set(transparent ? U_TRANSPARENT : U_OPAQUE));
}

void EmfContext::clipTo(const DeviceRect& r)
{
    append(U_EMRINTERSECTCLIPRECT_set(toRectl(r)));
    clip_.intersect(r);
}

void EmfContext::save()
{
    append(U_EMRSAVEDC_set());
    saved_.push_back({pen_, brush_, font_, textColour_, transparent_});
    clip_.save();
}

void EmfContext::restore()
{
    if (saved_.empty())
        return;
    append(U_EMRRESTOREDC_set(-1));
    const State& s = saved_.back();
    pen_ = s.pen;
    brush_ = s.brush;
    if (!(font_ == s.font)) {
        font_ = s.font;
        measure_ = FontMeasure(font_);
    }
    textColour_ = s.textColour;
    transparent_ = s.transparent;
    saved_.pop_back();
    clip_.restore();
}

std::optional<std::string> EmfContext::finish()
{
    if (!recording()) {
        finished_ = true;
        return std::nullopt;
    }
    append(U_EMREOF_set(0, nullptr, records_->track));
    finished_ = true;
    if (failed_ || emf_finish(records_->track, records_->handles) != 0)
        return std::nullopt;
    return std::string(records_->track->buf, records_->track->used);
}

} // namespace zentrova
