#pragma once
// Databases for the upgrade tool's tests: a previous-state database (what a database looked like
// before the upgrade: DCZYNN.Nazwa and WOCENAWIELE.Czynnik 250 wide, the added columns of
// DNDSPYLK and PPYLY absent, none of the entries' rows, no card-label rows), a fresh one, and the tool's window
// driven by keys.

#include "core/startup_support.h"
#include "platform/db/database.h"
#include "support/scripted_prompter.h"
#include "upgrade/main_window.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kelm::test {

// A private copy of the previous-state database (built once per test process).
QString previousStateCopy();

// One dump line per column of the table, in column order: name, type, length, null flag and
// default.
QStringList tableDefinition(db::Database& db, const QString& table);

// The rows of `table` where `column` = `value`, one line each, in a stable order.
QStringList rowsOf(db::Database& db, const QString& table, const QString& column, const QVariant& value);

// The upgrade tool's window, shown and active, with an alias file of the given text.
class UpgradeTest : public StartupTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the alias file (owner-only, as the tool requires) and points KELM_ALIASES at it.
    void writeAliases(const QString& text);
    // An alias file with the alias "Kelm" on `database`.
    void aliasFor(const QString& database);
    // Opens the window (which fills its alias list).
    upgrade::TfrmMain& open(QList<upgrade::PozycjaAktualizacji> entries = upgrade::PoleceniaAktualizacji());
    // Chooses the alias by keys in the alias list, moves to START by Tab and presses it by Space;
    // returns the texts shown.
    QStringList start(const QString& alias = QStringLiteral("Kelm"));

    std::unique_ptr<upgrade::TfrmMain> window;
    QString aliasFile;
};

} // namespace kelm::test
