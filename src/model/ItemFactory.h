#pragma once

#include <memory>
#include <string>

#include "model/PageItem.h"

namespace zentrova {

// Defined on the document's floor, which knows every item type; the model
// only asks, so it needs no puzzle.
//
// The item type whose element name this is, constructed with owner and id;
// null for a name no item type has.
std::unique_ptr<PageItem> makeItem(const std::string& elementName, DocumentModel* owner, int id);
// Whether some item type is stored under this element name.
bool isItemElementName(const std::string& elementName);

} // namespace zentrova
