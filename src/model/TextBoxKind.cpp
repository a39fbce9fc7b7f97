#include "model/TextBoxKind.h"

#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "model/ItemKinds.h"
#include "model/TextBox.h"

namespace zentrova {

void registerTextBoxKind()
{
    registerItemKind({
        .key = "textbox",
        .elements = {itemElement<TextBox>("textbox")},
        .build = [](DocumentModel& model, const LengthRect& r) { return model.createItem("textbox", r, model.nextId()); },
        // One line of 80 mm.
        .clickSize = LengthPoint(80.0f, 20.0f, Millimetres),
        .insert = {ID_INSERT_TEXTBOX, ZT_NOOP("Command", "New &Text Box"), ZT_NOOP("Command", "Add New Text Box"),
                   ZT_NOOP("Command", "New Text Box"), ":/icons/textbox.svg"},
        .preparedInserts = {},
    });
}

} // namespace zentrova
