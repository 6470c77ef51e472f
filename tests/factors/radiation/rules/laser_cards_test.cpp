// The two laser cards' calculations over their rows. Version 2: a point's slots by work mode and
// wavelength (650 nm, 600 nm, a frequency of 0, the group limit in J/m2), the report's heads and
// statuses, the governing point on a tie and without points. Version 1: the calculated fields of
// a row (continuous or pulsed, limiting angle, quantity, criteria and their ties) and a two-row
// report as golden text.

#include "factors/radiation/rules/laser_cards.h"
#include "factors/radiation/rules/laser_limits.h"
#include "factors/radiation/rules/laser_limits_v1.h"

#include "platform/report/inspect.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;

namespace {

void porownajZWzorcem(const QStringList& Linie, const QString& plik) {
    const auto g = kelm::report::compareWithGolden(
        Linie.join(u'\n') + u'\n', kelm::test::sourceDir() + u"/tests/factors/radiation/golden/"_s + plik);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

PunktLaseraV2 punkt(int Nr, const WejsciePunktuLasera& We) {
    PunktLaseraV2 p;
    p.PomiarId = Nr;
    p.OkoSkora = We.OkoSkora;
    p.KatAlfa = We.KatAlfa;
    p.TJedn = We.TJedn;
    p.TCalk = We.TCalk;
    p.WartZm = We.WartZm;
    p.Sloty = ObliczPunktLasera(We);
    p.tOkoSkora = TekstNarazeniaLasera(We.OkoSkora);
    return p;
}

LaserV2 laser(int Nr, const WejsciePunktuLasera& We, QList<PunktLaseraV2> Punkty) {
    LaserV2 l;
    l.IdPom = Nr;
    l.Rezim = We.Rezim;
    l.DlFali = We.DlFali;
    l.Czestot = We.Czestot;
    l.TImp = We.TImp;
    l.Punkty = std::move(Punkty);
    return l;
}

WejsciePunktuLasera ciagly(double DlFali, double W = 10) {
    return {0, DlFali, 0, 0, 1, 1, 0.25, 100, W};
}

WejsciePunktuLasera impulsowy(double DlFali, double F, double TImp, double W = 1e-3) {
    return {1, DlFali, F, TImp, 1, 1.5, 0.25, 100, W};
}

// The report line of a point, found by its number at the start.
QString liniaPunktu(const QStringList& Raport, int Nr, int Ktora = 0) {
    const QString start = u"|%1|"_s.arg(Nr, 3);
    for (const QString& l : Raport)
        if (l.startsWith(start) && l.size() > 60 && Ktora-- == 0) return l;
    return {};
}

} // namespace

TEST(LaserCardV2, SlotsByWorkModeAndWavelength) {
    struct Przypadek {
        const char* opis;
        WejsciePunktuLasera we;
        std::array<bool, 3> ocenione;
    } przypadki[] = {
        {"continuous 650 nm: thermal only", ciagly(650), {true, false, false}},
        {"continuous 600 nm: the photochemical slot needs less than 600", ciagly(600), {true, false, false}},
        {"continuous 500 nm: thermal and photochemical", ciagly(500), {true, true, false}},
        {"pulsed 1064 nm: single pulse and group", impulsowy(1064, 10, 1e-6), {true, true, false}},
        {"pulsed 500 nm: all three", impulsowy(500, 10, 1e-6), {true, true, true}},
        {"another work mode assesses nothing", {2, 500, 10, 1e-6, 1, 1, 0.25, 100, 1}, {false, false, false}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const SlotyLasera s = ObliczPunktLasera(c.we);
        for (size_t n = 0; n < 3; ++n) {
            EXPECT_EQ(s[n].Jedn != kSlotNieoceniany, c.ocenione[n]) << "slot " << n + 1;
            if (!c.ocenione[n]) {
                EXPECT_EQ(s[n], SlotLasera{});
                EXPECT_EQ(TekstWartosciSlotu(s[n].Jedn, s[n].WartZm), QString());
                EXPECT_EQ(TekstJednostkiSlotu(s[n].Jedn), QString());
            }
        }
    }
    // Continuous slot 1: the thermal limit at the single exposure time, the value as measured
    // when the limit is an irradiance.
    const SlotyLasera c = ObliczPunktLasera(ciagly(650));
    const WynikMDE m = ObliczMDE(kMDEOko, kZagrozenieTermiczne, 650, 0.25, 1);
    EXPECT_DOUBLE_EQ(c[0].WartDop, m.Wartosc);
    EXPECT_EQ(c[0].Jedn, m.Wielkosc);
    EXPECT_EQ(TekstJednostkiSlotu(c[0].Jedn), m.Wielkosc == 1 ? u"N [J/m2]"_s : u"E [W/m2]"_s);
}

TEST(LaserCardV2, GroupOfPulsesLimitAndItsComparedValue) {
    // Frequency 0: C5 is 0, so the group limit is 0 and its multiple is skipped.
    const SlotyLasera zero = ObliczPunktLasera(impulsowy(1064, 0, 1e-6));
    EXPECT_NE(zero[1].Jedn, kSlotNieoceniany);
    EXPECT_EQ(zero[1].WartDop, 0.0);
    // A group limit in J/m2 compares T1 x W x F.
    const WejsciePunktuLasera we = impulsowy(1064, 10, 1e-6, 2e-3);
    const SlotyLasera s = ObliczPunktLasera(we);
    ASSERT_EQ(s[1].Jedn, kNapromienienie);
    EXPECT_DOUBLE_EQ(s[1].WartZm, we.TJedn * we.WartZm * we.Czestot);
    const double c5 = std::pow(we.TJedn * we.Czestot, -0.25);
    const double ti = DajCzasTi(1064);
    const double mb = c5 * ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, ti, 1.5).Wartosc;
    const double ma = ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, we.TJedn, 1.5).Wartosc;
    EXPECT_DOUBLE_EQ(s[1].WartDop, std::min(ma, mb));
    // Slot 1: the single pulse against its own radiant exposure.
    EXPECT_DOUBLE_EQ(s[0].WartZm, we.WartZm);

