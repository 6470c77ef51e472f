#pragma once
// The value texts of the summary protocols of the measured factor kinds (UI-free): the dust
// kind's name qualifier and printed fraction groups, the measured / limit texts of dusts and
// chemical agents, the texts of codes (volatility, quantity, glare, flicker, laser,
// air movement), the vibration multiplicities and exposure columns, the noise threshold row's
// condition. The texts a factor family already keeps come from its rules library.

#include <QDate>
#include <QString>
#include <utility>

namespace kelm::reports {

// ---- dusts ------------------------------------------------------------------------------------

// What the dust kind does to the printed name (by id, attribute NAZWAATRYB and measurement date):
// a qualifier appended to it or a name replacing it, and whether the respirable group prints.
struct KwalifikatorPylu {
    QString Tekst;
    bool ZamienNazwe = false;
    bool Respirabilna = true;
};
KwalifikatorPylu DajKwalifikatorPylu(int IdCzynn, const QString& Atryb, const QDate& DataPom);

// The groups a line prints: from card version 4 on by the units, before it by the kind.
struct GrupyPylu {
    bool Wdychalna = true, Respirabilna = true;
};
GrupyPylu WidoczneGrupyPylu(int Wersja, int IdCzynn, const QString& Atryb, const QDate& DataPom,
                            const QString& JednCalk, const QString& JednResp);
// The printed name: the factor's name with the kind's qualifier (before card version 4).
QString NazwaPyluProtokolu(const QString& Nazwa, int Wersja, int IdCzynn, const QString& Atryb,
                           const QDate& DataPom);

// ---- measured values and limits ------------------------------------------------------------------

// "< " (Ponizej = 1) + the number for a value >= 0, else " - ".
QString TekstZmierzonej(double Wartosc, int Ponizej);
// A limit in its display format (chosen by the value).
QString TekstDopuszczalnej(double Wartosc);
// The measured text, " / " and the limit; empty for a limit of -1 (the agent has none).
QString TekstWynikuIDopuszczalnej(double Zmierzona, int Ponizej, double Dopuszczalna);
// The combined exposure: the number when CzySum is "T" and the measured value >= 0, else empty.
QString TekstLacznegoNarazenia(const QString& CzySum, double NDSLaczKrot, double Zmierzona = 0);

// ---- chemical agents without limits, mechanical and special factors --------------------------

// Volatility (state 1) or dustiness (state 2) of level 1..3; "-" otherwise.
QString TekstLotnosciPylistosci(int StanSkup, int PozLotn);
// "Mała", "Średnia", "Duża" for 1..3; "-" otherwise.
QString TekstIlosciSubstancji(int IloscSubst);

// ---- noise ---------------------------------------------------------------------------------------

// A measurement after 2005-08-27 asks for the protocol's action-threshold row.
bool ProgiDzialaniaHalasu(const QDate& DataPom);
// "Pom" + (room type + 1).
QString TekstRodzajuPomieszczenia(int RodzPomieszcz);

// ---- vibration -----------------------------------------------------------------------------------

// "X, Y" for plane 0, else "Z".
QString TekstPlaszczyznyDrgan(int Plaszczyzna);
// Acceleration / limit, its absolute value when Bezwzgledna; empty for a zero limit.
QString TekstKrotnosciDrgan(double Przyspieszenie, double Dopuszczalna, bool Bezwzgledna);
// Local vibration from the second period: value + "/ - " for an exposure over 30 minutes, else
// "- /" + value.
QString TekstEkspozycjiDrganMiejscowych(double Wartosc, double CzasEksp);
// Whole-body vibration from the third period: the daily-exposure and the maximum column.
std::pair<QString, QString> KolumnyDrganOgolnych(double Wartosc, double CzasEksp);

// ---- lighting ------------------------------------------------------------------------------------

QString TekstKlasyOlsnienia(int Klasa);     // 1 "I", 2 "II", 3 "III", otherwise empty
QString TekstPlaszczyznyOprawy(int PlaOpr); // 1 "C0", 0 "C90", otherwise empty
QString TekstTypuOprawy(int TypOpr);        // 0 "A", otherwise "B"
QString TekstKataOprawy(int KatOpr);        // 0 "85", 1 "75", 2 "65", 3 "55", otherwise empty
// The two flicker columns of a machine kind 0..4; both empty for another code.
std::pair<QString, QString> KolumnyTetnienia(int RodzMaszyny);

// ---- microclimate, ionizing radiation, monotony ----------------------------------------------------

// "jest" for "T", else "nie ma".
QString TekstJestNieMa(const QString& Znacznik);
// " - " when Brak, else the number.
QString TekstLubKreska(double Wartosc, bool Brak);
// "-" for a source without a name and a zero value, else the integer.
QString TekstRyzykaJonizujacego(const QString& Nazwa, double Wartosc);
// The integer, empty for 0.
QString TekstLiczbyPowtorzen(int Liczba);

// ---- laser ---------------------------------------------------------------------------------------

// "impuls." / "ciągłe", "rozciąg." / "wiązka" (the organ: radiation::TekstOrganuLasera).
QString TekstRodzajuPromieniowania(int Prom);
QString TekstZrodlaLasera(int ZrodloOko);
// The four hazard texts of the second period: continuous thermal, pulse group, single pulse,
// photochemical (only below 600 nm); each measured " / " limit + unit, or "-".
struct TekstyLasera {
    QString TermiczneCiagle = QStringLiteral("-"), GrupaImpulsow = QStringLiteral("-"),
            PojedynczyImpuls = QStringLiteral("-"), Fotochemiczne = QStringLiteral("-");
};
struct WartosciLasera {
    int Prom = 0;
    double DlFali = 0;
    double Zm[3] = {0, 0, 0}, Dop[3] = {0, 0, 0};
    int Jedn[3] = {0, 0, 0};
};
TekstyLasera DajTekstyLasera(const WartosciLasera& W);

} // namespace kelm::reports
