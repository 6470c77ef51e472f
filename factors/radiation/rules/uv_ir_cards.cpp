/*
 * Calculates infrared and ultraviolet measurement cards from lists of points and lays the results
 * out as a fixed-width text report. The newer infrared cards compute a limit and a multiple for a
 * point, keep the point with the greatest multiple in one of four quantities, then choose the
 * deciding quantity from those winners. The older infrared card does the same for eye and skin,
 * while the ultraviolet cards add up irradiance times time instead of choosing a point. A card
 * calculation fills one result object with sums or winners, statuses, report lines and a
 * description; apart from constant texts, nothing is kept between calls.
 */
#include "factors/radiation/rules/uv_ir_cards.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/radiation/rules/uv_ir_limits.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Turns the zero-terminated UTF-16 constants of the header into a QString, so they can be compared
// with point fields and put into lists.
QString t(const char16_t* s) {
    return QString::fromUtf16(s);
}

// Six characters wide, like "Błąd 1", so both fill the %6s status column of the reports exactly.
const QString kOk = u"  OK  "_s;

// Code 0 means no error. The card calculations pass only 0 to 3, which keeps the text at six
// characters.
QString status(int Blad) {
    return Blad ? u"Błąd "_s + QString::number(Blad) : kOk;
}

const QString kPodsumowanie = u"Informacja podsumowująca (do oceny ryzyka)"_s;
const QString kPodkreslenie = u"=========================================="_s;
// The description sentences end in two spaces because Opis is built by appending them to one
// another.
const QString kWykonanoSzcz = u"Wykonano obliczenia na danych szczegółowych.  "_s;
const QString kWykonanoPodsum = u"Wykonano obliczenia podsumowujące.  "_s;
const QString kBladDanych = u"Stwierdzono błąd w danych pomiarowych.  "_s;

// Takes the list by value, so the caller's order stays as it was. The sort is stable: points
// sharing a PomiarId keep their input order, which decides who wins when their multiples are
// equal.
template <class P> QList<P> wgNumeru(QList<P> Punkty) {
    std::stable_sort(Punkty.begin(), Punkty.end(), [](const P& a, const P& b) { return a.PomiarId < b.PomiarId; });
    return Punkty;
}

// The quantity texts of versions 2 (index 0) and 3 (index 1), by WielkoscIR.
QString parametrIR(int Wersja, WielkoscIR W) {
    // Any version other than 2 is handled as version 3; the same test is used throughout the
    // infrared code.
    const bool v3 = Wersja != 2;
    switch (W) {
    case WielkoscIR::Rogowka:
        return v3 ? u"Eir [W/m^2]"_s : u"Ec [W/m^2]"_s;
    case WielkoscIR::Siatkowka:
        return v3 ? u"Lr [W*m^-2*sr^-1]"_s : u"Ls [W*cm^-2*sr^-1]"_s;
    // Both skin quantities, face and hands, share this text.
    default:
        return v3 ? u"Hskóra [J/m^2]"_s : u"Nc [J/m^2]"_s;
    }
}

// Prints the assessed value, so for skin the caller must pass the dose in J/m^2 and not the
// measured irradiance.
QString linijkaPodsumowaniaIR(int Wersja, WielkoscIR W, double Wartosc) {
    const bool v3 = Wersja != 2;
    QString wzor;
    switch (W) {
    case WielkoscIR::Rogowka:
        wzor = v3 ? u"Wartość parametru do oceny ryzyka - Eir   %6.2f [W/m^2]"_s
                  : u"Wartość parametru do oceny ryzyka - Ec   %6.2f [W/m^2]"_s;
        break;
    case WielkoscIR::Siatkowka:
        wzor = v3 ? u"Wartość parametru do oceny ryzyka - Lr   %6.2f [W*m^-2*sr^-1]"_s
                  : u"Wartość parametru do oceny ryzyka - Ls   %6.2f [W*cm^-2*sr^-1]"_s;
        break;
    default:
        wzor = v3 ? u"Wartość parametru do oceny ryzyka - Hskóra %6.2f [J/m^2]"_s
                  : u"Wartość parametru do oceny ryzyka - Nc   %6.2f [J/m^2]"_s;
    }
    return core::DelphiFormat(wzor, {Wartosc});
}