    // In the report: the laser "Błąd 1", the group's multiple skipped, slot 1 governs.
    LaserV2 l = laser(1, impulsowy(1064, 0, 1e-6), {punkt(1, impulsowy(1064, 0, 1e-6))});
    const PodsumowanieLaseraV2 r = PodsumujKarteLasera({l});
    EXPECT_TRUE(r.Blad);
    EXPECT_TRUE(r.Raport.contains(u"|  1|Błąd 1|impulsowy|       |             |         |"_s)) << r.Raport.join(u'\n').toStdString();
    EXPECT_TRUE(r.Wskazany);
    EXPECT_TRUE(r.Raport.contains(u"1 - zerowa wartość czasu pojedynczego impulsu lub częstotliwości pracy lasera"_s));
    EXPECT_EQ(r.Opis, u"Wykonano obliczenia na podstawie danych szczegółowych.  Stwierdzono błąd w danych pomiarowych.  "_s);
}

TEST(LaserCardV2, ReportHeadsStatusesAndTheGoverningPoint) {
    // The point head's variant line by work mode and wavelength (600 nm counts as photochemical).
    struct Naglowek {
        WejsciePunktuLasera we;
        const char16_t* linia;
    } naglowki[] = {
        {ciagly(650), u"|   |danych|         | alfa  |-----------------------|zmierzona|         |            termiczne             |                                  |                                  |"},
        {ciagly(600), u"|   |danych|         | alfa  |-----------------------|zmierzona|         |            termiczne             |           fotochemiczne          |                                  |"},
        {impulsowy(600, 1, 1), u"|   |danych|         | alfa  |-----------------------|zmierzona|         |  termiczne - pojedynczy impuls   |     termiczne - grupa impulsów   |            fotochemiczne         |"},
        {impulsowy(601, 1, 1), u"|   |danych|         | alfa  |-----------------------|zmierzona|         |  termiczne - pojedynczy impuls   |     termiczne - grupa impulsów   |                                  |"},
    };
    for (const auto& n : naglowki) {
        const PodsumowanieLaseraV2 r = PodsumujKarteLasera({laser(1, n.we, {})});
        EXPECT_TRUE(r.Raport.contains(QString::fromUtf16(n.linia))) << r.Raport.join(u'\n').toStdString();
    }

    // Point 2 is an eye without angle ("Błąd 2"), point 3 has its times the wrong way round
    // ("Błąd 5"). The first points of both lasers share the largest multiple: the earlier governs.
    WejsciePunktuLasera bezKata = ciagly(650, 10);
    bezKata.KatAlfa = 0;
    WejsciePunktuLasera czasy = ciagly(650, 1);
    czasy.TJedn = 200; // longer than the total
    const LaserV2 l1 = laser(1, ciagly(650), {punkt(1, ciagly(650, 50)), punkt(2, bezKata), punkt(3, czasy)});
    const LaserV2 l2 = laser(2, ciagly(650), {punkt(1, ciagly(650, 50))});
    const PodsumowanieLaseraV2 r = PodsumujKarteLasera({l1, l2});
    EXPECT_TRUE(liniaPunktu(r.Raport, 1).startsWith(u"|  1|  OK  |    skóra|"_s) ||
                liniaPunktu(r.Raport, 1).startsWith(u"|  1|  OK  |      oko|"_s));
    EXPECT_TRUE(liniaPunktu(r.Raport, 2).startsWith(u"|  2|Błąd 2|"_s)) << liniaPunktu(r.Raport, 2).toStdString();
    EXPECT_TRUE(liniaPunktu(r.Raport, 3).startsWith(u"|  3|Błąd 5|"_s));
    EXPECT_EQ(r.LiczbaPunktow, 4);
    EXPECT_EQ(r.IdPom, 1);
    EXPECT_EQ(r.PomiarId, 1);
    ASSERT_TRUE(r.Przepisany);
    EXPECT_EQ(r.Karta.WartZm, 50);
    EXPECT_EQ(r.Karta.Sloty, l1.Punkty[0].Sloty);
    EXPECT_EQ(r.Karta.CzasJedn, 0.25);
    EXPECT_EQ(r.Karta.CzasEksp, 100);

    // A clean point after an error point starts at "  OK  ".
    const PodsumowanieLaseraV2 r2 =
        PodsumujKarteLasera({laser(1, ciagly(650), {punkt(1, bezKata), punkt(2, ciagly(650))})});
    EXPECT_TRUE(liniaPunktu(r2.Raport, 2).startsWith(u"|  2|  OK  |"_s)) << liniaPunktu(r2.Raport, 2).toStdString();
    EXPECT_TRUE(r2.Blad);

    // No points: the status text, no governing point, nothing copied.
    const PodsumowanieLaseraV2 pusty = PodsumujKarteLasera({laser(1, ciagly(650), {})});
    EXPECT_EQ(pusty.Opis, u"Brak szczegółowych danych pomiarowych.  "_s);
    EXPECT_FALSE(pusty.Wskazany);
    EXPECT_FALSE(pusty.Przepisany);
    EXPECT_FALSE(pusty.Raport.contains(u"Numery błędów"_s));
}

