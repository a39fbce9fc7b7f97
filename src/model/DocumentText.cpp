#include "model/DocumentText.h"

#include "foundation/XmlAttributes.h"
#include "model/DocumentModel.h"

namespace zentrova {

std::string documentText(const DocumentModel& model)
{
    // Written straight as text: a tree of a thousand puzzles costs far more
    // to build than to print.
    std::string text;
    text.reserve(4096 + 2048 * static_cast<std::size_t>(model.itemCount()));
    XmlTextWriter out(text, "zentrova");
    model.writeTo(out);
    out.finish();
    return text;
}

bool writeDocumentText(const DocumentModel& model, const std::function<bool(std::string_view)>& piece)
{
    std::string pending;
    XmlTextWriter out(pending, "zentrova", piece);
    model.writeTo(out);
    return out.finish();
}

XmlDocPtr parseDocumentText(std::string_view bytes)
{
    XmlDocPtr doc = parseXml(bytes);
    if (!doc || !hasName(xmlDocGetRootElement(doc.get()), "zentrova"))
        return nullptr;
    return doc;
}

void readDocumentElements(DocumentModel& model, xmlDocPtr doc)
{
    // A file is read alike on every machine: without a document element too,
    // its language is not the interface's.
    model.setLanguage("en");
    for (xmlNodePtr c = xmlDocGetRootElement(doc)->children; c; c = c->next)
        if (hasName(c, "document"))
            model.readXml(doc, c);
}

} // namespace zentrova
