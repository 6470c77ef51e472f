#pragma once
// The customer's point methods of the own factors (KZU, Pistow, Tibex, chemical risk, ATEX) and
// the fire-risk method (QtCore only): the methods' scales, the risk code of a number of points by
// method and measurement date, the points that a measured value earns over a method's thresholds,
// and the fire-risk code of a weight and a probability with the texts of both lists and of a
// fire-risk measurement. The point methods' measurements are those of customer_measurement.h.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelm::own {

// ---- the point methods ----------------------------------------------------------------------

// The method types of the scale table and of the data tab's Tag.
enum TypMetodyKlienta : int { tmKZU = 1, tmPistow = 2, tmTibex = 3, tmCR = 4, tmATEX = 5 };

inline constexpr int kMaksParSkali = 9; // WartDopM_1..9 / WartDopK_1..9

struct OpisMetodyKlienta {
    int Typ = 0;
    int LiczbaPar = 0;       // thresholds per worker group
    QList<int> PunktyProgow; // the points for exceeding threshold 1, 2, ...
    QStringList Pozycje;     // the items of the points list
};
// The method of a type; nullptr for any other number.
const OpisMetodyKlienta* MetodaKlienta(int Typ);

// The risk code (10, 20, 30) of a number of points by the method's rules as of the measurement
// date (KZU and ATEX changed on 2017-01-01; a date that is not valid takes the current rules).
int OcenPkt(int TypMetody, int Punkty, const QDate& DataPomiaru);

// The points of a list item: chemical risk drops the "CR" of its items ("CR5" -> 5); an item that
// is no whole number gives 0.
int PunktyZPozycji(int TypMetody, const QString& Pozycja);
// The points as the tab shows them: "CR" + the number for chemical risk.
QString TekstPunktow(int TypMetody, int Punkty);

// The points a measured value earns: 1, then each threshold in list order that is not 0 and
// that the value exceeds gives its points (the last one wins); 0 for a type without a method.
int PunktyZWartosci(int TypMetody, double Wartosc, const std::array<float, kMaksParSkali>& Progi);

// The values a customer-method measurement keeps of its factor's scale, and its value.
struct TDaneSkali {
    qint16 TypDanych = 0; // 0 points chosen on the scale, 1 a measured value
    QString NazwaParam;
    qint16 Precyzja = 0;
    qint16 TypWartDop = 0; // 1 separate thresholds for women
    float WartOc = 0;      // the points (-1 none chosen) or the measured value
    std::array<float, kMaksParSkali> WartDopM{}, WartDopK{};

    // Whether the definition part (everything but WartOc) of the first Pary pairs differs.
    bool InnaDefinicja(const TDaneSkali& Inna, int Pary) const;
    // The definition part taken from another (WartOc kept).
    void PrzejmijDefinicje(const TDaneSkali& Z);
};

// The multiple text of the value panel: FormatujLiczbe(v / admissible value); "0.00" when the
// admissible value is 0 or no number.
QString KrotnoscPanelu(double Wartosc, const QString& WartDop);

// What the value panel shows and rates for a measured value.
struct OcenaWartosci {
    QString KrM;
    std::optional<QString> KrK; // only with separate thresholds for women
    int PktM = 0, PktK = 0;
    int KodM = 10, KodK = 10;
};
OcenaWartosci OcenWartosc(int TypMetody, double Wartosc, const QString& WartDopM, const QString& WartDopK,
                          const TDaneSkali& Skala, const QDate& DataPomiaru);

// ---- fire risk --------------------------------------------------------------------------------

// The items of cbFRWaga (weight 1..5) and cbFRPrawd (probability 1..5).
const QStringList& PozycjeWagiFR();
const QStringList& PozycjePrawdFR();
// The text of a weight / probability 1..5; empty for 0 or any other value.
QString TekstWagiFR(int Waga);
QString TekstPrawdFR(int Prawd);
// The fire-risk code of weight W and probability P (1..5, 0 without a choice): the matrix; no
// weight gives 10; a weight without a probability: 4 gives 20, 5 gives 30, the others 10.
int OcenaRyzykaPozarowego(int W, int P);

// The texts of a fire-risk measurement: parameter names, results (probability first, "a) ", then
// the weight, "b) "; a value without a choice gives an empty item text) and the summary blocks.
QString NazwaParamFR();
QString WynikTytulFR();
QString WynikPomFR(int Waga, int Prawd);
QString ZbWynikPomRapFR(int Waga, int Prawd);

} // namespace kelm::own
