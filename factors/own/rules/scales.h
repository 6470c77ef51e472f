#pragma once
// The scales of the point methods (KZU, Pistow, Tibex, chemical risk, ATEX): rows, labels and
// colour bands by method and reference date, the order check of the admissible values and the
// value pairs stored in OCzynnWl_IqPiTi; and the level texts and colours of the Risk Score
// scale (QtCore only).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelm::own {

inline constexpr int kMaksWierszySkali = 9; // value pairs WartDopM_1..9 / WartDopK_1..9
inline constexpr char16_t kNazwaPunktow[] = u"Liczba punktów na skali";

// The regulation date from which KZU has six scale rows and KZU and ATEX other colour bands.
QDate DataZmianySkal();

struct UstawienieSkali {
    QString Tytul;         // the page caption
    int LiczbaWierszy = 0; // grid rows, header included
    QStringList Etykiety;  // labels of rows 1, 2, ... (one more than shown for some methods)
};
// The scale of a point method as of the reference date; an empty one for other methods.
UstawienieSkali UstawSkale(int Rodzaj, const QDate& DataStanu);

// Colours of the value cells (TColor numbers).
inline constexpr int kKolorZielony = 9632428;
inline constexpr int kKolorZolty = 11796479;
inline constexpr int kKolorCzerwony = 7829503;
// The colour of value row Wiersz (from 1) of a method's scale; 0 for other methods.
int KolorWierszaSkali(int Rodzaj, const QDate& DataStanu, int Wiersz);

// The order check of the admissible values (rows 1.. in order; empty cells skipped).
enum class KolejnoscSkali {
    Dobra,        // every entered value greater than the one before
    Zla,          // a value not greater than its predecessor
    BrakWartosci, // column 1 (or, with women's values, column 2) holds no value
};
// Kolumna1 / Kolumna2: the texts of the value rows; DwieKolumny: women's values separate.
// Texts that are no number count as empty.
KolejnoscSkali SprawdzWartosciDop(const QStringList& Kolumna1, const QStringList& Kolumna2, bool DwieKolumny);

// The value pairs stored for the scale: with points (TypDanych 0) all null; with a measured value
// the men's value of row i from column 1 and the women's the men's again or, with separate
// values, column 2; an empty text is null. Rows past the texts are null.
struct ParaWartosci {
    std::optional<double> M, K;
};
std::array<ParaWartosci, kMaksWierszySkali>
WartosciSkali(int TypDanych, bool DwieKolumny, const QStringList& Kolumna1, const QStringList& Kolumna2);

// ---- Risk Score ---------------------------------------------------------------------------------

// The range text of level Poziom (1..5) from the five thresholds R1..R5: "Poniżej " + R2 for
// level 1, Ri + " - " + Ri+1 for levels 2 to 4, "Powyżej " + R5 for level 5 (numbers as FormatujLiczbe prints
// them).
QString ZakresPoziomuRiskScore(int Poziom, const std::array<double, 5>& Progi);
// The colour of a level's risk text: "Duże" and "Praca wzbroniona" light red, "Średnie" light
// yellow, "Małe" light green, anything else pale yellow.
int KolorRyzykaRiskScore(const QString& Ryzyko);

} // namespace kelm::own
