/*
 * Builds the printed texts of one vibration measurement and decides which panel fields are shown
 * or editable. Nearly every text branches in the same order: card version, then factor, then
 * whether the date is late and the exposure long. The parts labelled a) and b) must agree between
 * the parameter name, the result and the report blocks, so a change to one branch usually needs
 * its counterpart changed too. The functions keep no state and read their values from PomiarDrgan
 * or plain arguments.
 */
#include "factors/vibration_lighting/rules/vibration_measurement_texts.h"

#include "factors/vibration_lighting/rules/vibration_exposure.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

namespace {

const QString CRLF = u"\r\n"_s;

QString liczba(float Wart) {
    return core::FormatujLiczbeSingle(Wart);
}
// The limit is widened to double before dividing, so the quotient is not rounded to single
// precision before it is formatted.
QString krotnosc(double Wart, float Limit) {
    return core::FormatujLiczbe(Wart / double(Limit));
}

bool pozny(const PomiarDrgan& P) {
    // A measurement without a date counts as not late, so it gets no threshold lines.
    return OdDnia(P.DataPom, DataProguDzialania);
}
bool dlugi(const PomiarDrgan& P) {
    return P.CzasEksp > 30;
}
bool ogolne(const PomiarDrgan& P) {
    return P.Czynnik == Drgania::Ogolne;
}
bool wersja1(const PomiarDrgan& P) {
    // Version 0, which an empty whole-body date can give, is handled as version 1.
    return P.Dane.Wersja <= 1;
}

// " ± " and the uncertainty: whole-body version 3, hand-transmitted version 2.
QString niepewnosc(const PomiarDrgan& P) {
    const int Od = ogolne(P) ? 3 : 2;
    // A zero uncertainty means none to print; the result is then empty and can be joined to the
    // value without a check.
    if (P.Dane.Wersja < Od || P.Dane.CNP == 0.0f || !P.RyzykoCNP) return {};
    return u" ± "_s + liczba(P.Dane.CNP);
}

// The version-1 report block (both factors).
QString blokV1(const PomiarDrgan& P) {
    const DaneDrgan& D = P.Dane;
    const double Abs = std::fabs(double(D.Przysp));
    QString S;
    // A negative value marks a measurement known by its multiples only: the value and both limits
    // are left out, while the multiples below use the magnitude. With -0.63 and a men's limit of
    // 0.315 the KR-M. multiple is about 2.
    if (D.Przysp >= 0)
        S = u" WYZN.  "_s + liczba(D.Przysp) + CRLF + u" DP-M. "_s + liczba(D.WartDopM) + CRLF +
            u" DP-K. "_s + liczba(D.WartDopK) + CRLF;
    return S + u" KR-M. "_s + krotnosc(Abs, D.WartDopM) + CRLF + u" KR-K. "_s + krotnosc(Abs, D.WartDopK) +
           CRLF;
}

// The later-version report block; Zbiorczy: the variant of the summary reports.
QString blokV23(const PomiarDrgan& P, bool Zbiorczy) {
    const DaneDrgan& D = P.Dane;
    const QString Prog = liczba(D.ProgDz), Rown = liczba(D.RownPrzysp);
    const QString Wynik = u"a) WYZN.  "_s + liczba(D.Przysp01);
    if (ogolne(P)) {
        // This list starts with a line break and ends without one, so the uncertainty can be put
        // directly after the value on the first line.
        const QString B = CRLF + u" DP-K i M. "_s + liczba(D.WartDopM01) + CRLF + u" DP-Mł. "_s +
                          liczba(D.WartDopK01) + CRLF + u" KR-K i M. "_s +
                          krotnosc(D.Przysp01, D.WartDopM01) + CRLF + u" KR-Mł. "_s +
                          krotnosc(D.Przysp01, D.WartDopK01);
        if (!pozny(P)) return Wynik + B;
        // The summary variant leaves off the closing line break because DajZbWynikPomRap appends
        // its own.
        const QString Koniec = Zbiorczy ? QString() : CRLF;
        // For a long exposure the value under a) is compared with the threshold itself, so no b)
        // line with a separate daily exposure is needed.
        if (dlugi(P)) return Wynik + niepewnosc(P) + B + CRLF + u" próg działania "_s + Prog + Koniec;
        return Wynik + niepewnosc(P) + B + CRLF + (Zbiorczy ? u"$b) "_s : u"b) "_s) + Rown + CRLF +
               u"   próg działania "_s + Prog + Koniec;
    }
    // Unlike the whole-body list, this one ends with a line break and does not start with one, so
    // the returns below add the break before it, and b) follows it directly.
    const QString B = u"   DP-K i M. "_s + liczba(D.WartDopM01) + CRLF + u"   DP-Kc i Mł. "_s +
                      liczba(D.WartDopK01) + CRLF + u"   KR-K i M. "_s + krotnosc(D.Przysp01, D.WartDopM01) +
                      CRLF + u"   KR-Kc i Mł. "_s + krotnosc(D.Przysp01, D.WartDopK01) + CRLF;
    if (!pozny(P)) return Wynik + CRLF + B;
    // The list already ends its last line, so the extra break here leaves an empty line before the
    // threshold.
    if (dlugi(P))
        return Wynik + niepewnosc(P) + CRLF + B + CRLF +
               (Zbiorczy ? u"   próg działania "_s : u" próg działania "_s) + Prog;
    return Wynik + niepewnosc(P) + CRLF + B + (Zbiorczy ? u"$b) "_s : u"b) "_s) + Rown + CRLF +
           u"   próg działania "_s + Prog;
}

} // namespace

