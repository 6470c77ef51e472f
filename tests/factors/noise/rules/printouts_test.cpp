#include "factors/noise/rules/printouts.h"

#include "support/printers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using kelm::test::d;
using namespace Qt::Literals::StringLiterals;

namespace {
using Reg = RegulaKrotnosci;
} // namespace

TEST(NoisePrintouts, Multiples) {
    const struct {
        Reg regula;
        std::optional<double> L, Ldop;
        double krotnosc;
        bool znacznik;
    } cases[] = {
        {Reg::Energia, 88, 85, 1.9953, true},   // 88 against 85: about 2.0 by the energy rule
        {Reg::Cisnienie, 88, 85, 1.4125, true}, // and about 1.41 by the pressure rule
        {Reg::Cisnienie, 121, 115, 1.9953, true},
        {Reg::Roznica, 146, 140, 1.9953, true},
        {Reg::Energia, 85, 85, 1.0, false}, // exactly 1: no mark
        {Reg::Cisnienie, 145, 145, 1.0, false},
        {Reg::Energia, 85, 0, 0, false}, // an empty limit prints 0 and no mark
        {Reg::Cisnienie, 105, -1, 0, false},
        {Reg::Roznica, 105, std::nullopt, 0, false},
        {Reg::Energia, std::nullopt, 85, 3.16e-9, false}, // an empty measured level counts as 0 dB
    };
    for (const auto& c : cases) {
        const double k = KrotnoscWydruku(c.regula, c.L, c.Ldop);
        EXPECT_NEAR(c.krotnosc, k, 1e-4 * std::max(1.0, c.krotnosc)) << int(c.regula);
        EXPECT_EQ(c.znacznik, ZnacznikPrzekroczenia(k));
    }
    // Onerous infrasound, G-weighted: 0 for an empty, zero or negative level or limit.
    EXPECT_NEAR(1.9953, KrotnoscInfraUR2(105, 102), 1e-4);
    EXPECT_EQ(0, KrotnoscInfraUR2(0, 102));
    EXPECT_EQ(0, KrotnoscInfraUR2(std::nullopt, 102));
    EXPECT_EQ(0, KrotnoscInfraUR2(105, 0));
}

TEST(NoisePrintouts, UncertaintyCells) {
    const struct {
        QString wydruk;
        int wersja;
        bool ryzykoCNP;
        std::optional<double> wartosc;
        QString tekst;
    } cases[] = {
        {u"TEdNoiseR3Form"_s, 3, true, 1.5, u" ± 1.5"_s},
        {u"TEdNoiseR3Form"_s, 4, true, 1.5, u" + 1.5"_s},
        {u"TEdNoiseR3Form"_s, 2, true, 1.5, QString()},
        {u"TEdNoiseR3Form"_s, 3, false, 1.5, QString()}, // option off
        {u"TEdNoiseR3Form"_s, 3, true, 0, QString()},    // 0 is not printed
        {u"TEdNoiseR3Form"_s, 3, true, std::nullopt, QString()},
        {u"TEdNoiseUR2Form"_s, 2, true, 1.2, u" ± 1.2"_s},
        {u"TEdNoiseUR2Form"_s, 3, true, 1.2, u" + 1.2"_s},
        {u"TEdInfra3R1Form"_s, 3, true, 1.2, u" ± 1.2"_s}, // the single 1.2000000477 prints 1.2
        {u"TEdInfraUR2Form"_s, 1, true, 0.7, u" ± 0.7"_s}, // every card version
        {u"TEdUltra3R1Form"_s, 3, true, 1.5, u" ± 1.5"_s},
        {u"TEdUltra3R1Form"_s, 4, true, 1.5, QString()}, // only at version 3
        {u"TEdUltra4R1Form"_s, 4, true, 1.5, u" ± 1.5"_s},
        {u"TEdUltra4R1Form"_s, 3, true, 1.5, u" ± 1.5"_s},
        {u"TEdNoiseR2Form"_s, 2, true, 1.5, QString()}, // no uncertainty column
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tekst, TekstNiepewnosci(c.wydruk, c.wersja, c.ryzykoCNP, c.wartosc))
            << c.wydruk.toStdString() << " v" << c.wersja;
}

