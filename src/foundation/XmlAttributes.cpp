#include "foundation/XmlAttributes.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/Utf8.h"

namespace zentrova {

namespace {
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// The attribute's text, or false when missing.
bool attributeText(xmlNodePtr node, const char* name, std::string& out)
{
    xmlChar* v = xmlGetProp(node, X(name));
    if (!v)
        return false;
    out.assign(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return true;
}

// Whether the text is plain ASCII that XML carries as it is: most names and
// numbers are, and need no copy.
bool isPlainXmlText(std::string_view text)
{
    // No early exit: the texts are short or plain, and a loop without
    // branches runs several bytes a step.
    unsigned high = 0, control = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        high |= b & 0x80u;
        control |= unsigned(b < 0x20) & unsigned(b != '\t') & unsigned(b != '\n') & unsigned(b != '\r');
    }
    return (high | control) == 0;
}
} // namespace

std::string xmlSafeText(const std::string& text)
{
    // libxml2 refuses to write a text holding a character XML 1.0 cannot carry,
    // and the whole text would be lost; attributes would come out garbled. Only
    // those characters are dropped: controls other than tab, LF and CR, U+FFFE,
    // U+FFFF, and bytes that are not well-formed UTF-8.
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            if (b0 >= 0x20 || b0 == '\t' || b0 == '\n' || b0 == '\r')
                out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        const Utf8Char next = decodeUtf8Char(std::string_view(text).substr(i));
        if (next.length != 0 && next.c != 0xFFFE && next.c != 0xFFFF) {
            out.append(text, i, next.length);
            i += next.length;
        } else {
            ++i; // one stray byte at a time, so the following character survives
        }
    }
    return out;
}

void setStringAttr(XmlOut& out, const char* name, const std::string& text)
{
    if (isPlainXmlText(text))
        out.attribute(name, text);
    else
        out.attribute(name, xmlSafeText(text));
}

void setFloatAttr(XmlOut& out, const char* name, float value)
{
    // "%f" in the C locale: fixed, six decimals, whatever the program's locale.
    char buf[400]; // "%f" of FLT_MAX needs 46 characters; double range would need ~320.
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::fixed, 6).ptr;
    out.attribute(name, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void setIntAttr(XmlOut& out, const char* name, int value)
{
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.attribute(name, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void setStringAttr(xmlNodePtr node, const char* name, const std::string& text)
{
    XmlTreeOut out(node);
    setStringAttr(out, name, text);
}

void setFloatAttr(xmlNodePtr node, const char* name, float value)
{
    XmlTreeOut out(node);
    setFloatAttr(out, name, value);
}

void setIntAttr(xmlNodePtr node, const char* name, int value)
{
    XmlTreeOut out(node);
    setIntAttr(out, name, value);
}

float getFloatAttr(xmlNodePtr node, const char* name, float def)
{
    std::string text;
    if (!attributeText(node, name, text))
        return def;
    float v = def;
    // Not-a-number and infinities would poison every rectangle that uses them.
    if (std::sscanf(text.c_str(), "%f", &v) == 1 && std::isfinite(v))
        return v;
    return def;
}

int getIntAttr(xmlNodePtr node, const char* name, int def)
{
    std::string text;
    if (!attributeText(node, name, text))
        return def;
    // Parse as a wide integer and saturate, as "%d" overflow is undefined.
    long long v = 0;
    if (std::sscanf(text.c_str(), "%lld", &v) != 1)
        return def;
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483647LL - 1)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

std::string getStringAttr(xmlNodePtr node, const char* name, const std::string& def)
{
    std::string text;
    return attributeText(node, name, text) ? text : def;
}

void writeFont(XmlOut& out, const FontSpec& f)
{
    setIntAttr(out, "height", f.lfHeight);
    setIntAttr(out, "weight", f.lfWeight);
    setIntAttr(out, "italic", f.lfItalic);
    setIntAttr(out, "underline", f.lfUnderline);
    setIntAttr(out, "strikeout", f.lfStrikeOut);
    setStringAttr(out, "face", f.faceName());
    setIntAttr(out, "paf", f.lfPitchAndFamily);
}

void writeFont(xmlNodePtr node, const FontSpec& f)
{
    XmlTreeOut out(node);
    writeFont(out, f);
}

void readFont(xmlNodePtr node, FontSpec& f)
{
    f.lfHeight = getIntAttr(node, "height", f.lfHeight);
    f.lfWeight = getIntAttr(node, "weight", f.lfWeight);
    f.lfItalic = static_cast<std::uint8_t>(getIntAttr(node, "italic", f.lfItalic) & 0xFF);
    f.lfUnderline = static_cast<std::uint8_t>(getIntAttr(node, "underline", f.lfUnderline) & 0xFF);
    f.lfStrikeOut = static_cast<std::uint8_t>(getIntAttr(node, "strikeout", f.lfStrikeOut) & 0xFF);
    f.setFaceName(getStringAttr(node, "face", f.faceName()));
    f.lfPitchAndFamily = static_cast<std::uint8_t>(getIntAttr(node, "paf", f.lfPitchAndFamily) & 0xFF);
}

bool hasName(xmlNodePtr node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X(name)) == 0;
}

std::string elementText(xmlDocPtr doc, xmlNodePtr node)
{
    xmlChar* s = xmlNodeListGetString(doc, node->children, 1);
    if (!s)
        return {};
    std::string out(reinterpret_cast<const char*>(s));
    xmlFree(s);
    return out;
}

void writeTextChild(XmlOut& out, const char* name, const std::string& text)
{
    out.open(name);
    if (isPlainXmlText(text))
        out.text(text);
    else
        out.text(xmlSafeText(text));
    out.close();
}

xmlNodePtr newTextChild(xmlNodePtr parent, const char* name, const std::string& text)
{
    const std::string safe = xmlSafeText(text);
    return xmlNewTextChild(parent, nullptr, X(name), safe.empty() ? nullptr : X(safe.c_str()));
}

} // namespace zentrova
