// Cached datasets: opening 50 000 rows, the grid model over them, and writing 10 000 pending
// inserts with applyUpdates. Opening is compared with fbclient alone running the same SELECT on
// the same connection and fetching every row into its buffers (nothing kept: the dataset's held
// memory is reported on its own), and, as before, with our own Query reading the rows into
// QVariant lists (time, held heap, peak growth); applyUpdates with a prepared INSERT ... RETURNING
// loop driven by fbclient alone.

#include "bench_compare.h"
#include "bench_fbclient.h"
#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_model.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace kelm::db;

namespace {

constexpr int kLoadRows = 50000;
constexpr int kApplyRows = 10000;

const QString kSchema = uR"(
CREATE GENERATOR GenPCzynSes;
CREATE TABLE PCzynSes (
  ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER NOT NULL, IDCZYNN INTEGER NOT NULL, IDPRACOW INTEGER,
  DATAPOM TIMESTAMP, ROK INTEGER, CZASEKSP DOUBLE PRECISION, MIEJSCEPOM VARCHAR(180), KTOWYKONAL VARCHAR(50),
  OCENAKONC INTEGER DEFAULT -1, MIERZONY SMALLINT DEFAULT 1, STATUS SMALLINT DEFAULT 0, TERMNASTBAD TIMESTAMP);
SET TERM ^ ;
CREATE TRIGGER PCzynSes_BI FOR PCzynSes ACTIVE BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GenPCzynSes, 1);
END^
SET TERM ; ^
CREATE TABLE PNowe (ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER NOT NULL, IDCZYNN INTEGER NOT NULL,
  DATAPOM TIMESTAMP, CZASEKSP DOUBLE PRECISION, MIEJSCEPOM VARCHAR(180), STATUS SMALLINT DEFAULT 0);
CREATE GENERATOR GenPNowe;
SET TERM ^ ;
CREATE TRIGGER PNowe_BI FOR PNowe ACTIVE BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GenPNowe, 1);
END^
SET TERM ; ^
)"_s;

