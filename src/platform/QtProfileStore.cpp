/*
 * Keeps per-user settings in QSettings. Each section and name are joined into one "section/name"
 * key, so each section becomes a group.
 */
#include "platform/QtProfileStore.h"

namespace zentrova {

// The default store is found by organisation and application name, in the platform's native
// format.
QtProfileStore::QtProfileStore() : settings(QStringLiteral("Veltmark"), QStringLiteral("Zentrova")) {}

QtProfileStore::QtProfileStore(const QString& iniFile) : settings(iniFile, QSettings::IniFormat) {}

QString QtProfileStore::key(const std::string& section, const std::string& name)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(name);
}

std::string QtProfileStore::getString(const std::string& section, const std::string& name, const std::string& def)
{
    const QVariant v = settings.value(key(section, name));
    // A key stored with an empty value returns the empty string, not def.
    return v.isValid() ? v.toString().toStdString() : def;
}

int QtProfileStore::getInt(const std::string& section, const std::string& name, int def)
{
    const QVariant v = settings.value(key(section, name));
    bool ok = false;
    // The value is read as text and trimmed, so " 12 " edited by hand into the file still parses.
    // A missing key or a value that is not a whole number gives def.
    const int value = v.toString().trimmed().toInt(&ok);
    return ok ? value : def;
}

void QtProfileStore::setString(const std::string& section, const std::string& name, const std::string& value)
{
    settings.setValue(key(section, name), QString::fromStdString(value));
}

void QtProfileStore::setInt(const std::string& section, const std::string& name, int value)
{
    // The int is stored as a number, but getInt reads it back through its text form.
    settings.setValue(key(section, name), value);
}

} // namespace zentrova