QString DajWynikTytul(Drgania Czynnik) {
    return Czynnik == Drgania::Ogolne ? u"Wartość średnia (DrgaN ogólnych dla: kobiet - mężczyzn)"_s
                                      : u"Wartość średnia (Drgań miejscowych: dla kobiet - mężczyzn)"_s;
}

QString DajNazweParamIJedn(const PomiarDrgan& P) {
    if (ogolne(P)) {
        if (wersja1(P)) return u" Równoważna wartość ważona przyśpieszenia drgań [m/s2]"_s;
        // Version 2 names the vector sum, while version 3 names the dominant directional component
        // or the daily exposure. In both, only a late, short measurement has a b) part.
        if (P.Dane.Wersja == 2) {
            if (dlugi(P)) return u"a) Równoważna wartość sumy wektorowej przyśpieszeń drgań [m/s2]"_s;
            if (!pozny(P)) return u"a) Maksymalna wartość sumy wektorowej przyśpieszeń drgań [m/s2]"_s;
            return u"a) Maksymalna wartość sumy wektorowej przyśpieszeń drgań [m/s2]\r\nb) Dzienna "
                   u"ekspozycja na "
                   u"drgania [m/s^2]\r\n"_s;
        }
        // Kind 2 selects the daily-exposure caption, kind 1 the short-exposure maximum.
        if (dlugi(P)) return u"a) "_s + DajOpisWyniku(2, true);
        if (!pozny(P)) return u"a) "_s + DajOpisWyniku(1, true);
        return u"a) "_s + DajOpisWyniku(1, true) + CRLF + u"b) "_s + DajOpisWyniku(2, true);
    }
    if (wersja1(P)) return u" Równoważna wartość ważona przyśpieszenia drgań [m/s^2]"_s;
    if (!pozny(P))
        return dlugi(P) ? u" Równoważna wartość sumy wektorowej przyśpieszeń drgań [m/s^2]"_s
                        : u" Maksymalna wartość sumy wektorowej przyśpieszeń drgań [m/s^2]"_s;
    return dlugi(P)
               ? u"a) Dzienna ekspozycja na drgania [m/s^2]"_s
               : u"a) Maksymalna wartość sumy wektorowej przyśpieszeń drgań [m/s^2]\r\nb) Dzienna ekspozycja "
                 u"na drgania [m/s^2]"_s;
}

QString DajCzasEksp(const PomiarDrgan& P) {
    // Whole-body version 2 still prints the bare number; a version-3 time of 90.7 becomes "90
    // [min]".
    const bool WMinutach = ogolne(P) ? P.Dane.Wersja == 3 : !wersja1(P);
    if (WMinutach) return QString::number(core::Trunc(P.CzasEksp)) + u" [min]"_s;
    return core::FormatujLiczbe(P.CzasEksp);
}

