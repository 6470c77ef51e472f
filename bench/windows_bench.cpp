// The windows a user of the demo enterprise (kelmdb create --demo, completed by kelmdemo, as
// scripts/run makes it) waits for: the reports menu at its first opening, a summary measurement
// protocol of one kind over one workstation (noise, electromagnetic field), the dose registry at
// its first and later openings, the Risk Score card's preview, the measurement window's opening
// and its "Ok". Each in a program process of its own started to its main window as kelmryz starts
// (a first opening pays what the program does once), driven as a user drives it (the workstation
// chosen in the tree, the button clicked) and timed from the click to the window shown (or, for
// "Ok", to the main window back). Beside each, the statements the window ran (recorded while it
// ran, with the values bound) run alone through the database layer, every row fetched: the
// window's cost over its bare statements.
//
//   scripts/bench windows_bench                        every window
//   scripts/bench windows_bench dose_registry menu     the windows named
//
// The demo database is kept in KELM_BENCH_DIR (scripts/bench sets a cache folder outside the
// source tree).

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_registry.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "output/preview_window.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "reports/reports_menu.h"
#include "startup_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
           (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1e3;
}

// One timed step: its times, the statements it ran (recorded while it ran, with their values)
// and the times of those statements run alone.
struct Step {
    QString name;
    double ms = 0, cpu = 0;
    int prepared = 0;
    std::vector<std::pair<QString, kelm::db::Params>> executed;
    double bareMs = 0, bareCpu = 0;
};
using Steps = std::vector<Step>;

// A stopwatch of elapsed and CPU time that records the statements run from its start to its stop.
class Watch {
public:
    void start() {
        m_step = std::make_shared<Step>();
        kelm::db::setStatementObserver(
            [s = m_step](kelm::db::StatementEvent e, const QString& sql, const kelm::db::Params& v) {
                if (e == kelm::db::StatementEvent::Prepared) ++s->prepared;
                else s->executed.emplace_back(sql, v);
            });
        m_cpu0 = cpuMs();
        m_t.start();
    }
    void stop(Steps& out, const QString& name) {
        m_step->ms = double(m_t.nsecsElapsed()) / 1e6;
        m_step->cpu = cpuMs() - m_cpu0;
        kelm::db::setStatementObserver({});
        m_step->name = name;
        out.push_back(std::move(*m_step));
    }

private:
    QElapsedTimer m_t;
    double m_cpu0 = 0;
    std::shared_ptr<Step> m_step;
};

// The step's statements alone: each text prepared once, executed with its values as recorded,
// every row fetched and every column read; rolled back at the end (so a step that stores
// changes nothing). A statement the database refuses now (a row it inserted is there) counts
// with the time it took.
void runBare(Step& s) {
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuMs();
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    std::map<QString, std::unique_ptr<kelm::db::Query>> prepared;
    for (const auto& [sql, values] : s.executed) {
        try {
            auto& q = prepared[sql];
            if (!q) q = std::make_unique<kelm::db::Query>(tr, sql);
            for (const auto& [name, value] : values)
                q->bind(name, value);
            q->exec();
            const int columns = q->columnCount();
            while (q->next())
                for (int c = 0; c < columns; ++c)
                    (void)q->value(c);
        } catch (const kelm::db::DbError&) {
        }
    }
    prepared.clear();
    tr.rollback();
    s.bareCpu = cpuMs() - cpu0;
    s.bareMs = double(t.nsecsElapsed()) / 1e6;
}

// Runs fn once a top-level window that test(w) accepts is on the screen (the event loop polled
// after each pass, as a user sees the window once the program waits for them).
void whenShown(const std::function<bool(QWidget*)>& test, std::function<void(QWidget*)> fn) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, test, fn = std::move(fn)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && test(w)) {
                poll->stop();
                poll->deleteLater();
                fn(w);
                return;
            }
    });
    poll->start();
}

void whenShown(const QString& name, std::function<void(QWidget*)> fn) {
    whenShown([name](QWidget* w) { return w->objectName() == name; }, std::move(fn));
}

