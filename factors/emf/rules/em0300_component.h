#pragma once
// One frequency component of the 0 Hz - 300 GHz card judged from its measuring points: the
// choices that follow the frequency and the quantity, the limits of the frequency range, the unit
// factors, the greatest values at the work position, multiples, dose multiples and protection
// zones (what the editor's lower panel shows) and what the component row stores.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelm::emf {

// A PEM0300P row: what the user enters, then what the component calculation stores.
struct SkladowaEM0300 {
    int PomiarId = 0;
    double WartFzm = 0;     // frequency in its unit FzmJedn
    QString PrzedzFzm;      // the real frequency interval, free text
    QString FzmJedn;        // "Hz", "kHz", "MHz", "GHz"
    QString WartWielk;      // "E", "H", "E+H", "S", "E+B"
    QString Wart1Jedn;      // unit of value 1
    QString Wart2Jedn;      // unit of value 2
    QString TypPola;        // "T", "N" or empty (not applicable)
    double WartEMaxImp = 0; // pulse maximum, kV/m
    // ---- stored by the calculation
    int RodzCStref = 0;
    int RodzKStref = 0;
    QString SymCZrStr;
    QString SymKZrStr;
    double Wart1Max = -1;
    double Wart2Max = -1;
    double Wart2MaxKon = -1;
    double PoprWart1 = 0;
    double PoprWart2 = 0;
    double WE0 = 0, WE1 = 0, WE2 = 0;
    double WH0 = 0, WH1 = 0, WH2 = 0;
    double KrDoz1 = -1;
    double KrDoz2 = -1;
    double KrDoz2Kon = -1;
    double WartDopEMaxImp = 0;
};

// A PEM0300PP row. Values of -1 are "not measured / not given".
struct PunktEM0300 {
    int PomiarId = 0;
    int NrPom = 0;
    QString SymbPnt;
    QString Czynnosc;
    QString SymbZr;
    QString PionTyp = QStringLiteral("SP"); // "SP" (work position) or "inny"
    QString CzescCiala;                     // "ciało", "kończyny" or empty
    double WartEZm = 0;
    double WysEZm = 0;
    double WartHZm = 0;
    double WysHZm = 0;
    double CzasEksp = 0;
};

// ---- choices -------------------------------------------------------------------------------

// Frequency multiplier of a unit ("Hz" 1 ... "GHz" 1e9); any other unit keeps Poprzedni.
double DajMnoznikEM(const QString& Jedn, double Poprzedni);

struct WyboryWielkosciEM {
    QStringList Impuls; // "N", "T" only above 100 MHz
    QStringList Wielkosc;
    QStringList Naraz; // exposed parts of the points
};
// The choices at F hertz.
WyboryWielkosciEM DajWielkEM(double F);
// "ciało" from 800 kHz on, below "ciało" and "kończyny".
QStringList DajNarazEM(double F);

struct WyboryJednostekEM {
    QStringList Jedn1;
    QStringList Jedn2; // empty for a single quantity
};
WyboryJednostekEM DajJednEM(const QString& Wielkosc);

// ---- limits --------------------------------------------------------------------------------

// Limits of a frequency (single precision, widened). Above 300 GHz no range holds: every limit 0.
struct GraniceEM0300 {
    double WE0 = 0, WE1 = 0, WE2 = 0;
    double WH0 = 0, WH1 = 0, WH2 = 0;
    double WartDopEMaxImp = 0;
    bool Pochodne = false; // 150 MHz < F <= 3 GHz: the magnetic field derived from the electric one
    bool Poza = false;     // no range holds the frequency
};
// F = WartFzm × Mnoznik hertz picks the range; the formulas take WartFzm as entered.
GraniceEM0300 UstalWartDopEM(double WartFzm, double Mnoznik);

// The factor converting a unit's values to V/m or A/m; 0 for an empty or unknown unit.
double WspolczynnikJednEM(const QString& Jedn);
// Ratio of a value in the unit to the dangerous-zone bound (WE2 for E and S units, WH2 for H and B
// units); power densities through their square root. Nothing for an unknown unit or a zero bound.
std::optional<double> KrotnoscNatezEM(const QString& Jedn, double Wartosc, const GraniceEM0300& G);

// ---- the lower panel and the stored component ------------------------------------------------

struct PanelSkladowejEM0300 {
    bool V1 = false, V2 = false, D = false, L = false;
    // Headings of the values (points grid, details page): names and units.
    QString Nazwa1, Nazwa2, Jedn1, Jedn2;
    // Result texts; empty when not shown, "-" when no point qualified.
    QString MaxC1, MaxC2, MaxK;
    bool PokazImp = false;
    QString Imp;
    QString KrotnE, KrotnH, KrotnK;
    QString DozE, DozH, DozK;
    QString StrefaC, StrefaK, StrefaUrz;
};

struct WynikSkladowejEM0300 {
    PanelSkladowejEM0300 Panel;
    SkladowaEM0300 Zapis; // the component with its stored results
};

// The component's evaluation at multiplier Mnoznik over its points (PomiarId not checked).
WynikSkladowejEM0300 ObliczSkladowaEM0300(const SkladowaEM0300& S, const QList<PunktEM0300>& Punkty,
                                          double Mnoznik);

// Zone code of a zone text: 2 "niebezpieczna", 1 "zagrożenia/pośrednia", 0 any other.
int KodStrefyEM(const QString& Tekst);
// Zone around the device from the stored limits and factors of a component and all its points.
int StrefaUrzadzeniaEM0300(const SkladowaEM0300& S, const QList<PunktEM0300>& Punkty);

// DajSymZr: B followed by the ";"-terminated items of A that B does not hold yet, in A's order.
QString DajSymZrEM(const QString& A, const QString& B);

// The exposure time of a point from the conversion dialog's inputs: Operacji × CzasOper in
// JednCzasu (0 s, 1 min, 2 h) over LiczPrac workers, in hours; 0 when a text is not a number,
// a count is not whole or there are no workers.
double CzasEkspozycjiEM(const QString& Operacji, const QString& CzasOper, int JednCzasu,
                        const QString& LiczPrac);

} // namespace kelm::emf
