// The result texts of the three microclimate measurements, character for character, and the
// values of a new cold measurement by the session date.

#include "factors/climate_load/rules/microclimate_texts.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::climate_load;
using namespace Qt::StringLiterals;

// Two ways to a multiple meet here: WynikKrotn divides by the reference stored in the measurement,
// WynikPomRap by the one that follows from the choices. In the first measurement both are 28, so
// both give 25 / 28 = 0.89; the second sets them apart.
TEST(MicroclimateTexts, HotShowsDegreesAndTheReportDividesByTheReferenceOfTheChoices) {
    DaneMKlimGrc d{2, false, true, 25.0f, 28.0f};
    EXPECT_EQ(TekstyMKlimGrc::NazwaParamIJedn(), u"WBGT [°C]"_s);
    EXPECT_EQ(TekstyMKlimGrc::WynikTytul(), u"Wartość średnia"_s);
    EXPECT_EQ(TekstyMKlimGrc::WynikPom(d), u"25 °C"_s);
    EXPECT_EQ(TekstyMKlimGrc::WynikNDS(d), u"28 °C"_s);
    EXPECT_EQ(TekstyMKlimGrc::WynikKrotn(d), u"0.89"_s);
    EXPECT_EQ(TekstyMKlimGrc::WynikPomRap(d), u"Zm. - 25 °C\rDp. - 28 °C\rKr. - 0.89"_s);
    // A stored reference that no longer matches the choices: the report's multiple uses the
    // reference of the choices (class 4, not acclimatised, no air movement: 18).
    d = {4, false, false, 27.0f, 25.0f};
    // 27 / 25, the stored reference.
    EXPECT_EQ(TekstyMKlimGrc::WynikKrotn(d), u"1.08"_s);
    // The Dp. line still prints the stored 25 while Kr. is 27 / 18 = 1.5, so the printed numbers
    // do not divide into each other. Lines end in a bare \r, unlike the \r\n of the cold texts.
    EXPECT_EQ(TekstyMKlimGrc::WynikPomRap(d), u"Zm. - 27 °C\rDp. - 25 °C\rKr. - 1.5"_s);
}

TEST(MicroclimateTexts, ColdByVersionAndOutdoorWork) {
    // The cooling index uses wartZm and wartDop, the clothing insulation iclr and ireqMin. Version
    // 1 shows only the index, version 2 indoors only the clothing, and outdoor work both, as
    // blocks a) and b).
    auto dane = [](int wersja, int zewn, float wartZm, float wartDop, float iclr, float ireqMin,
                   const QString& dozwCzas = {}) {
        DanePomMKlimZimny d;
        d.Wersja = wersja;
        d.PracaNaZewn = zewn;
        d.WartZm = wartZm;
        d.WartDop = wartDop;
        d.ICLr = iclr;
        d.IREQMin = ireqMin;
        // The same in every case and in no expected text: the clothing limit shown is IREQMin, and
        // a text built from IREQn would give itself away with 2.4.
        d.IREQn = 2.4f;
        d.DozwCzas = dozwCzas;
        return d;
    };
    // Multiples by hand: 1000 / 2000 = 0.5, clothing 1.5 / 1.8 = 0.83, WCI 1500 / 1200 = 1.25, and
    // with both temperatures negative -30 / -24 = 1.25. A clothing limit of 0 gives a multiple of
    // 0 instead of a division. Spaces and line ends are part of the expectation, down to "a)0"
    // without a space in one text and "Kr. 0" with one in another.
    const struct {
        const char* opis;
        DanePomMKlimZimny d;
        const char16_t *param, *pom, *nds, *krotn, *pomRap;
    } cases[] = {
        {"version 1: WCI 1000 shows 0.5", dane(1, 0, 1000, 2000, 0, 0), u"WCI [bezwymiarowy]", u"1000",
         u"2000", u"0.5", u"Zm. 1000\r\nDp. 2000\r\nKr. 0.5"},
        {"version 2 indoors", dane(2, 0, 0, 1200, 1.5f, 1.8f),
         u"Podstawowa izol. zast. odzieży Icl [clo]\r\n", u" 1.5\r\n Icl min 1.8\r\n", u" 1.8\r\n",
         u" 0.83\r\n", u" 1.5\r\n ICLmin 1.8\r\n Kr. 0.83\r\n"},
        {"version 2 outdoors", dane(2, 1, 1500, 1200, 1.5f, 1.8f),
         u"a) Podstawowa izol. zast. odzieży Icl [clo]\r\nb) Wskaźnik WCI [kcal/m2h]",
         u"a) 1.5\r\n Icl min 1.8\r\nb) 1500", u"a) 1.8\r\nb) 1200", u"a) 0.83\r\nb) 1.25",
         u"a) 1.5\r\n ICLmin 1.8\r\n Kr. 0.83\r\nb) Zm.  1500\r\n Dp.  1200\r\n Kr.  1.25"},
        {"version 3 outdoors", dane(3, 1, -30, -24, 1.5f, 1.8f, u"230"_s),
         u"a) Podstawowa izol. zast. odzieży Icl [clo]\r\nb) Wskaźnik twc [°C]",
         u"a) 1.5\r\n Icl min 1.8\r\nb) -30\r\n Dozw. czas naraż.\r\n 230 [min]", u"a) 1.8\r\nb) -24",
         u"a) 0.83\r\nb) 1.25",
         u"a) 1.5\r\n ICLmin 1.8\r\n Kr. 0.83\r\nb) Zm.  -30\r\n Dp.  -24\r\n Kr.  1.25\r\n Dozw. czas "
         u"naraż.\r\n 230 [min]"},
        {"version 3, allowed time as a word", dane(3, 1, -60, -24, 0, 0, u"Eksp. zabroniona"_s),
         u"a) Podstawowa izol. zast. odzieży Icl [clo]\r\nb) Wskaźnik twc [°C]",
         u"a) 0\r\n Icl min 0\r\nb) -60\r\n Dozw. czas naraż.\r\n Eksp. zabroniona", u"a) 0\r\nb) -24",
         u"a)0\r\nb) 2.5",
         u"a) 0\r\n ICLmin 0\r\n Kr. 0\r\nb) Zm.  -60\r\n Dp.  -24\r\n Kr.  2.5\r\n Dozw. czas naraż.\r\n "
         u"Eksp. zabroniona"},
        {"version 0: read from an empty row", dane(0, 1, 5, 5, 1, 1), u"", u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TekstyMKlimZimny::NazwaParamIJedn(c.d), QString::fromUtf16(c.param)) << c.opis;
        EXPECT_EQ(TekstyMKlimZimny::WynikPom(c.d), QString::fromUtf16(c.pom)) << c.opis;
        EXPECT_EQ(TekstyMKlimZimny::WynikNDS(c.d), QString::fromUtf16(c.nds)) << c.opis;
        EXPECT_EQ(TekstyMKlimZimny::WynikKrotn(c.d), QString::fromUtf16(c.krotn)) << c.opis;
        EXPECT_EQ(TekstyMKlimZimny::WynikPomRap(c.d), QString::fromUtf16(c.pomRap)) << c.opis;
        // Version 1 has a fixed title; the others repeat the parameter name, which for version 0
        // is empty.
        const QString tytul = c.d.Wersja == 1 ? u"Wartość średnia"_s : QString::fromUtf16(c.param);
        EXPECT_EQ(TekstyMKlimZimny::WynikTytul(c.d), tytul) << c.opis;
    }
    // The summary report: indoors the report text, outdoors the two blocks side by side.
    EXPECT_EQ(TekstyMKlimZimny::ZbWynikPomRap(cases[1].d), QString::fromUtf16(cases[1].pomRap));
    // Cases are picked by position, 1 being version 2 indoors and 3 version 3 outdoors, so a new
    // case belongs after them.
    const QStringList linie = TekstyMKlimZimny::ZbWynikPomRap(cases[3].d).split(u"\r\n"_s);
    // Stops the test here if there are too few lines, since linie[4] is read below. Block b) has
    // five lines, block a) three.
    ASSERT_GE(linie.size(), 5);
    EXPECT_TRUE(linie[0].startsWith(u"a) 1.5"_s)) << linie[0].toStdString();
    EXPECT_TRUE(linie[0].contains(u"   b) Zm.  -30"_s)) << linie[0].toStdString();
    // Block a) has run out by this line, so only padding may stand before the text of b).
    EXPECT_EQ(linie[4].trimmed(), u"230 [min]"_s) << linie[4].toStdString();
}