void click(QWidget* w, const QString& name) {
    auto* b = w->findChild<QAbstractButton*>(name);
    if (!b) {
        std::fprintf(stderr, "no button %s\n", name.toUtf8().constData());
        std::abort();
    }
    b->click();
}

QString nth(int i, const QString& what = {}) {
    return what + (i == 0 ? u"first"_s : u"again"_s);
}

// Clicks the dialog's preview button `times` times, each timed to the preview shown (then closed).
void previews(Steps& out, QWidget* dialog, const QString& button, int times) {
    for (int i = 0; i < times; ++i) {
        Watch w;
        bool shown = false;
        whenShown([](QWidget* p) { return dynamic_cast<kelm::output::TfrmPodglad*>(p) != nullptr; },
                  [&](QWidget* p) {
                      w.stop(out, nth(i));
                      shown = true;
                      p->close();
                  });
        w.start();
        click(dialog, button);
        while (!shown)
            QApplication::processEvents();
    }
}

// Chooses the tree node whose text begins with the text (the first one in the tree's order).
bool choose(QAbstractItemView* tree, const QString& text) {
    const QAbstractItemModel* m = tree->model();
    const QModelIndexList l = m->match(m->index(0, 0), Qt::DisplayRole, text, 1,
                                       Qt::MatchStartsWith | Qt::MatchRecursive);
    if (l.isEmpty()) return false;
    tree->scrollTo(l.first());
    tree->setCurrentIndex(l.first());
    QApplication::processEvents();
    return true;
}

