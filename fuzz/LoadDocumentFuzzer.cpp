// Opens arbitrary bytes as a document file, then writes the result back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static zentrova::SilentUi ui;
    static zentrova::MemoryClipboard clipboard;
    zentrova::CZentrovaDoc doc(ui, clipboard);
    doc.model().random().seed(1);
    if (doc.loadBytes(std::string_view(reinterpret_cast<const char*>(data), size))) {
        (void)doc.contents();
        doc.history().record("Edit");
        doc.history().undo();
    }
    return 0;
}
