// Reads arbitrary bytes as a compound file, the way opening a document does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/CompoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)zentrova::compound_file::readContents(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
