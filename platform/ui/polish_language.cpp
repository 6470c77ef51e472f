/*
 * Makes Polish the default locale and loads the matching Qt texts from the folder Qt reports, at
 * most one translator at a time.
 */
#include "platform/ui/polish_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kelm::ui {

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installPolishLanguage() {
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Set before the checks, so it holds even when the call returns false.
    QLocale::setDefault(polish);
    // Becomes null when the application deletes its translator, so a later application loads it
    // anew.
    static QPointer<QTranslator> installed;
    if (installed) return true;
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(polish, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslationsFolder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace kelm::ui
