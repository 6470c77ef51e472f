#pragma once
// The ultraviolet and infrared measurement cards without windows or database: the values of a
// measuring point, the choice of the best point of each quantity and of the deciding quantity,
// the card row's values, the row statuses and the fixed-width calculation report. The card
// editors gather the points, call these and write the results; the printouts print the card's
// stored results and the same point values.
//
// Infrared cards: version 1 (points PPRPODCP: three irradiances of the eye, the skin or both),
// versions 2 and 3 (points PPRPODCP_01: a place of the measurement and a thermal hazard of the
// cornea and lens, the retina or the skin). Ultraviolet cards: version 1 (points PPRMNADFP: three
// irradiances of conjunctival or erythemal exposure), version 2 (points PPRMNADFP_01: one
// irradiance of the eyes, face or hands, effective or in the band 315 to 400 nm).

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::radiation {

// ---- the texts of the infrared points of versions 2 and 3
inline constexpr char16_t kMiejsceOczy[] = u"oczy";
inline constexpr char16_t kMiejsceTwarz[] = u"twarz";
inline constexpr char16_t kMiejsceRece[] = u"ręce";
inline constexpr char16_t kZagrRogowki[] = u"rogówki i soczewki";
inline constexpr char16_t kZagrSiatkowki[] = u"siatkówki";
inline constexpr char16_t kZagrSkory[] = u"skóry";
inline constexpr char16_t kNieDotyczy[] = u"nie dotyczy";

// The places of a measurement; the thermal hazards a place allows (the pick list of the hazard:
// the skin for the face and hands, the cornea and lens or the retina for the eyes).
QStringList MiejscaPomiaruIR();
QStringList ZagrozeniaDlaMiejsca(const QString& Miejsce);
// The light stimulus texts a hazard allows ("nie dotyczy" unless the retina, else "słaby", "silny").
QStringList BodzceDlaZagrozenia(const QString& Zagrozenie);
// The stimulus code and its text: -1 "nie dotyczy", 0 "słaby", 1 "silny"; an unknown text gives
// -2.
QString TekstBodzca(int Bodziec);
int KodBodzca(const QString& Tekst);
// The place code of the card row: "oczy" 0, "twarz" 1, "ręce" 2, anything else 0.
int KodMiejscaIR(const QString& Miejsce);

// An infrared point of versions 2 and 3.
struct PunktIR {
    int PomiarId = 0;
    QString Miejsce;     // TYPNARAZENIA
    QString Zagrozenie;  // ZAGROZENIETERM
    double WysPom = 0, OdlPom = 0, T = 0, WartoscZm = 0, Alfa = -1;
    int Bodziec = -1;
};

// The values of a point: the measured quantity, the quantity assessed with its value and
// admissible value (NDN), the multiple (0 when the NDN is 0). Ustawione is false for a hazard
// that is none of the three (nothing is set then).
struct WartosciPunktuIR {
    bool Ustawione = false;
    QString ParMierz, ParPor;
    double WartoscPor = 0, WartoscNDN = 0, Krotnosc = 0;
};
// The values of a point by the kind's limit functions of the card version: the card editor shows
// them and the printout prints them.
WartosciPunktuIR WartosciPunktuEdytoraIR(int Wersja, const PunktIR& P);

// The validation message of a typed point value, empty when accepted: Pole is WARTOSCZM, T,
// WYSPOM or ODLPOM; a time above 10 s is refused on a skin point.
QString SprawdzPunktIR(const QString& Pole, double Wartosc, const QString& Zagrozenie);

// The four quantities of the card, in the order the deciding quantity is sought.
enum class WielkoscIR { Rogowka = 0, Siatkowka = 1, SkoraTwarzy = 2, SkoraRak = 3 };

// The card row's values of versions 2 and 3.
struct KartaIR {
    double WartPorRogowki = 0, WartDopRogowki = 0, WartPorSiatkowki = 0, WartDopSiatkowki = 0;
    double WartPorSkory = 0, WartDopSkory = 0, WartPorSkoryR = 0, WartDopSkoryR = 0;
    double CzasEksp = 0, CzasEkspRog = 0, CzasEkspSt = 0, CzasEkspSr = 0;
    double Alfa = 0;
    int Bodziec = -1;
    int TypNarazenia = 0;
    int KpPomiarId = 0;
    QString KpParamPor;
    double KpWartoscZm = 0, KpWartoscNdn = 0;
};

struct WynikKartyIR {
    KartaIR Karta;
    WielkoscIR Decydujaca = WielkoscIR::Rogowka;
    // The labels of the deciding point: the quantity text, its value and the point's number.
    QString lParam;
    double lWartosc = 0;
    int lPkt = 0;
    QStringList Statusy; // per point: "  OK  " or "Błąd n"
    QStringList Raport;
    QString Opis;
    bool Blad = false;
};
// The whole calculation of a version-2 or version-3 card over its points in POMIARID order:
// errors 1 (time 0), 2 (value 0), 3 (a place that does not fit the hazard), the best point of each
// quantity (the strictly greater multiple, so the earliest of equal points), the deciding
// quantity (the cornea unless a later one has a strictly greater multiple) and the card row.
WynikKartyIR ObliczKarteIR(int Wersja, const QList<PunktIR>& Punkty);

// ---- infrared version 1
inline constexpr char16_t kTypOko[] = u"oczy";
inline constexpr char16_t kTypSkora[] = u"skóra";
inline constexpr char16_t kTypRazem[] = u"razem";

struct PunktIRv1 {
    int PomiarId = 0;
    QString Typ; // TYPNARAZENIA: "oczy", "skóra" or "razem"
    double PX = 0, PY = 0, PZ = 0, E1 = 0, E2 = 0, E3 = 0, TS = 0;
};
// The point's mean irradiance, the irradiance compared, its limit and the multiple: above 60 s the
// mean against 150 (eye, both) or 700 (skin); up to 60 s against 1200/sqrt(t) or 5600/sqrt(t).
struct WartosciPunktuIRv1 {
    double Esr = 0, Ech = 0, Echdop = 0, Krotn = 0;
};
WartosciPunktuIRv1 ObliczPunktIRv1(const PunktIRv1& P);

struct WynikKartyIRv1 {
    double WartZmNaprOko = 0, CzasEkspOko = 0, WartZmNaprSkora = 0, CzasEkspSkora = 0;
    // The exposure time the card hands to the session factor: the eye's unless the skin's
    // multiple is greater.
    double CzasEksp = 0;
    QStringList Statusy;
    QStringList Raport;
    QString Opis;
    bool Blad = false;
};
WynikKartyIRv1 ObliczKarteIRv1(const QList<PunktIRv1>& Punkty);

// The multiple of a card value against its limit: 0 when the limit is 0 (or, with TylkoDodatni,
// not above 0).
double KrotnoscKarty(double Wartosc, double Dopuszczalna, bool TylkoDodatni = true);
// A printed multiple gets its red mark above 1.
inline bool ZnacznikKrotnosci(double Krotnosc) {
    return Krotnosc > 1;
}

// ---- ultraviolet version 1
inline constexpr char16_t kPromKoniunkt[] = u"koniunktywalne";
inline constexpr char16_t kPromEryt[] = u"erytemalne";

struct PunktUVv1 {
    int PomiarId = 0;
    QString TypProm;
    double PX = 0, PY = 0, PZ = 0, E1 = 0, E2 = 0, E3 = 0, TS = 0;
};
// The mean of the three irradiances, 0 unless all three are above 0.
double EsrUV(const PunktUVv1& P);

struct WynikKartyUVv1 {
    double Nk = 0, Ne = 0, Tk = 0, Te = 0;
    double CzasEksp = 0; // the time of the kind with the greater ratio to its limit
    QStringList Statusy;
    QStringList Raport;
    QString Opis;
    bool Blad = false;
};
// Sums of Esr * TS and of TS per exposure type; the card's time is Tk when the conjunctival ratio
// is greater than the erythemal one, else Te. A limit of 0 counts as a ratio of 0.
WynikKartyUVv1 ObliczKarteUVv1(const QList<PunktUVv1>& Punkty, double DopKoniunkt, double DopEryt);

// ---- ultraviolet version 2
inline constexpr char16_t kParSkuteczne[] = u"skuteczne";
inline constexpr char16_t kParUVA[] = u"pasmem 315 ÷ 400";

// The measured quantities a place allows: "skuteczne", and for the eyes "pasmem 315 ÷ 400" too.
QStringList ParametryDlaMiejscaUV(const QString& Miejsce);

struct PunktUVv2 {
    int PomiarId = 0;
    QString Miejsce, MierzPar;
    double WysPom = 0, OdlPom = 0, T = 0, Wartosc = 0;
};
struct WynikKartyUVv2 {
    double So = 0, St = 0, Sr = 0, Su = 0; // eyes, face, hands, eyes 315 to 400 nm
    // "Dla pkt pom. - 1, 3" per sum (empty list: "Dla pkt pom. - ").
    QString ListaO, ListaT, ListaR, ListaU;
    QStringList Statusy;
    QStringList Raport;
    QString Opis;
    bool Blad = false;
};
WynikKartyUVv2 ObliczKarteUVv2(const QList<PunktUVv2>& Punkty);

// The multiples of a version-2 ultraviolet card against its limit L and the pregnant women's
// quarter limit (0 when the limit is not above 0).
struct KrotnosciUV {
    double Krotnosc = 0, NdnKc = 0, KrotnoscKc = 0;
};
KrotnosciUV KrotnosciUVv2(double Wartosc, double Dopuszczalna);

} // namespace kelm::radiation