TEST(LaserCardV2, ReportAsGoldenText) {
    LaserV2 l1 = laser(1, ciagly(500), {punkt(1, ciagly(500, 5)), punkt(2, ciagly(500, 8))});
    l1.tDlFali = u"500"_s;
    l1.tCzestot = u"0"_s;
    l1.tTImp = u"0"_s;
    for (PunktLaseraV2& p : l1.Punkty) {
        p.tKatAlfa = u"1"_s;
        p.tTJedn = u"0.25"_s;
        p.tTCalk = u"100"_s;
        p.tWartZm = QString::number(p.WartZm);
    }
    LaserV2 l2 = laser(2, impulsowy(1064, 10, 1e-6), {punkt(1, impulsowy(1064, 10, 1e-6))});
    l2.tDlFali = u"1064"_s;
    l2.tCzestot = u"10"_s;
    l2.tTImp = u"1E-6"_s;
    porownajZWzorcem(PodsumujKarteLasera({l1, l2}).Raport, u"laser_card_v2.txt"_s);
}

// ---- version 1 -------------------------------------------------------------------------------

namespace {

WierszLaseraV1 wierszV1(double Lambda, double TS, double TImp = 0, double LiczImp = 0) {
    WierszLaseraV1 w;
    w.PomiarId = 1;
    w.KlasaLas = u"II"_s;
    w.TypNarazenia = u"oko"_s;
    w.Lambda = Lambda;
    w.TS = TS;
    w.TImp = TImp;
    w.LiczImp = LiczImp;
    w.E1 = w.E2 = w.E3 = 3;
    return w;
}

} // namespace

