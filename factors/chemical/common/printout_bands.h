#pragma once
// Small helpers of the chemical and dust card printouts' bands.

#include "framework/card_printout.h"

#include <functional>
#include <optional>
#include <vector>

namespace kelm::chemical {

// A one-line label of the band at (x, y) with the width.
report::Label* NapisPasma(report::Band* Pasmo, const QString& Nazwa, double X, double Y, double Szer,
                          const QString& Tekst = {});
// Runs the band's own hook (the base's number formats) before the printout's.
void PoHakuBazy(report::Band* Pasmo, std::function<void(report::Band&)> Wlasny);
// A floating-point column of the dataset; Brak when the field is missing or NULL.
double WartoscPola(const db::Dataset& T, const QString& Kolumna, double Brak);
// The band listing the session's summed factors (NAZWA of the query), each name followed by its
// card number NRKARTYPOM in brackets when ZNumerem; an empty name prints empty.
void PasmoSumowanych(report::Band* Pasmo, db::Dataset& Qry, bool ZNumerem);

// The left edges and widths of the columns every sample table starts with: the activity, the
// aim and method of the measurement, its period, the sample number and the sampling time.
struct KolumnyProbek {
    double Opis, OpisSzer, Cel, CelSzer, Metoda, Okres, Numer, Czas;
};
// The head labels of those columns whose text the printout sets before printing.
struct NaglowekProbek {
    report::Label* Numer;   // the number column's second line ("próbki")
    report::Label* Czas[3]; // the time column's second to fourth line
};
// The heads of the sample columns on the head band and their fields (POMIARID first) on the row
// band; the printout adds its own columns after them.
NaglowekProbek KolumnyTabeliProbek(report::Band* Naglowek, report::Band* Wiersz, const KolumnyProbek& K);

} // namespace kelm::chemical

namespace kelm::chemical {

// The texts of one row of a result block.
struct WierszWynikowPasma {
    QString Lp, Parametr, Zmierzona, Dopuszczalna, Krotnosc, Jednostka;
    bool Odnosnik = false; // "(1)" after the parameter (the combined exposure)
    bool Znak = false;     // the multiple above 1 is marked
};

// The rows of a result block under the base's column heads ("Lp.", "Parametr", measured,
// admissible, "Krotność", "Jednostka"), then the footnote "(1)" of the summed factors and the
// uncertainty note. The mark of a multiple above 1 is a red bar under it or a red frame around it.
class TabelaWynikowPasma {
public:
    TabelaWynikowPasma(report::Band* Pasmo, const QStringList& Wiersze, bool Ramka,
                       const QString& NazwaUwagi);
    // Lays out the rows from the top Y (a missing row is hidden), the footnote when Przypis is not
    // empty and the note when Uwaga is not empty, and sets the band's height.
    void Uloz(report::Band& Pasmo, double Y, const QList<std::optional<WierszWynikowPasma>>& Wiersze,
              const QString& Przypis, const QString& Uwaga);

    static constexpr double kWiersz = 17;
    static constexpr double kLp = 0, kPar = 35, kZm = 290, kDop = 395, kKr = 500, kJedn = 605;

private:
    struct Kontrolki {
        report::Label *Lp, *Par, *Odn, *Zm, *Dop, *Kr, *Jedn;
        report::Shape* Znak;
    };
    std::vector<Kontrolki> m_wiersze;
    bool m_ramka;
    report::Label *m_przypisNr, *m_przypis, *m_uwaga;
};

} // namespace kelm::chemical
