#pragma once

#include <string>
#include <vector>

class QCoreApplication;

namespace zentrova {

// The folder of our translation files, zentrova_<code>.qm: beside the program
// in ../share/zentrova/translations, installed or in the build tree.
std::string translationsFolder();

// The codes of the languages that folder holds a translation for.
std::vector<std::string> translatedLanguages();

// Chooses the interface language from the preference and the locale and lets
// the core translate into it and into any document's language. Needs no
// application object, so that the command line speaks the language too.
void installTranslations();

// Hands the chosen language to Qt's own texts and to our Qt-side tr(): once
// the application object exists.
void installQtTranslators(QCoreApplication& app);

} // namespace zentrova
