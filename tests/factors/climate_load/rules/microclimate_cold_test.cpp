#include "factors/climate_load/rules/microclimate_cold.h"

#include "factors/climate_load/rules/microclimate_test_support.h"

#include <gtest/gtest.h>
#include <limits>

using namespace kelm::climate_load;
using namespace Qt::StringLiterals;

TEST(MicroclimateCold, VersionAndLimitByMeasurementDate) {
    // Dates come in pairs one day apart: 2009-07-16 is the last day of version 1 and 2012-01-04
    // the last of version 2. An empty date gives version 0, which has no limit.
    const struct {
        QDate data;
        int wersja;
    } cases[] = {{QDate(1999, 1, 1), 1},
                 {QDate(2009, 7, 16), 1},
                 {QDate(2009, 7, 17), 2},
                 {QDate(2012, 1, 4), 2},
                 {QDate(2012, 1, 5), 3},
                 {QDate(2030, 1, 1), 3},
                 {QDate(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.wersja, DajWersjeMKlimZimny(c.data)) << c.data.toString().toStdString();
    EXPECT_EQ(2000.0f, DajWartDopMKlimZimny(1));
    EXPECT_EQ(1200.0f, DajWartDopMKlimZimny(2));
    EXPECT_EQ(-24.0f, DajWartDopMKlimZimny(3));
    EXPECT_FALSE(DajWartDopMKlimZimny(0).has_value());
    EXPECT_FALSE(DajWartDopMKlimZimny(4).has_value());
}

TEST(MicroclimateCold, VersionChangesOnlyWhenTheDateWasJustChanged) {
    // A version comes back only if the date was just changed, is valid and leads to a different
    // version; an empty result means no change. Moving back counts too: version 3 with a 2009 date
    // returns 1.
    EXPECT_EQ(3, ZmienionaWersjaMKlimZimny(2, QDate(2012, 1, 5), true));
    EXPECT_FALSE(ZmienionaWersjaMKlimZimny(2, QDate(2012, 1, 4), true).has_value());
    EXPECT_FALSE(ZmienionaWersjaMKlimZimny(2, QDate(2012, 1, 5), false).has_value());
    EXPECT_FALSE(ZmienionaWersjaMKlimZimny(2, QDate(), true).has_value());
    EXPECT_EQ(1, ZmienionaWersjaMKlimZimny(3, QDate(2009, 7, 16), true));
    EXPECT_EQ(
        u"Nastąpiła zmiana w ocenie ryzyka zawodowego czynnika mikroklimat zimny, zweryfikuj dane pomiarowe"_s,
        KomunikatZmianyWersjiMKlimZimny());
}

TEST(MicroclimateCold, CriterionLevels) {
    // Version 1 WCI against 2000.
    EXPECT_EQ(20, PoziomWCI(1, 1500, 2000));
    EXPECT_EQ(30, PoziomWCI(1, 2000, 2000));
    EXPECT_EQ(10, PoziomWCI(1, 1200, 2000));
    // Version 2 WCI against 1200.
    EXPECT_EQ(30, PoziomWCI(2, 1200, 1200));
    EXPECT_EQ(20, PoziomWCI(2, 900, 1200));
    // The lower boundary in version 2 is 600 itself, not half the limit: the rating test below
    // expects level 20 for 601 against a limit of 12000.
    EXPECT_EQ(10, PoziomWCI(2, 600, 1200));
    // Version 3 twc against -24.
    EXPECT_EQ(20, PoziomTwc(-20, -24));
    EXPECT_EQ(10, PoziomTwc(-10, -24));
    EXPECT_EQ(30, PoziomTwc(-24, -24));
    EXPECT_EQ(10, PoziomTwc(0, -24)); // no outdoor work
    // Clothing.
    EXPECT_EQ(30, PoziomOdziezy(1.5, 1.8, 2.4));
    // At or below the minimal insulation the level is 30, from the neutral value upwards 10, and
    // 20 in between. A worn value of 0 stands for no clothing worn and rates 10, not 30.
    EXPECT_EQ(30, PoziomOdziezy(1.8, 1.8, 2.4));
    EXPECT_EQ(20, PoziomOdziezy(2.0, 1.8, 2.4));
    EXPECT_EQ(10, PoziomOdziezy(2.4, 1.8, 2.4));
    EXPECT_EQ(10, PoziomOdziezy(0, 1.8, 2.4));
}

TEST(MicroclimateCold, VersionOneRatingFollowsTheHotPattern) {
    // One lookup object serves all the calls, so its questions pile up in call order. A code is
    // level * 100 + period, 2012 being level 20 with period 12; an empty date or one up to
    // 2005-05-05 leaves the bare level.
    PoprzedniPomiar poprz{true, {}};
    EXPECT_EQ((OcenyGrup{20, 20, 40, 40}), OcenRyzykoWCI(1500, 2000, QDate(), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{20, 20, 40, 40}), OcenRyzykoWCI(1500, 2000, QDate(2005, 5, 5), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{2012, 2012, 4012, 4012}),
              OcenRyzykoWCI(1500, 2000, QDate(2006, 1, 1), poprz.Funkcja()));
    // Multiple 0.5 before 2011-03-03; 0.1 with a qualifying previous measurement.
    EXPECT_EQ((OcenyGrup{1024, 1024, 4012, 4012}),
              OcenRyzykoWCI(1000, 2000, QDate(2006, 1, 1), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{1099, 1099, 4012, 4012}),
              OcenRyzykoWCI(200, 2000, QDate(2006, 1, 1), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{3012, 3012, 4012, 4012}),
              OcenRyzykoWCI(2100, 2000, QDate(2011, 3, 3), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{1024, 1024, 4012, 4012}),
              OcenRyzykoWCI(200, 2000, QDate(2011, 3, 3), poprz.Funkcja()));
    // Only the two calls with a WCI of 200 consult the previous measurement: with 0.1 under the
    // 2006 date and with 1 from 2011-03-03.
    EXPECT_EQ((QStringList{u"0.1/0"_s, u"1/0"_s}), poprz.Pytania);
}

namespace {

DaneMKlimZimny Dane(float WartZm, float WartDop, int Zewn, float ICLr, float IREQMin, float IREQn) {
    return {WartZm, WartDop, Zewn, ICLr, IREQMin, IREQn};
}

} // namespace

TEST(MicroclimateCold, VersionTwoRating) {
    const struct {
        const char* opis;
        DaneMKlimZimny dane;
        QDate data;
        bool poprzedni;
        OcenyGrup oczek;
        QStringList pytania;
    } cases[] = {
        {"clothing 30 decides",
         Dane(0, 1200, 0, 1.5f, 1.8f, 2.4f),
         QDate(2010, 5, 1),
         true,
         {3012, 3012, 4012, 4012},
         {}},
        {"clothing 20 decides",
         Dane(0, 1200, 0, 2.0f, 1.8f, 2.4f),
         QDate(2010, 5, 1),
         true,
         {2024, 2024, 4012, 4012},
         {}},
        {"no clothing worn: the WCI decides",
         Dane(900, 1200, 1, 0, 1.8f, 2.4f),
         QDate(2010, 5, 1),
         true,
         {2012, 2012, 4012, 4012},
         {}},
        {"the WCI decides at a multiple of 0.5",
         Dane(601, 1200, 1, 3, 1.8f, 2.4f),
         QDate(2010, 5, 1),
         false,
         {2024, 2024, 4012, 4012},
         {}},
        {"the WCI decides, shown multiple 0.05",
         Dane(601, 12000, 1, 3, 1.8f, 2.4f),
         QDate(),
         true,
         {2099, 2099, 4012, 4012},
         {u"0.1/0"_s}},
        {"equal levels: clothing decides",
         Dane(601, 6000, 1, 2.0f, 1.8f, 2.4f),
         QDate(),
         true,
         {2024, 2024, 4012, 4012},
         {}},
        {"from 2011-03-03",
         Dane(0, 1200, 0, 2.0f, 1.8f, 2.4f),
         QDate(2011, 3, 3),
         true,
         {2024, 2024, 4012, 4012},
         {u"30/0"_s}},
        {"from 2011-03-03 at the limit",
         Dane(0, 1200, 0, 1.5f, 1.8f, 2.4f),
         QDate(2011, 3, 3),
         true,
         {3012, 3012, 4012, 4012},
         {}},
    };
    // When the WCI decides, its multiple sets the period: 900 / 1200 = 0.75 gives 12, 601 / 1200
    // shown as 0.5 gives 24, and 601 / 12000 shown as 0.05 gives 99 with a qualifying previous
    // measurement. Unlike version 1, an empty date still yields a period.
    for (const auto& c : cases) {
        PoprzedniPomiar poprz{c.poprzedni, {}};
        EXPECT_EQ(c.oczek, OcenRyzykoIREQ(c.dane, c.data, poprz.Funkcja())) << c.opis;
        EXPECT_EQ(c.pytania, poprz.Pytania) << c.opis;
    }
}

TEST(MicroclimateCold, VersionThreeRating) {
    PoprzedniPomiar poprz{true, {}};
    EXPECT_EQ((OcenyGrup{2012, 2012, 4012, 4012}),
              OcenRyzykoTwc(Dane(-20, -24, 1, 3, 1.8f, 2.4f), QDate(), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{3012, 3012, 4012, 4012}),
              OcenRyzykoTwc(Dane(-10, -24, 1, 1.5f, 1.8f, 2.4f), QDate(2012, 2, 1), poprz.Funkcja()));
    EXPECT_EQ((OcenyGrup{2024, 2024, 4012, 4012}),
              OcenRyzykoTwc(Dane(-20, -24, 1, 3, 1.8f, 2.4f), QDate(2012, 2, 1), poprz.Funkcja()));
    // Outdoor work switched off: the measured value 0 rates 10.
    EXPECT_EQ((OcenyGrup{1024, 1024, 4012, 4012}),
              OcenRyzykoTwc(Dane(0, -24, 0, 3, 1.8f, 2.4f), QDate(2012, 2, 1), poprz.Funkcja()));
    // The last two calls ask. The first has no date, and the second rates 30 for clothing, which
    // gives period 12 without a question.
    EXPECT_EQ((QStringList{u"30/0"_s, u"30/0"_s}), poprz.Pytania);
}

TEST(MicroclimateCold, DecidingMultipleAndLimitFlag) {
    // maxMin is 1 when the multiple comes from clothing, otherwise 0. dajKrotn is 30 once the
    // deciding level is 30, 0 below that, and -1 for version 0.
    const struct {
        const char* opis;
        int wersja;
        DaneMKlimZimny dane;
        float krotn;
        int maxMin;
        int dajKrotn;
    } cases[] = {
        {"version 1", 1, Dane(1000, 2000, 0, 0, 0, 0), 0.5f, 0, 0},
        {"version 1 at the limit", 1, Dane(2000, 2000, 0, 0, 0, 0), 1.0f, 0, 30},
        {"v2 clothing decides", 2, Dane(0, 1200, 0, 1.5f, 1.8f, 2.4f), 1.5f / 1.8f, 1, 30},
        {"v2 outdoor decides", 2, Dane(1300, 1200, 1, 2.5f, 1.8f, 2.4f), 1300.0f / 1200.0f, 0, 30},
        {"v2 equal levels: outdoor", 2, Dane(900, 1200, 1, 2.0f, 1.8f, 2.4f), 0.75f, 0, 0},
        {"v2 without IREQ and outdoor work", 2, Dane(0, 1200, 0, 1.5f, 0, 0), 0.0f, 0, 0},
        {"v3 outdoor at the limit", 3, Dane(-30, -24, 1, 2.5f, 1.8f, 2.4f), 1.25f, 0, 30},
        {"v3 warmer than the limit", 3, Dane(-23, -24, 1, 1.5f, 1.8f, 2.4f), 1.5f / 1.8f, 1, 30},
        {"v3 without outdoor work", 3, Dane(-30, -24, 0, 2.5f, 1.8f, 2.4f), 0.0f, 0, 0},
        {"a measurement read from an empty row", 0, Dane(0, 0, 0, 0, 0, 0), 0.0f, 0, -1},
    };
    // Both twc numbers are negative, so -30 / -24 = 1.25 and the multiple grows with the cold. At
    // equal levels the outdoor value is taken here, whereas OcenRyzykoIREQ lets clothing decide.
    // An IREQ of 0 yields 0 instead of a division by zero.
    for (const auto& c : cases) {
        const KrotnoscMKlimZimny k = DajKrotnoscMKlimZimny(c.wersja, c.dane);
        EXPECT_FLOAT_EQ(c.krotn, k.Krotn) << c.opis;
        EXPECT_EQ(c.maxMin, k.MaxMinKrotn) << c.opis;
        EXPECT_EQ(c.dajKrotn, DajKrotnMKlimZimny(c.wersja, c.dane)) << c.opis;
    }
}

TEST(MicroclimateCold, PrintoutMultiples) {
    EXPECT_NEAR(1.071, DajKrotnoscWydruku(30, 28), 5e-4);
    EXPECT_EQ(0.0, DajKrotnoscWydruku(30, 0));
    const KrotnosciWydrukuZimny k = DajKrotnosciWydrukuZimny(1.5, 1.8, 900, 1200);
    EXPECT_DOUBLE_EQ(1.5 / 1.8, k.Krotn);
    EXPECT_DOUBLE_EQ(0.75, k.KrotnWCI);
    // A required insulation of 0 zeroes both multiples, although 900 / 1200 could still be
    // computed.
    const KrotnosciWydrukuZimny bezIreq = DajKrotnosciWydrukuZimny(1.5, 0, 900, 1200);
    EXPECT_EQ(0.0, bezIreq.Krotn);
    EXPECT_EQ(0.0, bezIreq.KrotnWCI);
}

TEST(MicroclimateCold, AllowedExposureTime) {
    const struct {
        double t;
        QString czas;
    } cases[] = {{-23.9, u"Eksp. ciągła"_s},
                 {0, u"Eksp. ciągła"_s},
                 {-24, u"530"_s},
                 {-30, u"230"_s},
                 {-33.9, u"35"_s},
                 {-34, u"31"_s},
                 {-35, u"30"_s},
                 {-58.9, u"10"_s},
                 {-59, u"Eksp. zabroniona"_s},
                 {-80, u"Eksp. zabroniona"_s}};
    // From -24 to -33.9 the time falls by 50 minutes per degree: 530 - 50 * 9.9 = 35. A slower
    // range starts at -34, with 31 and then 30 at -35, and from -59 down exposure is forbidden.
    for (const auto& c : cases)
        EXPECT_EQ(c.czas, DajDozwolonyCzas(c.t)) << c.t;
    EXPECT_EQ(QString(), DajDozwolonyCzas(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(u"530 [min]"_s, DajDozwCzasTxt(u"530"_s));
    // The unit is appended to a number of minutes but not to a phrase.
    EXPECT_EQ(u"Eksp. ciągła"_s, DajDozwCzasTxt(u"Eksp. ciągła"_s));
}
