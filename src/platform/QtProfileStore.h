#pragma once

#include <QSettings>

#include "settings/ProfileStore.h"

namespace zentrova {

// The per-user profile in QSettings: organisation "Veltmark", application
// "Zentrova" (~/.config/Veltmark/Zentrova.conf); sections are groups.
class QtProfileStore : public ProfileStore {
public:
    QtProfileStore();
    // A store over a given settings file, for tests and portable setups.
    explicit QtProfileStore(const QString& iniFile);

    std::string getString(const std::string& section, const std::string& name, const std::string& def) override;
    int getInt(const std::string& section, const std::string& name, int def) override;
    void setString(const std::string& section, const std::string& name, const std::string& value) override;
    void setInt(const std::string& section, const std::string& name, int value) override;

private:
    static QString key(const std::string& section, const std::string& name);
    QSettings settings;
};

} // namespace zentrova
