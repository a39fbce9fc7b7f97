#include "model/DocumentText.h"

#include "foundation/XmlAttributes.h"
#include "model/DocumentModel.h"

namespace zentrova {

std::string documentText(const DocumentModel& model)
{
    XmlDocPtr doc = newXmlDocument("zentrova");
    model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    return dumpXml(doc.get());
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
    for (xmlNodePtr c = xmlDocGetRootElement(doc)->children; c; c = c->next)
        if (hasName(c, "document"))
            model.readXml(doc, c);
}

} // namespace zentrova
