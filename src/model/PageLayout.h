#pragma once

#include <libxml/tree.h>

#include <string>

#include "drawing/DrawingContext.h"
#include "foundation/Length.h"
#include "foundation/Translate.h"
#include "foundation/XmlOut.h"
#include "foundation/ViewTransform.h"

namespace zentrova {

// The range Page Setup offers, in millimetres (1 mm to 1000 inches) and pages.
inline constexpr float kMinPageLengthMm = 1.0f;
inline constexpr float kMaxPageLengthMm = 25400.0f;
inline constexpr int kMinPageCount = 1;
inline constexpr int kMaxPageCount = 1000;

// A column of equal pages, the first page's top-left corner at the origin.
class PageLayout {
public:
    PageLayout() { reset(); }
    virtual ~PageLayout() = default;

    virtual void reset();
    virtual void setLayout(const std::string& name, const LengthPoint& size, int pages);
    virtual LengthPoint getPageSize() const { return LengthPoint(width, height); }
    virtual std::string getPageSizeName() const { return sizeName; }
    virtual LengthPoint getExtent() const;
    virtual int getPageCount() const { return pages; }
    virtual void draw(DrawingContext& dc, const ViewTransform& transform, bool paper, bool outline) const;
    virtual void writeXml(xmlDocPtr doc, xmlNodePtr parent) const;
    void writeTo(XmlOut& out) const;
    virtual void readXml(xmlDocPtr doc, xmlNodePtr element);

private:
    Length width;
    Length height;
    std::string sizeName;
    int pages = 1;
};

struct NamedPaperSize {
    const char* name;
    float widthMm;
    float heightMm;
};
// The sizes offered by Page Setup, in their order. The names are stored in
// files as they are; Page Setup shows them translated.
inline constexpr NamedPaperSize kPaperSizes[] = {{ZT_NOOP("PageSetupModel", "Custom"), 100.0f, 75.0f},
                                                 {ZT_NOOP("PageSetupModel", "A4"), 210.0f, 297.0f},
                                                 {ZT_NOOP("PageSetupModel", "Letter"), 215.9f, 279.4f},
                                                 {ZT_NOOP("PageSetupModel", "Legal"), 215.9f, 355.6f}};

} // namespace zentrova
