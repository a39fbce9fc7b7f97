#pragma once

#include <QString>

#include "foundation/Translate.h"

namespace zentrova {

// ztr() for the Qt halves: the same translations, as a QString.
inline QString qtr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QString::fromStdString(ztr(context, text, disambiguation, n));
}

} // namespace zentrova
