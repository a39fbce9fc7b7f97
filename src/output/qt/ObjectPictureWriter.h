#pragma once

#include <QImage>

#include <optional>
#include <string>

#include "model/ObjectPicture.h"

namespace zentrova {

class DocumentModel;

// The resolution of PNG object pictures, recorded in the file with their pixels.
inline constexpr double kObjectPictureDpi = 150.0;

// The whole extent drawn as the object's picture, white behind it.
QImage renderObjectImage(DocumentModel& model, double dpi = kObjectPictureDpi);

// Object pictures carrying the document text. SVG is sized in millimetres
// from the extent in hundredths of a millimetre; PNG records its resolution.
std::optional<std::string> renderObjectSvg(DocumentModel& model, std::string& error);
std::optional<std::string> renderObjectPng(DocumentModel& model, std::string& error,
                                           double dpi = kObjectPictureDpi);

// Writes an object picture of the given kind atomically: on failure the
// target is untouched and error says why.
bool writeObjectPicture(DocumentModel& model, const std::string& path, object_picture::Kind kind,
                        std::string& error);

// The kind a file name's extension asks for (.svg or .png, any letter case).
object_picture::Kind objectKindForPath(const std::string& path);

} // namespace zentrova
