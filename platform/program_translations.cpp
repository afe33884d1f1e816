/*
 * Installs Qt's German catalogue in the application and makes German the default locale.
 */
#include "platform/program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
QString &SystemTranslationFolder()
{
    static QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folder;
}

QString QtGermanCatalogue()
{
#ifdef GM_SYSTEM_TRANSLATIONS
    return SystemTranslationFolder() + QStringLiteral("/qtbase_de.qm");
#else
    // Stored uncompressed, so the translator reads it where it lies in the program.
    return QStringLiteral(":/translations/qtbase_de.qm");
#endif
}
}

void SetSystemTranslationFolder(const QString &folder)
{
    SystemTranslationFolder() = folder;
}

bool LoadQtGermanTranslations()
{
    // Turns null when the application deletes its child translator, so a later application object
    // gets its own load.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    // Set before the catalogue is tried, so numbers follow German rules even if loading fails.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QtGermanCatalogue()) || !QCoreApplication::installTranslator(translator)) {
        // The guard stays null here, so the next call tries again.
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