// Sets the texts of a point of the three hazards; false for another hazard.
bool tekstyPunktuIR(int Wersja, const PunktIR& P, WartosciPunktuIR& W) {
    // Fills the quantity texts and the assessed value but leaves the admissible value and the
    // multiple at 0; WartosciPunktuEdytoraIR sets those afterwards.
    const bool v3 = Wersja != 2;
    if (P.Zagrozenie == t(kZagrRogowki)) {
        W.ParMierz = W.ParPor = parametrIR(Wersja, WielkoscIR::Rogowka);
        W.WartoscPor = P.WartoscZm;
    } else if (P.Zagrozenie == t(kZagrSiatkowki)) {
        W.ParMierz = W.ParPor = parametrIR(Wersja, WielkoscIR::Siatkowka);
        W.WartoscPor = P.WartoscZm;
    } else if (P.Zagrozenie == t(kZagrSkory)) {
        // Skin is the one hazard where the measured and the assessed quantity differ: an
        // irradiance is measured, a dose is assessed. For example, 2000 W/m^2 over 5 s gives 10000
        // J/m^2.
        W.ParMierz = v3 ? u"Eskóra [W/m^2]"_s : u"Ec [W/m^2]"_s;
        W.ParPor = parametrIR(Wersja, WielkoscIR::SkoraTwarzy);
        W.WartoscPor = P.WartoscZm * P.T;
    } else {
        return false;
    }
    W.Ustawione = true;
    return true;
}

// Needs WartoscPor and WartoscNDN to be set already. A limit of 0 stands for "no limit applies"
// and gives a multiple of 0, which avoids the division and keeps the point from winning its
// quantity.
void krotnoscPunktu(WartosciPunktuIR& W) {
    W.Krotnosc = W.WartoscNDN != 0 ? W.WartoscPor / W.WartoscNDN : 0;
}

// The quantity a point competes in, -1 for none (a skin point of the eyes or another hazard).
int wielkoscPunktu(const PunktIR& P) {
    // The result serves as an index into the four-element array of best points in ObliczKarteIR,
    // so it must stay within 0 to 3 or be -1. The place matters only for skin, where it separates
    // face from hands.
    if (P.Zagrozenie == t(kZagrRogowki)) return int(WielkoscIR::Rogowka);
    if (P.Zagrozenie == t(kZagrSiatkowki)) return int(WielkoscIR::Siatkowka);
    if (P.Zagrozenie == t(kZagrSkory)) {
        if (P.Miejsce == t(kMiejsceTwarz)) return int(WielkoscIR::SkoraTwarzy);
        if (P.Miejsce == t(kMiejsceRece)) return int(WielkoscIR::SkoraRak);
    }
    return -1;
}

// The last column is 8 characters wide in version 2 and 11 in version 3, where it must hold the 11
// characters of "nie dotyczy".
QString liniaRamkiIR(int Wersja) {
    return Wersja == 2
               ? u"|---|------|-----------------|------------------|------------|------------|-----|------------------|---------|--------|"_s
               : u"|---|------|-----------------|------------------|------------|------------|-----|------------------|---------|-----------|"_s;
}

} // namespace

// ---- infrared, versions 2 and 3 -------------------------------------------------------------

QStringList MiejscaPomiaruIR() {
    return {t(kMiejsceOczy), t(kMiejsceTwarz), t(kMiejsceRece)};
}

QStringList ZagrozeniaDlaMiejsca(const QString& Miejsce) {
    // Any text other than "oczy", an empty or unknown one included, is offered the skin hazard.
    if (Miejsce != t(kMiejsceOczy)) return {t(kZagrSkory)};
    return {t(kZagrRogowki), t(kZagrSiatkowki)};
}

QStringList BodzceDlaZagrozenia(const QString& Zagrozenie) {
    if (Zagrozenie != t(kZagrSiatkowki)) return {t(kNieDotyczy)};
    // The order matches the stimulus codes: "słaby" is 0 and "silny" is 1.
    return {u"słaby"_s, u"silny"_s};
}

QString TekstBodzca(int Bodziec) {
    switch (Bodziec) {
    case 0:
        return u"słaby"_s;
    case 1:
        return u"silny"_s;
    case -1:
        return t(kNieDotyczy);
    default:
        // An unknown code is shown as its number. KodBodzca does not read such a number back: 5
        // becomes "5", which then gives -2.
        return QString::number(Bodziec);
    }
}

int KodBodzca(const QString& Tekst) {
    // Surrounding spaces are ignored, but letter case and Polish characters must match exactly.
    const QString s = Tekst.trimmed();
    if (s == t(kNieDotyczy)) return -1;
    if (s == u"słaby"_s) return 0;
    if (s == u"silny"_s) return 1;
    return -2;
}

