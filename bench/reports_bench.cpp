// Every report of the reports menu over a whole generated enterprise, on 2 000 and on 50 000
// workstations (KELM_BENCH_SIZES may name others, e.g. "2000,20000"), each size in a program
// process of its own started to its main window as kelmryz starts: each report's dialog made as
// the menu makes it, the enterprise (the tree's first node) chosen, every factor where the dialog
// offers the choice, and "Podgląd" clicked; timed from the click to the preview shown (the queries,
// the counting pass when the options ask for it, the page layout). A report whose defaults give
// nothing to print gets what a user would choose (choices() below: a period covering the generated
// sessions, a factor kind, the employees listed first). Beside it, the same statements
// the report ran (recorded while it ran, with the values bound) run alone through the database
// layer, every row fetched. Beside them too, the bare page layout: the least work the printed
// pages need, made anew from the pages the preview shows (not by the report engine) in a display
// list of its own: every text's text wrapped once into its rectangle's width in its font (split at
// its line breaks only, when the page prints it unwrapped) and its lines measured, through the
// engine's text metrics, a rule as its line and pen, a text's frame as its sides and pen, and
// every page's lists allocated once. Printed per report: the
// elapsed and CPU time (the process's, the embedded engine's threads included: on a busy machine
// the steadier figure), the pages, the statements prepared and executed, the bare statements'
// times, the bare layout's CPU time, two ratios (the report's CPU over the bare statements' alone,
// and over the bare statements' plus the bare layout's), the heap the dialog still holds once its
// preview is closed, and the growth from the smallest size to the largest (the CPU time per
// workstation at the largest over that at the smallest; 1.0 is linear).
//
//   scripts/bench reports_bench                       all reports
//   scripts/bench reports_bench bWykCzynSzkUc bPlanPom  the reports of these menu buttons
//
// The databases are kept in KELM_BENCH_DIR (scripts/bench sets a cache folder outside the
// source tree); the first run makes them (minutes for 50 000 workstations).

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_registry.h"
#include "framework/family_registry.h"
#include "held_memory.h"
#include "output/preview_window.h"
#include "platform/report/page.h"
#include "platform/report/text_metrics.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/structure_model.h"
#include "reports/report_dialog.h"
#include "reports/reports_menu.h"
#include "reports/several_workstations_window.h"
#include "startup_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <malloc.h>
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

// One report's figures, as the child process prints them on one line.
struct Figures {
    double ms = 0, cpu = 0;
    int pages = 0, prepared = 0, executed = 0;
    double bareMs = 0, bareCpu = 0;
    double layoutCpu = 0; // the bare page layout
    double heldMiB = 0;
    bool ok = false;
};

// The statements a report ran, in order.
struct Recording {
    int prepared = 0;
    std::map<QString, int> preparedTexts; // how often each text was prepared
    std::vector<std::pair<QString, kelm::db::Params>> executed;
};

// KELM_BENCH_STATEMENTS=1: the texts a report prepared and those it executed most often, on the
// error output.
void printMostFrequent(const QString& button, const Recording& r) {
    if (qEnvironmentVariableIntValue("KELM_BENCH_STATEMENTS") == 0) return;
    auto print = [&button](const char* what, const std::map<QString, int>& counts) {
        std::vector<std::pair<int, QString>> l;
        for (const auto& [sql, n] : counts)
            l.emplace_back(n, sql);
        std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < l.size() && i < 6; ++i)
            std::fprintf(stderr, "%s %s %dx: %s\n", button.toUtf8().constData(), what, l[i].first,
                         l[i].second.simplified().left(300).toUtf8().constData());
    };
    print("prepared", r.preparedTexts);
    std::map<QString, int> executed;
    for (const auto& e : r.executed)
        ++executed[e.first];
    print("executed", executed);
}

// The recorded statements alone: each text prepared once, executed with its values as recorded,
// every row fetched and every column read; rolled back at the end (the id tables are filled as
// the report filled them).
void runBare(const Recording& r, Figures& f) {
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuMs();
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    std::map<QString, std::unique_ptr<kelm::db::Query>> prepared;
    for (const auto& [sql, values] : r.executed) {
        auto& q = prepared[sql];
        if (!q) q = std::make_unique<kelm::db::Query>(tr, sql);
        for (const auto& [name, value] : values)
            q->bind(name, value);
        q->exec();
        const int columns = q->columnCount();
        while (q->next())
            for (int c = 0; c < columns; ++c)
                (void)q->value(c);
    }
    prepared.clear();
    tr.rollback();
    f.bareCpu = cpuMs() - cpu0;
    f.bareMs = double(t.nsecsElapsed()) / 1e6;
}

