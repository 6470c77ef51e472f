// The multiplicity list on the demo database with the program's own factor families: the entries
// come from the measurements of the families that are part of the program.

#include "apps/kelmryz/program_parts.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "reports/multiplicity_report.h"
#include "reports/reports_menu.h"
#include "registry/main_window.h"
#include "support/families.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;

// Fills a fresh family registry with the program's parts, opens a copy of the template database
// and collects the exceedance entries of every OStrukt row whose TypStrukt is 1. Registration
// comes first because the entries are drawn from the registered families. The resulting list has
// to be non-empty, ordered by factor name from last to first, and hold at least one multiple that
// falls in a range.
TEST(ProgramWorkstationLists, TheMultiplicityListTakesTheMultiplesOfTheProgramsFamilies) {
    core::resetProgramState();
    app::registerProgramParts(test::freshFamilies());
    core::setDatabaseForTests(test::openTestDatabase(test::templateDatabaseCopy()));
    core::programState().DataStanu = QDate::currentDate();
    {
        db::Transaction Tr(core::DajBazeDanych());
        QList<int> Stanowiska;
        db::Query q(Tr, u"SELECT Id FROM OStrukt WHERE TypStrukt = 1 ORDER BY Id"_s);
        q.exec();
        while (q.next()) Stanowiska << q.value(0).toInt();
        ASSERT_FALSE(Stanowiska.isEmpty());
        const QList<reports::TPrzekrNDSN> l = reports::ZbierzPrzekroczenia(Tr, Stanowiska, std::nullopt);
        // An empty list would let the loop below pass without checking an entry.
        ASSERT_FALSE(l.isEmpty());
        int wRangach = 0;
        for (qsizetype i = 0; i < l.size(); ++i) {
            EXPECT_NE(l[i].OcenaKomp, 0);
            // Neighbours may share a name, as one factor can occur more than once; only a rising
            // name breaks the order.
            if (i > 0) { EXPECT_GE(l[i - 1].NazwaCzynn, l[i].NazwaCzynn); }
            // Range 0 is not counted, so an entry may lie outside the ranges as long as another
            // one lies inside.
            if (reports::ZakresKrotnosci(l[i].Krotnosc) > 0) ++wRangach;
        }
        // The landed families give multiples.
        EXPECT_GT(wRangach, 0);
        Tr.commit();
    }
    reports::registerReportDialog(u"bStanRyz"_s, {});
    reports::registerReportDialog(u"bStanPrzekrDop"_s, {});
    registry::UstawPolecenieWydrukow({});
    core::windowRegistry().clear();
    core::resetProgramState();
}