int KodMiejscaIR(const QString& Miejsce) {
    if (Miejsce == t(kMiejsceTwarz)) return 1;
    if (Miejsce == t(kMiejsceRece)) return 2;
    // An unknown place shares code 0 with "oczy", so the code alone cannot tell the two apart.
    return 0;
}

WartosciPunktuIR WartosciPunktuEdytoraIR(int Wersja, const PunktIR& P) {
    WartosciPunktuIR w;
    // For an unknown hazard the defaults go back unchanged, with Ustawione false and a limit of 0,
    // so the point cannot win in ObliczKarteIR.
    if (!tekstyPunktuIR(Wersja, P, w)) return w;
    if (P.Zagrozenie == t(kZagrRogowki)) {
        // The cornea limit depends on the exposure time alone; the retina limit also needs the
        // stimulus and the angular size.
        w.WartoscNDN = DajWartDopRogowki(P.T);
    } else if (P.Zagrozenie == t(kZagrSiatkowki)) {
        // Version 2 asks for a limit only when angle and time are both above 0, and otherwise uses
        // 0. Version 3 passes the values on as they are, including an Alfa of -1.
        if (Wersja == 2) w.WartoscNDN = P.Alfa > 0 && P.T > 0 ? DajWartDopSiatkowki(2, P.Bodziec, P.Alfa, P.T) : 0.0f;
        else w.WartoscNDN = DajWartDopSiatkowki(3, P.Bodziec, P.Alfa, P.T);
    } else {
        // The skin limit is taken only for times above 0 and up to 10 s inclusive. At 12 s the
        // limit is 0, so the multiple is 0 and the point is left out of the choice. SprawdzPunktIR
        // refuses typed skin times by the same 10 s bound, so the two should change together.
        w.WartoscNDN = P.T > 0 && P.T <= 10 ? DajWartDopSkoryTerm(P.T) : 0.0f;
    }
    // Has to come last, since it divides by the limit chosen above.
    krotnoscPunktu(w);
    return w;
}

QString SprawdzPunktIR(const QString& Pole, double Wartosc, const QString& Zagrozenie) {
    // Accepted values leave through this branch. NaN fails the comparison and therefore gets the
    // same message as a negative number. A field name that is not listed below is accepted
    // whatever its value.
    if (Wartosc >= 0) {
        // Exactly 10 s is still accepted, and the bound applies to the skin hazard only.
        if (Pole == u"T"_s && Wartosc > 10 && Zagrozenie == t(kZagrSkory))
            return u"Przy ocenie zagrożenia termicznego skóry od promieniowania podczerwonego wartość czasu "
                   u"ekspozycji nie może być wieksza od 10 s. Być może na tym stanowisku należy przeprowadzić "
                   u"ocenę ryzyka dla mikroklimatu gorącego."_s;
        return {};
    }
    if (Pole == u"WARTOSCZM"_s) return u"Wartość zmierzona nie może być mniejsza od zera"_s;
    if (Pole == u"T"_s) return u"Wartość czasu ekspozycji nie może być mniejsza od zera"_s;
    if (Pole == u"WYSPOM"_s) return u"Wartość wysokości miejsca pomiarowego nie może być mniejsza od zera"_s;
    if (Pole == u"ODLPOM"_s)
        return u"Wartość odległości miejsca pomiarowego od źródła nie może być mniejsza od zera"_s;
    return {};
}

