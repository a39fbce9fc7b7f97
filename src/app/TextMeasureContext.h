#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

#include "drawing/qt/QPainterContext.h"

namespace zentrova {

// A drawing context that is only asked for text sizes: items sized to their
// text (a crossword's clue lists) measure with it, with a window or without.
class TextMeasureContext {
public:
    TextMeasureContext();
    DrawingContext& context() { return *dc; }

private:
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter painter;
    std::unique_ptr<QPainterContext> dc;
};

} // namespace zentrova