TEST(LaserCardV1, RowFields) {
    // The limiting angle at 1064 nm and 20 µs carries the factor 1.4.
    EXPECT_DOUBLE_EQ(KatGranicznyLaseraV1(2e-5, 1064), 1.4 * 15 * std::pow(2e-5, 0.2083333));
    EXPECT_DOUBLE_EQ(KatGranicznyLaseraV1(2e-5, 1000), 15 * std::pow(2e-5, 0.2083333));
    EXPECT_DOUBLE_EQ(KatGranicznyLaseraV1(1e-10, 500), 8.0);
    EXPECT_DOUBLE_EQ(KatGranicznyLaseraV1(20, 500), 24.0);

    // A pulse duration without pulses is continuous work.
    const PolaWierszaLaseraV1 c = ObliczPolaWierszaLaseraV1(wierszV1(500, 1, 1e-3, 0));
    EXPECT_EQ(c.TypOceny, u"ciągła"_s);
    EXPECT_EQ(c.WartZm, u"E[W/m^2]"_s);
    EXPECT_DOUBLE_EQ(c.Esr, 3);
    EXPECT_FLOAT_EQ(float(c.MDE), DajMDEOka(0, 1, 500).Wartosc);
    EXPECT_DOUBLE_EQ(c.Krotn, 3 / c.MDE);

    // No limit for the time: multiple 0.
    const PolaWierszaLaseraV1 bez = ObliczPolaWierszaLaseraV1(wierszV1(500, 3e4));
    EXPECT_EQ(bez.MDE, 0);
    EXPECT_EQ(bez.Krotn, 0);

    // Extended source outside the retinal band: irradiance or radiant exposure, not radiance.
    struct Wielkosc {
        double lambda, tImp, liczImp;
        const char16_t* wartZm;
    } wielkosci[] = {{300, 0, 0, u"E[W/m^2]"}, {300, 1e-3, 10, u"N[J/m^2]"},
                     {500, 0, 0, u"Le[W/(m^2sr)]"}, {500, 1e-3, 10, u"Lei[J/(m^2sr)]"}};
    for (const auto& w : wielkosci) {
        WierszLaseraV1 r = wierszV1(w.lambda, 1, w.tImp, w.liczImp);
        r.Alfa = 1000; // wider than any limiting angle
        const PolaWierszaLaseraV1 p = ObliczPolaWierszaLaseraV1(r);
        EXPECT_EQ(p.RodzEksp, u"rozciągłe"_s);
        EXPECT_EQ(p.WartZm, QString::fromUtf16(w.wartZm)) << w.lambda;
        r.TypNarazenia = u"skóra"_s;
        EXPECT_EQ(ObliczPolaWierszaLaseraV1(r).WartZm, QString::fromUtf16(w.liczImp ? u"N[J/m^2]" : u"E[W/m^2]"));
    }
}