struct Fixture {
    QTemporaryDir dir{QDir::tempPath() + u"/kelm-dsbench-XXXXXX"_s};
    std::unique_ptr<Database> db;
    Fixture() {
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
            QDir(dir.path()).mkpath(u"lock"_s);
            qputenv("FIREBIRD_LOCK", QFile::encodeName(dir.path() + u"/lock"_s));
        }
        db = Database::create(dir.path() + u"/bench.fdb"_s, u"dorw"_s);
        db->executeScript(kSchema);
        Transaction tr(*db);
        Query q(
            tr,
            u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, IDPRACOW, DATAPOM, ROK, CZASEKSP, MIEJSCEPOM, "
            "KTOWYKONAL, OCENAKONC, STATUS) VALUES (0, :S, :C, -1, :D, 2024, :T, :M, 'Laboratorium', 20, 3)"_s);
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
        for (int i = 0; i < kLoadRows; ++i) {
            q.bind(u"S"_s, i / 20).bind(u"C"_s, 30001 + i % 20).bind(u"D"_s, base.addSecs(i * 60));
            q.bind(u"T"_s, 480.0 - i % 7)
                .bind(u"M"_s, u"Hala produkcyjna nr %1, stanowisko %2"_s.arg(i / 100).arg(i % 100));
            q.exec();
        }
        tr.commit();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double peakMemoryMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void openTable(Dataset& ds) {
    ds.setTableName(u"PCZYNSES"_s);
    ds.setOrderBy(u"ID"_s);
    ds.open(*fixture().db);
}

// Memory of one read: the heap its result holds and the growth of the process's peak.
struct MemoryProbe {
    double heap0, rss0;
    MemoryProbe() {
        kelm::bench::resetPeak();
        heap0 = kelm::bench::heapMiB();
        rss0 = kelm::bench::residentMiB();
    }
    void report(benchmark::State& state) const {
        state.counters["held_MiB"] = kelm::bench::heapMiB() - heap0;
        state.counters["peak_MiB"] = kelm::bench::peakMiB() - rss0;
    }
};

void BM_OpenDataset50k(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = std::make_unique<Dataset>();
        const MemoryProbe probe;
        state.ResumeTiming();
        openTable(*ds);
        state.PauseTiming();
        probe.report(state);
        if (ds->recordCount() != kLoadRows) state.SkipWithError("wrong row count");
        ds.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kLoadRows;
}
BENCHMARK(BM_OpenDataset50k)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Baseline: the same rows read with a plain query on the same connection into QVariants.
void BM_RawRead50k(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = std::make_unique<std::vector<QVariantList>>();
        const MemoryProbe probe;
        state.ResumeTiming();
        Transaction tr(*fixture().db);
        Query q(tr, u"SELECT * FROM PCZYNSES ORDER BY ID"_s);
        q.exec();
        while (q.next()) {
            QVariantList r;
            r.reserve(q.columnCount());
            for (int c = 0; c < q.columnCount(); ++c)
                r << q.value(c);
            rows->push_back(std::move(r));
        }
        tr.commit();
        state.PauseTiming();
        probe.report(state);
        if (int(rows->size()) != kLoadRows) state.SkipWithError("wrong row count");
        rows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawRead50k)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Baseline: fbclient alone, the dataset's statement on the same connection, every row fetched
// into the XSQLDA buffers.
void BM_BareFetch50k(benchmark::State& state) {
    fixture();
    int rows = 0;
    for (auto _ : state) {
        kelm::bench::BareStatement q(*fixture().db, "SELECT * FROM PCZYNSES ORDER BY ID", 20);
        q.execute();
        rows = q.fetchAll();
        q.commit();
        if (rows != kLoadRows) state.SkipWithError("wrong row count");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareFetch50k)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The grid model over an open dataset: every cell's display text once (what a full repaint of
// all rows or an export would ask for).
void BM_GridModel50k(benchmark::State& state) {
    Dataset ds;
    openTable(ds);
    ds.fieldByName(u"CZASEKSP"_s).setDisplayFormat(u"0.0#"_s);
    ds.fieldByName(u"MIERZONY"_s).setBooleanTexts(u"Tak"_s, u"Nie"_s);
    for (auto _ : state) {
        DatasetModel model(&ds);
        qint64 chars = 0;
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                chars += model.data(model.index(r, c)).toString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["cells"] = double(kLoadRows) * ds.fieldCount();
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_GridModel50k)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10 000 rows appended in memory, then written by one applyUpdates (ids come back).
void BM_ApplyInserts10k(benchmark::State& state) {
    Database& db = *fixture().db;
    for (auto _ : state) {
        state.PauseTiming();
        db.exec(u"DELETE FROM PNowe"_s);
        Dataset ds;
        ds.setTableName(u"PNOWE"_s);
        ds.open(db);
        const QDateTime when(QDate(2024, 6, 1), QTime(9, 0));
        for (int i = 0; i < kApplyRows; ++i) {
            ds.append();
            ds.setValue(u"ID"_s, 0);
            ds.setValue(u"IDSESJAPOM"_s, i / 10);
            ds.setValue(u"IDCZYNN"_s, 30001 + i % 10);
            ds.setValue(u"DATAPOM"_s, when);
            ds.setValue(u"CZASEKSP"_s, 480.0);
            ds.setValue(u"MIEJSCEPOM"_s, u"Stanowisko %1"_s.arg(i));
            ds.post();
        }
        state.ResumeTiming();
        ds.applyUpdates();
        if (ds.hasPendingChanges()) state.SkipWithError("changes left");
    }
    state.counters["rows"] = kApplyRows;
}
BENCHMARK(BM_ApplyInserts10k)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Baseline: the same inserts as a prepared INSERT ... RETURNING of every column, driven by
// fbclient alone in one transaction (the texts made beforehand, as the dataset holds them).
void BM_InsertReturningBare10k(benchmark::State& state) {
    Database& db = *fixture().db;
    std::vector<QByteArray> places;
    for (int i = 0; i < kApplyRows; ++i)
        places.push_back(u"Stanowisko %1"_s.arg(i).toUtf8());
    for (auto _ : state) {
        state.PauseTiming();
        db.exec(u"DELETE FROM PNowe"_s);
        {
            // The table read once after the delete, as the dataset's opening reads it: the
            // engine cleans up the deleted rows on that read, so both sides insert into the
            // same table state.
            Transaction tr(db);
            Query read(tr, u"SELECT * FROM PNOWE"_s);
            read.exec();
            while (read.next()) {}
            tr.commit();
        }
        state.ResumeTiming();
        kelm::bench::BareStatement q(
            db,
            "INSERT INTO PNOWE (ID, IDSESJAPOM, IDCZYNN, DATAPOM, CZASEKSP, MIEJSCEPOM) "
            "VALUES (?, ?, ?, ?, ?, ?) RETURNING ID, IDSESJAPOM, IDCZYNN, DATAPOM, "
            "CZASEKSP, MIEJSCEPOM, STATUS",
            7);
        ISC_LONG id = 0, ses = 0, czyn = 0;
        ISC_TIMESTAMP when{kelm::bench::iscDate(QDate(2024, 6, 1)), ISC_TIME(9 * 3600) * 10000};
        double czas = 480.0;
        struct {
            short len;
            char text[180];
        } place{};
        q.param(0, SQL_LONG, 4, &id);
        q.param(1, SQL_LONG, 4, &ses);
        q.param(2, SQL_LONG, 4, &czyn);
        q.param(3, SQL_TIMESTAMP, 8, &when);
        q.param(4, SQL_DOUBLE, 8, &czas);
        q.param(5, SQL_VARYING, 180, &place, 4);
        qint64 sum = 0;
        for (int i = 0; i < kApplyRows; ++i) {
            ses = i / 10;
            czyn = 30001 + i % 10;
            const QByteArray& p = places[size_t(i)];
            place.len = short(p.size());
            std::memcpy(place.text, p.constData(), size_t(p.size()));
            q.in(5).sqllen = place.len;
            q.executeReturning();
            sum += *reinterpret_cast<const ISC_LONG*>(q.out(0).sqldata);
        }
        q.commit();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = kApplyRows;
}
BENCHMARK(BM_InsertReturningBare10k)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kelm::bench::runCompared(argc, argv,
                                    {{"BM_OpenDataset50k", "BM_BareFetch50k"},
                                     {"BM_OpenDataset50k", "BM_RawRead50k"},
                                     {"BM_ApplyInserts10k", "BM_InsertReturningBare10k"}});
}
