#pragma once
// The chemical-agent card calculation of one agent: the scheme codes of the three purposes
// (NDS, NDSCh, NDSP), their exposure indices, multiples and limit-of-quantification handling,
// the NDSCh frequency and interval marks, the interpretation text and the calculation report.
// Card version 2 (samples PCHEMP_01) and the first version (PCHEMP, card versions 0 and 1).

#include "factors/chemical/rules/exposure_index.h"

#include <optional>

namespace kelm::chemical {

// The values a card row holds for one purpose before the calculation: the measured index
// (NDSZM, NDSCHZM, NDSPZM) and its limit-of-quantification flag (NDSPOM, NDSCHPOM, NDSPPOM).
struct ZapisCelu {
    double Zmierzony = -1;
    int Pom = 0;
};

// What the limit-of-quantification edit of a purpose shows and what the purpose stores.
struct GranicaOznaczalnosci {
    double Wartosc = -1; // the measured index to store
    int Pom = 0;         // 1: the index is the limit of quantification typed by the user
    bool EdycjaWidoczna = false;
    QString TekstEdycji;
};

// The limit of quantification after a calculation gave Xg. A non-positive Xg (only exactly 0
// when TylkoZero, the dust cards) offers the edit; a stored index is taken over as the limit
// only when it already was one (Zapis.Pom == 1), else the edit shows "0.0" and Xg stays.
GranicaOznaczalnosci UstalGraniceOznaczalnosci(double Xg, const ZapisCelu& Zapis, bool TylkoZero = false,
                                               bool Oferowana = true);

// The message of a limit of quantification that is not a number.
QString KomunikatGranicyOznaczalnosci();

// Multiple of a measured index against its limit and the texts of the result labels:
// Limit > 0 and Zmierzony >= 0 give Zmierzony / Limit and FormatujLiczbe texts, otherwise -1
// and " - " twice.
struct Krotnosc {
    double Wartosc = -1;
    QString EtykietaZm;
    QString EtykietaKr;
};
Krotnosc ObliczKrotnosc(double Zmierzony, double Limit);

// A typed limit of quantification: the number with its multiple and label texts; nothing when
// the text is not a number (an empty text included).
struct WpisanaGranica {
    double Zmierzony = 0;
    Krotnosc Krotn;
};
std::optional<WpisanaGranica> PrzyjmijGraniceOznaczalnosci(const QString& Tekst, double Limit);

// The input of one agent's card calculation.
struct DaneKartyChem {
    QList<Probka> Probki; // in ID;POMIARID order
    double NDS = -1;      // limits of the agent valid on the measurement date; -1 = none
    double NDSCh = -1;
    double NDSP = -1;
    ZapisCelu ZapisNDS; // the card row's stored values (version 2 only)
    ZapisCelu ZapisNDSCh;
    ZapisCelu ZapisNDSP;
    bool WzorDozym = false; // option: the dosimeter's value refers to 480 minutes
};

// The result of one purpose.
struct WynikCelu {
    int Schemat = 0;
    double Zmierzony = -1; // NDSZM, NDSCHZM, NDSPZM
    double Krotnosc = -1;  // KRNDS, KRNDSCH, KRNDSP
    int Pom = 0;           // NDSPOM, NDSCHPOM, NDSPPOM (version 2)
    bool EdycjaWidoczna = false;
    QString TekstEdycji;
    QString EtykietaZm = QStringLiteral(" - ");
    QString EtykietaKr = QStringLiteral(" - ");
};

struct WynikKartyChem {
    WynikCelu NDS, NDSCh, NDSP;
    // CZYCZASNDSCH and CZYSTEZNDSCH ("T"/"N"); empty when the card keeps the stored values
    // (no NDSCh result, or the first card version).
    QString CzyCzasNDSCh;
    QString CzyStezNDSCh;
    QString Opis;              // the interpretation text
    QStringList Raport;        // the calculation report, one line per string
    bool Blad = false;         // the error flag
    bool ZmienionyNDS = false; // the NDS index differs from the stored one (version 2)
};

// Card version 2 when Wersja is above 1, else the first version.
WynikKartyChem ObliczKarteChem(const DaneKartyChem& Dane, int Wersja);

// The rules of the NDS index of a chemical card version (exposed for the tests and the dust
// card's likeness).
const RegulyWskaznika& RegulyNDSChem(int Wersja);

// The NDSCh start-time text of a report row: " " + hour + ":" + minute + "  ", without leading
// zeros.
QString TekstGodzinyRaportu(core::TDateTime Godzina);

} // namespace kelm::chemical
