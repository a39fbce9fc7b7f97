#include "app/RecentFileList.h"

#include <algorithm>

#include "settings/ProfileStore.h"

namespace zentrova {

namespace {
const char* const kSection = "Recent File List";

std::string valueName(std::size_t index) { return "File" + std::to_string(index + 1); }

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A '&' in a file name must show as itself, not as a mnemonic.
std::string escapeMnemonics(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += '&';
        out += c;
    }
    return out;
}
} // namespace

RecentFileList::RecentFileList(ProfileStore& s) : store(s) { load(); }

void RecentFileList::load()
{
    entries.clear();
    for (std::size_t i = 0; i < kSize; ++i) {
        std::string path = store.getString(kSection, valueName(i), "");
        if (!path.empty() && std::find(entries.begin(), entries.end(), path) == entries.end())
            entries.push_back(std::move(path));
    }
}

void RecentFileList::save()
{
    for (std::size_t i = 0; i < kSize; ++i)
        store.setString(kSection, valueName(i), i < entries.size() ? entries[i] : "");
}

void RecentFileList::add(const std::string& path)
{
    if (path.empty())
        return;
    entries.erase(std::remove(entries.begin(), entries.end(), path), entries.end());
    entries.insert(entries.begin(), path);
    if (entries.size() > kSize)
        entries.resize(kSize);
    save();
}

void RecentFileList::remove(const std::string& path)
{
    entries.erase(std::remove(entries.begin(), entries.end(), path), entries.end());
    save();
}

std::string RecentFileList::menuText(std::size_t index) const
{
    if (index >= entries.size())
        return {};
    std::string text = "&";
    text += std::to_string(index + 1);
    text += ' ';
    text += escapeMnemonics(baseName(entries[index]));
    return text;
}

} // namespace zentrova
