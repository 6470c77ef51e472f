#include "factors/noise/rules/rating.h"

#include "core/utils.h"
#include "support/printers.h"
#include "support/test_values.h"

#include <QList>
#include <gtest/gtest.h>

using namespace kelm::noise;
using kelm::test::d;
using namespace Qt::Literals::StringLiterals;
using kelm::core::KrotnoscEnerg;

namespace {

// One call of TfrmPomiar.SprawdzPoprzPomiar.
struct Wywolanie {
    SelektoryGrup selektory;
    QString prog;
    int miesiace;
};

// A session window: active, with the given counts; the previous-measurement test answers Odp.
struct Okno {
    OknoPomiaru okno;
    QList<Wywolanie> wywolania;
    bool odp = false;

    explicit Okno(QDate data, Zatrudnieni ile = {2, 1, 1, 1, 0}, bool ryzykoCNP = false) {
        okno.DataPom = data;
        okno.Aktywne = true;
        okno.RyzykoCNP = ryzykoCNP;
        okno.Ile = ile;
        okno.SprawdzPoprzPomiar = [this](const SelektoryGrup& s, const QString& prog, int miesiace) {
            wywolania.append({s, prog, miesiace});
            return odp;
        };
        okno.SprawdzPoprzPomiar01 = [this](const SelektoryGrup& s) {
            wywolania.append({s, u"01"_s, 0});
            return odp;
        };
    }
};

// A parameter whose multiple is the displayed energy (or pressure) multiple of L against Ldop.
Parametr energia(float L, float Ldop, float U = 0) {
    return {KrotnoscWyswietlana(KrotnoscEnerg(L, Ldop)), L, Ldop, U};
}
Parametr krotnosc(float k) {
    return {k, 0, 0, 0};
}

// Harmful noise whose three exposure-level multiples are all k (b and c not measured).
PanelHalasFiz halasFiz(int wersja, float k) {
    PanelHalasFiz p;
    p.Wersja = wersja;
    p.Poz = p.PozK = p.PozM = krotnosc(k);
    p.Poz.L = 70;
    p.ProgDzPoz = 80;
    return p;
}

} // namespace

