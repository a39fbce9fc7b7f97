#pragma once

#include <string>

#include "foundation/BoxStyle.h"
#include "model/PageItem.h"

namespace zentrova {

// Free text in one font, word-wrapped to the rectangle, with optional fill
// and border. Always shown.
class TextBox : public PageItem, public BoxStyle {
public:
    // The values of justify.
    enum Justify : int { Left = 0, Centre = 1, Right = 2 };

    TextBox(DocumentModel* owner, int id);

    void setDefaults() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    LengthRect drawnArea() const override;
    void writeTo(XmlOut& out) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    // The text box's dialogs (TextBoxDialogs.cpp): true when confirmed with OK.
    bool edit() override;
    bool properties() override;
    bool supportsCommand(int command) const override;
    std::string typeName() const override { return "TextBox"; }

    std::string text; // UTF-8; line breaks are CR LF as typed
};

} // namespace zentrova
