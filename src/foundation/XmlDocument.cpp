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

namespace {
struct ParserDeleter {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// Our texts never declare entities; a declaration stops the parse at once, so
// that no amount of references to it can make reading slow.
void refuseEntityDeclaration(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
    ctxt->_private = ctxt;
    xmlStopParser(ctxt);
}
} // namespace

XmlDocPtr parseXml(std::string_view bytes, HugeText huge)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    std::unique_ptr<xmlParserCtxt, ParserDeleter> ctxt(xmlNewParserCtxt());
    if (!ctxt || !ctxt->sax)
        return nullptr;
    ctxt->sax->entityDecl = refuseEntityDeclaration;
    // Parsed trees are only read, never changed, so short texts (most
    // attribute values) may live inside their nodes: far fewer allocations.
    XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT |
                                        (huge == HugeText::Allowed ? XML_PARSE_HUGE : 0)));
    if (ctxt->_private || !ctxt->wellFormed)
        return nullptr;
    return doc;
}

} // namespace zentrova