TEST(LaserCardV1, PulseCriteria) {
    // One pulse at 1064 nm: the single pulse and the group share the largest multiple; the
    // single pulse is taken.
    WierszLaseraV1 r = wierszV1(1064, 1, 1e-3, 1);
    r.EImp = 100;
    const PolaWierszaLaseraV1 p = ObliczPolaWierszaLaseraV1(r);
    const double mi = DajMDEOka(0, 1e-3f, 1064).Wartosc;
    EXPECT_EQ(p.TypOceny, u"impuls"_s);
    EXPECT_DOUBLE_EQ(p.MDEimp, mi);
    EXPECT_DOUBLE_EQ(p.KrotnImp, 100 / mi);
    EXPECT_EQ(p.Krotn, 0);
    EXPECT_FLOAT_EQ(float(p.MDE), DajMDEOka(0, 1, 1064).Wartosc);

    // The mean value ahead of the pulses (in the band and outside it).
    for (double lambda : {1064.0, 300.0}) {
        WierszLaseraV1 s = wierszV1(lambda, 1, 1e-3, 4);
        s.EImp = 0;
        const PolaWierszaLaseraV1 q = ObliczPolaWierszaLaseraV1(s);
        EXPECT_EQ(q.TypOceny, u"imp śr"_s) << lambda;
        EXPECT_DOUBLE_EQ(q.KrotnImp, 3 / q.MDE);
    }

    // No limit for the pulse: no criterion; the card takes the mean value against MDE.
    WierszLaseraV1 bez = wierszV1(2e6, 1, 1e-3, 4);
    const PolaWierszaLaseraV1 b = ObliczPolaWierszaLaseraV1(bez);
    EXPECT_EQ(b.TypOceny, QString());
    EXPECT_EQ(b.KrotnImp, 0);
    EXPECT_EQ(b.MDEimp, 0);
    const KartaLaseraV1 k = PrzepiszWierszLaseraV1(bez, b, {});
    EXPECT_EQ(k.WartZm, 3);
    EXPECT_EQ(k.WartDop, b.MDE);
    EXPECT_EQ(k.ImpKrotn, 0);
    EXPECT_EQ(k.Prom, 1);
}

TEST(LaserCardV1, CardRowAndReport) {
    WierszLaseraV1 a = wierszV1(500, 1);
    a.PX = 1.25;
    a.E1 = 1;
    WierszLaseraV1 b = wierszV1(1064, 0, 1e-3, 1);
    b.PomiarId = 2;
    b.KlasaLas = u"IIIb"_s;
    b.TypNarazenia = u"skóra"_s;
    b.EImp = 1e5;
    b.D = 2;
    const WynikKartyLaseraV1 w = ObliczKarteLaseraV1({a, b}, {});
    EXPECT_TRUE(w.Blad) << "row 2 has no exposure time";
    EXPECT_EQ(w.Opis, u"Wykonano obliczenia podsumowujące.  Stwierdzono błąd w danych pomiarowych.  "_s);
    EXPECT_EQ(w.Karta.KlasaLas, u"IIIb"_s);
    EXPECT_EQ(w.Karta.OkoSkora, 1);
    EXPECT_EQ(w.Karta.Prom, 1);
    EXPECT_EQ(w.Karta.ImpKrotn, 1);
    EXPECT_EQ(w.Karta.WartZm, 1e5);
    EXPECT_EQ(w.Karta.JednPom, 1);
    EXPECT_EQ(w.Karta.SrWiazki, 2);
    porownajZWzorcem(w.Raport, u"laser_card_v1.txt"_s);

    // Equal rows: the first governs. No rows: the empty row's values.
    WierszLaseraV1 a2 = a;
    a2.PomiarId = 2;
    a2.KlasaLas = u"IV"_s;
    EXPECT_EQ(ObliczKarteLaseraV1({a, a2}, {}).Karta.KlasaLas, u"II"_s);
    KartaLaseraV1 stara;
    stara.KlasaLas = u"I"_s;
    stara.WartZm = 7;
    stara.JednPom = 2;
    const KartaLaseraV1 pusta = ObliczKarteLaseraV1({}, stara).Karta;
    EXPECT_EQ(pusta.KlasaLas, QString());
    EXPECT_EQ(pusta.OkoSkora, 1);
    EXPECT_EQ(pusta.ZrodloOko, 1);
    EXPECT_EQ(pusta.WartZm, 0);
    EXPECT_EQ(pusta.JednPom, 2) << "an empty quantity text keeps the code";
}
