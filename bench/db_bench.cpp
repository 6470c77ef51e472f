// Database layer throughput: bulk insert of measurement rows with one prepared statement
// re-executed in one transaction, compared with the same statement driven by fbclient alone,
// and reading them back.

#include "bench_compare.h"
#include "bench_fbclient.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace kelm::db;

namespace {

// The row count is shared by both insert benchmarks, and the read benchmark takes exactly this
// count as proof that the table is filled.
constexpr int kRows = 100000;

// The trigger replaces an ID of 0 or NULL with the next generator value. Both inserts send a
// literal 0, so each row also pays for the trigger and the generator.
const QString kSchema = uR"(
CREATE GENERATOR GenPCzynSes;
CREATE TABLE PCzynSes (
  ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER, IDCZYNN INTEGER, IDPRACOW INTEGER,
  DATAPOM TIMESTAMP, ROK INTEGER, CZASEKSP FLOAT, JEDNOSTKA VARCHAR(5), MIEJSCEPOM VARCHAR(100),
  OCENAKONC INTEGER, STATUS SMALLINT, TERMNASTBAD TIMESTAMP, KOSZTPOM FLOAT);
SET TERM ^ ;
CREATE TRIGGER PCzynSes_BI FOR PCzynSes ACTIVE BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GenPCzynSes, 1);
END^
SET TERM ; ^
)"_s;

// KELM_BENCH_FORCED_WRITES=1 measures with synchronous page writes (the default of real databases).
bool forcedWrites() { return qEnvironmentVariableIntValue("KELM_BENCH_FORCED_WRITES") == 1; }

struct Fixture {
    // Declared before db so that it is destroyed after it: the database is released first, then
    // its folder is removed.
    QTemporaryDir dir{QDir::tempPath() + u"/kelm-dbbench-XXXXXX"_s};
    std::unique_ptr<Database> db;
    int tables = 0;
    Fixture() {
        // Has to happen before the database is created, because the engine keeps the lock folder
        // it started with. A value already set by the caller is left alone.
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
            QDir(dir.path()).mkpath(u"lock"_s);
            qputenv("FIREBIRD_LOCK", QFile::encodeName(dir.path() + u"/lock"_s));
        }
        db = Database::create(dir.path() + u"/bench.fdb"_s, u"dorw"_s, {}, forcedWrites());
        db->executeScript(kSchema);
    }
};

// Built on first use and then shared by the benchmarks, so rows left by one are still in the table
// when the next starts.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Binds the eleven named parameters anew for each row. Values depend only on the row index and
// must stay equal to those of insertRowsBare, or the comparison no longer measures the same work.
void insertRows(Database& db, int rows) {
    Transaction tr(db);
    Query q(tr, u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, IDPRACOW, DATAPOM, ROK, CZASEKSP, JEDNOSTKA, "
                u"MIEJSCEPOM, OCENAKONC, STATUS, TERMNASTBAD, KOSZTPOM) VALUES (0, :Ses, :Czyn, -1, :Data, "
                u":Rok, :Czas, :Jedn, :Miejsce, :Ocena, :Status, :Termin, :Koszt)"_s);
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < rows; ++i) {
        const QDateTime when = base.addSecs(qint64(i) * 60);
        q.bind(u"Ses"_s, i / 10)
            .bind(u"Czyn"_s, 30001 + i % 50)
            .bind(u"Data"_s, when)
            .bind(u"Rok"_s, when.date().year())
            .bind(u"Czas"_s, float(i % 480))
            .bind(u"Jedn"_s, u"[min]"_s)
            .bind(u"Miejsce"_s, QString(u"Hala produkcyjna nr "_s + QString::number(i % 100)))
            .bind(u"Ocena"_s, (i % 5) * 10)
            .bind(u"Status"_s, i % 2)
            .bind(u"Termin"_s, QDateTime(QDate(9999, 1, 1), QTime(0, 0)))
            .bind(u"Koszt"_s, QVariant());
        q.exec();
    }
    tr.commit();
}

