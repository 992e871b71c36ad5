/*
 * Makes Bulgarian the default locale and installs Qt's Bulgarian translator at most once; the
 * static remembers a success, so later calls return true at once.
 */
#include "runner/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace umnikon {

bool InstallQtTranslations() {
    static QTranslator* installed = nullptr;
    if (installed != nullptr) return true;
    // The program speaks Bulgarian whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    // On a failed load or install the translator is deleted and the static stays null, so a later
    // call tries again.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_bg"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

}  // namespace umnikon