// Works in one pass over the sorted points, which picks the winners and writes the rows together,
// and then derives the card row from the winners alone.
WynikKartyIR ObliczKarteIR(int Wersja, const QList<PunktIR>& Punkty) {
    WynikKartyIR wynik;
    QStringList& r = wynik.Raport;
    const bool v3 = Wersja != 2;
    // The heading cells must keep the widths of the row formats below: 3, 6, 17, 18, 12, 12, 5,
    // 18, 9 and finally 11 for version 3 or 8 for version 2. Changing a width means changing the
    // border, the headings and the row format together.
    r << liniaRamkiIR(Wersja)
      << (v3 ? u"|Num|Status|Miejsce wykonania|    Zagrożenie    |  Wysokość  |Odl. miejsca|Czas | Mierzony parametr| Wartość |  Wielkość |"_s
             : u"|Num|Status|Miejsce wykonania|    Zagrożenie    |  Wysokość  |Odl. miejsca|Czas | Mierzony parametr| Wartość |Wielkość|"_s)
      << (v3 ? u"|pom|danych|     pomiarów    |     termiczne    |  miejsca   |pomiarów od |eksp.| i jego jednostka |zmierzona|   kątowa  |"_s
             : u"|pom|danych|     pomiarów    |     termiczne    |  miejsca   |pomiarów od |eksp.| i jego jednostka |zmierzona| kątowa |"_s)
      << (v3 ? u"|   |      |                 |                  |źródła prom.|            |     |                  |         |   źródła  |"_s
             : u"|   |      |                 |                  |źródła prom.|            |     |                  |         | źródła |"_s)
      << (v3 ? u"|   |      |                 |                  |    [m]     |     [m]    | [s] |                  |         |   [mrad]  |"_s
             : u"|   |      |                 |                  |    [m]     |     [m]    | [s] |                  |         | [mrad] |"_s)
      << (v3 ? u"|===|======|=================|==================|============|============|=====|==================|=========|===========|"_s
             : u"|===|======|=================|==================|============|============|=====|==================|=========|========|"_s);

    // The best point so far of one quantity. Krotnosc starts at 0 and must be strictly exceeded,
    // so P stays null when no point has a multiple above 0.
    struct Najlepszy {
        double Krotnosc = 0, Ndn = 0;
        const PunktIR* P = nullptr;
    };
    std::array<Najlepszy, 4> najl;
    // The winners are kept as pointers into this list, so it must outlive the card row built below
    // and must not be modified meanwhile. For the same reason the loop takes its points by
    // reference; a copy would leave the pointers dangling.
    const QList<PunktIR> punkty = wgNumeru(Punkty);
    for (const PunktIR& p : punkty) {
        const WartosciPunktuIR w = WartosciPunktuEdytoraIR(Wersja, p);
        const int q = wielkoscPunktu(p);
        // With multiples 0.5, 0.8 and 0.8 the second point wins, because an equal one does not
        // replace it. The error code worked out below has no influence on this choice.
        if (w.WartoscNDN != 0 && q >= 0 && w.Krotnosc > najl[size_t(q)].Krotnosc)
            najl[size_t(q)] = {w.Krotnosc, w.WartoscNDN, &p};
        // One code is kept per point and later checks overwrite earlier ones: a point with both
        // time and value 0 reports 2, and a mismatch of place and hazard outranks both.
        int blad = 0;
        if (p.T == 0) blad = 1;
        if (p.WartoscZm == 0) blad = 2;
        if ((p.Miejsce == t(kMiejsceRece) && p.Zagrozenie != t(kZagrSkory)) ||
            (p.Miejsce == t(kMiejsceOczy) && p.Zagrozenie == t(kZagrSkory)))
            blad = 3;
        if (blad) wynik.Blad = true;
        wynik.Statusy << status(blad);
        // Version 3 passes the angle as text so that -1 can appear as "nie dotyczy"; version 2
        // prints it as a number with two decimals.
        if (v3)
            r << core::DelphiFormat(u"|%3d|%6s|%17s|%18s|%12.2f|%12.2f|%5.2f|%18s|%9.2f|%11s|"_s,
                                    {p.PomiarId, status(blad), p.Miejsce, p.Zagrozenie, p.WysPom, p.OdlPom, p.T,
                                     w.ParMierz, p.WartoscZm,
                                     p.Alfa == -1 ? t(kNieDotyczy) : core::FormatujLiczbe(p.Alfa)});
        else
            r << core::DelphiFormat(u"|%3d|%6s|%17s|%18s|%12.2f|%12.2f|%5.2f|%18s|%9.2f|%8.2f|"_s,
                                    {p.PomiarId, status(blad), p.Miejsce, p.Zagrozenie, p.WysPom, p.OdlPom, p.T,
                                     w.ParMierz, p.WartoscZm, p.Alfa});
    }
    r << liniaRamkiIR(Wersja) << QString();
    if (wynik.Blad)
        r << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s << u"2 - zerowa wartość mierzona"_s
          << u"3 - zła relacja między miejscem wykonania pomiarów a typem zagrożenia termicznego"_s;
    r << QString() << kPodsumowanie << kPodkreslenie;

    // Starts from the cornea and moves on only for a strictly greater multiple. Multiples 0.4,
    // 0.9, 0.9 and 0 give 1, the retina. If nothing won, it stays 0 and the pointer there is null,
    // which the code below has to check.
    int decyd = 0;
    for (int q = 1; q < 4; ++q)
        if (najl[size_t(q)].Krotnosc > najl[size_t(decyd)].Krotnosc) decyd = q;
    // The cast relies on the WielkoscIR values being the same as the array indexes.
    wynik.Decydujaca = WielkoscIR(decyd);

    KartaIR& k = wynik.Karta;
    // These helpers give 0 for a quantity without a winner, so the card row needs no null checks
    // of its own for values and times.
    const auto zm = [&](int q) { return najl[size_t(q)].P ? najl[size_t(q)].P->WartoscZm : 0.0; };
    const auto czas = [&](int q) { return najl[size_t(q)].P ? najl[size_t(q)].P->T : 0.0; };
    // Repeats the dose rule of tekstyPunktuIR for the two skin quantities, so value and limit are
    // in the same unit: 3000 W/m^2 over 4 s is stored as 12000 J/m^2. A change to one place must
    // be made in the other.
    const auto por = [&](int q) { return q >= int(WielkoscIR::SkoraTwarzy) ? zm(q) * czas(q) : zm(q); };
    k.WartPorRogowki = zm(0);
    k.WartDopRogowki = najl[0].Ndn;
    k.WartPorSiatkowki = zm(1);
    k.WartDopSiatkowki = najl[1].Ndn;
    k.WartPorSkory = por(2);
    k.WartDopSkory = najl[2].Ndn;
    k.WartPorSkoryR = por(3);
    k.WartDopSkoryR = najl[3].Ndn;
    // CzasEksp holds the retina time, not that of the deciding point; the other three belong to
    // cornea, face and hands.
    k.CzasEksp = czas(1);
    k.CzasEkspRog = czas(0);
    k.CzasEkspSt = czas(2);
    k.CzasEkspSr = czas(3);
    // Angle and stimulus come only from the winning retina point, even when another quantity
    // decides. Without one they keep the defaults 0 and -1.
    if (const PunktIR* s = najl[1].P) {
        // Version 2 passes the angle through single precision, so 0.1 becomes about 0.1000000015;
        // version 3 keeps the full double.
        k.Alfa = v3 ? s->Alfa : double(float(s->Alfa));
        k.Bodziec = s->Bodziec;
    }
    const PunktIR* d = najl[size_t(decyd)].P;
    // With no deciding point this is 0, the same code as for the eyes; KpPomiarId is then 0 too.
    k.TypNarazenia = d ? KodMiejscaIR(d->Miejsce) : 0;
    k.KpPomiarId = d ? d->PomiarId : 0;
    k.KpParamPor = parametrIR(Wersja, wynik.Decydujaca);
    // Despite the name, this is the assessed value: for skin it is the dose, not the measured
    // irradiance.
    k.KpWartoscZm = por(decyd);
    k.KpWartoscNdn = najl[size_t(decyd)].Ndn;

    wynik.lParam = k.KpParamPor;
    wynik.lWartosc = k.KpWartoscZm;
    wynik.lPkt = k.KpPomiarId;
    r << linijkaPodsumowaniaIR(Wersja, wynik.Decydujaca, k.KpWartoscZm)
      << core::DelphiFormat(u"Czas ekspozycji                          %6.2f [s]"_s, {czas(decyd)});
    wynik.Opis = kWykonanoSzcz;
    if (wynik.Blad) wynik.Opis += kBladDanych;
    return wynik;
}

