#pragma once
// Ionizing radiation rated by risk points: the fixed item lists of the source descriptions, the
// points of a device and of a radioactive substance, the activity class of a substance by its
// isotope group, the risk levels and the code sent to the session window, the combined activity
// class of a card's substances, and the lettered result texts of a measurement.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kelm::radiation {

// The ten choice lists; an item's index is also the points the choice adds (the group adds none,
// it chooses the activity thresholds).
enum class ListaJon {
    EmaxUrz,
    Imax,
    Blokada,
    Grupa,
    TypCzynnosci,
    RodzPrm,
    PolOkres,
    EmaxSubst,
    RownWartEksp,
    MaxZasiegPrmBeta
};
// The items of a list, index 0 to 3.
const QStringList& PozycjeJon(ListaJon Lista);
// The item of a stored choice; empty for -1 (no choice) or an index outside the list.
QString TekstWyboruJon(ListaJon Lista, int Indeks);

// The six substance lists in their column order (TYPCZYNNOSCI .. MAXZASIEGPRMBETA).
inline constexpr std::array<ListaJon, 6> kListySubstancji{ListaJon::TypCzynnosci, ListaJon::RodzPrm,
                                                          ListaJon::PolOkres,     ListaJon::EmaxSubst,
                                                          ListaJon::RownWartEksp, ListaJon::MaxZasiegPrmBeta};

// The points printed as admissible for a device and for a substance.
inline constexpr int kDopPunktyUrz = 6;
inline constexpr int kDopPunktySubst = 18;

// Device points 0..9: the sum of the three choices (no choice counts 0).
int PunktyUrzadzenia(int EmaxUrz, int Imax, int Blokada);
// The activity class 0..3 of an activity A [MBq] in the isotope group of index Grupa (0..3); a
// value equal to a threshold belongs to the higher class. 0 without a group.
int KlasaAktywnosci(int Grupa, double Aktyw);
// Substance points 0..21: the activity class and the six choices (no choice counts 0).
int PunktySubstancji(int KlasaAktyw, const std::array<int, 6>& Wybory);

// Risk levels 10, 20, 30 of device points (<= 4, 5..6, >= 7) and of substance points (<= 14,
// 15..18, >= 19).
int PoziomUrzadzenia(int Punkty);
int PoziomSubstancji(int Punkty);
// The code of the level with "no periodic measurement" (level * 100 + 99): 1099, 2099, 3099.
int KodOcenyJon(int Poziom);
// The code sent to the session window for all four worker groups: the larger of the two.
int KodOcenyPomiaruJon(int PunktyUrz, int PunktySubst);

// ---- the card's substances ------------------------------------------------------------------

// One source row of a card (PPRMJONP) as the card's calculation reads it.
struct ZrodloJon {
    int Typ = -1; // 1 device, 2 substance, -1 not chosen
    int WartRyzyka = 0;
    int Grupa = -1;
    double Aktyw = 0;
    int AktywPrzedz = -1;
};
// Substances of different isotope groups are combined: the activities summed as group-1
// equivalents (A / 10^group) give one class, which every substance row takes, its points moved by
// the difference to its own class. The walk takes the group of the first substance with a group
// and stops at the first substance of another group; without one (no substance, or all of one
// group) nothing changes and false is returned.
bool PolaczSubstancje(QList<ZrodloJon>& Zrodla);
// The class of a sum of group-1 equivalent activities: < 0.1, < 1, < 1000, else 3.
int KlasaAktywnosciLacznej(double C);

// ---- texts ----------------------------------------------------------------------------------

// What the texts of a measurement (or a card row) depend on.
struct WynikJon {
    QString NazwaUrz;
    int WartRyzykaUrz = 0;
    QString NazwaSubst;
    int WartRyzykaSubst = 0;
    int PrzekrDawka = 0;
    bool JestUrz() const { return !NazwaUrz.isEmpty(); }
    bool JestSubst() const { return !NazwaSubst.isEmpty(); }
};
QString NazwaParamJon(const WynikJon& W);
QString WynikTytulJon(const WynikJon& W);
QString WynikPomJon(const WynikJon& W);
QString WynikNDSJon(const WynikJon& W);
QString WynikPomRapJon(const WynikJon& W);
// The report text laid out in columns (UlozBlokiWKolumny).
QString ZbWynikPomRapJon(const WynikJon& W);
// The larger of the two point values, the measurement's multiple of every group.
float KrotnoscJon(const WynikJon& W);

} // namespace kelm::radiation
