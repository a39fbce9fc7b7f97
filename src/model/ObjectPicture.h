#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/DeviceGeometry.h"

// A picture file that carries its own document: the whole extent of the model
// drawn in the presentation context, with the document text stored inside
// the picture so that opening the picture restores the document exactly.

namespace zentrova {

class DocumentModel;
class DrawingContext;

namespace object_picture {

enum class Kind { None, Png, Svg };

// The international text chunk's keyword in a PNG object picture.
inline constexpr std::string_view kPngKeyword = "Zentrova Document";
// The namespace of the element inside the SVG's metadata that holds the text.
inline constexpr std::string_view kSvgNamespace = "urn:x-zentrova:object";
inline constexpr std::string_view kSvgElement = "document";

// The object's size: the model's extent in hundredths of a millimetre,
// truncated; an empty document is just its pages.
DeviceSize extentHundredthsMm(const DocumentModel& model);

// The extent in pixels at a resolution, rounded to nearest.
DeviceSize pixelSize(const DocumentModel& model, double dpi);

// Draws the whole extent in the presentation context (zoom 1, one logical
// unit a tenth of a millimetre), clipped to the extent; the screen zoom plays no part.
void draw(DocumentModel& model, DrawingContext& dc);

// What kind of picture the bytes are by their first bytes, whether or not
// they carry a document.
Kind kindOf(std::string_view bytes);

// The picture with the document text added: in PNG as an uncompressed
// international text chunk right after the header chunk, in SVG as an element
// of our namespace inside a metadata element at the start of the picture.
// Nothing when the picture is not one of its kind.
std::optional<std::string> embedInPng(std::string_view png, std::string_view documentText);
std::optional<std::string> embedInSvg(std::string_view svg, std::string_view documentText);

// The document text a picture carries; nothing when it carries none, is
// damaged or is no picture at all.
std::optional<std::string> documentTextOf(std::string_view pictureBytes);

} // namespace object_picture
} // namespace zentrova
