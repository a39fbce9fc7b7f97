#pragma once

#include <libxml/tree.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

// Where an element and its attributes, children and text go: a libxml2 tree
// being built, or the document's text written straight into one string. One
// writer for both keeps what is saved and what is copied or snapshotted the
// same bytes. Attribute values and texts given here must already be safe for
// XML (see xmlSafeText); each attribute name is given once per element.
class XmlOut {
public:
    virtual ~XmlOut() = default;
    // Opens a child of the open element; its attributes come next.
    virtual void open(const char* name) = 0;
    virtual void attribute(const char* name, std::string_view value) = 0;
    // Text content of the open element, after its attributes; nothing when empty.
    virtual void text(std::string_view value) = 0;
    virtual void close() = 0;
};

// Builds the elements under an existing node, which counts as open: attributes
// given before the first open() go on it.
class XmlTreeOut final : public XmlOut {
public:
    explicit XmlTreeOut(xmlNodePtr node) : current(node) {}
    void open(const char* name) override;
    void attribute(const char* name, std::string_view value) override;
    void text(std::string_view value) override;
    void close() override;
    // The element open now.
    xmlNodePtr node() const { return current; }

private:
    xmlNodePtr current;
};

// Writes a whole document as the exact bytes libxml2 dumps for the same tree
// (declaration, no indentation, characters beyond ASCII as references).
class XmlTextWriter final : public XmlOut {
public:
    // Takes each finished piece of the text; false stops the writing.
    using Drain = std::function<bool(std::string_view)>;

    // Starts the document with its root element open.
    XmlTextWriter(std::string& out, const char* rootName);
    // Hands the text to drain in pieces as it grows, so a large document
    // never sits whole in memory; out holds what is not drained yet.
    XmlTextWriter(std::string& out, const char* rootName, Drain drain);
    void open(const char* name) override;
    void attribute(const char* name, std::string_view value) override;
    void text(std::string_view value) override;
    void close() override;
    // Closes the root; the text is complete. False when the drain refused a piece.
    bool finish();

private:
    void endStartTag();
    void drainFull();

    std::string& out;
    Drain drain;
    bool drained = true;
    std::vector<const char*> names; // the open elements, root first
    bool startTagOpen = false;
};

// Writes an element of a tree, with its attributes and everything under it.
void writeTree(XmlOut& out, xmlNodePtr element);

} // namespace zentrova
