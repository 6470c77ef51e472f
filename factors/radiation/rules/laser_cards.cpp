/*
 * Turns rows of laser measurements into limits, multiples of those limits, a fixed-width text
 * report and the card row of the worst case. The two card versions share only the status texts and
 * do not call each other. In version 2 ObliczPunktLasera fills the slots of a point beforehand and
 * PodsumujKarteLasera reads the slots it is handed, so they must be computed again after the point
 * or its laser changes. In version 1 ObliczKarteLaseraV1 calculates the fields of each row itself
 * and passes them on to PrzepiszWierszLaseraV1. Nothing is remembered between calls.
 */
#include "factors/radiation/rules/laser_cards.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/radiation/rules/laser_limits.h"
#include "factors/radiation/rules/laser_texts.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Six characters, the width of the status column, so that OK stands centred. The text from blad
// has the same width as long as the number has one digit.
const QString kStatusOK = u"  OK  "_s;

QString blad(int n) {
    return u"Błąd "_s + QString::number(n);
}

// ---- version-2 report heads

const QStringList kNaglowekLasera{
    u"|===|======|=========|=======|=============|=========|"_s,
    u"|   |Status|  Reżim  |Długość|Częstotliwość|  Czas   |"_s,
    u"| # |danych|  pracy  |  fali | pracy lasera|   poj.  |"_s,
    u"|   |      |  lasera |  [nm] |     [Hz]    | impulsu |"_s,
    u"|   |      |         |       |             |   [s]   |"_s,
    u"|===|======|=========|=======|=============|=========|"_s,
};

const QStringList kNaglowekPunktowPoczatek{
    u"|===|======|=========|=======|=======================|=========|=========|========================================================================================================|"_s,
    u"|   |      |         |       |                       |         |         |                                              Zagrożenie                                                |"_s,
    u"| # |Status|Narażenie| Kąt   |  Czas ekspozycji [s]  | Wartość |Jednostka|--------------------------------------------------------------------------------------------------------|"_s,
};

// The middle heading line names the hazards the slots can hold. Any mode other than 1 gets the
// continuous layout, and 600 nm itself still has the photochemical heading. All variants need the
// same column positions, because kNaglowekPunktowKoniec follows whichever one is chosen.
QString wariantNaglowkaPunktow(int Rezim, double DlFali) {
    const bool impulsowy = Rezim == 1, fotochemiczne = DlFali <= 600;
    if (!impulsowy)
        return fotochemiczne
                   ? u"|   |danych|         | alfa  |-----------------------|zmierzona|         |            termiczne             |           fotochemiczne          |                                  |"_s
                   : u"|   |danych|         | alfa  |-----------------------|zmierzona|         |            termiczne             |                                  |                                  |"_s;
    return fotochemiczne
               ? u"|   |danych|         | alfa  |-----------------------|zmierzona|         |  termiczne - pojedynczy impuls   |     termiczne - grupa impulsów   |            fotochemiczne         |"_s
               : u"|   |danych|         | alfa  |-----------------------|zmierzona|         |  termiczne - pojedynczy impuls   |     termiczne - grupa impulsów   |                                  |"_s;
}

const QStringList kNaglowekPunktowKoniec{
    u"|   |      |         |[mrad] | jednorazowy| całkowity|         |         |----------------------------------|----------------------------------|----------------------------------|"_s,
    u"|   |      |         |       |            |          |         |         |Wart.do oceny| Wart.MDE |Jednostka|Wart.do oceny| Wart.MDE |Jednostka|Wart.do oceny| Wart.MDE |Jednostka|"_s,
    u"|===|======|=========|=======|============|==========|=========|=========|=============|==========|=========|=============|==========|=========|=============|==========|=========|"_s,
};

