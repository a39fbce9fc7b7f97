// Looks for a document in arbitrary picture bytes; whatever text is found
// must survive being stored in a picture again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/ObjectPicture.h"

namespace op = zentrova::object_picture;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)op::kindOf(bytes);
    const std::optional<std::string> text = op::documentTextOf(bytes);
    if (!text)
        return 0;
    static const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90\x77\x53\xde"
                                 "\0\0\0\0IEND\xae\x42\x60\x82",
                                 45);
    if (op::documentTextOf(op::embedInPng(png, *text).value()) != *text)
        std::abort();
    if (const std::optional<std::string> svg = op::embedInSvg("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>", *text))
        if (op::documentTextOf(*svg) != *text)
            std::abort();
    return 0;
}
