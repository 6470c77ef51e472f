#pragma once
// The rules of own-factor definitions (QtCore only): the assessment methods with their class
// names, the factor groups, the identifier range, the full name, the probability intervals of
// the criteria method, criteria numbering, the tables that hold a method's definition, and the
// five-step and fire-risk matrices that the definition window shows and the data tabs rate by.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelm::own {

// One own factor as listed (a DCzynn row).
struct TziWlCzyn {
    int Id = 0;
    int IdGrupy = 0;
    QString Nazwa; // as stored: with " (" + NazwaUzup + ")" when NazwaUzup is not empty
    QString Kod;
    int Typ = 0; // 0 risk and examinations, 1 risk only, 2 not assessed
    QString NazwaUzup;
};

// ---- assessment methods -------------------------------------------------------------------------

// Method numbers (RodzajMetody): the layout of the definition window.
enum RodzajMetody : int {
    rm5Krok = 0,
    rmKryteria = 1,
    rmNDN = 2,
    rmRiskScore = 3,
    rmKZU = 4,
    rmPistow = 5,
    rmTibex = 6,
    rmCR = 7,
    rmATEX = 8,
    rmFR = 9,
    rmBezOceny = 10,
};

struct MetodaOceny {
    int Pozycja;           // item of the method combo
    const char16_t* Tekst; // its text
    const char16_t* NazwaKlasy;
    int RodzajMetody;
};

// The eleven methods in the combo's order.
const QList<MetodaOceny>& MetodyOceny();
// The method of a combo item / of a method number; nullptr outside the table.
const MetodaOceny* MetodaPozycji(int Pozycja);
const MetodaOceny* MetodaRodzaju(int Rodzaj);
// The combo's texts: the first four always, all eleven with the customer's methods.
QStringList TekstyMetod(bool MetodyKlienta);
inline constexpr int LiczbaMetodPodstawowych = 4;
// The point methods (KZU, Pistow, Tibex, chemical risk, ATEX): their method type in the scale
// table, RodzajMetody - 3 (1 KZU .. 5 ATEX); 0 for every other method.
int TypMetody(int Rodzaj);
bool MetodaPunktowa(int Rodzaj);

// A table holding part of a factor's definition and its column naming the factor.
struct TabelaDefinicji {
    const char16_t* Tabela;
    const char16_t* Kolumna;
};
// What deleting a factor of the method removes before its dictionary row, in order. Fire-risk
// factors keep their defaults in D5KROKWLCZYN like five-step ones, so their row goes too.
QList<TabelaDefinicji> TabeleDefinicji(int Rodzaj);

// ---- the dictionary row ---------------------------------------------------------------------------

inline constexpr int kPierwszyIdWlasny = 5900;
inline constexpr int kOstatniIdWlasny = 7900;
inline constexpr int kDlugoscNazwy = 255; // DCzynn.Nazwa
inline constexpr char16_t kGrupaDostepu[] = u"PWlasny";
inline constexpr char16_t kDomyslnaNazwaUzup[] = u"czynnik własny";

// The identifier after the highest own one in use (none: a null or 0 maximum): 5900 when there is
// none, else the maximum + 1; nothing when 7900 is already used.
std::optional<int> NastepneIdWlasne(std::optional<int> Najwyzsze);

// Factor groups (combo "Grupa "): texts and their IDGRUPY codes.
struct GrupaCzynnika {
    const char16_t* Tekst;
    int Kod;
};
const QList<GrupaCzynnika>& GrupyCzynnikow();
// Item -> code (0 for no item or one outside the list); code -> item (-1 when not listed).
int DajIdGrupy(int Pozycja);
int UstawGrupe(int IdGrupy);

// ---- criteria method ------------------------------------------------------------------------------

// P1 and P2 as typed: each read with "0" put in front (an empty text reads 0); nothing when the
// text is no number.
std::optional<double> LiczbaZPola(const QString& Tekst);
// 0 < P1 < 1, 0 < P2 < 1 and P1 < P2.
bool PoprawnePrzedzialy(const QString& P1, const QString& P2);
// The number of a new criterion: the highest in use + 1, at least 100.
int NastepnyNumerKryterium(const QList<int>& Numery);

// ---- five-step and fire-risk matrices -------------------------------------------------------------

// The risk code (10 small, 20 medium, 30 large) of a five-step choice: probability and severity
// items 0..2; 0 when either has no choice.
int Ocena5Krok(int Prawdopodobienstwo, int Ciezkosc);
// The risk code of a fire-risk choice: weight and probability items 0..4; 0 when either has none.
int OcenaFR(int Waga, int Prawdopodobienstwo);
// The matrix caption of a code: "małe", "średnie", "duże".
QString OpisOceny(int Kod);

} // namespace kelm::own
