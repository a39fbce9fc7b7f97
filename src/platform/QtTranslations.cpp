/*
 * Finds the translation files beside the program, chooses the interface language and serves
 * translated texts. Texts come from Qt translators that are loaded per language on first use and
 * kept for the process. installTranslations runs without an application object.
 * installQtTranslators later hands the same cached translator, plus Qt's own texts, to the
 * application.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>

#include "foundation/Translate.h"
#include "platform/QtProfileStore.h"
#include "settings/InterfaceLanguage.h"
#include "settings/Preferences.h"

namespace zentrova {

namespace {

QString programDir()
{
    // Read before any application object exists, as QCoreApplication's would be.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// Answers the core's translation requests from the translator for the requested language. It
// returns an empty string when there is no file, or no entry for the text.
class QtTextTranslator final : public TextTranslator {
public:
    std::string translate(std::string_view language, const char* context, const char* text,
                          const char* disambiguation, int n) const override
    {
        const QTranslator* translator = forLanguage(std::string(language));
        if (!translator)
            return {};
        QString translated = translator->translate(context, text, disambiguation, n);
        if (translated.isEmpty())
            return {};
        // The count is put in by hand: "%n pages" with n = 3 becomes "3 pages". A negative n
        // leaves %n alone.
        if (n >= 0)
            translated.replace(QStringLiteral("%n"), QString::number(n));
        return translated.toStdString();
    }

    // Null when the language has no file; loaded once, kept for the process.
    const QTranslator* forLanguage(const std::string& language) const
    {
        auto found = loaded.find(language);
        // A language whose file fails to load is stored as null, so the load is tried once rather
        // than on every text.
        if (found == loaded.end()) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(QStringLiteral("zentrova_") + QString::fromStdString(language),
                                  QString::fromStdString(translationsFolder())))
                translator.reset();
            found = loaded.emplace(language, std::move(translator)).first;
        }
        return found->second.get();
    }

private:
    // This is mutable so that the const lookup can fill the cache.
    mutable std::map<std::string, std::unique_ptr<QTranslator>> loaded;
};

QtTextTranslator& theTranslator()
{
    // It is built on first use and lives until the process ends, so translator pointers handed out
    // stay valid.
    static QtTextTranslator translator;
    return translator;
}
} // namespace

std::string translationsFolder()
{
    return QFile::encodeName(QDir::cleanPath(programDir() + QStringLiteral("/../share/zentrova/translations")))
        .toStdString();
}

std::vector<std::string> translatedLanguages()
{
    std::vector<std::string> codes;
    const QDir folder(QString::fromStdString(translationsFolder()));
    // The list is sorted by name, so the codes come out in alphabetical order.
    for (const QString& file : folder.entryList({QStringLiteral("zentrova_*.qm")}, QDir::Files, QDir::Name))
        codes.push_back(file.mid(9, file.size() - 12).toStdString());
    return codes;
}

void installTranslations()
{
    // The store is read once here; the window installs its own later.
    QtProfileStore store;
    const std::string preference = Preferences(store).interfaceLanguage();
    // The saved preference, the process locale and the available translations together decide the
    // language.
    setInterfaceLanguage(chooseInterfaceLanguage(preference, LocaleEnvironment::fromProcess(), translatedLanguages()));
    setTextTranslator(&theTranslator());
}

void installQtTranslators(QCoreApplication& app)
{
    const std::string& language = interfaceLanguage();
    // For "en", no translator is installed, for our texts or for Qt's.
    if (language == "en")
        return;
    if (const QTranslator* ours = theTranslator().forLanguage(language))
        app.installTranslator(const_cast<QTranslator*>(ours));
    // Qt's own buttons and dialogs, from the translations Qt installs.
    auto* qt = new QTranslator(&app);
    // The locale form tries the full code, then the language alone. The translator is parented to
    // the application so it is freed with it, or deleted at once when no file matches.
    if (qt->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
}

} // namespace zentrova
