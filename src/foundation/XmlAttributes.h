#pragma once

#include <libxml/tree.h>

#include <string>

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"
#include "foundation/XmlOut.h"

namespace zentrova {

// Attribute encodings shared by every element: floats "%f", ints "%d".
// Readers take the current value as the default and keep it when the
// attribute is missing or does not parse.

void setStringAttr(xmlNodePtr node, const char* name, const std::string& text);
void setFloatAttr(xmlNodePtr node, const char* name, float value);
void setIntAttr(xmlNodePtr node, const char* name, int value);
// The same on the element open in a writer.
void setStringAttr(XmlOut& out, const char* name, const std::string& text);
void setFloatAttr(XmlOut& out, const char* name, float value);
void setIntAttr(XmlOut& out, const char* name, int value);

float getFloatAttr(xmlNodePtr node, const char* name, float def);
int getIntAttr(xmlNodePtr node, const char* name, int def);
std::string getStringAttr(xmlNodePtr node, const char* name, const std::string& def);

// Convenience forms over the same encodings.
inline void setLengthAttr(xmlNodePtr node, const char* name, const Length& l) { setFloatAttr(node, name, l.millimetres); }
inline Length getLengthAttr(xmlNodePtr node, const char* name, const Length& def)
{
    return Length::mm(getFloatAttr(node, name, def.millimetres));
}
inline void setBoolAttr(xmlNodePtr node, const char* name, bool v) { setIntAttr(node, name, v ? 1 : 0); }
inline bool getBoolAttr(xmlNodePtr node, const char* name, bool def) { return getIntAttr(node, name, def ? 1 : 0) != 0; }
inline void setColourAttr(xmlNodePtr node, const char* name, Colour c) { setIntAttr(node, name, static_cast<int>(c)); }
inline void setLengthAttr(XmlOut& out, const char* name, const Length& l) { setFloatAttr(out, name, l.millimetres); }
inline void setBoolAttr(XmlOut& out, const char* name, bool v) { setIntAttr(out, name, v ? 1 : 0); }
inline void setColourAttr(XmlOut& out, const char* name, Colour c) { setIntAttr(out, name, static_cast<int>(c)); }
inline Colour getColourAttr(xmlNodePtr node, const char* name, Colour def)
{
    return static_cast<Colour>(getIntAttr(node, name, static_cast<int>(def)));
}

void writeFont(xmlNodePtr node, const FontSpec& font);
void writeFont(XmlOut& out, const FontSpec& font);
void readFont(xmlNodePtr node, FontSpec& font);

// The text without the characters XML 1.0 cannot carry (controls other than tab, LF,
// CR; U+FFFE, U+FFFF) and without bytes that are not well-formed UTF-8.
std::string xmlSafeText(const std::string& text);

// Element helpers: the name test and the whole text content of an element.
bool hasName(xmlNodePtr node, const char* name);
std::string elementText(xmlDocPtr doc, xmlNodePtr node);
// Appends a child element whose content is escaped text (never raw markup).
xmlNodePtr newTextChild(xmlNodePtr parent, const char* name, const std::string& text);
// Writes a child element holding only the text, made safe.
void writeTextChild(XmlOut& out, const char* name, const std::string& text);

} // namespace zentrova