const QStringList kLegendaV2{
    u"Numery błędów"_s,
    u"1 - zerowa wartość czasu pojedynczego impulsu lub częstotliwości pracy lasera"_s,
    u"2 - zerowa wartość kąta alfa"_s,
    u"3 - zerowa wartość całkowitego czasu ekspozycji "_s,
    u"4 - zerowa wartość jednorazowego czasu ekspozycji"_s,
    u"5 - złe relacje pomiędzy czasami ekspozycji"_s,
    QString(),
};

// A slot's multiple in single precision; a limit of 0 (or a result that is no number) gives -1.
float krotnoscSlotu(const SlotLasera& S) {
    // The division is done in single precision, so a limit too small for a float also becomes 0
    // and gives -1. That value lies below the multiple 0 of a zero reading, which lets
    // PodsumujKarteLasera tell a missing multiple from one that is really 0.
    const float dop = float(S.WartDop);
    if (dop == 0.0f) return -1.0f;
    const float k = float(S.WartZm) / dop;
    return std::isfinite(k) ? k : -1.0f;
}

// ---- version-1 report heads

const QStringList kNaglowekV1{
    u"|---|------|--------------|-----|-----|-----|---------|---------|---------|---------|-----|"_s,
    u"|Num|Status|      Typ     | Wsp | Wsp | Wsp | Wartość | Wartość | Wartość | Wartość |Czas |"_s,
    u"|pom|danych|promieniowania|  X  |  Y  |  Z  |  zm. 1  |  zm. 2  |  zm. 3  | średnia |eksp.|"_s,
    u"|   |      |              |     |     |     |         |         |         |         | [s] |"_s,
    u"|===|======|==============|=====|=====|=====|=========|=========|=========|=========|=====|"_s,
};

double limitV1(bool Oko, bool Punktowe, double t, double Lambda) {
    // The source kind matters for the eye only; the skin limit ignores Punktowe.
    if (Oko) return DajMDEOka(Punktowe ? 0 : 1, float(t), float(Lambda)).Wartosc;
    return DajMDESkory(float(t), float(Lambda)).Wartosc;
}

double wiekszaKrotnosc(const PolaWierszaLaseraV1& P) {
    // A row fills at most one of the two: Krotn for continuous work, KrotnImp for pulsed work. The
    // other stays 0, so the larger one is the one that applies.
    return std::max(P.Krotn, P.KrotnImp);
}

} // namespace

QString TekstRezimuLasera(int Rezim) {
    if (Rezim == 0) return u"ciągły"_s;
    if (Rezim == 1) return u"impulsowy"_s;
    return {};
}

QString TekstNarazeniaLasera(int OkoSkora) {
    if (OkoSkora == 0) return u"skóra"_s;
    if (OkoSkora == 1) return u"oko"_s;
    return {};
}

// ---- version 2 -------------------------------------------------------------------------------

SlotyLasera ObliczPunktLasera(const WejsciePunktuLasera& We) {
    // Each slot starts as not assessed with zeros. Both the early return and the slots passed over
    // in the loop below rely on this.
    SlotyLasera s{};
    if (We.Rezim != 0 && We.Rezim != 1) return s;
    WejscieLasera2 w;
    w.Prom = We.Rezim;
    w.Organ = We.OkoSkora;
    w.DlFali = We.DlFali;
    w.KatAlfa = We.KatAlfa;
    w.CzasJedn = We.TJedn;
    w.CzasCalk = We.TCalk;
    w.CzasImp = We.TImp;
    w.CzestPr = We.Czestot;
    const auto limity = ObliczWartDopLasera(w);
    // The limits come first because their quantity codes tell PrzeliczoneWartosciLasera what to
    // convert the measured value to. Only values in the same quantity can be divided into a
    // multiple.
    const std::array<qint16, 3> flagi{limity[0].Flaga, limity[1].Flaga, limity[2].Flaga};
    const auto wartosci = PrzeliczoneWartosciLasera(We.Rezim, flagi, We.WartZm, We.Czestot, We.DlFali,
                                                    We.TJedn, We.TImp, We.TCalk);
    for (size_t i = 0; i < s.size(); ++i)
        if (limity[i].Liczony) s[i] = SlotLasera{limity[i].Flaga, wartosci[i], limity[i].Wartosc};
    return s;
}