// ---- infrared, version 1 --------------------------------------------------------------------

WartosciPunktuIRv1 ObliczPunktIRv1(const PunktIRv1& P) {
    WartosciPunktuIRv1 w;
    // Divides by three in all cases, so an irradiance left at 0 lowers the mean. EsrUV treats that
    // case differently.
    w.Esr = (P.E1 + P.E2 + P.E3) / 3;
    // Only "skóra" takes the skin limits; "razem" is assessed by the stricter eye limits.
    const bool skora = P.Typ == t(kTypSkora);
    // Exactly 60 s still belongs to the short-exposure branch. In the long one Ech and Echdop stay
    // 0 and only the multiple is set.
    if (P.TS > 60) {
        w.Krotn = w.Esr / (skora ? 700 : 150);
    } else {
        w.Ech = w.Esr;
        // Keeps the square root away from negative times and the division away from 0; the
        // multiple is then 0. For the eye at 25 s the limit is 1200 / 5 = 240, so a mean of 120
        // gives 0.5.
        if (P.TS > 0) {
            w.Echdop = (skora ? 5600 : 1200) / std::sqrt(P.TS);
            w.Krotn = w.Ech / w.Echdop;
        }
    }
    return w;
}

WynikKartyIRv1 ObliczKarteIRv1(const QList<PunktIRv1>& Punkty) {
    WynikKartyIRv1 wynik;
    QStringList& r = wynik.Raport;
    const QString linia = u"|---|------|---------|-----|-----|-----|---------|---------|---------|---------|-----|"_s;
    r << linia << u"|Num|Status|   Typ   | Wsp | Wsp | Wsp |Natężenie|Natężenie|Natężenie|Natężenie|Czas |"_s
      << u"|pom|danych|narażenia|  X  |  Y  |  Z  |   E1    |   E2    |   E3    | średnie |eksp.|"_s
      << u"|   |      |         |     |     |     | [W/m^2] | [W/m^2] | [W/m^2} | [W/m^2] | [s] |"_s
      << u"|===|======|=========|=====|=====|=====|=========|=========|=========|=========|=====|"_s;
    double krOko = 0, krSkora = 0;
    // The sorted list is a temporary that lives only as long as the loop, so the winners' values
    // are copied out rather than kept as pointers.
    for (const PunktIRv1& p : wgNumeru(Punkty)) {
        const WartosciPunktuIRv1 w = ObliczPunktIRv1(p);
        // A "razem" point competes for both eye and skin, with the same multiple in each.
        const bool oko = p.Typ == t(kTypOko) || p.Typ == t(kTypRazem);
        const bool skora = p.Typ == t(kTypSkora) || p.Typ == t(kTypRazem);
        // Strictly greater, so the earliest of equal points stays. Without a multiple above 0 the
        // eye's value and time remain 0.
        if (oko && w.Krotn > krOko) {
            krOko = w.Krotn;
            wynik.WartZmNaprOko = w.Esr;
            wynik.CzasEkspOko = p.TS;
        }
        if (skora && w.Krotn > krSkora) {
            krSkora = w.Krotn;
            wynik.WartZmNaprSkora = w.Esr;
            wynik.CzasEkspSkora = p.TS;
        }
        // Code 2 overwrites code 1 when both the time and the mean are 0.
        int blad = 0;
        if (p.TS == 0) blad = 1;
        if (w.Esr == 0) blad = 2;
        if (blad) wynik.Blad = true;
        wynik.Statusy << status(blad);
        r << core::DelphiFormat(u"|%3d|%6s|%9s|%5.1f|%5.1f|%5.1f|%9.1f|%9.1f|%9.1f|%9.1f|%5.1f|"_s,
                                {p.PomiarId, status(blad), p.Typ, p.PX, p.PY, p.PZ, p.E1, p.E2, p.E3, w.Esr, p.TS});
    }
    r << linia << QString();
    if (wynik.Blad)
        r << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s
          << u"2 - zerowa wartość średnia natężenia"_s;
    r << QString() << kPodsumowanie << kPodkreslenie
      << core::DelphiFormat(u"Natężenie napromienienia dla oka   %6.2f [W/m^2]"_s, {wynik.WartZmNaprOko})
      << core::DelphiFormat(u"Natężenie napromienienia dla skóry %6.2f [W/m^2]"_s, {wynik.WartZmNaprSkora})
      << core::DelphiFormat(u"Czas ekspozycji dla oka            %6.2f [s]"_s, {wynik.CzasEkspOko})
      << core::DelphiFormat(u"Czas ekspozycji dla skóry          %6.2f [s]"_s, {wynik.CzasEkspSkora});
    // On equal multiples the eye's time is taken.
    wynik.CzasEksp = krOko >= krSkora ? wynik.CzasEkspOko : wynik.CzasEkspSkora;
    wynik.Opis = kWykonanoSzcz;
    if (wynik.Blad) wynik.Opis += kBladDanych;
    return wynik;
}

