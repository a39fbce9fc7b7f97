/*
 * Declares the store interface Preferences reads and writes, plus an in-memory store that keeps
 * every value as text in one sorted map. Its key joins section, a slash and name, so "Prefs" and
 * "Units" are kept under "Prefs/Units".
 */
#pragma once

#include <map>
#include <string>

namespace zentrova {

// Named string and integer values in sections of the per-user profile.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual std::string getString(const std::string& section, const std::string& name, const std::string& def) = 0;
    virtual int getInt(const std::string& section, const std::string& name, int def) = 0;
    virtual void setString(const std::string& section, const std::string& name, const std::string& value) = 0;
    virtual void setInt(const std::string& section, const std::string& name, int value) = 0;
};

class MemoryProfileStore : public ProfileStore {
public:
    std::string getString(const std::string& section, const std::string& name, const std::string& def) override
    {
        auto it = values_.find(section + "/" + name);
        return it == values_.end() ? def : it->second;
    }
    int getInt(const std::string& section, const std::string& name, int def) override
    {
        auto it = values_.find(section + "/" + name);
        if (it == values_.end())
            return def;
        try {
            // stoi reads a leading integer, so "12abc" gives 12; text with no number, or one out
            // of int range, throws and the default is returned.
            return std::stoi(it->second);
        } catch (...) {
            return def;
        }
    }
    void setString(const std::string& section, const std::string& name, const std::string& value) override
    {
        values_[section + "/" + name] = value;
    }
    void setInt(const std::string& section, const std::string& name, int value) override
    {
        // Integers are stored as decimal text, so getString on the same name returns, for example,
        // "50".
        values_[section + "/" + name] = std::to_string(value);
    }
    // Exposes the whole map read-only, keyed as "section/name".
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

} // namespace zentrova