QString TekstWartosciSlotu(qint16 Jedn, double Wartosc) {
    return Jedn == kSlotNieoceniany ? QString() : core::FormatujLiczbe(Wartosc);
}

QString TekstJednostkiSlotu(qint16 Jedn) {
    return Jedn == kSlotNieoceniany ? QString() : DajJednostke(1, Jedn);
}

QString EtykietaZagrozeniaLasera(int Rezim, int Kod, int OkoSkora, int Slot, double DlFali) {
    return u"Zagrożenie "_s + DajOpisParam(Rezim, Kod, 0, OkoSkora, 0, Slot, DlFali);
}

PodsumowanieLaseraV2 PodsumujKarteLasera(const QList<LaserV2>& Lasery) {
    PodsumowanieLaseraV2 w;
    w.Opis = u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s;
    // Starts at the same -1 that marks a missing multiple. As the test below is strict, a point
    // without a usable limit never sets Wskazany, while a point with the multiple 0 can.
    float m = -1;
    // A slot not assessed at the current point keeps the multiple of an earlier one. Such a
    // leftover cannot win: after each point m is at least as large as all three values, and the
    // test asks for more than m.
    std::array<float, 3> k{-1, -1, -1};
    for (const LaserV2& l : Lasery) {
        w.Raport << QString() << kNaglowekLasera;
        QString status = kStatusOK;
        // A fault only marks the row and sets Blad. The points of a marked laser, and marked
        // points too, still compete for the governing place.
        if (l.Rezim == 1 && (l.Czestot == 0 || l.TImp == 0)) {
            status = blad(1);
            w.Blad = true;
        }
        w.Raport << core::DelphiFormat(u"|%3d|%6s|%9s|%7s|%13s|%9s|"_s, {l.IdPom, status, TekstRezimuLasera(l.Rezim),
                                                                          l.tDlFali, l.tCzestot, l.tTImp});
        w.Raport << kNaglowekPunktowPoczatek << wariantNaglowkaPunktow(l.Rezim, l.DlFali)
                 << kNaglowekPunktowKoniec;
        // The mode doubles as the quantity code of the reading: 0, continuous, is W/m2 and 1,
        // pulsed, is J/m2.
        const QString jednostka = DajJednostke(1, l.Rezim);
        for (const PunktLaseraV2& p : l.Punkty) {
            // Every point is judged on its own data.
            QString s = kStatusOK;
            // A later check overwrites an earlier one, so the row shows the last fault found. With
            // 500 nm, TJedn 5 and TCalk 0, check 3 fires first, then 5 > 0 fires check 5, and the
            // row reads "Błąd 5".
            const auto sprawdz = [&](bool Zle, int Nr) {
                if (!Zle) return;
                s = blad(Nr);
                w.Blad = true;
            };
            sprawdz(p.OkoSkora == 1 && p.KatAlfa == 0, 2);
            // A wavelength of 0 switches off this check and the next one.
            sprawdz(l.DlFali != 0 && l.DlFali < 600 && p.TCalk == 0, 3);
            sprawdz(l.DlFali != 0 && p.TJedn == 0, 4);
            sprawdz(p.TJedn > p.TCalk, 5);
            const auto& sl = p.Sloty;
            w.Raport << core::DelphiFormat(
                u"|%3d|%6s|%9s|%7s|%12s|%10s|%9s|%9s|%13s|%9s|%10s|%13s|%9s|%10s|%13s|%10s|%9s|"_s,
                {p.PomiarId, s, p.tOkoSkora, p.tKatAlfa, p.tTJedn, p.tTCalk, p.tWartZm, jednostka,
                 TekstWartosciSlotu(sl[0].Jedn, sl[0].WartZm), TekstWartosciSlotu(sl[0].Jedn, sl[0].WartDop),
                 TekstJednostkiSlotu(sl[0].Jedn), TekstWartosciSlotu(sl[1].Jedn, sl[1].WartZm),
                 TekstWartosciSlotu(sl[1].Jedn, sl[1].WartDop), TekstJednostkiSlotu(sl[1].Jedn),
                 TekstWartosciSlotu(sl[2].Jedn, sl[2].WartZm), TekstWartosciSlotu(sl[2].Jedn, sl[2].WartDop),
                 TekstJednostkiSlotu(sl[2].Jedn)});
            for (size_t n = 0; n < 3; ++n)
                if (sl[n].Jedn != kSlotNieoceniany) k[n] = krotnoscSlotu(sl[n]);
            // With largest multiples of 0.4, 1.2 and 1.2 the second point is taken, and the third
            // no longer exceeds m.
            if (m < k[0] || m < k[1] || m < k[2]) {
                w.Wskazany = true;
                w.IdPom = l.IdPom;
                w.PomiarId = p.PomiarId;
                m = std::max({m, k[0], k[1], k[2]});
            }
            ++w.LiczbaPunktow;
        }
    }
    // If laser 1 with point 1 exists, the search below still copies it to the card, while Wskazany
    // stays false.
    if (!w.Wskazany) {
        w.IdPom = 1;
        w.PomiarId = 1;
    }
    // A laser without points can still set Blad. The status text then mentions the error, but the
    // legend is not printed.
    if (w.LiczbaPunktow == 0) {
        w.Opis = u"Brak szczegółowych danych pomiarowych.  "_s;
    } else if (w.Blad) {
        w.Raport << kLegendaV2;
    }
    if (w.Blad) w.Opis += u"Stwierdzono błąd w danych pomiarowych.  "_s;
    // Only the first laser with the number is searched, and in it the first point with the number.
    // The outer break ends the search even when the point is missing there, which leaves
    // Przepisany false.
    for (const LaserV2& l : Lasery) {
        if (l.IdPom != w.IdPom) continue;
        for (const PunktLaseraV2& p : l.Punkty) {
            if (p.PomiarId != w.PomiarId) continue;
            w.Przepisany = true;
            w.Karta = KartaLaseraV2{l.Rezim, l.DlFali, l.Czestot, l.TImp, p.OkoSkora, p.KatAlfa,
                                    p.TJedn, p.TCalk, p.WartZm, p.Sloty};
            break;
        }
        break;
    }
    return w;
}

