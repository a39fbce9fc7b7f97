#include "model/ObjectPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <zlib.h>

#include "foundation/ViewTransform.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"

namespace zentrova::object_picture {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Signature, then the header chunk: length, type, 13 bytes of data, CRC.
constexpr std::size_t kAfterHeaderChunk = 8 + 4 + 4 + 13 + 4;
// Pictures larger than this are not searched for a document.
constexpr std::size_t kMaxPictureBytes = std::size_t(1) << 30;

std::uint32_t crc32(std::string_view bytes)
{
    return std::uint32_t(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(static_cast<unsigned char>(bytes[at])) << 24 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           std::uint32_t(static_cast<unsigned char>(bytes[at + 3]));
}

void appendBigEndian(std::string& out, std::uint32_t v)
{
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Characters XML 1.0 cannot carry at all.
bool hasForbiddenControl(std::string_view text)
{
    for (unsigned char c : text)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return true;
    return false;
}

// Text content that reads back byte for byte: a parser would turn CR into LF.
std::string escapeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
    return out;
}

// Where the root element's start tag begins, after the declaration, comments
// and a document type; npos when the bytes do not start like XML.
std::size_t rootElementStart(std::string_view bytes)
{
    std::size_t i = startsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    const std::size_t limit = std::min<std::size_t>(bytes.size(), 64 * 1024);
    while (i < limit) {
        if (isSpace(bytes[i])) {
            ++i;
            continue;
        }
        const std::string_view rest = bytes.substr(i);
        std::string_view terminator;
        if (startsWith(rest, "<?"))
            terminator = "?>";
        else if (startsWith(rest, "<!--"))
            terminator = "-->";
        else if (startsWith(rest, "<!"))
            terminator = ">";
        else if (startsWith(rest, "<"))
            return i;
        else
            return std::string_view::npos;
        const std::size_t end = rest.find(terminator);
        if (end == std::string_view::npos)
            return std::string_view::npos;
        i += end + terminator.size();
    }
    return std::string_view::npos;
}

bool isSvgRootName(std::string_view bytes, std::size_t start)
{
    std::size_t end = start + 1;
    while (end < bytes.size() && !isSpace(bytes[end]) && bytes[end] != '>' && bytes[end] != '/')
        ++end;
    const std::string_view name = bytes.substr(start + 1, end - start - 1);
    const std::size_t colon = name.rfind(':');
    return (colon == std::string_view::npos ? name : name.substr(colon + 1)) == "svg";
}

// The end of the start tag beginning at `start` (the index of its '>'),
// skipping quoted attribute values.
std::size_t startTagEnd(std::string_view bytes, std::size_t start)
{
    char quote = 0;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

bool hasName(xmlNodePtr node, std::string_view name)
{
    return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

std::optional<std::string> svgDocumentText(std::string_view bytes)
{
    // The document is one text node, which may well pass 10 MB.
    XmlDocPtr doc = parseXml(bytes, HugeText::Allowed);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root || !hasName(root, "svg"))
        return std::nullopt;
    for (xmlNodePtr meta = root->children; meta; meta = meta->next) {
        if (!hasName(meta, "metadata"))
            continue;
        for (xmlNodePtr e = meta->children; e; e = e->next) {
            if (!hasName(e, kSvgElement) || !e->ns || !e->ns->href ||
                kSvgNamespace != reinterpret_cast<const char*>(e->ns->href))
                continue;
            xmlChar* text = xmlNodeGetContent(e);
            std::string result = text ? reinterpret_cast<const char*>(text) : "";
            xmlFree(text);
            return result;
        }
    }
    return std::nullopt;
}

std::optional<std::string> pngDocumentText(std::string_view bytes)
{
    std::size_t at = kPngSignature.size();
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = readBigEndian(bytes, at);
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (type == "IEND")
            return std::nullopt;
        if (type == "iTXt") {
            const std::size_t nul = data.find('\0');
            if (nul != std::string_view::npos && data.substr(0, nul) == kPngKeyword) {
                if (crc32(bytes.substr(at + 4, 4 + length)) != readBigEndian(bytes, at + 8 + length))
                    return std::nullopt;
                // Compression flag and method, then the language tag and the
                // translated keyword, each ended by a NUL.
                std::size_t p = nul + 1;
                if (p + 2 > data.size() || data[p] != 0)
                    return std::nullopt;
                p += 2;
                for (int field = 0; field < 2; ++field) {
                    const std::size_t end = data.find('\0', p);
                    if (end == std::string_view::npos)
                        return std::nullopt;
                    p = end + 1;
                }
                return std::string(data.substr(p));
            }
        }
        at += 12 + std::size_t(length);
    }
    return std::nullopt;
}

} // namespace

DeviceSize extentHundredthsMm(const DocumentModel& model)
{
    // Without items the model's bounding box stands in as 100 x 100 mm, which
    // would pad an empty object's picture; the pages alone are its extent then.
    const LengthPoint e = model.itemCount() == 0 ? model.pageLayout().getExtent() : model.extent();
    return {saturatingTrunc(double(e.x.millimetres) * 100.0), saturatingTrunc(double(e.y.millimetres) * 100.0)};
}

DeviceSize pixelSize(const DocumentModel& model, double dpi)
{
    const DeviceSize hmm = extentHundredthsMm(model);
    return {saturatingTrunc(std::round(double(hmm.width) * dpi / 2540.0)),
            saturatingTrunc(std::round(double(hmm.height) * dpi / 2540.0))};
}

void draw(DocumentModel& model, DrawingContext& dc)
{
    const DeviceSize hmm = extentHundredthsMm(model);
    const DeviceRect frame =
        model.transform(PresentationContext)
            .toDeviceRect(LengthRect::mm(0.0f, float(hmm.height) / 100.0f, 0.0f, float(hmm.width) / 100.0f));
    dc.save();
    dc.clipTo(frame);
    model.draw(dc, PresentationContext);
    dc.restore();
}

Kind kindOf(std::string_view bytes)
{
    if (startsWith(bytes, kPngSignature))
        return Kind::Png;
    const std::size_t root = rootElementStart(bytes);
    if (root != std::string_view::npos && isSvgRootName(bytes, root))
        return Kind::Svg;
    return Kind::None;
}

std::optional<std::string> embedInPng(std::string_view png, std::string_view documentText)
{
    if (!startsWith(png, kPngSignature) || png.size() < kAfterHeaderChunk || png.substr(12, 4) != "IHDR" ||
        readBigEndian(png, 8) != 13)
        return std::nullopt;
    std::string chunk = "iTXt";
    chunk += kPngKeyword;
    // Keyword's end, compression flag and method 0 (none), empty language
    // tag and translated keyword.
    chunk.append(std::string_view("\0\0\0\0\0", 5));
    chunk += documentText;
    const std::size_t length = chunk.size() - 4;
    if (length > 0x7FFFFFFFu)
        return std::nullopt;
    std::string out(png.substr(0, kAfterHeaderChunk));
    appendBigEndian(out, std::uint32_t(length));
    out += chunk;
    appendBigEndian(out, crc32(chunk));
    out += png.substr(kAfterHeaderChunk);
    return out;
}

std::optional<std::string> embedInSvg(std::string_view svg, std::string_view documentText)
{
    if (hasForbiddenControl(documentText))
        return std::nullopt;
    const std::size_t root = rootElementStart(svg);
    if (root == std::string_view::npos || !isSvgRootName(svg, root))
        return std::nullopt;
    const std::size_t end = startTagEnd(svg, root);
    if (end == std::string_view::npos || svg[end - 1] == '/')
        return std::nullopt;
    std::string out(svg.substr(0, end + 1));
    out += "\n<metadata><zv:";
    out += kSvgElement;
    out += " xmlns:zv=\"";
    out += kSvgNamespace;
    out += "\">";
    out += escapeText(documentText);
    out += "</zv:";
    out += kSvgElement;
    out += "></metadata>";
    out += svg.substr(end + 1);
    return out;
}

std::optional<std::string> documentTextOf(std::string_view pictureBytes)
{
    if (pictureBytes.size() > kMaxPictureBytes)
        return std::nullopt;
    switch (kindOf(pictureBytes)) {
    case Kind::Png: return pngDocumentText(pictureBytes);
    case Kind::Svg: return svgDocumentText(pictureBytes);
    case Kind::None: break;
    }
    return std::nullopt;
}

} // namespace zentrova::object_picture
