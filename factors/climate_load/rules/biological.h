#pragma once
// Biological agents: the agents' parameters by date (DParBiol, valid from DataWpr inclusive to
// DataObow exclusive), the fixed ratings of agents 3000 to 3019, the rating by hazard group and
// forbidden work, the entry panel's values, the measurement's texts, and the agent chooser's
// kinds and listing condition.

#include "core/worker_groups.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace kelm::climate_load {

using core::OcenyGrup;

// ---------------------------------------------------------------------------------------
// Agents and their parameters

constexpr int kPierwszyCzynnikBiol = 3000;
constexpr int kOstatniCzynnikBiol = 3998;
constexpr int kOstatniCzynnikBiolOcenaStala = 3019;

// An identifier of the biological kind.
constexpr bool CzynnikBiologiczny(int IdCzynn) {
    return IdCzynn >= kPierwszyCzynnikBiol && IdCzynn <= kOstatniCzynnikBiol;
}
// An agent rated by its identifier alone, without a panel and without texts.
constexpr bool CzynnikBiolZOcenaStala(int IdCzynn) {
    return IdCzynn >= kPierwszyCzynnikBiol && IdCzynn <= kOstatniCzynnikBiolOcenaStala;
}

// One DParBiol row.
struct ParametryBiol {
    int IdCzBiol = 0;
    QDate DataWpr, DataObow;
    int GrZagr = 0;      // hazard group 1..4
    int UszczGrZagr = 0; // 1: the group may be lowered by one without manual work
    QString OznDod;
    int TypCzynnika = 0; // the agent's kind (RodzajCzynnikaBiol)
};
// Whether the row is valid on the date: DataWpr <= Data < DataObow (a missing bound or date
// is never valid, as in the database's comparison).
bool ParametryBiolWazneWDniu(const ParametryBiol& P, const QDate& Data);
// The agent's row valid on the date, if any.
std::optional<ParametryBiol> ParametryBiolWDniu(const QList<ParametryBiol>& Wiersze, int IdCzBiol,
                                                const QDate& Data);
// The condition of the statements that read DParBiol at a date bound as :Parametr.
QString WarunekWaznosciParametrowBiol(const QString& Parametr);

// ---------------------------------------------------------------------------------------
// Ratings

// The fixed ratings of agents 3000 to 3019 (men, women, pregnant women, juveniles).
struct OcenaStalaBiol {
    int IdCzynn;
    OcenyGrup Oceny;
};
std::span<const OcenaStalaBiol> TabelaOcenStalychBiol();
// TCzynnikBiol.OcenWgIdCzynn: nothing for an identifier outside the table.
std::optional<OcenyGrup> OcenWgIdCzynn(int IdCzynn);

// Whether the window counts pregnant women, juveniles or juvenile girls (the forbidden-work box
// is shown and counts then).
bool PracaWzbronionaDotyczy(int LiczbaKobietWCiazy, int LiczbaMlodocianych, int LiczbaMlodocianychKobiet);
// TfrmBiol.DajOcene: group 2 medium, 3 and 4 large, any other small for men and women; pregnant
// women and juveniles 40 when they do forbidden work and are employed, else the same.
OcenyGrup OcenyBiol(int GrZagr, bool PracaWzbroniona, bool Dotyczy);
// The group after a click on the lowering box: one lower when checked, one higher when unchecked.
int GrupaPoZmianieObnizenia(int GrZagr, bool Zaznaczony);

// ---------------------------------------------------------------------------------------
// Measurement and panel

// The stored values of a measurement (PCzBiol) and the agent's lowering mark.
struct PomiarBiol {
    int IdCzynn = 0;
    int GrZagr = 0;      // the group applied (after any lowering)
    int UszczGrZagr = 0; // from DParBiol, never stored
    int OgrZagr = 0;     // 1: lowered
    int PrWzbrKcMl = 0;  // 0 not asked, 1 no, 2 yes
    bool operator==(const PomiarBiol&) const = default;
};
// A new measurement: group and lowering mark of the row valid at the session date (0 without
// one), not lowered, forbidden work not asked.
PomiarBiol NowyPomiarBiol(int IdCzynn, const std::optional<ParametryBiol>& Parametry);
// The forbidden-work value of the panel: 0 when the box is hidden, 2 checked, 1 otherwise.
int KodPracyWzbronionej(bool Widoczny, bool Zaznaczony);
// The caption of the panel: the first 50 characters of the agent's name.
QString TytulPaneluBiol(const QString& Nazwa);

// The measurement's texts (agents from 3020; empty for 3000 to 3019), lines lettered a), b),
// c) and joined by CR LF. DajWynikTytul, DajWynikNDS and DajWynikKrotn are empty.
QString NazwaParamBiol(const PomiarBiol& P);
QString WynikPomBiol(const PomiarBiol& P);

// ---------------------------------------------------------------------------------------
// Agent chooser

// The kinds of agents (DParBiol.TypCzynnika) with their filter boxes.
enum RodzajCzynnikaBiol : int { rbBakterie = 1, rbWirusy = 2, rbPasozyty = 3, rbGrzyby = 4, rbPozostale = 5 };
struct RodzajCzynnikaBiolOpis {
    int Typ;
    QString Pole; // the check box's objectName
    QString Opis; // its caption
};
// In the order the listing condition takes them: bacteria, viruses, fungi, parasites, other.
std::span<const RodzajCzynnikaBiolOpis> RodzajeCzynnikowBiol();
// The kind filter is shown from this reference date on (2005-05-26).
QDate DataFiltraRodzajowBiol();
bool FiltrRodzajowBiolWidoczny(const QDate& DataOdniesienia);

// The listing's condition on the kind and the predefined mark (DCzynn.Typ 1), made only of the
// program's constants: "( TypCzynnika IN ( -1,<kinds>-2)" then, with Predefiniowane,
// " AND Typ = 1 " when a kind is chosen or " OR Typ = 1 " when none is, then ")".
QString WarunekRodzajowBiol(const QList<int>& Rodzaje, bool Predefiniowane);

} // namespace kelm::climate_load