// ---- version 1 -------------------------------------------------------------------------------

double KatGranicznyLaseraV1(double TS, double Lambda) {
    // The angle falls from 8 mrad to about 1.54 mrad at 1.8e-5 s, then rises to 24 mrad from 10 s
    // on; 1 s gives 15 mrad. The first branch also catches TS = 0, where the negative power would
    // be infinite.
    double k;
    if (TS < 1e-9)
        k = 8.0;
    else if (TS < 1.8e-5)
        k = 0.25 * std::pow(TS, -0.1666666);
    else if (TS < 10)
        k = 15 * std::pow(TS, 0.2083333);
    else
        k = 24.0;
    // Scales the result of whichever branch was taken: 1e-10 s at 1064 nm gives 8 x 1.4 = 11.2
    // mrad.
    if (Lambda > 1050 && TS < 5e-5) k *= 1.4;
    return k;
}

PolaWierszaLaseraV1 ObliczPolaWierszaLaseraV1(const WierszLaseraV1& W) {
    PolaWierszaLaseraV1 p;
    // An angle equal to the limit still counts as a point source, for example 15 mrad at 1 s.
    const bool rozciagle = W.Alfa > KatGranicznyLaseraV1(W.TS, W.Lambda);
    p.RodzEksp = rozciagle ? u"rozciągłe"_s : u"punktowe"_s;
    const bool siatkowka = W.Lambda >= 400 && W.Lambda <= 1400;
    const bool impulsowy = W.TImp > 0 && W.LiczImp > 0;
    // The text must match exactly; anything else, an empty text included, is treated as skin.
    const bool oko = W.TypNarazenia == u"oko"_s;
    if (oko && siatkowka && rozciagle)
        p.WartZm = impulsowy ? u"Lei[J/(m^2sr)]"_s : u"Le[W/(m^2sr)]"_s;
    else
        p.WartZm = impulsowy ? u"N[J/m^2]"_s : u"E[W/m^2]"_s;
    // The divisor is fixed, so a reading left at 0 pulls the mean down: 6, 6 and 0 give 4.
    p.Esr = (W.E1 + W.E2 + W.E3) / 3;
    const auto limit = [&](double t) { return limitV1(oko, !rozciagle, t, W.Lambda); };
    if (!impulsowy) {
        p.TypOceny = u"ciągła"_s;
        p.MDE = limit(W.TS);
        p.Krotn = p.MDE > 0 ? p.Esr / p.MDE : 0;
        return p;
    }
    const double mi = limit(W.TImp), mt = limit(W.TS);
    // The limit for one pulse of a group shrinks as the count grows: 16 pulses halve it, since
    // 16^0.25 = 2. It is used in the retinal band only.
    const double mr = mi / std::pow(W.LiczImp, 0.25);
    p.MDE = mt;
    // Without a single-pulse limit no ratio can be formed. The row keeps Esr and MDE but has no
    // multiple and an empty TypOceny.
    if (mi <= 0) return p;
    const double w = W.EImp / mi;
    const double a = mt > 0 ? p.Esr / mt : 0;
    if (!siatkowka) {
        // Outside the retinal band the group criterion is left out, and a tie goes to the mean
        // value.
        if (w > a) {
            p.KrotnImp = w;
            p.MDEimp = mi;
            p.TypOceny = u"impuls"_s;
        } else {
            p.KrotnImp = a;
            p.MDEimp = mt;
            p.TypOceny = u"imp śr"_s;
        }
        return p;
    }
    // With EImp 2, a single-pulse limit of 4 and 16 pulses, w is 0.5 and r is 2 / 2 = 1. If the
    // mean gives a = 0.8, the group governs with KrotnImp 1 and MDEimp 2.
    const double r = W.EImp / mr;
    if (a >= w && a >= r) {
        // The mean value wins a tie with the pulse criteria.
        p.KrotnImp = a;
        p.TypOceny = u"imp śr"_s;
        // The multiple is that of the mean value, yet MDEimp comes from the stronger pulse
        // criterion. The two are equal for a single pulse or for EImp 0, and MDEimp is then 0.
        p.MDEimp = w > r ? mi : (w < r ? mr : 0);
    } else if (w >= r) {
        // The single pulse wins a tie with the group.
        p.KrotnImp = w;
        p.MDEimp = mi;
        p.TypOceny = u"impuls"_s;
    } else {
        p.KrotnImp = r;
        p.MDEimp = mr;
        // The group shares its text with the single pulse, so PrzepiszWierszLaseraV1 treats both
        // alike; only MDEimp differs.
        p.TypOceny = u"impuls"_s;
    }
    return p;
}