// The bare page layout: what printing the pages needs and nothing more, in a display list of its
// own (no names for inspection, a rule as its geometry and pen, a text's frame as its sides and
// pen), made anew from the pages shown: each text's text wrapped into its rectangle's width in
// its font and every line measured once and placed as its alignment asks; the other items copied
// as they are; each page's lists allocated once. Returns the CPU time; the lists made are let go
// after the timing.
struct BareText {
    QRectF rect;
    QString text;
    std::vector<kelm::report::TextLine> lines;
    QFont font;
    QColor color, background;
    kelm::report::Frame frame;
};
struct BareLine {
    QLineF line;
    QColor color;
    double width = 1;
    Qt::PenStyle style = Qt::SolidLine;
};
struct BarePage {
    std::vector<BareText> texts;
    std::vector<BareLine> lines;
    std::vector<kelm::report::PageItem> others;
};

void bareText(const kelm::report::TextItem& t, BarePage& out) {
    using namespace kelm::report;
    BareText& laid = out.texts.emplace_back();
    laid.rect = t.rect;
    laid.text = t.text;
    laid.font = t.font;
    laid.color = t.color;
    laid.background = t.background;
    laid.frame = t.frame;
    const FontMetrics m = fontMetrics(t.font);
    // A text printed on as many lines as it has paragraphs needs no wrapping: each of them is
    // measured once (a text cut at its edge is not wrapped either).
    QStringList lines = splitLines(t.text);
    if (lines.size() != static_cast<qsizetype>(t.lines.size())) lines = wrapText(t.text, t.font, t.rect.width());
    laid.lines.reserve(static_cast<std::size_t>(lines.size()));
    double y = m.ascent;
    for (const QString& line : lines) {
        const double w = textWidthPx(line, t.font);
        const double x = t.alignment & Qt::AlignRight     ? t.rect.width() - w
                         : t.alignment & Qt::AlignHCenter ? (t.rect.width() - w) / 2
                                                          : 0;
        laid.lines.push_back({line, QPointF(x, y)});
        y += m.lineHeight;
    }
}

double bareLayoutCpu(const std::vector<kelm::report::Page>& shown) {
    using namespace kelm::report;
    std::vector<BarePage> made;
    made.reserve(shown.size());
    forgetMeasuredTexts(); // the texts are measured here, not found measured by the report
    const double cpu0 = cpuMs();
    for (const Page& page : shown) {
        BarePage& bare = made.emplace_back();
        std::size_t texts = 0, lines = 0, others = 0;
        for (const PageItem& item : page.items) {
            if (std::holds_alternative<TextItem>(item))
                ++texts;
            else if (std::holds_alternative<LineItem>(item))
                ++lines;
            else
                ++others;
        }
        bare.texts.reserve(texts);
        bare.lines.reserve(lines);
        bare.others.reserve(others);
        for (const PageItem& item : page.items) {
            if (const auto* t = std::get_if<TextItem>(&item))
                bareText(*t, bare);
            else if (const auto* l = std::get_if<LineItem>(&item))
                bare.lines.push_back({.line = l->line, .color = l->color, .width = l->width, .style = l->style});
            else
                bare.others.push_back(item);
        }
    }
    const double cpu = cpuMs() - cpu0;
    made.clear();
    return cpu;
}

// The preview windows on the screen (the start-up instance stays hidden).
QList<kelm::output::TfrmPodglad*> shownPreviews() {
    QList<kelm::output::TfrmPodglad*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) l << p;
    return l;
}

void click(QWidget* d, const QString& name) {
    if (auto* b = d->findChild<QAbstractButton*>(name)) b->click();
}

// The period pickers of a dialog set from three years before the reference date to it: every
// generated session (the older ones are two years before the newest, which lie weeks before
// the date the enterprise was made).
void wholePeriod(QWidget* d, const QString& from, const QString& to) {
    const QDate ref = kelm::reports::DataStanuRaportow();
    if (auto* e = d->findChild<QDateEdit*>(from)) e->setDate(ref.addYears(-3));
    if (auto* e = d->findChild<QDateEdit*>(to)) e->setDate(ref);
}

// A report's own choices: what the user sets in its dialog before the timed clicks (the tree's
// first node and every factor are set for all), and the timed clicks themselves ("Podgląd" when
// none are named).
struct Choice {
    std::function<void(QWidget*)> choose;
    QStringList clicks{u"bPodglad"_s};
};