// A factor of the Risk Score method.
int riskScoreFactor() {
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    kelm::db::Query q(tr, u"SELECT FIRST 1 p.IdCzynn FROM PCzynSes p JOIN DCzynn d ON d.Id = p.IdCzynn "
                          u"WHERE d.NazwaKlasy = 'TCzynnikRiskScore' ORDER BY p.Id"_s);
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

kelm::registry::TfrmStanowiska* mainWindow() {
    return kelm::registry::frmStanowiska();
}

// The main window's workstation: the first one with a measurement of the factor in its newest
// session, chosen in the tree with that session.
bool chooseWorkstation(int factor, QString* text = nullptr) {
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    kelm::db::Query q(tr, u"SELECT FIRST 1 o.Kod, o.SkrotNazwa FROM OStrukt o JOIN OSesPom s ON s.IdStan = o.Id "
                          u"JOIN PCzynSes p ON p.IdSesjaPom = s.Id WHERE p.IdCzynn = :C AND o.Usuniety = 0 "
                          u"ORDER BY o.Kod"_s);
    q.bind(u"C"_s, factor).exec();
    if (!q.next()) return false;
    const QString t = u"["_s + q.value(0).toString() + u"] "_s + q.value(1).toString();
    tr.commit();
    if (text) *text = t;
    if (!choose(mainWindow()->tvStruktPrzeds, t)) return false;
    mainWindow()->lbSesjePom->setCurrentRow(0);
    QApplication::processEvents();
    return true;
}

// The reports menu, opened (to its checks once it is on the screen) and closed `times` times.
void menu(Steps& out, int times) {
    for (int i = 0; i < times; ++i) {
        Watch w;
        whenShown(u"frmWydruk"_s, [&](QWidget* m) {
            QApplication::processEvents();
            w.stop(out, nth(i));
            click(m, u"bOK"_s);
        });
        w.start();
        kelm::reports::frmWydruk()->WykonajForm();
    }
}

// The summary protocol of the box's kind over one workstation that has it, previewed `times`
// times from the menu's dialog.
void protocol(Steps& out, const QString& box, int factor, int times) {
    QString ws;
    if (!chooseWorkstation(factor, &ws)) return;
    whenShown(u"frmWydruk"_s, [&](QWidget* m) {
        whenShown(u"frmRapCzynPom"_s, [&](QWidget* d) {
            if (choose(d->findChild<QAbstractItemView*>(u"tvStrukt"_s), ws)) {
                d->findChild<QCheckBox*>(box)->click();
                previews(out, d, u"bPodglad"_s, times);
            }
            click(d, u"bAnuluj"_s);
        });
        click(m, u"bRapCzynZbior"_s);
        click(m, u"bOK"_s);
    });
    kelm::reports::frmWydruk()->WykonajForm();
}

// The dose registry of a workstation with ionizing radiation, opened and closed `times` times.
void doseRegistry(Steps& out, int times) {
    if (!chooseWorkstation(50010)) return;
    for (int i = 0; i < times; ++i) {
        Watch w;
        whenShown(u"frmOsPromJon"_s, [&](QWidget* d) {
            w.stop(out, nth(i));
            click(d, u"bZamknij"_s);
        });
        w.start();
        mainWindow()->bbOsPromJon->click();
    }
}

// The Risk Score card of a workstation assessed by the method, previewed `times` times.
void riskScoreCard(Steps& out, int times) {
    if (!chooseWorkstation(riskScoreFactor())) return;
    whenShown(u"TfrmKartBezpDruk"_s, [&](QWidget* d) {
        if (auto* rs = d->findChild<QCheckBox*>(u"cbRiskScore"_s); !rs->isChecked()) rs->click();
        previews(out, d, u"bPodglKart"_s, times);
        click(d, u"bZamknij"_s);
    });
    mainWindow()->bKartBezp->click();
}

// The measurement window of a workstation's newest session: opened, then "Ok" timed to the main
// window back; `times` times.
void measurementWindow(Steps& out, int times) {
    if (!chooseWorkstation(30001)) return;
    for (int i = 0; i < times; ++i) {
        Watch w;
        Watch ok;
        whenShown(u"frmPomiar"_s, [&](QWidget* d) {
            w.stop(out, nth(i, u"open_"_s));
            ok.start();
            click(d, u"bOK"_s);
        });
        mainWindow()->lbSesjePom->setCurrentRow(0);
        w.start();
        mainWindow()->bDanePomiarowe->click();
        ok.stop(out, nth(i, u"ok_"_s));
    }
}

const QStringList kWindows{u"menu"_s,          u"protocol_noise"_s,  u"protocol_em"_s,
                           u"dose_registry"_s, u"risk_score_card"_s, u"measurement_window"_s};

// The measured process: the program started to its main window on the folder's database, then
// the window's steps, then each step's statements alone; one line per step.
int child(const QString& folder, const QString& window) {
    kelm::framework::FamilyRegistry families;
    kelm::bench::prepareProgramProcess(folder, families);
    int rc = 0;
    try {
        QWidget* main = kelm::core::PrzygotujProgram({});
        main->show();
        QApplication::processEvents();
        Steps out;
        if (window == u"menu"_s) menu(out, 3);
        else if (window == u"protocol_noise"_s) protocol(out, u"cbHalasFiz"_s, 30001, 3);
        else if (window == u"protocol_em"_s) protocol(out, u"cbEM0_300"_s, 40010, 3);
        else if (window == u"dose_registry"_s) doseRegistry(out, 3);
        else if (window == u"risk_score_card"_s) riskScoreCard(out, 3);
        else if (window == u"measurement_window"_s) measurementWindow(out, 3);
        for (Step& s : out) {
            runBare(s);
            std::printf("%s %s %.1f %.1f %d %d %.1f %.1f\n", window.toUtf8().constData(), s.name.toUtf8().constData(),
                        s.ms, s.cpu, s.prepared, int(s.executed.size()), s.bareMs, s.bareCpu);
        }
        std::fflush(stdout);
    } catch (const kelm::core::FatalStartupError&) {
        rc = 1;
    }
    kelm::core::windowRegistry().destroyAll();
    kelm::core::resetProgramState();
    return rc;
}

// The program folder of the demo enterprise as scripts/run makes it (the database tool, then
// kelmdemo), with what a user of the walk adds by hand: ionizing radiation, the electromagnetic
// field and two factors of the Risk Score method on the first workstation, in a new session of
// today with every measurement taken. Made once and kept.
QString demoFolder(const QString& root) {
    const QString folder = root + u"/demo"_s;
    const QString path = folder + u"/kelm.fdb"_s;
    if (QFile::exists(path)) return folder;
    QDir().mkpath(folder);
    const QString bin = QCoreApplication::applicationDirPath() + u"/../bin/"_s;
    for (const auto& [program, args] : {std::pair{u"kelmdb"_s, QStringList{u"create"_s, path, u"--demo"_s}},
                                        std::pair{u"kelmdemo"_s, QStringList{path}}}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(bin + program, args);
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "%s failed\n", program.toUtf8().constData());
            QFile::remove(path);
            std::exit(1);
        }
    }
    {
        kelm::framework::FamilyRegistry families;
        kelm::app::registerProgramParts(families);
        kelm::core::setDatabaseForTests(kelm::db::Database::open(path, u"dorw"_s));
        kelm::db::Database& db = kelm::core::DajBazeDanych();
        // Nobody to answer the employment-change notice: no workstation is marked.
        db.exec(u"UPDATE OStanow SET ZmStrZatr = 0 WHERE ZmStrZatr <> 0"_s);
        for (auto [id, nazwa, grupa] : {std::tuple{5900, u"Upadek z wysokości"_s, 150}, {5901, u"Stres"_s, 60}})
            db.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                    u"VALUES (:Id, :N, :K, 'TCzynnikRiskScore', :G, 'PWlasny', 0, '')"_s,
                    {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"K"_s, QString::number(id)}, {u"G"_s, grupa}});
        const int st = db.scalar(u"SELECT Id FROM OStrukt WHERE Kod = 'ST-00001'"_s).toInt();
        for (int factor : {50010, 40010, 5900, 5901})
            db.exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, :C, 0)"_s,
                    {{u"S"_s, st}, {u"C"_s, factor}});
        const QString name = db.scalar(u"SELECT SkrotNazwa FROM OStrukt WHERE Id = :S"_s, {{u"S"_s, st}}).toString();
        kelm::framework::TStanowisko w(st, name, QString(), u"N"_s, 0, QString(), -1, 0);
        int session = 0;
        {
            kelm::db::Transaction tr(db);
            session = w.DodajSesje(u"Pomiary"_s, QDate::currentDate(), tr).ID;
            tr.commit();
        }
        db.exec(u"UPDATE PCzynSes SET Mierzony = 1, DataPom = CURRENT_DATE WHERE IdSesjaPom = :S"_s,
                {{u"S"_s, session}});
        kelm::core::resetDatabase();
    }
    kelm::bench::writeFile(folder + u"/aliases.ini"_s, u"[Kelm]\nDatabase="_s + path + u"\nUser=dorw\n"_s);
    kelm::bench::writeFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
    return folder;
}

