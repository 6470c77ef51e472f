// One summary measurement protocol over a generated enterprise (kelmdb create --size): every
// measured session of the enterprise in the period, through the generic protocol form and one
// descriptor row of its own (the noise table, a row for each measurement). Measured: preparing all
// pages (the forward query, the employees per line, the structure paths) and the peak memory.

#include "core/database_connection.h"
#include "core/program_state.h"
#include "db/database_builder.h"
#include "memory_stats.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "reports/summary_protocol.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Owns the folder of one generated database, which is deleted together with it, and the counts
// reported beside the timings.
struct Baza {
    QTemporaryDir dir;
    int sesje = 0, wiersze = 0;
};

// A database of the size with a noise row for each measurement; made once per size.
Baza& baza(int Stanowiska) {
    // Static, so a database outlives the benchmark call that made it and goes only at the
    // program's exit.
    static std::map<int, std::unique_ptr<Baza>> bazy;
    auto& b = bazy[Stanowiska];
    if (b) return *b;
    b = std::make_unique<Baza>();
    kelm::dbsetup::CreateOptions o;
    o.path = QDir(b->dir.path()).filePath(u"bench.fdb"_s);
    o.workstations = Stanowiska;
    o.testPasswords = true;
    kelm::dbsetup::createDatabase(o);
    // Installed as the program's connection before DajBazeDanych() is called, so the statements
    // here and the benchmark's transactions run on this database.
    kelm::core::setDatabaseForTests(kelm::db::Database::open(o.path, u"dorw"_s));
    auto& db = kelm::core::DajBazeDanych();
    db.exec(u"UPDATE PCzynSes SET Mierzony = 1"_s);
    // Adds a row only where the session and activity have none yet: of three activities, one with
    // a row already, two get one. The new row takes over the ID of its PCzynSes row, which the
    // join on ID below relies on.
    db.exec(
        u"INSERT INTO PHalF (ID, IDSesjaPom, IDCzynn, ZmPoz) SELECT ID, IDSesjaPom, IDCzynn, 80 FROM "
        u"PCzynSes "
        u"p WHERE NOT EXISTS (SELECT 1 FROM PHalF h WHERE h.IDSesjaPom = p.IDSesjaPom AND h.IDCzynn = p.IDCzynn)"_s);
    // DISTINCT, because a session with several measurements would otherwise count once for each.
    b->sesje = db.scalar(u"SELECT Count(DISTINCT p.IDSesjaPom) FROM PCzynSes p JOIN PHalF h ON h.ID = p.ID"_s)
                   .toInt();
    b->wiersze = db.scalar(u"SELECT Count(*) FROM PHalF"_s).toInt();
    return *b;
}

void BM_SummaryProtocol(benchmark::State& state) {
    // Fetched before the loop, so making the database is not timed.
    Baza& b = baza(int(state.range(0)));
    kelm::reports::UsunOpisyProtokolow();
    // The first column shows ZmPoz, the value that baza() sets to 80 in the rows it adds.
    const kelm::reports::OpisProtokolu Opis{u"TfrmRepZbHalF"_s,
                                            u"PHALF"_s,
                                            u"Hałas"_s,
                                            {{u"Poziom\r[dB]"_s, 270, 80, u"ZmPoz"_s, {}},
                                             {u"Data pomiaru"_s, 360, 80, u"DATAPOM"_s, {}},
                                             {u"Termin nast. pomiaru"_s, 450, 110, u"TERMNASTBAD"_s, {}}},
                                            {u"Wartość dopuszczalna: 85 dB"_s}};
    int strony = 0;
    double szczyt = 0;
    for (auto _ : state) {
        // The reset is kept out of the time; it makes each run's peak its own.
        state.PauseTiming();
        kelm::bench::resetPeak();
        state.ResumeTiming();
        // Everything a run writes stays in this transaction and is rolled back, so the next run
        // starts from the same data.
        kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
        kelm::db::Query(Tr, u"DELETE FROM TMPIDPOZ"_s).exec();
        {
            // The ids are read to the end before the inserts begin, and numbered from 1 in their
            // order: ids 4 and 9 would get Poz 1 and 2.
            QList<int> ids;
            kelm::db::Query q(Tr, u"SELECT Id FROM OStrukt WHERE TypStrukt = 1 ORDER BY Id"_s);
            q.exec();
            while (q.next())
                ids << q.value(0).toInt();
            // Prepared once and executed again with new values for each id.
            kelm::db::Query ins(Tr, u"INSERT INTO TMPIDPOZ (Id, Poz) VALUES (:Id, :Poz)"_s);
            for (int i = 0; i < ids.size(); ++i)
                ins.bind(u"Id"_s, ids[i]).bind(u"Poz"_s, i + 1).exec();
        }
        kelm::reports::TRepZbPom f(Opis);
        // The period is wide enough to take in every generated session.
        f.Przygotuj(Tr, {u"Hałas"_s, QDate(1900, 1, 1), QDate(2100, 1, 1), 1, 99999}, QDate(2100, 1, 1));
        f.Raport.prepare();
        // Taken before Zwolnij(), while the form's report still has its pages.
        strony = int(f.Raport.pages().size());
        f.Zwolnij();
        Tr.rollback();
        // The highest peak of all runs is reported, not the last one.
        szczyt = std::max(szczyt, kelm::bench::peakMiB());
    }
    state.counters["workstations"] = double(state.range(0));
    state.counters["sessions"] = b.sesje;
    state.counters["lines"] = b.wiersze;
    state.counters["pages"] = strony;
    state.counters["peak_MiB"] = szczyt;
}
BENCHMARK(BM_SummaryProtocol)->Arg(7500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir lockDir;
    // Set before the benchmarks run, since the first of them starts the embedded engine.
    qputenv("FIREBIRD_LOCK", lockDir.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Lets go of the connection while the application and the lock folder still exist, and before
    // the static map deletes the database folders.
    kelm::core::resetDatabase();
    return 0;
}