Choice choices(const QString& button) {
    // The Z-10 finds no figures stored for the year, as at its first run: a run stores the
    // figures it proposes, and a later run on the same database would only read them back.
    if (button == u"bKartZ10"_s)
        return {[](QWidget*) {
            kelm::db::Transaction tr(kelm::core::DajBazeDanych());
            kelm::db::Query(tr, u"DELETE FROM WZ10"_s).exec();
            tr.commit();
        }};
    // The benefits statement: the newest prevention record of each workstation, when its session
    // lies in the period.
    if (button == u"bStanSwiad"_s) return {[](QWidget* d) { wholePeriod(d, u"dtOd"_s, u"dtDo"_s); }};
    // The summary protocol of noise (the kind whose card rows the generated enterprise has).
    if (button == u"bRapCzynZbior"_s)
        return {[](QWidget* d) {
            wholePeriod(d, u"dtOd"_s, u"dtDo"_s);
            click(d, u"cbHalasFiz"_s);
        }};
    // The employees employed on several workstations at once: listed for the period ("Pokaż"),
    // then their list previewed.
    if (button == u"bRyzPracWieleStan"_s)
        return {[](QWidget* d) { wholePeriod(d, u"dtOd"_s, u"dtDo"_s); }, {u"bPokaz1"_s, u"bPodglad"_s}};
    return {};
}

Figures runReport(const QString& button, QWidget* main) {
    Figures f;
    QDialog* d = kelm::reports::UtworzDialog(button, main);
    if (!d) return f;
    if (auto* r = dynamic_cast<kelm::reports::TDialogRaportu*>(d)) r->PodgladModalny = false;
    if (auto* r = dynamic_cast<kelm::reports::TfrmPracRyzWieleStan*>(d)) r->PodgladModalny = false;
    d->show();
    QApplication::processEvents();
    if (auto* tree = d->findChild<QAbstractItemView*>(u"tvStrukt"_s); tree && tree->model())
        tree->setCurrentIndex(tree->model()->index(0, 0));
    if (auto* all = d->findChild<QRadioButton*>(u"rbWszystkie"_s); all && all->isEnabled()) all->click();
    const Choice choice = choices(button);
    if (choice.choose) choice.choose(d);
    QApplication::processEvents();
    for (const QString& name : choice.clicks)
        if (!d->findChild<QAbstractButton*>(name)) return f;

    auto rec = std::make_unique<Recording>();
    kelm::db::setStatementObserver([&rec](kelm::db::StatementEvent e, const QString& sql, const kelm::db::Params& v) {
        if (e == kelm::db::StatementEvent::Prepared) {
            ++rec->prepared;
            ++rec->preparedTexts[sql];
        } else {
            rec->executed.emplace_back(sql, v);
        }
    });
    kelm::bench::resetPeak();
    const double heap0 = kelm::bench::heldMiB();
    QElapsedTimer t;
    const double cpu0 = cpuMs();
    bool seen = false;
    // A preview shown modally returns only once closed: it is timed and closed from here.
    auto take = [&] {
        // A question a report asks first in a window of its own (the Z-10 figures of the year):
        // answered with its "Ok" as a user would.
        if (QWidget* m = QApplication::activeModalWidget();
            m && m != d && !dynamic_cast<kelm::output::TfrmPodglad*>(m)) {
            if (auto* ok = m->findChild<QAbstractButton*>(u"bOk"_s)) ok->click();
            else if (auto* dialog = qobject_cast<QDialog*>(m)) dialog->accept();
        }
        if (seen) return;
        const auto previews = shownPreviews();
        if (previews.isEmpty()) return;
        seen = true;
        f.ms = double(t.nsecsElapsed()) / 1e6;
        f.cpu = cpuMs() - cpu0;
        f.pages = previews.first()->qrPodglad->pageCount();
        f.layoutCpu = bareLayoutCpu(previews.first()->qrPodglad->pages());
        for (auto* p : previews)
            p->close();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, take);
    poll.start(10);
    t.start();
    for (const QString& name : choice.clicks)
        click(d, name);
    take();
    poll.stop();
    kelm::db::setStatementObserver({});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    f.ok = seen;
    f.prepared = rec->prepared;
    f.executed = int(rec->executed.size());
    printMostFrequent(button, *rec);
    if (seen) runBare(*rec, f);
    rec.reset();
    // What the dialog (kept, as the menu keeps its dialogs for the run) still holds.
    d->hide();
    QApplication::processEvents();
    malloc_trim(0);
    f.heldMiB = kelm::bench::heldMiB() - heap0;
    return f;
}

// The measured process: the program started to its main window on the folder's database, then
// the reports one by one; one line per report.
int child(const QString& folder, const QStringList& buttons) {
    kelm::framework::FamilyRegistry families;
    kelm::bench::prepareProgramProcess(folder, families);
    int rc = 0;
    try {
        QWidget* main = kelm::core::PrzygotujProgram({});
        main->show();
        QApplication::processEvents();
        for (const QString& b : buttons) {
            const Figures f = runReport(b, main);
            for (FILE* out : {stdout, stderr}) { // the error output shows each report as it ends
                std::fprintf(out, "%s %d %.1f %.1f %d %d %d %.1f %.1f %.1f %.1f\n", b.toUtf8().constData(),
                             f.ok ? 1 : 0, f.ms, f.cpu, f.pages, f.prepared, f.executed, f.bareMs, f.bareCpu,
                             f.layoutCpu, f.heldMiB);
                std::fflush(out);
            }
        }
    } catch (const kelm::core::FatalStartupError&) {
        rc = 1;
    }
    kelm::core::windowRegistry().destroyAll();
    kelm::core::resetProgramState();
    return rc;
}

