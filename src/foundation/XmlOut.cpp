#include "foundation/XmlOut.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zentrova {

namespace {
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// "&#x" and the code point in capital hex digits, as libxml2 refers to a character.
void appendHexReference(std::string& out, std::uint32_t c)
{
    char digits[8];
    int n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[c & 0xF];
        c >>= 4;
    } while (c != 0);
    out += "&#x";
    while (n > 0)
        out.push_back(digits[--n]);
    out.push_back(';');
}

// The code point starting at text[i] (well-formed UTF-8); i steps past it.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(text[i++]);
    const int more = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    std::uint32_t c = b0 & (0x3F >> more);
    for (int k = 0; k < more && i < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return c;
}

// Bytes copied as they are, for attribute values and for texts: printable
// ASCII other than markup, and in texts also newline and tab.
template <bool Attribute>
constexpr std::array<bool, 256> plainBytes()
{
    std::array<bool, 256> plain{};
    for (int b = 0x20; b < 0x80; ++b)
        plain[std::size_t(b)] = b != '<' && b != '>' && b != '&' && !(Attribute && b == '"');
    if (!Attribute)
        plain['\n'] = plain['\t'] = true;
    return plain;
}
template <bool Attribute>
constexpr std::array<bool, 256> kPlain = plainBytes<Attribute>();

// The length of the run of plain bytes text starts with.
template <bool Attribute>
std::size_t plainRun(std::string_view text, std::size_t from)
{
    std::size_t run = from;
    while (run < text.size() && kPlain<Attribute>[static_cast<unsigned char>(text[run])])
        ++run;
    return run - from;
}

// Escapes as libxml2 does when no output encoding is named: in attribute
// values white space other than the blank becomes a decimal reference and
// quotes are escaped; in text only markup and carriage returns are.
template <bool Attribute>
void appendEscaped(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain runs are copied whole.
        const std::size_t run = plainRun<Attribute>(text, i);
        out.append(text.data() + i, run);
        i += run;
        if (i == text.size())
            break;
        const char c = text[i];
        if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '&') {
            out += "&amp;";
        } else if (Attribute && c == '"') {
            out += "&quot;";
        } else if (Attribute && c == '\n') {
            out += "&#10;";
        } else if (Attribute && c == '\r') {
            out += "&#13;";
        } else if (Attribute && c == '\t') {
            out += "&#9;";
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            appendHexReference(out, nextCodePoint(text, i));
            continue;
        } else {
            appendHexReference(out, static_cast<unsigned char>(c));
        }
        ++i;
    }
}
} // namespace

void XmlTreeOut::open(const char* name) { current = xmlNewChild(current, nullptr, X(name), nullptr); }

void XmlTreeOut::attribute(const char* name, std::string_view value)
{
    xmlSetProp(current, X(name), X(std::string(value).c_str()));
}

void XmlTreeOut::text(std::string_view value)
{
    if (!value.empty())
        xmlAddChild(current, xmlNewDocTextLen(current->doc, reinterpret_cast<const xmlChar*>(value.data()),
                                             static_cast<int>(value.size())));
}

void XmlTreeOut::close() { current = current->parent; }

XmlTextWriter::XmlTextWriter(std::string& out, const char* rootName) : XmlTextWriter(out, rootName, Drain()) {}

XmlTextWriter::XmlTextWriter(std::string& out, const char* rootName, Drain drain) : out(out), drain(std::move(drain))
{
    out += "<?xml version=\"1.0\"?>\n";
    open(rootName);
}

void XmlTextWriter::drainFull()
{
    // Pieces big enough that each hand-over is cheap, small enough to stay in cache.
    constexpr std::size_t kPiece = 64 * 1024;
    if (!drain || out.size() < kPiece)
        return;
    drained = drained && drain(out);
    out.clear();
}

void XmlTextWriter::endStartTag()
{
    if (startTagOpen)
        out.push_back('>');
    startTagOpen = false;
}

void XmlTextWriter::open(const char* name)
{
    endStartTag();
    out.push_back('<');
    out += name;
    names.push_back(name);
    startTagOpen = true;
}

void XmlTextWriter::attribute(const char* name, std::string_view value)
{
    const std::size_t nameLength = std::strlen(name);
    // Most values need no escaping: one growth of the text, then plain copies.
    if (plainRun<true>(value, 0) == value.size()) {
        const std::size_t at = out.size();
        out.resize(at + nameLength + value.size() + 4);
        char* p = out.data() + at;
        *p++ = ' ';
        std::memcpy(p, name, nameLength);
        p += nameLength;
        *p++ = '=';
        *p++ = '"';
        std::memcpy(p, value.data(), value.size());
        p[value.size()] = '"';
        return;
    }
    out.push_back(' ');
    out.append(name, nameLength);
    out += "=\"";
    appendEscaped<true>(out, value);
    out.push_back('"');
}

void XmlTextWriter::text(std::string_view value)
{
    if (value.empty())
        return;
    endStartTag();
    appendEscaped<false>(out, value);
}

void XmlTextWriter::close()
{
    if (startTagOpen) {
        out += "/>";
    } else {
        out += "</";
        out += names.back();
        out.push_back('>');
    }
    names.pop_back();
    startTagOpen = false;
    drainFull();
}

bool XmlTextWriter::finish()
{
    while (!names.empty())
        close();
    out.push_back('\n');
    if (drain) {
        drained = drained && drain(out);
        out.clear();
    }
    return drained;
}

void writeTree(XmlOut& out, xmlNodePtr element)
{
    out.open(reinterpret_cast<const char*>(element->name));
    for (xmlAttrPtr a = element->properties; a; a = a->next) {
        std::string value;
        for (xmlNodePtr t = a->children; t; t = t->next)
            if (t->type == XML_TEXT_NODE && t->content)
                value += reinterpret_cast<const char*>(t->content);
        out.attribute(reinterpret_cast<const char*>(a->name), value);
    }
    for (xmlNodePtr c = element->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            writeTree(out, c);
        else if (c->type == XML_TEXT_NODE && c->content)
            out.text(reinterpret_cast<const char*>(c->content));
    }
    out.close();
}

} // namespace zentrova