TEST(MicroclimateTexts, Moderate) {
    const DaneMKlimUmiar d{-0.5f, 10.2f};
    EXPECT_EQ(TekstyMKlimUmiar::NazwaParamIJedn(), u"a) PMV \r\nb) PPD \r\n"_s);
    // The text has to read 10.2 although the float is not exactly 10.2.
    EXPECT_EQ(TekstyMKlimUmiar::WynikPom(d), u"a) -0.5\r\nb) 10.2"_s);
    EXPECT_EQ(TekstyMKlimUmiar::WynikPomRap(d), u"a) Zm. - -0.5\rb) Zm. - 10.2"_s);
    // The summary report shows both values side by side.
    const QString zb = TekstyMKlimUmiar::ZbWynikPomRap(d);
    // Only the beginning is fixed; what follows the two values is left open.
    EXPECT_TRUE(zb.startsWith(u"a) Zm. - -0.5   b) Zm. - 10.2"_s)) << zb.toStdString();
}

// Each change of version is checked on the last day of the old rules and the first day of the new
// ones. An invalid date gives version 0 with no limit, the version whose texts are all empty.
TEST(MicroclimateTexts, ANewColdMeasurementTakesVersionAndLimitOfTheSessionDate) {
    const struct {
        QDate data;
        int wersja;
        float wartDop;
        const char16_t* dozwCzas;
    } cases[] = {
        {QDate(2009, 7, 16), 1, 2000, u""},
        {QDate(2009, 7, 17), 2, 1200, u""},
        {QDate(2012, 1, 4), 2, 1200, u""},
        {QDate(2012, 1, 5), 3, -24, u"Eksp. ciągła"},
        {QDate(), 0, 0, u""},
    };
    for (const auto& c : cases) {
        const DanePomMKlimZimny d = NowyMKlimZimny(c.data);
        EXPECT_EQ(d.Wersja, c.wersja) << c.data.toString().toStdString();
        EXPECT_EQ(d.WartDop, c.wartDop) << c.data.toString().toStdString();
        // Version 3 starts with an allowed time already filled in, as its outdoor texts print that
        // line.
        EXPECT_EQ(d.DozwCzas, QString::fromUtf16(c.dozwCzas));
        EXPECT_EQ(d.WartZm, 0.f);
        EXPECT_EQ(d.PracaNaZewn, 0);
    }
}