QString DajWynikPom(const PomiarDrgan& P) {
    const DaneDrgan& D = P.Dane;
    // A negative version-1 value leaves the result and the limits empty, but DajWynikKrotn still
    // prints the multiples.
    if (wersja1(P)) return D.Przysp >= 0 ? liczba(D.Przysp) : QString();
    const QString Wart = liczba(D.Przysp01), Prog = liczba(D.ProgDz), Rown = liczba(D.RownPrzysp);
    if (ogolne(P)) {
        const QString Wynik = u"a) "_s + Wart + niepewnosc(P);
        if (!pozny(P)) return Wynik;
        if (dlugi(P)) return Wynik + CRLF + u" próg działania  "_s + Prog;
        return Wynik + CRLF + u"b) "_s + Rown + CRLF + u" próg działania  "_s + Prog;
    }
    if (!pozny(P)) return Wart;
    const QString Wynik = u"a) "_s + Wart + niepewnosc(P);
    if (dlugi(P)) return Wynik + CRLF + u"  próg działania "_s + Prog;
    return Wynik + CRLF + u"b) "_s + Rown + CRLF + u"   próg działania "_s + Prog;
}

QString DajWynikNDS(const PomiarDrgan& P) {
    const DaneDrgan& D = P.Dane;
    if (wersja1(P)) return D.Przysp >= 0 ? liczba(D.WartDopK) + u'-' + liczba(D.WartDopM) : QString();
    return u"a) "_s + liczba(D.WartDopK01) + u'-' + liczba(D.WartDopM01);
}

QString DajWynikKrotn(const PomiarDrgan& P) {
    const DaneDrgan& D = P.Dane;
    if (wersja1(P)) {
        const double Abs = std::fabs(double(D.Przysp));
        // Women come before men here, the reverse of blokV1, to match the order of DajWynikNDS.
        return krotnosc(Abs, D.WartDopK) + u'-' + krotnosc(Abs, D.WartDopM);
    }
    return u"a) "_s + krotnosc(D.Przysp01, D.WartDopK01) + u'-' + krotnosc(D.Przysp01, D.WartDopM01);
}

QString DajWynikPomRap(const PomiarDrgan& P) {
    return wersja1(P) ? blokV1(P) : blokV23(P, false);
}

QString DajZbWynikPomRap(const PomiarDrgan& P) {
    // The block is closed with a line break and '$' before the column layout; the '$' before b) in
    // blokV23 is likewise written only for this path.
    return core::UlozBlokiWKolumny((wersja1(P) ? blokV1(P) : blokV23(P, true)) + CRLF + u'$');
}

QString DajDopiskOceny(const PomiarDrgan& P, int OcenaKomp) {
    // The value must be strictly above the threshold: 0.6 against 0.5 gets the note, 0.5 against
    // 0.5 does not.
    if (!pozny(P) || OcenaKomp >= 30 || !dlugi(P) || !(P.Dane.Przysp01 > P.Dane.ProgDz)) return {};
    return ogolne(P) ? u"    (przekr. próg działania)"_s : u"  (przekr. próg działania)"_s;
}

bool PokazProgDzialania(int Wersja, const QDate& DataPom) {
    return Wersja > 1 && OdDnia(DataPom, DataProguDzialania);
}

bool PokazNiepewnosc(Drgania Czynnik, int Wersja, bool RyzykoCNP) {
    return RyzykoCNP && (Czynnik == Drgania::Ogolne ? Wersja == 3 : Wersja > 1);
}

bool RownPrzyspEdytowalne(const QDate& DataPom, double CzasEksp, int Status) {
    // The 30-minute bound is the complement of dlugi, so the field is editable only where the
    // texts print a b) exposure.
    return OdDnia(DataPom, DataProguDzialania) && CzasEksp <= 30 && Status != 2 && Status != 3;
}

QString TekstNiepewnosci(float CNP) {
    // -1 is exactly representable in single precision, so the equality test is reliable.
    return CNP == -1.0f ? u"0.00"_s : liczba(CNP);
}

} // namespace kelm::vibration
