#pragma once

#include <QString>

#include "model/Clipboard.h"

namespace zentrova {

// The desktop clipboard. The item format travels under its MIME type; every
// other format is named by its MIME type already.
class QtClipboard : public Clipboard {
public:
    void put(const std::map<std::string, std::string>& formats) override;
    std::optional<std::string> get(const std::string& format) override;
    bool has(const std::string& format) override;

    static QString mimeTypeFor(const std::string& format);
};

} // namespace zentrova
