#pragma once
// The visible-radiation measurement card (PPRMWIDZ with its rows PPRMWIDZP) without windows or
// database: the rows' multiples and quantity texts, the choice of the representative row of each
// hazard, the card row's values and the calculation report. The card editor gathers the rows,
// calls these and shows the results.
//
// A row's multiple is its mean value over the limit of the card's own method variant (the
// photochemical or the thermal limit of visible_radiation.h); a limit of 0 gives 0. The
// representative of a hazard is the row with the largest multiple, the later one on a tie, so a
// hazard with rows always has one.

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::radiation {

inline constexpr char16_t kZagrFotochem[] = u"fotochemiczne";
inline constexpr char16_t kZagrTerm[] = u"termiczne";

struct WierszKartyWidz {
    int PomiarId = 0;
    QString Zagr;
    double OdlZr = 0, WysZr = 0, T = 0, WymiarZr = 0, WartSr = 0;
    QString Param;
};

// The row's multiple under the variant's limits.
double KrotnoscWierszaWidz(int Wariant, const WierszKartyWidz& W);

// The measured quantity with its unit for the row's hazard, alpha and t; Obecny (the text the row
// has) stays for a photochemical row with alpha 0 and for a hazard that is neither.
QString ParamWierszaWidz(int Wariant, const QString& Zagr, double T, double Alfa, const QString& Obecny);

// The card row's summary columns.
struct KartaWidz {
    double WymiarZrF = 0, T = 0, WartZm = 0, WartZmDop = 0;
    double WymiarZrT = 0, Ti = 0, WartZmLs = 0, WartDopLs = 0;
    bool operator==(const KartaWidz&) const = default;
};

// The representatives: their row numbers (0 for none) and the photochemical quantity label.
struct ReprezentanciWidz {
    int IndeksF = -1, IndeksT = -1; // positions in the rows
    int NrF = 0, NrT = 0;
    QString ParametrF;
};
ReprezentanciWidz WybierzReprezentantowWidz(int Wariant, const QList<WierszKartyWidz>& Wiersze);

struct WynikKartyWidz {
    KartaWidz Karta;
    ReprezentanciWidz Reprezentanci;
    QStringList Raport;
    QString Opis;
    bool Blad = false;
    // The exposure time the card hands to the session factor: the photochemical representative's.
    double CzasEksp = 0;
};
// The whole calculation: the rows' report with their errors (1 no hazard, 2 time 0, 3 size 0,
// 4 mean value 0), the card row (a hazard without rows gives zeros and the limit of t = alpha = 0;
// the thermal limit rounded to two decimals, halves to even) and the summary lines.
WynikKartyWidz ObliczKarteWidz(int Wariant, const QList<WierszKartyWidz>& Wiersze);

// The conversion of a time-integrated value offered on a variant-1 card: the label and unit of
// the rate asked for a row's PARAM; empty for a quantity that is not converted.
struct PrzeliczenieWidz {
    QString Etykieta, Jednostka;
};
PrzeliczenieWidz PrzeliczenieDlaParamu(const QString& Param);

} // namespace kelm::radiation
