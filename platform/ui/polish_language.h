#pragma once
// The program speaks Polish: Qt's own texts (the standard buttons of questions, file and print
// dialogs, calendars) come from Qt's Polish translations, and widgets use the Polish locale
// (month and day names, the first day of the week). The program's numbers and dates keep their
// own Delphi-style formats (core/delphi.h): nothing may format a number through QLocale.

#include <QString>

namespace kelm::ui {

// Loads Qt's Polish translations (qtbase_pl.qm) once and makes Polish the locale of widgets.
// Needs the application object. False when the translations are not installed (Qt's texts then
// stay English; the Debian package qt6-translations-l10n provides them).
bool installPolishLanguage();

// The folder holding Qt's translations.
QString qtTranslationsFolder();

} // namespace kelm::ui
