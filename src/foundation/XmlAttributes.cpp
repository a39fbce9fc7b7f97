#include "foundation/XmlAttributes.h"

#include <cmath>
#include <cstdio>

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
} // namespace

std::string xmlSafeText(const std::string& text)
{
    // XML 1.0 cannot carry control characters other than tab, LF and CR: one
    // written raw makes the whole file unreadable, so they are dropped.
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            out.push_back(static_cast<char>(c));
    return out;
}

void setStringAttr(xmlNodePtr node, const char* name, const std::string& text)
{
    xmlSetProp(node, X(name), X(xmlSafeText(text).c_str()));
}

void setFloatAttr(xmlNodePtr node, const char* name, float value)
{
    char buf[400]; // "%f" of FLT_MAX needs 46 characters; double range would need ~320.
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(value));
    xmlSetProp(node, X(name), X(buf));
}

void setIntAttr(xmlNodePtr node, const char* name, int value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    xmlSetProp(node, X(name), X(buf));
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

void writeFont(xmlNodePtr node, const FontSpec& f)
{
    setIntAttr(node, "height", f.lfHeight);
    setIntAttr(node, "weight", f.lfWeight);
    setIntAttr(node, "italic", f.lfItalic);
    setIntAttr(node, "underline", f.lfUnderline);
    setIntAttr(node, "strikeout", f.lfStrikeOut);
    setStringAttr(node, "face", f.faceName());
    setIntAttr(node, "paf", f.lfPitchAndFamily);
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

xmlNodePtr newTextChild(xmlNodePtr parent, const char* name, const std::string& text)
{
    const std::string safe = xmlSafeText(text);
    return xmlNewTextChild(parent, nullptr, X(name), safe.empty() ? nullptr : X(safe.c_str()));
}

} // namespace zentrova
