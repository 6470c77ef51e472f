#pragma once
// Numbers and texts of the lighting card printouts: the calculated multiples and their coloured
// marks, the texts of the glare, colour-rendering and flicker codes, the measured values with
// their uncertainty, the starred captions, the layout of the version-2 results bands, the
// per-plane summary under the readings of a room row and the rule of the "Uwagi" band.
//
// Called by the printouts' TblCalcFields, QuickReportBeforePrint, the results band's
// BeforePrint, the reading band's AfterPrint and the footer's BeforePrint.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kelm::lighting {

// ---------------------------------------------------------------------------------------
// Multiples and marks

// A calculated multiple: value over divisor, 0 when the divisor is not above 0.
double KrotnoscWydruku(double Wartosc, double Dzielnik);

enum class Znacznik { Brak, Zielony, Zolty, Czerwony };

// Illuminance version 1 (TEdLighNR1Form, KrShape by Krotn): green from 1, yellow below.
Znacznik ZnacznikNatezeniaV1(double Krotnosc);
// Illuminance version 2 (KrShape by Krotn, KrShapeOt by KrotnOt): green from 0.8 and for
// exactly 0, yellow from 0.2, red above 0 and below 0.2.
Znacznik ZnacznikNatezeniaV2(double Krotnosc);
// Uniformity version 2 by the uniformity itself against the limit (kProgRownZadania for
// KrShape, kProgRownOtoczenia for KrShapeOt): green from the limit and for exactly 0, yellow
// from 0.2, red above 0 and below 0.2.
Znacznik ZnacznikRownomiernosciV2(double Rownomiernosc, double Prog);
// Glare version 2: green below 0.1, yellow below 1, red from 1.
Znacznik ZnacznikOlsnieniaV2(double Krotnosc);
// Colour rendering version 2 by Ra over the rating limit (GranicaRa of WARTDOPOSWB): green
// above 1, otherwise yellow; no mark without a required Ra (0).
Znacznik ZnacznikBarwV2(double Ra, double WartDop);

// ---------------------------------------------------------------------------------------
// Code texts

// Glare version 1 (KatOprS, PlaOprS, KlasaOlsnS, TypOprS); empty for another code.
QString TekstKataOprawy(int KatOpr);        // 0..3
QString TekstPlaszczyznyOprawy(int PlaOpr); // 0, 1
QString TekstKlasyOlsnienia(int KlasaOlsn); // 1..3
QString TekstTypuOprawy(int TypOpr);        // 0, 1
// Colour rendering version 1 (OpisPomieszczS): the category's description; empty for another.
QString OpisKategoriiBarw(int RodzPomieszB);

// Flicker (OpisEfektu): the date the wording follows is the measurement's DATAPOM, or the
// session's DATA when it has none; before 2004-11-09 the older descriptions.
QDate DataOpisuTetnienia(const QDate& DataPom, const QDate& DataSesji);
QString OpisEfektuTetnieniaWydruku(int RodzMaszynT, const QDate& Data);

// ---------------------------------------------------------------------------------------
// Measurement uncertainty (version 2 printouts)

// A measured value of the results band: FormatujLiczbe of it, followed by " ± " and the
// formatted uncertainty while the option is on and neither is 0. (The illuminance printout
// passes the option only for data of a version above 1.)
QString TekstWartosciZmierzonej(double Wartosc, double Niepewnosc, bool RyzykoCNP);
// Glare's OSWOLSNNP: " ± " and the formatted uncertainty while the option is on and it is not
// 0; otherwise empty.
QString TekstNiepewnosciOlsnienia(double Niepewnosc, bool RyzykoCNP);
// A measured-value caption: "*" added while the option is on, once however often the report
// is prepared.
QString PodpisWartosciZmierzonej(const QString& Podpis, bool RyzykoCNP);
// The note lOpCNP under the results band is printed while the option is on; its text is
// core::TekstStopkiNiepewnosci.

// ---------------------------------------------------------------------------------------
// Results bands of the version 2 printouts

struct UkladPasmaWynikow {
    int Wysokosc = 0;
    bool PokazNajgorszy = false; // the worst-case type label and lPom
    int GoraEtykiety = 0, GoraPom = 0;
    bool operator==(const UkladPasmaWynikow&) const = default;
};
// Illuminance: with fewer than two room rows 131 (160 with the option) and no worst-case line;
// otherwise 169 (189) with the label at 131 and lPom at 153 (159 and 175 with the option).
UkladPasmaWynikow UkladPasmaNatezeniaV2(int LiczbaPomieszczen, bool RyzykoCNP);
// Colour rendering: 82 without the worst-case line (fewer than two room rows), else 113.
UkladPasmaWynikow UkladPasmaBarwV2(int LiczbaPomieszczen);
// Uniformity and glare: the height before the note's height is taken off (option off).
constexpr int kWysokoscPasmaRownOlsn = 123;

// ---------------------------------------------------------------------------------------
// Per-plane summary under the readings of one room row (illuminance and uniformity version 2)

class PodsumowaniePlaszczyzn {
public:
    explicit PodsumowaniePlaszczyzn(bool Rownomiernosc) : m_rownomiernosc(Rownomiernosc) {}
    // Before a room row's readings: empties the columns; LiczbaOdczytow is the row's readings.
    void Zacznij(int LiczbaOdczytow);
    // After each printed reading, in print order. A reading of another plane closes the
    // current one; the last reading of the row closes its plane.
    void DodajOdczyt(int NrPlaszcz, const QString& MiejscePom, double OswNatz);

    // The three text columns of the footer: plane numbers, task area, surroundings. A plane is
    // listed when a field has a sum other than 0; a field whose sum is 0 gets an empty line.
    // Illuminance lines are means, uniformity lines smallest over mean (FormatujLiczbe).
    const QStringList& Plaszczyzny() const { return m_plaszczyzny; }
    const QStringList& Zadania() const { return m_zadania; }
    const QStringList& Otoczenia() const { return m_otoczenia; }
    // "w polu bezpośredniego otoczenia:" is printed only with a non-empty surroundings line.
    bool PokazOtoczenie() const;

private:
    struct Pole {
        double Suma = 0;
        int Liczba = 0;
        double Min = 0;
    };
    void Zamknij();
    QString Linia(const Pole& p) const;

    bool m_rownomiernosc;
    int m_odczytow = 0, m_wydrukowanych = 0;
    std::optional<int> m_plaszczyzna;
    Pole m_zadanie, m_otoczenie;
    QStringList m_plaszczyzny, m_zadania, m_otoczenia;
};

// ---------------------------------------------------------------------------------------
// Illuminance version 2 "Uwagi" band

// Printed when the card is not printed in full, the measurement has remarks and the norm's
// required illuminance of the room row's type (DOPNATZ of its DNDSOSW1 row when that is not 0;
// nullopt when there is no such row) differs from the row's WARTDOPNAT.
bool DrukujUwagi(bool PelnyWydruk, const QString& Uwagi, std::optional<int> DopNatzNormy, double WartDopNat);

} // namespace kelm::lighting
