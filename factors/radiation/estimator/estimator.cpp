/*
 * Runs the outside estimator as a child process, keeps the user behind a modal window until it
 * ends, and looks up or deletes estimate rows in the table of the measurement's kind. The results
 * come back through the database: of the process itself only the way it ended is judged, and
 * callers read the rows afterwards.
 */
#include "factors/radiation/estimator/estimator.h"

#include "core/database_connection.h"
#include "core/program_state.h"
#include "platform/sys/system.h"
#include "platform/ui/prompter.h"

#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

const QString kProgram = u"kelmprom"_s;

QString argumentStacji() {
    const QString a = core::argument(1);
    // isDigit also accepts digits of other scripts, so the code limit keeps to ASCII: "3" passes,
    // while "12" or an empty text gives "0".
    return a.size() == 1 && a[0].isDigit() && a[0].unicode() < 128 ? a : u"0"_s;
}

} // namespace

QString TabelaSzacowania(RodzajSzacowania Rodzaj) {
    switch (Rodzaj) {
    case RodzajSzacowania::Podczerwien:
        return u"SZCRYZPRMPODC"_s;
    case RodzajSzacowania::Nadfiolet:
        return u"SZCRYZPRMNADF"_s;
    case RodzajSzacowania::Widzialne:
        break;
    }
    return u"SZCRYZPRMWIDZ"_s;
}

QStringList ArgumentySzacowania(const QString& ArgumentStacji, RodzajSzacowania Rodzaj, int IdPom,
                                std::optional<int> Wersja) {
    QStringList a{ArgumentStacji, QString::number(int(Rodzaj)), QString::number(IdPom)};
    // For ultraviolet measurement 57 on card version 3 the arguments after the station are "2",
    // "57", "3"; a visible one ends at the id even when a version is given.
    if (Wersja && Rodzaj != RodzajSzacowania::Widzialne) a << QString::number(*Wersja);
    return a;
}

TfrmSzacowanie::TfrmSzacowanie(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmSzacowanie"_s);
    setWindowTitle(u"Szacowanie ryzyka"_s);
    // With CustomizeWindowHint only the listed parts of the frame are asked for, so the title bar
    // gets no close button; Esc ends in the empty reject().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    lInfo = new QLabel(u"Trwa szacowanie ryzyka. Proszę czekać..."_s, this);
    lInfo->setObjectName(u"lInfo"_s);
    l->addWidget(lInfo);
}

bool UruchomSzacowanie(RodzajSzacowania Rodzaj, int IdPom, std::optional<int> Wersja, QWidget* Rodzic) {
    QProcess proces;
    const sys::StartResult r =
        sys::startSiblingProcess(proces, kProgram, ArgumentySzacowania(argumentStacji(), Rodzaj, IdPom, Wersja));
    if (!r.ok) {
        ui::prompter().warning(u"Uwaga!"_s, u"Nie można wykonać szacowania ryzyka.\r\n"_s + r.message, Rodzic);
        return false;
    }
    if (proces.state() != QProcess::NotRunning) {
        TfrmSzacowanie okno(Rodzic);
        QObject::connect(&proces, &QProcess::finished, &okno, &QDialog::accept);
        // The state is tested again after connecting: had the process already finished, its signal
        // would be gone and exec would wait with nothing to close it.
        if (proces.state() != QProcess::NotRunning) okno.exec();
    }
    // Waits without a time limit, and returns at once if the process has already ended, so the
    // exit status below is final.
    proces.waitForFinished(-1);
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        ui::prompter().warning(u"Uwaga!"_s, u"Program szacowania ryzyka zakończył się błędem."_s, Rodzic);
        return false;
    }
    return true;
}

bool JestSzacowanie(RodzajSzacowania Rodzaj, int IdPom, db::Transaction& Tr) {
    // Asked for every measurement a report reads: prepared once for the transaction.
    db::Query& q = Tr.prepared(u"SELECT FIRST 1 1 FROM "_s + TabelaSzacowania(Rodzaj) + u" WHERE IDPOM = :Id"_s);
    q.bind(u"Id"_s, IdPom).exec();
    return q.next();
}

void UsunSzacowanie(RodzajSzacowania Rodzaj, int IdPom, db::Transaction& Tr) {
    db::Query q(Tr, u"DELETE FROM "_s + TabelaSzacowania(Rodzaj) + u" WHERE IDPOM = :Id"_s);
    q.bind(u"Id"_s, IdPom).exec();
}

bool JestSzacowanie(RodzajSzacowania Rodzaj, int IdPom) {
    db::Transaction Tr(core::DajBazeDanych());
    const bool jest = JestSzacowanie(Rodzaj, IdPom, Tr);
    Tr.commit();
    return jest;
}

void OdrzucWynikSzacowania() {
    // CzytajPoSzacowaniu calls this before it copies anything into the measurement, so the entered
    // values do remain as the message says.
    ui::prompter().warning(u"Uwaga!"_s,
                           u"Program szacowania ryzyka zapisał nieprawidłowe wartości pomiaru; "
                           u"pozostają wartości wprowadzone."_s);
}

} // namespace kelm::radiation
