#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace zentrova {

struct XmlDocDeleter {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocDeleter>;

// A new version "1.0" document with a root element of the given name.
XmlDocPtr newXmlDocument(const char* rootName);
// The exact bytes libxml2 writes for the document (declaration, root, newline).
std::string dumpXml(xmlDoc* doc);
// Parses without network access or entity expansion; null when malformed or
// when the text declares entities (no document of ours does). A text node
// over 10 MB is refused unless huge text is allowed, for a picture that
// carries a whole document in one element; the input stays bounded by its
// reader. The tree is for reading: it must not be changed.
enum class HugeText { Refused, Allowed };
XmlDocPtr parseXml(std::string_view bytes, HugeText huge = HugeText::Refused);

} // namespace zentrova