std::vector<QList<QByteArray>> runChild(const QString& folder, const QString& window) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KELM_ALIASES"_s, folder + u"/aliases.ini"_s);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {u"--child"_s, folder, window});
    std::vector<QList<QByteArray>> out;
    if (!p.waitForFinished(-1)) return out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (const QList<QByteArray> v = line.trimmed().split(' '); v.size() == 8) out.push_back(v);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    kelm::ui::setPrompter(std::make_unique<kelm::bench::PrintingPrompter>());
    QTemporaryDir dir;
    const QString root = qEnvironmentVariable("KELM_BENCH_DIR", dir.path());
    QDir().mkpath(root);
    qputenv("FIREBIRD_LOCK", QDir(root).filePath(u"fblock"_s).toLocal8Bit());
    QStringList windows;
    for (int i = 1; i < argc; ++i)
        windows << QString::fromLocal8Bit(argv[i]);
    if (windows.isEmpty()) windows = kWindows;
    const QString folder = demoFolder(root);
    std::printf("%-20s %-12s %9s %9s %9s %9s %9s %9s %7s\n", "window", "step", "ms", "CPU ms", "prepared", "executed",
                "bare ms", "bare CPU", "ratio");
    for (const QString& w : windows) {
        for (const QList<QByteArray>& v : runChild(folder, w)) {
            const double cpu = v[3].toDouble(), bareCpu = v[7].toDouble();
            std::printf("%-20s %-12s %9.1f %9.1f %9d %9d %9.1f %9.1f %6.1fx\n", v[0].constData(), v[1].constData(),
                        v[2].toDouble(), cpu, v[4].toInt(), v[5].toInt(), v[6].toDouble(), bareCpu,
                        bareCpu > 0 ? cpu / bareCpu : 0.0);
        }
        std::fflush(stdout);
    }
    return 0;
}