KartaLaseraV1 PrzepiszWierszLaseraV1(const WierszLaseraV1& W, const PolaWierszaLaseraV1& P, KartaLaseraV1 k) {
    k.KlasaLas = W.KlasaLas;
    // The organ code runs opposite to version 2: here 0 is the eye and 1 is everything else.
    k.OkoSkora = W.TypNarazenia == u"oko"_s ? 0 : 1;
    k.ZrodloOko = P.RodzEksp == u"punktowe"_s ? 0 : 1;
    k.Prom = W.TImp > 0 && W.LiczImp > 0 ? 1 : 0;
    k.CzasEksp = W.TS;
    k.DlFali = W.Lambda;
    k.CzasImp = W.TImp;
    k.LiczbaImp = W.LiczImp;
    k.SrWiazki = W.D;
    // The position in this list is the code stored in JednPom, so the order must not change. The
    // texts must equal those set in ObliczPolaWierszaLaseraV1.
    const QStringList wielkosci{u"E[W/m^2]"_s, u"N[J/m^2]"_s, u"Le[W/(m^2sr)]"_s, u"Lei[J/(m^2sr)]"_s};
    if (const qsizetype j = wielkosci.indexOf(P.WartZm); j >= 0) k.JednPom = int(j);
    k.WartSr = P.Esr;
    // When a pulse criterion governs, the card compares EImp with MDEimp. Otherwise it compares
    // the mean with MDE, and EImp reaches WartImp only for "imp śr"; continuous work and an empty
    // TypOceny leave 0 there.
    if (P.TypOceny == u"impuls"_s) {
        k.ImpKrotn = 1;
        k.WartZm = W.EImp;
        k.WartDop = P.MDEimp;
        k.WartImp = W.EImp;
    } else {
        k.ImpKrotn = 0;
        k.WartZm = P.Esr;
        k.WartDop = P.MDE;
        k.WartImp = P.TypOceny == u"imp śr"_s ? W.EImp : 0;
    }
    return k;
}