double KrotnoscKarty(double Wartosc, double Dopuszczalna, bool TylkoDodatni) {
    // With TylkoDodatni false only a limit of exactly 0 is excluded: 30 against -10 gives -3, but
    // 0 when the flag is true.
    const bool dzielic = TylkoDodatni ? Dopuszczalna > 0 : Dopuszczalna != 0;
    return dzielic ? Wartosc / Dopuszczalna : 0;
}

// ---- ultraviolet, version 1 -----------------------------------------------------------------

double EsrUV(const PunktUVv1& P) {
    // One missing irradiance voids the whole point: 0.2, 0.4 and 0.6 give 0.4, while 0.2, 0.4 and
    // 0 give 0, which the card reports as error 2.
    return P.E1 > 0 && P.E2 > 0 && P.E3 > 0 ? (P.E1 + P.E2 + P.E3) / 3 : 0;
}

WynikKartyUVv1 ObliczKarteUVv1(const QList<PunktUVv1>& Punkty, double DopKoniunkt, double DopEryt) {
    WynikKartyUVv1 wynik;
    QStringList& r = wynik.Raport;
    const QString linia = u"|---|------|--------------|-----|-----|-----|---------|---------|---------|---------|-----|"_s;
    r << linia << u"|Num|Status|      Typ     | Wsp | Wsp | Wsp |Natężenie|Natężenie|Natężenie|Natężenie|Czas |"_s
      << u"|pom|danych|promieniowania|  X  |  Y  |  Z  |   E1    |   E2    |   E3    | średnie |eksp.|"_s
      << u"|   |      |              |     |     |     | [W/m^2] | [W/m^2] | [W/m^2} | [W/m^2] | [s] |"_s
      << u"|===|======|==============|=====|=====|=====|=========|=========|=========|=========|=====|"_s;
    // The points are taken in the caller's order, without sorting; the order affects the rows and
    // statuses.
    for (const PunktUVv1& p : Punkty) {
        const double esr = EsrUV(p);
        if (p.TypProm == t(kPromKoniunkt)) {
            // Irradiance times seconds gives J/m^2: 0.5 W/m^2 over 100 s adds 50. The time is
            // added even when the mean is 0, so Tk and Te cover points with that error as well.
            wynik.Nk += esr * p.TS;
            wynik.Tk += p.TS;
        } else if (p.TypProm == t(kPromEryt)) {
            wynik.Ne += esr * p.TS;
            wynik.Te += p.TS;
        }
        // A point of another radiation type still gets its row, status and error check, though it
        // adds to no sum.
        int blad = 0;
        if (p.TS == 0) blad = 1;
        if (esr == 0) blad = 2;
        if (blad) wynik.Blad = true;
        wynik.Statusy << status(blad);
        r << core::DelphiFormat(u"|%3d|%6s|%14s|%5.1f|%5.1f|%5.1f|%9.4f|%9.4f|%9.4f|%9.4f|%5.1f|"_s,
                                {p.PomiarId, status(blad), p.TypProm, p.PX, p.PY, p.PZ, p.E1, p.E2, p.E3, esr, p.TS});
    }
    r << linia << QString();
    if (wynik.Blad)
        r << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s
          << u"2 - zerowe średnie natężenie promieniowania"_s;
    // Compares shares of the limits, not the doses themselves: 20 of 40 is 0.5 and beats 30 of
    // 100, which is 0.3, so Tk is chosen. A tie, also when both limits are 0, gives Te.
    wynik.CzasEksp = KrotnoscKarty(wynik.Nk, DopKoniunkt, false) > KrotnoscKarty(wynik.Ne, DopEryt, false)
                         ? wynik.Tk
                         : wynik.Te;
    r << QString() << kPodsumowanie << kPodkreslenie
      << core::DelphiFormat(u"Czas ekspozycji (napr. koniunktywalne) %6.1f [s]"_s, {wynik.Tk})
      << core::DelphiFormat(u"Czas ekspozycji (napr. erytemalne)     %6.1f [s]"_s, {wynik.Te})
      << core::DelphiFormat(u"Napromienienie koniunktywalne          %6.1f [J/m^2]"_s, {wynik.Nk})
      << core::DelphiFormat(u"Napromienienie erytemalne              %6.1f [J/m^2]"_s, {wynik.Ne});
    wynik.Opis = kWykonanoPodsum;
    if (wynik.Blad) wynik.Opis += kBladDanych;
    // The test is on the summed time, so points that have a time but zero irradiance do not bring
    // up this message.
    if (wynik.Tk == 0) wynik.Opis += u"Brak danych do wyznaczenia napromienienia koniunktywalnego.  "_s;
    if (wynik.Te == 0) wynik.Opis += u"Brak danych do wyznaczenia napromienienia erytemalnego.  "_s;
    return wynik;
}

