#pragma once

#include <map>
#include <optional>
#include <string>

namespace zentrova {

// The item format's name; the desktop clipboard carries it as a MIME type.
inline constexpr const char* kItemClipboardFormat = "ZentrovaItem";
inline constexpr const char* kItemClipboardMime = "application/x-zentrova-item";

// Named formats as bytes. put() replaces everything on the clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void put(const std::map<std::string, std::string>& formats) = 0;
    virtual std::optional<std::string> get(const std::string& format) = 0;
    virtual bool has(const std::string& format) = 0;
};

class MemoryClipboard : public Clipboard {
public:
    void put(const std::map<std::string, std::string>& formats) override { data_ = formats; }
    std::optional<std::string> get(const std::string& format) override
    {
        auto it = data_.find(format);
        if (it == data_.end())
            return std::nullopt;
        return it->second;
    }
    bool has(const std::string& format) override { return data_.count(format) != 0; }

private:
    std::map<std::string, std::string> data_;
};

} // namespace zentrova