// The same rows through fbclient alone: the statement prepared once, its parameters in an
// XSQLDA of the types Query sends (INTEGER, FLOAT, TIMESTAMP, VARCHAR in UTF8, NULL).
void insertRowsBare(Database& db, int rows) {
    kelm::bench::BareStatement q(
        db, "INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, IDPRACOW, DATAPOM, ROK, CZASEKSP, JEDNOSTKA, "
            "MIEJSCEPOM, OCENAKONC, STATUS, TERMNASTBAD, KOSZTPOM) VALUES (0, ?, ?, -1, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?)");
    ISC_LONG ses = 0, czyn = 0, rok = 0, ocena = 0, status = 0;
    float czas = 0;
    ISC_TIMESTAMP data{}, termin{kelm::bench::iscDate(QDate(9999, 1, 1)), 0};
    // Memory layout of SQL_VARYING: a two-byte length directly followed by the text, which needs
    // no terminating zero.
    struct {
        short len;
        char text[100];
    } jedn{5, "[min]"}, miejsce{};
    double koszt = 0;
    // param stores the address of each variable, not its value. The loop below therefore only
    // assigns to the variables, and they must live until the last execute.
    q.param(0, SQL_LONG, 4, &ses);
    q.param(1, SQL_LONG, 4, &czyn);
    q.param(2, SQL_TIMESTAMP, 8, &data);
    q.param(3, SQL_LONG, 4, &rok);
    q.param(4, SQL_FLOAT, 4, &czas);
    q.param(5, SQL_VARYING, 5, &jedn, 4);
    q.param(6, SQL_VARYING, 100, &miejsce, 4);
    q.param(7, SQL_LONG, 4, &ocena);
    q.param(8, SQL_LONG, 4, &status);
    q.param(9, SQL_TIMESTAMP, 8, &termin);
    q.param(10, SQL_DOUBLE, 8, &koszt);
    // The NULL flag stays set for the whole run, so the value of koszt is not used.
    q.setNull(10, true);
    const ISC_DATE base = kelm::bench::iscDate(QDate(2024, 1, 1));
    // No row has this day number, so the first row computes the year.
    ISC_DATE yearOf = -1;
    for (int i = 0; i < rows; ++i) {
        // Minutes since midnight of the base day, starting at 08:00. Row 960 gives 1440, which is
        // day 1 at 00:00.
        const int minutes = 8 * 60 + i;
        ses = i / 10;
        czyn = 30001 + i % 50;
        data.timestamp_date = base + minutes / 1440;
        // ISC_TIME counts ten-thousandths of a second; the largest value, 1439 * 600000 =
        // 863400000, fits in 32 bits.
        data.timestamp_time = ISC_TIME(minutes % 1440) * 60 * 10000;
        // The year is worked out only when the day changes, once per 1440 rows at most, which
        // keeps calendar arithmetic out of the measured time.
        if (data.timestamp_date != yearOf) {
            yearOf = data.timestamp_date;
            rok = QDate::fromJulianDay(qint64(yearOf) + 2400001).year();
        }
        czas = float(i % 480);
        // snprintf returns the length without the terminating zero: 21 for row 7, 22 for row 42,
        // so the buffer of 100 is never filled.
        miejsce.len =
            short(std::snprintf(miejsce.text, sizeof miejsce.text, "Hala produkcyjna nr %d", i % 100));
        // The declared length follows the text of this row; param had set it to the column's full
        // 100.
        q.in(6).sqllen = miejsce.len;
        ocena = (i % 5) * 10;
        status = i % 2;
        q.execute();
    }
    // Needed to keep the rows: the destructor of BareStatement rolls back a transaction that is
    // still open.
    q.commit();
}

void BM_BulkInsertBare(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timed part, so every repetition inserts into a table without live
        // rows.
        f.db->exec(u"DELETE FROM PCzynSes"_s);
        state.ResumeTiming();
        insertRowsBare(*f.db, kRows);
    }
    // Checked after the loop, so the count is not timed.
    if (f.db->scalar(u"SELECT COUNT(*) FROM PCzynSes"_s).toInt() != kRows)
        state.SkipWithError("rows missing");
    state.counters["rows/s"] =
        benchmark::Counter(double(state.iterations()) * kRows, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BulkInsertBare)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// Follows the same steps as BM_BulkInsertBare, with the delete untimed, so that the two differ
// only in the layer that sends the rows.
void BM_BulkInsertPCzynSes(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.db->exec(u"DELETE FROM PCzynSes"_s);
        state.ResumeTiming();
        insertRows(*f.db, kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations()) * kRows, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BulkInsertPCzynSes)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void BM_ReadPCzynSes(benchmark::State& state) {
    Fixture& f = fixture();
    // Reuses the rows of an earlier insert benchmark. When this one runs alone through a filter,
    // the table is refilled before timing starts.
    if (f.db->scalar(u"SELECT COUNT(*) FROM PCzynSes"_s).toInt() != kRows) {
        f.db->exec(u"DELETE FROM PCzynSes"_s);
        insertRows(*f.db, kRows);
    }
    for (auto _ : state) {
        // Transaction, prepare and execute are inside the loop, so their cost is part of each
        // measured read.
        Transaction tr(*f.db);
        Query q(tr, u"SELECT ID, IDSESJAPOM, DATAPOM, CZASEKSP, MIEJSCEPOM, OCENAKONC FROM PCzynSes"_s);
        q.exec();
        qint64 sum = 0;
        while (q.next()) {
            // Four of the six selected columns are converted: ID and OCENAKONC here, DATAPOM and
            // MIEJSCEPOM below. DoNotOptimize keeps the compiler from dropping the unused results.
            sum += q.value(0).toInt() + q.value(5).toInt();
            benchmark::DoNotOptimize(q.value(2).toDateTime());
            benchmark::DoNotOptimize(q.value(4).toString());
        }
        benchmark::DoNotOptimize(sum);
        tr.commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations()) * kRows, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadPCzynSes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The benchmarks are paired by name, so renaming one of the functions means changing its
    // string here. Reading has no baseline.
    return kelm::bench::runCompared(argc, argv, {{"BM_BulkInsertPCzynSes", "BM_BulkInsertBare"}});
}