// ---- ultraviolet, version 2 -----------------------------------------------------------------

QStringList ParametryDlaMiejscaUV(const QString& Miejsce) {
    // Any place other than the eyes, an unknown one included, allows only the effective quantity.
    if (Miejsce == t(kMiejsceOczy)) return {t(kParSkuteczne), t(kParUVA)};
    return {t(kParSkuteczne)};
}

WynikKartyUVv2 ObliczKarteUVv2(const QList<PunktUVv2>& Punkty) {
    WynikKartyUVv2 wynik;
    QStringList& r = wynik.Raport;
    const QString linia = u"|---|------|-----------------|--------|------------|-----|------------------|---------|"_s;
    r << linia << u"|Num|Status|Miejsce wykonania|Wysokość|Odl. miejsca|Czas |     Mierzone     | Wartość |"_s
      << u"|pom|danych|     pomiarów    |miejsca |pomiarów od |eksp.|     natężenia    |zmierzona|"_s
      << u"|   |      |                 |pomiarów|źródła prom.|     |  napromienienia  |         |"_s
      << u"|   |      |                 |   [m]  |    [m]     | [s] |                  | [W/m^2] |"_s
      << u"|===|======|=================|========|============|=====|==================|=========|"_s;
    // Point numbers per sum, for eyes, face, hands and the 315 to 400 nm band, in that order.
    QStringList lo, lt, lr, lu;
    const QString skut = t(kParSkuteczne);
    for (const PunktUVv2& p : Punkty) {
        // The dose of the point in J/m^2: 0.02 W/m^2 over 50 s gives 1.
        const double n = p.Wartosc * p.T;
        const QString nr = QString::number(p.PomiarId);
        // The four conditions exclude one another, so a point enters at most one sum. Its number
        // is listed even when its dose is 0; a combination that fits none is only printed as a
        // row.
        if (p.Miejsce == t(kMiejsceOczy) && p.MierzPar == skut) {
            wynik.So += n;
            lo << nr;
        } else if (p.Miejsce == t(kMiejsceTwarz) && p.MierzPar == skut) {
            wynik.St += n;
            lt << nr;
        } else if (p.Miejsce == t(kMiejsceRece) && p.MierzPar == skut) {
            wynik.Sr += n;
            lr << nr;
        } else if (p.Miejsce == t(kMiejsceOczy) && p.MierzPar == t(kParUVA)) {
            wynik.Su += n;
            lu << nr;
        }
        int blad = 0;
        if (p.T == 0) blad = 1;
        if (p.Wartosc == 0) blad = 2;
        if (blad) wynik.Blad = true;
        wynik.Statusy << status(blad);
        r << core::DelphiFormat(u"|%3d|%6s|%17s|%8.2f|%12.2f|%5.2f|%18s|%9.4f|"_s,
                                {p.PomiarId, status(blad), p.Miejsce, p.WysPom, p.OdlPom, p.T, p.MierzPar, p.Wartosc});
    }
    r << linia << QString();
    if (wynik.Blad)
        r << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s
          << u"2 - zerowa wartość natężenie promieniowania"_s;
    const QString dla = u"Dla pkt pom. - "_s;
    wynik.ListaO = dla + lo.join(u", "_s);
    wynik.ListaT = dla + lt.join(u", "_s);
    wynik.ListaR = dla + lr.join(u", "_s);
    wynik.ListaU = dla + lu.join(u", "_s);
    r << QString() << kPodsumowanie << kPodkreslenie
      << core::DelphiFormat(u"Napromienienie skuteczne - twarz       %6.4f [J/m^2]"_s, {wynik.St})
      << core::DelphiFormat(u"Napromienienie skuteczne - ręce        %6.4f [J/m^2]"_s, {wynik.Sr})
      << core::DelphiFormat(u"Napromienienie skuteczne - oczy        %6.4f [J/m^2]"_s, {wynik.So})
      << core::DelphiFormat(u"Napromienienie pasmem 315 ÷ 400 nm     %6.4f [J/m^2]"_s, {wynik.Su});
    wynik.Opis = kWykonanoPodsum;
    if (wynik.Blad) wynik.Opis += kBladDanych;
    return wynik;
}

KrotnosciUV KrotnosciUVv2(double Wartosc, double Dopuszczalna) {
    KrotnosciUV k;
    // Leaves all three values at 0 and also protects the division by the quarter limit below.
    if (Dopuszczalna <= 0) return k;
    k.Krotnosc = Wartosc / Dopuszczalna;
    // The quarter limit makes the second multiple four times the first: 15 against 30 gives 0.5,
    // and against 7.5 it gives 2.
    k.NdnKc = Dopuszczalna / 4;
    k.KrotnoscKc = Wartosc / k.NdnKc;
    return k;
}

} // namespace kelm::radiation
