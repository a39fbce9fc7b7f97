#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/XmlDocument.h"

namespace zentrova {

class DocumentModel;

// The text of a document as files, snapshots and embedding hold it: the XML
// declaration, then "zentrova" holding the model's "document" element.
std::string documentText(const DocumentModel& model);
// The same text given to piece in order, a piece at a time; false when a piece was refused.
bool writeDocumentText(const DocumentModel& model, const std::function<bool(std::string_view)>& piece);

// The parsed text when it is XML whose root element is exactly "zentrova"; null otherwise.
XmlDocPtr parseDocumentText(std::string_view bytes);

// Reads every "document" child of the root into the model, in order; the
// caller resets the model first.
void readDocumentElements(DocumentModel& model, xmlDocPtr doc);

} // namespace zentrova
