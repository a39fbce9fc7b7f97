// Pastes arbitrary clipboard text into a document holding one item, then copies the result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Clipboard.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zentrova::MemoryClipboard clipboard;
    clipboard.put({{zentrova::kItemClipboardFormat, std::string(reinterpret_cast<const char*>(data), size)}});

    zentrova::DocumentModel model;
    model.setClipboard(&clipboard);
    model.random().seed(1);
    model.createPuzzle("textbox", zentrova::LengthRect::mm(10, 30, 10, 60));
    if (model.paste(zentrova::LengthRect::mm(5, 5, 5, 5))) {
        model.selectOnly(1);
        model.copySelection();
        model.deleteSelection();
    }
    (void)zentrova::documentText(model);
    return 0;
}