WynikKartyLaseraV1 ObliczKarteLaseraV1(const QList<WierszLaseraV1>& Wiersze, const KartaLaseraV1& Karta) {
    WynikKartyLaseraV1 w;
    w.Raport << kNaglowekV1;
    // The first row (an empty one when there is none) fills the card row and starts the maximum.
    const WierszLaseraV1 pierwszy = Wiersze.isEmpty() ? WierszLaseraV1{} : Wiersze.first();
    // The first row is calculated here and again in the loop. The second time it cannot exceed m,
    // so it is only reported.
    const PolaWierszaLaseraV1 pola0 = Wiersze.isEmpty() ? PolaWierszaLaseraV1{} : ObliczPolaWierszaLaseraV1(pierwszy);
    w.Karta = PrzepiszWierszLaseraV1(pierwszy, pola0, Karta);
    double m = wiekszaKrotnosc(pola0);
    for (const WierszLaseraV1& r : Wiersze) {
        const PolaWierszaLaseraV1 p = ObliczPolaWierszaLaseraV1(r);
        QString status = kStatusOK;
        if (wiekszaKrotnosc(p) > m) {
            m = wiekszaKrotnosc(p);
            w.Karta = PrzepiszWierszLaseraV1(r, p, w.Karta);
        }
        // The check comes after the comparison, so a row with no exposure time may still supply
        // the card row.
        if (r.TS == 0) {
            status = blad(1);
            w.Blad = true;
        }
        // The widths repeat those of kNaglowekV1 column by column, so both have to be changed
        // together.
        w.Raport << core::DelphiFormat(u"|%3d|%6s|%14s|%5.1f|%5.1f|%5.1f|%9.4f|%9.4f|%9.4f|%9.4f|%5.1f|"_s,
                                       {r.PomiarId, status, r.TypNarazenia, r.PX, r.PY, r.PZ, r.E1, r.E2, r.E3,
                                        p.Esr, r.TS});
    }
    w.Raport << kNaglowekV1.first() << QString();
    if (w.Blad) w.Raport << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s;
    w.Raport << QString() << u"Informacja podsumowująca (do oceny ryzyka)"_s
             << u"=========================================="_s
             << core::DelphiFormat(u"Klasa lasera         %S "_s, {w.Karta.KlasaLas})
             << core::DelphiFormat(u"Długość fali         %0.00e [nm]"_s, {w.Karta.DlFali})
             << core::DelphiFormat(u"Wartość zmierzona    %0.00e"_s, {w.Karta.WartZm})
             << core::DelphiFormat(u"Wartość dopuszczalna %0.00e"_s, {w.Karta.WartDop});
    w.Opis = u"Wykonano obliczenia podsumowujące.  "_s;
    if (w.Blad) w.Opis += u"Stwierdzono błąd w danych pomiarowych.  "_s;
    return w;
}

} // namespace kelm::radiation