TEST(NoiseRating, LevelsAndCodes) {
    const struct {
        float k;
        bool polowaMala;
        int poziom;
    } cases[] = {{0, false, 10},    {0.49f, false, 10}, {0.5f, false, 20}, {0.5f, true, 10},
                 {0.51f, true, 20}, {1, false, 20},     {1.01f, false, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(c.poziom, PoziomZKrotnosci(c.k, c.polowaMala)) << c.k;
    // The calculator rates 0.5 as small whatever the date.
    EXPECT_EQ(10, OcenKalkulatora(0.5f));
    EXPECT_EQ(20, OcenKalkulatora(0.51f));
    EXPECT_EQ(20, OcenKalkulatora(1));
    EXPECT_EQ(30, OcenKalkulatora(1.01f));
    EXPECT_EQ(1024, KodOcenyZOkresem(10, u"24"_s));
    EXPECT_EQ(2012, KodOcenyZOkresem(20, u"12"_s));
    EXPECT_EQ(3099, KodOcenyZOkresem(30, u"99"_s));
    EXPECT_EQ(10, KodOcenyZOkresem(10, QString()));
    // The panels rate what they show: 0.4996 shows as 0.5.
    EXPECT_EQ(0.5f, KrotnoscWyswietlana(0.4996f));
}

TEST(NoiseRating, HarmfulNoiseCodesByDate) {
    const struct {
        QDate data;
        float k;
        int kod;
    } cases[] = {
        {d(2011, 4, 15), 0.5f, 2024}, // 0.5 is medium before 2011-04-16
        {d(2011, 4, 16), 0.5f, 1024}, // and small from that day
        {d(2005, 5, 5), 0.51f, 20},   // no period before 2005-05-06
        {d(2005, 5, 6), 0.51f, 2012}, // 0.51 > 0.5: twelve months
        {d(2005, 5, 6), 0.5f, 2024},  {d(2012, 1, 1), 1.2f, 3012},
        {QDate(), 0.3f, 10}, // no measurement date: no period
    };
    for (const auto& c : cases) {
        Okno okno(c.data);
        const WynikOceny w = DajOceneHalasFiz(halasFiz(3, c.k), okno.okno, {});
        EXPECT_EQ((KodyOceny{c.kod, c.kod, c.kod, c.kod}), w.Kody)
            << c.data.toString().toStdString() << " " << c.k;
        EXPECT_FALSE(w.Watpliwa);
        EXPECT_FALSE(w.OcenaCNP.has_value()); // option off
    }
}

TEST(NoiseRating, NoFurtherMeasurementAsksThePreviousMeasurement) {
    // From 2011-03-03: a multiple up to 0.2 asks ("0.2", 24); before: up to 0.1 asks ("0.1", 0).
    const struct {
        QDate data;
        float k;
        bool odp;
        QString prog;
        int miesiace;
        int kod;
    } cases[] = {
        {d(2011, 3, 3), 0.2f, true, u"0.2"_s, 24, 1099}, {d(2011, 3, 3), 0.2f, false, u"0.2"_s, 24, 1024},
        {d(2011, 3, 3), 0.21f, true, {}, 0, 1024},       {d(2011, 3, 2), 0.1f, true, u"0.1"_s, 0, 1099},
        {d(2011, 3, 2), 0.15f, true, {}, 0, 1024},
    };
    for (const auto& c : cases) {
        Okno okno(c.data, {2, 3, 1, 1, 2});
        okno.odp = c.odp;
        const WynikOceny w = DajOceneHalasFiz(halasFiz(3, c.k), okno.okno, {});
        EXPECT_EQ(c.kod, w.Kody.M) << c.data.toString().toStdString() << " " << c.k;
        if (c.prog.isEmpty()) {
            EXPECT_TRUE(okno.wywolania.isEmpty());
            continue;
        }
        // Each group is asked with its own selectors: men and women, pregnant women, juveniles.
        ASSERT_EQ(3, okno.wywolania.size());
        EXPECT_EQ((SelektoryGrup{2, 3, 0, 0}), okno.wywolania[0].selektory);
        EXPECT_EQ((SelektoryGrup{0, 0, 1, 0}), okno.wywolania[1].selektory);
        EXPECT_EQ((SelektoryGrup{0, 0, 0, 3}), okno.wywolania[2].selektory);
        EXPECT_EQ(c.prog, okno.wywolania[0].prog);
        EXPECT_EQ(c.miesiace, okno.wywolania[0].miesiace);
    }
}

TEST(NoiseRating, HarmfulNoiseAboveTheActionThresholdIsAtLeastMedium) {
    const struct {
        int wersja;
        QDate data;
        float zmPoz;
        int kodMK;
    } cases[] = {
        {4, d(2011, 4, 16), 82, 2024}, // above the threshold from 2011-04-16
        {4, d(2011, 4, 16), 80, 1024}, // equal to the threshold does not exceed it
        {4, d(2011, 4, 15), 82, 1024},
        {2, d(2011, 4, 16), 82, 1024}, // only from period 3
    };
    for (const auto& c : cases) {
        Okno okno(c.data);
        PanelHalasFiz p = halasFiz(c.wersja, 0.3f);
        p.Poz.L = c.zmPoz;
        const WynikOceny w = DajOceneHalasFiz(p, okno.okno, {});
        EXPECT_EQ(c.kodMK, w.Kody.M) << c.wersja << " " << c.zmPoz;
        EXPECT_EQ(c.kodMK, w.Kody.K);
        EXPECT_EQ(1024, w.Kody.KC); // pregnant women and juveniles keep their own levels
        EXPECT_EQ(1024, w.Kody.Ml);
    }
}

TEST(NoiseRating, HarmfulNoisePeriodOneRatesPregnantWomenOnTheGeneralPeakMultiple) {
    Okno okno(d(2000, 1, 1));
    PanelHalasFiz p = halasFiz(1, 0.1f);
    p.Szcz = krotnosc(0.8f);
    p.SzczKM = krotnosc(1.5f); // hidden in period 1
    WynikOceny w = DajOceneHalasFiz(p, okno.okno, {});
    EXPECT_EQ((KodyOceny{20, 20, 20, 20}), w.Kody);
    p.Wersja = 2;
    w = DajOceneHalasFiz(p, okno.okno, {});
    EXPECT_EQ((KodyOceny{20, 20, 30, 30}), w.Kody);
}

TEST(NoiseRating, UncertaintyMakesAGradeDoubtful) {
    const QString ostrzezenie =
        u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności pomiaru,\n\rgdyż bezwzględna "
        u"różnica "
        u"pomiędzy wartością parametru\n\ra wartością kryterialną jest mniejsza od niepewności pomiaru."_s;
    // a) 86 dB against 85 with an uncertainty of 1 dB.
    const struct {
        int wersja;
        bool aktywne;
        StanOstrzezenia przed;
        bool watpliwa;
        bool pokaz;
        StanOstrzezenia po;
    } cases[] = {
        {3, true, {false, false}, true, true, {true, false}},    // two-sided: 85 rates 20, 87 rates 30
        {3, true, {true, false}, true, false, {true, false}},    // the warning was shown already
        {3, true, {true, true}, true, true, {true, false}},      // the window asks for it again
        {4, true, {false, true}, false, false, {false, true}},   // one-sided: 86 and 87 both rate 30
        {3, false, {true, false}, false, false, {false, false}}, // inactive window: no check
    };
    for (const auto& c : cases) {
        Okno okno(d(2012, 1, 1), {2, 0, 0, 0, 0}, true);
        okno.okno.Aktywne = c.aktywne;
        PanelHalasFiz p = halasFiz(c.wersja, 0);
        p.Poz = p.PozK = p.PozM = energia(86, 85, 1);
        const WynikOceny w = DajOceneHalasFiz(p, okno.okno, c.przed);
        EXPECT_EQ(c.watpliwa, w.Watpliwa) << c.wersja;
        EXPECT_EQ(c.pokaz ? ostrzezenie : QString(), w.Ostrzezenie) << c.wersja;
        EXPECT_EQ(c.po, w.Stan) << c.wersja;
        if (c.aktywne)
            EXPECT_EQ(c.watpliwa ? 1 : 0, w.OcenaCNP.value_or(-1));
        else
            EXPECT_FALSE(w.OcenaCNP.has_value());
    }
}

TEST(NoiseRating, DoubtfulOnlyForGroupsPresentUnlessNobodyIsCounted) {
    // Only the pregnant women's exposure level is doubtful (65 dB limit).
    const struct {
        Zatrudnieni ile;
        bool watpliwa;
    } cases[] = {
        {{2, 0, 0, 0, 0}, false}, // men only: the pregnant women's doubt does not count
        {{2, 0, 1, 0, 0}, true},
        {{0, 0, 0, 0, 0}, true}, // nobody counted: every group counts
    };
    for (const auto& c : cases) {
        Okno okno(d(2012, 1, 1), c.ile, true);
        PanelHalasFiz p = halasFiz(3, 0);
        p.Poz = energia(70, 85, 1);
        p.PozM = energia(70, 80, 1);
        p.PozK = energia(65, 65, 1);
        EXPECT_EQ(c.watpliwa, DajOceneHalasFiz(p, okno.okno, {}).Watpliwa);
    }
}

TEST(NoiseRating, CheckedValueSetsThePeriodByTheUpperEndOfItsInterval) {
    // 81.5 dB against 85 shows 0.45 (small, 24 months); its interval 80.5 ... 82.5 reaches 0.56,
    // whose period is twelve months. Without the option the period stays 24.
    for (bool ryzykoCNP : {false, true}) {
        Okno okno(d(2012, 1, 1), {2, 0, 0, 0, 0}, ryzykoCNP);
        PanelHalasFiz p = halasFiz(3, 0);
        p.Poz = energia(81.5f, 85, 1);
        p.ProgDzPoz = 85; // below the action threshold
        const WynikOceny w = DajOceneHalasFiz(p, okno.okno, {});
        EXPECT_EQ(ryzykoCNP ? 1012 : 1024, w.Kody.M);
        EXPECT_EQ(ryzykoCNP, w.Watpliwa);
    }
}

TEST(NoiseRating, OnerousNoise) {
    const struct {
        QDate data;
        int kodMK;
    } daty[] = {{d(2011, 3, 2), 10}, {d(2011, 3, 3), 1024}};
    for (const auto& c : daty) {
        Okno okno(c.data);
        PanelHalasUc p;
        p.Wersja = 3;
        p.Poz = krotnosc(0.3f);
        EXPECT_EQ(c.kodMK, DajOceneHalasUc(p, okno.okno, {}).Kody.M) << c.data.toString().toStdString();
    }
    // Pregnant women and juveniles take the largest of all five multiples; the checks do not
    // change the periods of this panel (71.5 dB against 75 shows 0.45, its upper end 0.56).
    Okno okno(d(2012, 1, 1), {1, 0, 1, 0, 0}, true);
    PanelHalasUc p;
    p.Wersja = 2;
    p.Poz = energia(71.5f, 75, 1);
    p.SzczKM = krotnosc(0.7f);
    const WynikOceny w = DajOceneHalasUc(p, okno.okno, {});
    EXPECT_EQ((KodyOceny{1024, 1024, 2012, 2012}), w.Kody);
    EXPECT_TRUE(w.Watpliwa);
    EXPECT_EQ(1, w.OcenaCNP.value_or(-1));
}

TEST(NoiseRating, HarmfulInfrasound) {
    // Bands: 0.5 is medium before 2011-04-16; pregnant women and juveniles on the maximum levels
    // and their own band limits.
    std::array<PasmoPaneluInfraFiz, 4> pasma{};
    pasma[1] = {0.5f, 0.2f, 0.1f};
    pasma[3] = {0.1f, 0.1f, 1.2f};
    EXPECT_EQ((KodyOceny{30, 30, 30, 30}), DajOcenePasmInfraFiz(pasma, d(2011, 4, 15)));
    pasma[3].KrMaks = 0.1f;
    EXPECT_EQ((KodyOceny{20, 20, 10, 10}), DajOcenePasmInfraFiz(pasma, d(2011, 4, 15)));
    EXPECT_EQ((KodyOceny{10, 10, 10, 10}), DajOcenePasmInfraFiz(pasma, d(2011, 4, 16)));

    // G method, version 3 with the option on. Equal multiples of the G level and the peak level
    // check only the peak level for men and women, but both for pregnant women and juveniles.
    const Parametr gWatpliwy = energia(101.5f, 102, 1); // 0.89, interval 0.71 ... 1.12
    const Parametr szczPewny = {gWatpliwy.Krotnosc, 143, 145, 0};
    Okno okno(d(2012, 1, 1), {1, 0, 1, 0, 0}, true);
    PanelInfraFiz p;
    p.Wersja = 3;
    p.G = gWatpliwy;
    p.Szcz = szczPewny;
    p.GKM = energia(70, 86);
    p.SzczKM = krotnosc(0.1f);
    WynikOceny w = DajOceneInfraFiz(p, okno.okno, {});
    EXPECT_FALSE(w.Watpliwa);
    EXPECT_EQ((KodyOceny{2012, 2012, 1024, 1024}), w.Kody);
    p.GKM = {gWatpliwy.Krotnosc, 101.5f, 102, 1};
    p.SzczKM = szczPewny;
    w = DajOceneInfraFiz(p, okno.okno, {});
    EXPECT_TRUE(w.Watpliwa);
    // Version 2 checks nothing.
    p.Wersja = 2;
    EXPECT_FALSE(DajOceneInfraFiz(p, okno.okno, {}).Watpliwa);
}

TEST(NoiseRating, OnerousInfrasound) {
    std::array<PasmoPaneluInfraUc, 4> pasma{};
    pasma[2] = {0.4f, 0.6f};
    EXPECT_EQ((KodyOceny{20, 20, 20, 20}), DajOcenePasmInfraUc(pasma, d(2000, 1, 1)));

    // The session's date stands in for an empty measurement date; up to 0.1 asks
    // SprawdzPoprzPomiar01.
    Okno okno{QDate()};
    okno.okno.DataSesji = d(2010, 1, 1);
    okno.odp = true;
    PanelInfraUc p;
    p.G8h = krotnosc(0.1f);
    p.G8hKM = krotnosc(0.6f);
    WynikOceny w = DajOceneInfraUc(p, okno.okno, {});
    EXPECT_EQ((KodyOceny{1099, 1099, 2012, 2012}), w.Kody);
    ASSERT_EQ(1, okno.wywolania.size());
    EXPECT_EQ((SelektoryGrup{2, 1, 0, 0}), okno.wywolania[0].selektory); // one set for the whole pass
    okno.okno.DataSesji = d(2005, 5, 5);
    EXPECT_EQ(10, DajOceneInfraUc(p, okno.okno, {}).Kody.M);

    // With the option on the larger of the two multiples is checked, whoever works there;
    // equal multiples check nothing.
    Okno cnp(d(2012, 1, 1), {1, 0, 0, 0, 0}, true);
    p.G8h = p.G8hKM = energia(101.5f, 102, 1);
    p.Te = krotnosc(0);
    EXPECT_TRUE(DajOceneInfraUc(p, cnp.okno, {}).Watpliwa);
    p.Te = krotnosc(p.G8h.Krotnosc);
    EXPECT_FALSE(DajOceneInfraUc(p, cnp.okno, {}).Watpliwa);
}

TEST(NoiseRating, UltrasoundVersionOne) {
    std::array<PasmoPaneluUltra1, 11> pasma{};
    for (int i = 0; i < 11; ++i)
        pasma[i].DopMaks = i < 3 ? 100 : (i == 3 ? 110 : (i == 4 ? 125 : 130));
    pasma[0].KrPoz = 0.5f; // exactly 0.5 rates 20 whatever the date
    pasma[2].KrPozK = 1.1f;
    EXPECT_FALSE(PrzekroczonyMaksUltra(pasma));
    EXPECT_EQ((KodyOceny{20, 20, 30, 10}), DajOcenePasmUltra(pasma, false));
    pasma[5].Maks = 131; // 131 dB at 31.5 kHz (limit 130): every group 30
    ASSERT_TRUE(PrzekroczonyMaksUltra(pasma));
    EXPECT_EQ((KodyOceny{30, 30, 30, 30}), DajOcenePasmUltra(pasma, true));
}

TEST(NoiseRating, UltrasoundChecksEveryBandShowingTheLargestMultiple) {
    Okno okno(d(2012, 1, 1), {1, 0, 0, 0, 0}, true);
    PanelUltra p;
    p.Wersja = 3;
    // Bands 10 and 20 kHz both show 0.89; only the second one's interval changes the level.
    p.Pasma[0].L = {0.89f, 79.5f, 80, 0};
    p.Pasma[3].L = energia(89.5f, 90, 1);
    ASSERT_EQ(0.89f, p.Pasma[3].L.Krotnosc);
    WynikOceny w = DajOceneUltra(p, okno.okno, {});
    EXPECT_TRUE(w.Watpliwa);
    EXPECT_TRUE(w.Ostrzezenie.contains(u"wartością poziomu ciśnienia akustycznego"_s));
    EXPECT_EQ(2012, w.Kody.M);
    p.Wersja = 2;
    EXPECT_FALSE(DajOceneUltra(p, okno.okno, {}).Watpliwa);

    // Exactly 0.5 rates 20 on any date; in version 4 pregnant women take their own maximum limit.
    PanelUltra v4;
    v4.Wersja = 4;
    v4.Pasma[1].Max = krotnosc(0.5f);
    v4.Pasma[1].MaxK1 = krotnosc(1.2f);
    Okno pozniej(d(2020, 1, 1));
    EXPECT_EQ((KodyOceny{2024, 2024, 3012, 2024}), DajOceneUltra(v4, pozniej.okno, {}).Kody);
}

TEST(NoiseRating, CalculatorAndUncertaintyEntries) {
    EXPECT_NEAR(88.0, PoziomRownowazny(240, 84.9897), 1e-3);
    EXPECT_DOUBLE_EQ(85.0, PoziomRownowazny(480, 85));
    EXPECT_DOUBLE_EQ(85.0, PoziomRownowazny(0, 85));

    const struct {
        QString tekst;
        BladNiepewnosci blad;
        float wartosc;
    } cases[] = {
        {u"9.9"_s, BladNiepewnosci::Brak, 9.9f}, {u"0"_s, BladNiepewnosci::Brak, 0},
        {u"1.5"_s, BladNiepewnosci::Brak, 1.5f}, {u"10"_s, BladNiepewnosci::Zakres, 0},
        {u"9.91"_s, BladNiepewnosci::Zakres, 0}, {u"-0.1"_s, BladNiepewnosci::Zakres, 0},
        {u"abc"_s, BladNiepewnosci::Format, 0},  {QString(), BladNiepewnosci::Format, 0},
        {u"1,5"_s, BladNiepewnosci::Format, 0},
    };
    for (const auto& c : cases) {
        const WpisNiepewnosci w = SprawdzWpisNiepewnosci(c.tekst);
        EXPECT_EQ(c.blad, w.Blad) << c.tekst.toStdString();
        EXPECT_EQ(c.wartosc, w.Wartosc) << c.tekst.toStdString();
    }
    EXPECT_EQ(u"Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "_s, KomunikatZakresuNiepewnosci());
}

TEST(NoiseRating, ActionThresholdLabelAndRemark) {
    const struct {
        QDate data;
        float zmPoz, zmSzcz;
        int ocenaKomp;
        std::optional<QString> etykieta;
        QString dopisek;
    } cases[] = {
        {d(2005, 8, 27), 81, 120, 20, u"Próg działania: przekroczony"_s, u"    (przekr. próg działania)"_s},
        {d(2005, 8, 27), 80, 135, 20, u"Próg działania: nieprzekroczony"_s, {}}, // equal is not above
        {d(2005, 8, 27), 70, 136, 10, u"Próg działania: przekroczony"_s, u"    (przekr. próg działania)"_s},
        {d(2005, 8, 27), 81, 120, 30, u"Próg działania: przekroczony"_s, {}}, // a large risk needs no remark
        {d(2005, 8, 26), 90, 140, 20, std::nullopt, {}},                      // before thresholds
        {QDate(), 90, 140, 20, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.etykieta, EtykietaProguDzialania(c.data, c.zmPoz, c.zmSzcz, 80, 135)) << c.zmPoz;
        EXPECT_EQ(c.dopisek, DopiskOcenyHalasFiz(c.data, c.ocenaKomp, c.zmPoz, c.zmSzcz, 80, 135)) << c.zmPoz;
    }
}