TEST(NoisePrintouts, FootnoteStarAndRemark) {
    // The noise R3 footnote needs the option only; the onerous R2 and ultrasound ones also CNP != -1.
    EXPECT_TRUE(StopkaWidoczna(u"TEdNoiseR3Form"_s, true, -1));
    EXPECT_FALSE(StopkaWidoczna(u"TEdNoiseR3Form"_s, false, 0));
    EXPECT_FALSE(StopkaWidoczna(u"TEdNoiseUR2Form"_s, true, -1));
    EXPECT_TRUE(StopkaWidoczna(u"TEdNoiseUR2Form"_s, true, std::nullopt));
    EXPECT_FALSE(StopkaWidoczna(u"TEdUltra4R1Form"_s, true, -1));
    EXPECT_TRUE(StopkaWidoczna(u"TEdInfraUR2Form"_s, true, -1));
    EXPECT_FALSE(StopkaWidoczna(u"TEdNoiseR1Form"_s, true, 0));

    // One star from the design text, however often the report is prepared; the heading of the
    // onerous R2 keeps its star with CNP -1; the ultrasound printouts star the rows instead.
    const QString projekt = u"Wartość zmierzona lub obliczona"_s;
    QString naglowek = projekt;
    for (int przebieg = 0; przebieg < 2; ++przebieg)
        naglowek = NaglowekWartosciZmierzonej(u"TEdNoiseR3Form"_s, projekt, true);
    EXPECT_EQ(projekt + u"*"_s, naglowek);
    EXPECT_EQ(projekt, NaglowekWartosciZmierzonej(u"TEdNoiseR3Form"_s, projekt, false));
    EXPECT_EQ(projekt + u"*"_s, NaglowekWartosciZmierzonej(u"TEdNoiseUR2Form"_s, projekt, true));
    EXPECT_EQ(projekt, NaglowekWartosciZmierzonej(u"TEdUltra3R1Form"_s, projekt, true));
    EXPECT_EQ(u"(ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej niepewności pomiaru)"_s,
              UwagaONiepewnosciRyzyka());
}

TEST(NoisePrintouts, ActionThresholdWarning) {
    const QString ostrzezenie =
        u"Przekroczona wartość progu działania poziomu ekspozycji na hałas (80 dB) "_s;
    const struct {
        QDate data;
        double zmPoz, prog, dopPoz;
        std::optional<QString> tekst;
    } cases[] = {
        {d(2009, 1, 10), 82, 80, 85, ostrzezenie},
        {d(2009, 1, 10), 80, 80, 85, std::nullopt}, // equal to the threshold
        {d(2009, 1, 10), 87, 80, 85, std::nullopt}, // above the limit: the multiple shows it
        {d(2009, 1, 10), 85, 80, 85, ostrzezenie},
        {d(2005, 8, 27), 82, 80, 85, std::nullopt}, // only for measurements after 2005-08-27
        {d(2005, 8, 28), 82, 80, 85, ostrzezenie},
        {QDate(), 82, 80, 85, std::nullopt},
        // The text names the stored threshold.
        {d(2012, 6, 1), 79, 78.5, 85,
         u"Przekroczona wartość progu działania poziomu ekspozycji na hałas (78.5 dB) "_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tekst, OstrzezenieProguDzialania(c.data, c.zmPoz, c.prog, c.dopPoz))
            << c.data.toString().toStdString() << " " << c.zmPoz;
}

TEST(NoisePrintouts, ConcentrationWork) {
    EXPECT_EQ(u"Nie"_s, TekstPracyKoncentracji(0));
    EXPECT_EQ(u"Nie"_s, TekstPracyKoncentracji(std::nullopt));
    EXPECT_EQ(u"Tak"_s, TekstPracyKoncentracji(1));
    EXPECT_EQ(u"Tak"_s, TekstPracyKoncentracji(2));
    EXPECT_TRUE(TabelaZKoncentracja(1));
    EXPECT_FALSE(TabelaZKoncentracja(0));
    EXPECT_FALSE(TabelaZKoncentracja(2));
}
