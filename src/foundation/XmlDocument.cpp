#include "foundation/XmlDocument.h"

#include <climits>

namespace zentrova {

XmlDocPtr newXmlDocument(const char* rootName)
{
    XmlDocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, reinterpret_cast<const xmlChar*>(rootName), nullptr);
    xmlDocSetRootElement(doc.get(), root);
    return doc;
}

std::string dumpXml(xmlDoc* doc)
{
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc, &mem, &size);
    std::string out;
    if (mem) {
        out.assign(reinterpret_cast<const char*>(mem), static_cast<std::size_t>(size));
        xmlFree(mem);
    }
    return out;
}

XmlDocPtr parseXml(std::string_view bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    return XmlDocPtr(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

} // namespace zentrova
