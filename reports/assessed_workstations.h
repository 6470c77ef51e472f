#pragma once
// The workstations assessed in a period: for each workstation under the chosen element, the
// session in which a factor was measured within the period and the factors recorded with it
// (their measurement dates, multiples and assessments); the workstations grouped by their highest
// multiple (above 1, 0.5 - 1, at most 0.5) and counted; the same records exported to a CSV file.
// The rules here are UI-free; the dialog and report are in assessed_workstations_report.h.

#include "core/delphi.h"
#include "reports/employment_on_date.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace kelm::db {
class Transaction;
}

namespace kelm::reports::ocenione {

// One workstation and factor of the statement.
struct TPrzekrNDSN {
    int IdStan = 0;
    int IdRodzStrukt = 0;
    QString Kod;
    QString SkrotNazwa;
    float KrotnStan = -1; // the highest Krotn of the workstation's records
    int IdCzynn = 0;
    QString NazwaCzynn; // with "*" when measured within the period
    float Krotn = -1;
    QString DataPom;
    bool WOkresie = false;
    QString OcenaKomp, OcenaKonc;
    QString UmotZmOceny;
    QString RokSesji;
};

// 10 "Małe", 20 "Średnie", 30 "Duże", 40 "Praca wzbroniona", any other code "Nieokreślone".
QString DajNazwePoziomu(int Kod);

// The employees of a workstation on a date by worker group.
struct Grupy {
    qint16 M = 0, K = 0, KC = 0, Ml = 0;
    bool Zatrudnieni() const { return M + K + KC + Ml > 0; }
};

// A measurement as the collection reads it.
struct PomiarOceny {
    int IdCzynn = 0;
    QString Nazwa;
    core::TDateTime DataPom = 0;
    int Mierzony = 1;
    int OcenaKomp = 0, OcenaKonc = 0;
    QString UmotZmOceny;
    std::function<float(const Grupy&)> Krotn; // the multiple for the groups present
};
// A session of the workstation: its year and measurements in list order.
struct SesjaOceny {
    int Rok = 0;
    QList<PomiarOceny> Pomiary;
};
// The workstation's element.
struct StanowiskoOceny {
    int IdStan = 0, IdRodzStrukt = 0;
    QString Kod, SkrotNazwa;
};

// The records of one workstation from its sessions (newest first, those on or before the
// reference date): the newest session with a measured result within the period is the assessed
// one; its other dated measurements are recorded (one dated after the period's end replaced by
// the same factor's measurement of a newer session dated in time, the first found); the newer
// sessions add the factors still missing. A measurement is recorded when employees of some group
// are present on its date and it has a multiple (always for the export, Wszystkie). Employees
// gives the groups present on a date.
QList<TPrzekrNDSN> ZbierzStanowisko(const StanowiskoOceny& Stan, const QList<SesjaOceny>& Sesje, const QDate& Od,
                                    const QDate& Do, bool Wszystkie, const std::function<Grupy(const QDate&)>& Employees);

// The groups of the statement: 3 above 1, 2 from 0.5 (exclusive) to 1, 1 from 0 to 0.5.
bool GrupaDopuszcza(int Grupa, float Wartosc);
// A group's heading (" Krotność powyżej 1 ", ...).
QString NaglowekGrupy(int Grupa);

// The printed layout of one group: units, their workstations, their factors, each read from the
// list's end. A unit is taken once per group, however its workstations lie in the list.
struct StanowiskoGrupy {
    TPrzekrNDSN Stan; // the workstation's first record taken
    QList<TPrzekrNDSN> Czynniki;
};
struct JednostkaGrupy {
    int IdRodzStrukt = 0;
    QList<StanowiskoGrupy> Stanowiska;
};
QList<JednostkaGrupy> UlozGrupe(const QList<TPrzekrNDSN>& Lista, int Grupa);

// The export: UTF-8 with a byte-order mark, lines ended by CR LF, fields separated by ";" and
// quoted where they need it (inner quotes doubled; a field starting with = + - @ is made text by
// a leading apostrophe). KodyNadrz gives the codes of a unit's chain ("A|B|C").
QByteArray TekstCsv(const QList<TPrzekrNDSN>& Lista, const std::function<QString(int IdRodzStrukt)>& KodyNadrz);
QString PoleCsv(const QString& Pole);

// The employments of the workstations in the id list TMPIDPOZ, read at once: the groups present
// on a workstation on a date (employed from DataZatr up to the day before DataZak).
class ZatrudnieniaStanowisk {
public:
    explicit ZatrudnieniaStanowisk(db::Transaction& Tr);
    Grupy NaDzien(int IdStan, const QDate& Data) const;

private:
    QHash<int, QList<ZatrudnienieOsoby>> m_stanowiska;
};

// The records of the workstations (ids in tree order; non-workstations skipped) as the program
// stores them: sessions on or before the reference date and their measurements. The elements,
// sessions and employments are read for all the workstations at once: the id list TMPIDPOZ of the
// transaction holds them (the report's lists). Throws DbError.
QList<TPrzekrNDSN> ZbierzDane(db::Transaction& Tr, const QList<int>& Stanowiska, const QDate& Od, const QDate& Do,
                              bool Wszystkie);

} // namespace kelm::reports::ocenione
