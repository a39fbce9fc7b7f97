/*
 * Draws the document's whole extent as an object picture, PNG or SVG, with the document text
 * embedded in it. Both kinds share object_picture::draw. PNG is bounded by the raster size limit,
 * while SVG only needs a usable pixel size and a positive extent. writeObjectPicture chooses the
 * renderer by kind and writes atomically; objectKindForPath gives the kind from a file's
 * extension.
 */
#include "output/qt/ObjectPictureWriter.h"

#include "foundation/AtomicFile.h"
#include "foundation/FileExtension.h"
#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"
#include "output/qt/DrawnPicture.h"
#include "output/qt/RasterPicture.h"
#include "output/PictureSizeLimit.h"

namespace zentrova {

namespace {
constexpr const char* kTooLarge =
    ZT_NOOP("ObjectPictureWriter", "The document is too large or too small to be drawn as a picture.");

} // namespace

QImage renderObjectImage(DocumentModel& model, double dpi)
{
    // Held whole in memory, so bounded as the other raster pictures are.
    const DeviceSize size = object_picture::pixelSize(model, dpi);
    // A refused size gives a null image, and renderObjectPng reports any image that yields no PNG
    // bytes as too large.
    if (rasterSizeRefusal(size))
        return {};
    return drawnImage(size, dpi, {}, [&model](DrawingContext& dc) { object_picture::draw(model, dc); });
}

std::optional<std::string> renderObjectPng(DocumentModel& model, std::string& error, double dpi)
{
    // Every failure to make PNG bytes is reported as a size problem, pointing the user to SVG.
    const std::optional<std::string> picture = pngBytes(renderObjectImage(model, dpi));
    if (!picture) {
        error = ztr("ObjectPictureWriter", "The document is too large or too small to be drawn as a picture.\nAn SVG "
                                           "object picture has no such limit.");
        return std::nullopt;
    }
    // Embedding the document text can fail on its own and has its own message.
    std::optional<std::string> png = object_picture::embedInPng(*picture, documentText(model));
    if (!png)
        error = ztr("ObjectPictureWriter", "The document could not be stored in the picture.");
    return png;
}

std::optional<std::string> renderObjectSvg(DocumentModel& model, std::string& error)
{
    // The frame is given in hundredths of a millimetre (2540 of them to the
    // inch), so the size in millimetres is exact; inside it the drawing is at
    // the PNG's resolution, so one-pixel lines look alike in both.
    const DeviceSize hundredths = object_picture::extentHundredthsMm(model);
    const DeviceSize pixels = object_picture::pixelSize(model, kObjectPictureDpi);
    // The extent is checked in both units; a zero or negative width or height in hundredths would
    // make an empty frame.
    if (!usableVectorSize(pixels) || hundredths.width <= 0 || hundredths.height <= 0) {
        error = ztr("ObjectPictureWriter", kTooLarge);
        return std::nullopt;
    }
    // A frameDpi of 2540 makes the stated size the hundredths themselves: 21000 at 2540 per inch
    // is exactly 210 mm.
    const std::optional<std::string> picture =
        drawnSvg(hundredths, 2540, kObjectPictureDpi, {}, QStringLiteral("Zentrova Document"),
                 [&model](DrawingContext& dc) { object_picture::draw(model, dc); });
    if (!picture) {
        error = ztr("ObjectPictureWriter", "The picture could not be started.");
        return std::nullopt;
    }
    std::optional<std::string> svg = object_picture::embedInSvg(*picture, documentText(model));
    if (!svg)
        error = ztr("ObjectPictureWriter", "The document could not be stored in the picture.");
    return svg;
}

bool writeObjectPicture(DocumentModel& model, const std::string& path, object_picture::Kind kind, std::string& error)
{
    std::optional<std::string> bytes;
    switch (kind) {
    case object_picture::Kind::Png: bytes = renderObjectPng(model, error); break;
    case object_picture::Kind::Svg: bytes = renderObjectSvg(model, error); break;
    // None stands for any other extension and fails before anything is drawn.
    case object_picture::Kind::None: error = ztr("ObjectPictureWriter", "An object picture's name must end in .svg or .png."); return false;
    }
    // No file is written unless bytes were made; error already holds the reason.
    return bytes && writeFileAtomically(path, *bytes, error);
}

object_picture::Kind objectKindForPath(const std::string& path)
{
    // The extension is compared in lower case, so "PIC.SVG" gives Svg.
    const std::string ext = lowerCaseExtension(path);
    if (ext == "svg")
        return object_picture::Kind::Svg;
    if (ext == "png")
        return object_picture::Kind::Png;
    return object_picture::Kind::None;
}

} // namespace zentrova
