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
// when the text declares entities (no document of ours does).
XmlDocPtr parseXml(std::string_view bytes);

} // namespace zentrova