std::map<QString, Figures> runChild(const QString& folder, const QStringList& buttons) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KELM_ALIASES"_s, folder + u"/aliases.ini"_s);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), QStringList{u"--child"_s, folder} + buttons);
    std::map<QString, Figures> out;
    if (!p.waitForFinished(-1)) return out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> v = line.trimmed().split(' ');
        if (v.size() != 11) continue;
        Figures f;
        f.ok = v[1] == "1";
        f.ms = v[2].toDouble();
        f.cpu = v[3].toDouble();
        f.pages = v[4].toInt();
        f.prepared = v[5].toInt();
        f.executed = v[6].toInt();
        f.bareMs = v[7].toDouble();
        f.bareCpu = v[8].toDouble();
        f.layoutCpu = v[9].toDouble();
        f.heldMiB = v[10].toDouble();
        out[QString::fromUtf8(v[0])] = f;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        QStringList buttons;
        for (int i = 3; i < argc; ++i)
            buttons << QString::fromLocal8Bit(argv[i]);
        return child(QString::fromLocal8Bit(argv[2]), buttons);
    }
    kelm::ui::setPrompter(std::make_unique<kelm::bench::PrintingPrompter>());
    QTemporaryDir dir;
    const QString root = qEnvironmentVariable("KELM_BENCH_DIR", dir.path());
    QDir().mkpath(root);
    qputenv("FIREBIRD_LOCK", QDir(root).filePath(u"fblock"_s).toLocal8Bit());

    QStringList buttons;
    for (int i = 1; i < argc; ++i)
        buttons << QString::fromLocal8Bit(argv[i]);
    if (buttons.isEmpty())
        for (const auto& b : kelm::reports::przyciskiWydrukow())
            buttons << QString::fromUtf16(b.Nazwa);
    QList<int> sizes;
    for (const QString& s : qEnvironmentVariable("KELM_BENCH_SIZES", u"2000,50000"_s).split(u','))
        if (s.toInt() > 0) sizes << s.toInt();

    std::map<int, std::map<QString, Figures>> results;
    for (int size : sizes) {
        std::printf("== %d workstations\n", size);
        // "/stmt": the CPU time over the bare statements' alone; "/stmt+lay": over the bare
        // statements' plus the bare page layout's.
        std::printf("%-20s %10s %10s %6s %9s %9s %10s %10s %10s %7s %9s %8s\n", "report", "ms", "CPU ms", "pages",
                    "prepared", "executed", "bare ms", "bare CPU", "layout CPU", "/stmt", "/stmt+lay", "held MiB");
        std::fflush(stdout);
        results[size] = runChild(kelm::bench::programFolder(root, size), buttons);
        for (const QString& b : buttons) {
            const auto it = results[size].find(b);
            if (it == results[size].end() || !it->second.ok) {
                std::printf("%-20s no preview\n", b.toUtf8().constData());
                continue;
            }
            const Figures& f = it->second;
            const double bare = f.bareCpu + f.layoutCpu;
            std::printf("%-20s %10.1f %10.1f %6d %9d %9d %10.1f %10.1f %10.1f %6.2fx %8.2fx %8.1f\n",
                        b.toUtf8().constData(), f.ms, f.cpu, f.pages, f.prepared, f.executed, f.bareMs, f.bareCpu,
                        f.layoutCpu, f.bareCpu > 0 ? f.cpu / f.bareCpu : 0.0, bare > 0 ? f.cpu / bare : 0.0,
                        f.heldMiB);
        }
        std::fflush(stdout);
    }
    if (sizes.size() >= 2) {
        const int small = sizes.first(), large = sizes.last();
        std::printf("\nGrowth %d -> %d workstations (CPU per workstation, large over small; 1.00 is linear)\n", small,
                    large);
        for (const QString& b : buttons) {
            const auto a = results[small].find(b), z = results[large].find(b);
            if (a == results[small].end() || z == results[large].end() || !a->second.ok || !z->second.ok ||
                a->second.cpu <= 0)
                continue;
            std::printf("%-20s %6.2f\n", b.toUtf8().constData(),
                        (z->second.cpu / large) / (a->second.cpu / small));
        }
    }
    return 0;
}
