// Risk levels and periods of the optical panels (visible, ultraviolet, infrared, laser). Each
// row's comment names the panel whose rule it shows and the reason for the expected code.

#include "factors/radiation/rules/optical_rating.h"

#include "support/previous_measurement.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;
using kelm::test::d;

namespace {

using Poprzedni = kelm::test::PoprzedniPomiar;

// Short names for the four panels' rule sets keep the rows of the table below on one line. They
// are references, so the tests rate with the very rules the panels use.
const RegulyOcenyOptycznej& Widz = kRegulyOcenyWidzialne;
const RegulyOcenyOptycznej& Nadf = kRegulyOcenyNadfioletu;
const RegulyOcenyOptycznej& Podcz = kRegulyOcenyPodczerwieni;
const RegulyOcenyOptycznej& Laser = kRegulyOcenyLasera;

} // namespace

TEST(OpticalRating, LevelsAndPeriods) {
    // The last day of plain levels: codes 10, 20 and 30 without a period.
    const QDate przed2005 = d(2005, 5, 5);
    // This and the next date are neighbours around the change of the low threshold from 0.1 to
    // 0.4, so an off-by-one in the date comparison shows up.
    const QDate przed2011 = d(2011, 3, 2);
    const QDate od2011 = d(2011, 3, 3);
    const QDate r2012 = d(2012, 6, 1);
    const struct {
        const RegulyOcenyOptycznej& reguly;
        // The rounding before a threshold differs by panel and by threshold. Ultraviolet 0.404 is
        // cut to 0.40 and still meets 0.4, but 0.5004 keeps four digits and exceeds 0.5, giving 12
        // months. The visible panel rounds that same 0.5004 to 0.5 and gets 24 months.
        double v, a; // the laser rates its multiple against 1
        QDate data;
        bool pusta; // the date edit is empty; data is the session's
        bool poprzedni;
        // For the later dates the code is level x 1000 + months. The level comes from 0.8 and 1
        // times the limit and the period from 0.5: a multiple of 0.6 is level 1 but 12 months, so
        // 1012, while 28 of 30 is level 2, so 2012.
        int kod;
        // Each question is recorded as threshold/months, here 0.4/24 or 0.1/0. An empty list
        // demands that the check is not asked at all, so a rule that asks needlessly fails even if
        // its code is right.
        QStringList pytania;
        const char* skad;
    } cases[] = {
        // Plain levels before 2005-05-06; the check is never asked.
        {Widz, 90, 100, przed2005, false, true, 20, {}, "visible: 90 > 0.8 x 100"},
        {Widz, 80, 100, przed2005, false, true, 10, {}, "visible: 80 <= 0.8 x 100"},
        {Widz, 101, 100, przed2005, false, true, 30, {}, "visible: above the limit"},
        {Podcz, 24, 30, przed2005, false, true, 10, {}, "infrared: E = 0.8 L exactly"},
        {Podcz, 30, 30, przed2005, false, true, 20, {}, "infrared: E = L exactly"},
        {Podcz, 5, 0, przed2005, false, true, 10, {}, "infrared: no limit, level 10"},
        {Nadf, 5, 0, przed2005, false, true, 30, {}, "ultraviolet: above a limit of 0"},
        {Laser, 0.8, 1, przed2005, false, true, 20, {}, "laser: 10 only below 0.8"},
        {Laser, 0.79, 1, przed2005, false, true, 10, {}, "laser: below 0.8"},
        {Laser, 1.0, 1, przed2005, false, true, 20, {}, "laser: exactly 1"},
        {Laser, 1.01, 1, przed2005, false, true, 30, {}, "laser: above 1"},
        // From 2011-03-03 with the date edit filled: 0.4 with the check, then 0.5.
        {Nadf, 0.404, 1, r2012, false, true, 99, {u"0.4/24"_s}, "ultraviolet: 0.404 rounds to 0.40"},
        {Nadf, 0.404, 1, r2012, false, false, 1024, {u"0.4/24"_s}, "ultraviolet: the check fails"},
        {Widz, 0.45, 1, od2011, false, true, 1024, {}, "visible: 0.45 is not <= 0.4"},
        {Widz, 0.3, 1, od2011, false, true, 99, {u"0.4/24"_s}, "visible: 0.3 with the check"},
        {Nadf, 0.5004, 1, r2012, false, true, 1012, {}, "ultraviolet: four digits 0.5004 > 0.5"},
        {Widz, 0.5004, 1, r2012, false, true, 1024, {}, "visible: shown as 0.5"},
        {Podcz, 0.50004, 1, r2012, false, true, 1024, {}, "infrared: four digits 0.5"},
        {Laser, 0.786, 1, r2012, false, true, 1012, {}, "laser: 25 / 31.8 J/m2 at 1064 nm"},
        {Nadf, 0, 30, r2012, false, false, 1024, {u"0.4/24"_s}, "ultraviolet: nothing measured, check fails"},
        {Nadf, 40, 30, r2012, false, true, 3012, {}, "ultraviolet: above the limit"},
        {Nadf, 28, 30, r2012, false, true, 2012, {}, "ultraviolet: 0.93"},
        // Before 2011-03-03: 0.1 with the check, then 0.5.
        {Podcz, 0.104, 1, przed2011, false, true, 99, {u"0.1/0"_s}, "infrared: 0.104 rounds to 0.10"},
        {Podcz, 0.5, 1, przed2011, false, true, 1024, {}, "infrared: 0.5"},
        {Podcz, 0.504, 1, przed2011, false, true, 1024, {}, "infrared: 0.504 rounds to 0.50"},
        {Podcz, 0.51, 1, przed2011, false, true, 1012, {}, "infrared: 0.51"},
        {Nadf, 0.5004, 1, przed2011, false, true, 1024, {}, "ultraviolet: two decimals 0.50"},
        {Laser, 0.104, 1, przed2011, false, true, 1024, {}, "laser: four digits 0.104 > 0.1"},
        {Laser, 0.10004, 1, przed2011, false, true, 99, {u"0.1/0"_s}, "laser: four digits 0.1"},
        {Widz, 0.3, 1, przed2011, false, true, 1024, {}, "visible: 0.3"},
        {Widz, 0.6, 1, przed2011, false, true, 1012, {}, "visible: 0.6"},
        // An empty date edit: the session's date, but never the 2011 rule.
        {Widz, 0.3, 1, d(2012, 1, 1), true, true, 1024, {}, "visible: the 0.1 rule for an empty edit"},
        {Widz, 0.1, 1, d(2012, 1, 1), true, true, 99, {u"0.1/0"_s}, "visible: 0.1 with the check"},
        // Infrared without a limit: 24 months, no check.
        {Podcz, 0, 0, r2012, false, true, 1024, {}, "infrared: measured 0 of 0"},
        {Podcz, 5, 0, przed2011, false, true, 1024, {}, "infrared: no limit"},
    };
    for (const auto& c : cases) {
        // A fresh object for each row, because it collects the questions; a shared one would carry
        // those of earlier rows into the comparison below.
        Poprzedni p{c.poprzedni, {}};
        EXPECT_EQ(c.kod, OcenWielkosc(c.reguly, c.v, c.a, c.data, c.pusta, p.Funkcja())) << c.skad;
        EXPECT_EQ(c.pytania, p.Pytania) << c.skad;
    }
    // The laser rates its multiple as it is.
    Poprzedni p{true, {}};
    // This entry takes a finished multiple, without a value and a limit to divide. 0.4 lies
    // exactly on the threshold and still qualifies for the check.
    EXPECT_EQ(99, OcenKrotnosc(Laser, 0.4, r2012, false, p.Funkcja()));
    // 0.786 is under 0.8, so level 1, but over 0.5, so 12 months.
    EXPECT_EQ(1012, OcenKrotnosc(Laser, 0.786, r2012, false, p.Funkcja()));
}

TEST(OpticalRating, FailingCheckNeverEndsTheMeasurements) {
    // Pointers, since an array cannot hold references.
    const RegulyOcenyOptycznej* reguly[] = {&Widz, &Nadf, &Podcz, &Laser};
    // The dates cover the last day of the 0.1 rule, the first day of the 0.4 rule, and a later
    // session date with an empty edit, which goes back to 0.1.
    const struct {
        QDate data;
        bool pusta;
    } daty[] = {{d(2011, 3, 2), false}, {d(2011, 3, 3), false}, {d(2012, 6, 1), true}};
    for (const RegulyOcenyOptycznej* r : reguly)
        for (const auto& dt : daty)
            for (const double k : {0.0, 0.05, 0.1, 0.104, 0.3, 0.4, 0.404}) {
                // The multiples lie at, below and just above 0.1 and 0.4, including 0.104 and
                // 0.404, which some panels round down onto the threshold. The limit is 1, so the
                // measured value is itself the multiple.
                Poprzedni nie{false, {}};
                EXPECT_NE(99, OcenWielkosc(*r, k, 1, dt.data, dt.pusta, nie.Funkcja()))
                    << k << " " << dt.data.toString(Qt::ISODate).toStdString();
                // Passing no check at all must act like a failing one: without proof of an earlier
                // low result the measurements go on.
                EXPECT_NE(99, OcenWielkosc(*r, k, 1, dt.data, dt.pusta, {}))
                    << k << " " << dt.data.toString(Qt::ISODate).toStdString();
            }
}

TEST(OpticalRating, MultiplesCombinedCodesAndGroups) {
    const struct {
        double k;
        // The three roundings separate on small and large numbers. Four digits count significant
        // figures, so 1234.56 becomes 1235, and the displayed form keeps 0.012 of 0.0123, where
        // two decimals would leave 0.01.
        ZaokraglenieKrotnosci z;
        double wynik;
    } progi[] = {
        {0.404, ZaokraglenieKrotnosci::DwaMiejsca, 0.4},
        {0.5004, ZaokraglenieKrotnosci::DwaMiejsca, 0.5},
        {0.5004, ZaokraglenieKrotnosci::CzteryCyfry, 0.5004},
        {0.50004, ZaokraglenieKrotnosci::CzteryCyfry, 0.5},
        {1234.56, ZaokraglenieKrotnosci::CzteryCyfry, 1235},
        {0.404, ZaokraglenieKrotnosci::JakWyswietlana, 0.4},
        {0.0123, ZaokraglenieKrotnosci::JakWyswietlana, 0.012},
    };
    for (const auto& c : progi)
        EXPECT_DOUBLE_EQ(c.wynik, KrotnoscDoProgu(c.k, c.z)) << c.k;
    // A limit of 0 gives the multiple 0 instead of dividing by zero.
    EXPECT_EQ(0.0, Krotnosc(5, 0));
    EXPECT_EQ(0.25, Krotnosc(5, 20));

    // The larger integer wins, so the longer period on equal levels; 99 alone is passed as 1099.
    EXPECT_EQ(1099, KodZbiorczy({99, 99}));
    EXPECT_EQ(1099, KodZbiorczy({99}));
    // The codes are compared before 99 is turned into 1099. In the other order 1099 would beat
    // 1024 and one qualifying quantity would end the measurements for both.
    EXPECT_EQ(1024, KodZbiorczy({99, 1024}));
    EXPECT_EQ(1024, KodZbiorczy({1012, 1024}));
    // A higher level outweighs a longer period: 3012 is larger than 2024 although its period is
    // shorter.
    EXPECT_EQ(3012, KodZbiorczy({3012, 99, 2024}));
    EXPECT_EQ(20, KodZbiorczy({10, 20}));
    // With nothing rated the result is 0, which is none of the rating codes.
    EXPECT_EQ(0, KodZbiorczy({}));

    // Visible, 2011-03-03: photochemical 0.3 and thermal 0.2 both pass the check: 1099.
    Poprzedni p{true, {}};
    // Both quantities ask the same check, which answers yes each time, so 99 and 99 combine to the
    // four-digit 1099.
    EXPECT_EQ(1099, KodZbiorczy({OcenWielkosc(Widz, 0.3, 1, d(2011, 3, 3), false, p.Funkcja()),
                                 OcenWielkosc(Widz, 0.2, 1, d(2011, 3, 3), false, p.Funkcja())}));

    // The first code serves the first two groups and the second code the third. The last group
    // gets the fixed prohibition code, in the form that belongs to the date: 4012 from 2005-05-06
    // and 40 the day before.
    EXPECT_EQ((OcenyGrup{1024, 1024, 2012, 4012}), OcenyZZakazemMlodocianych(1024, 2012, d(2005, 5, 6)));
    EXPECT_EQ((OcenyGrup{30, 30, 40, 40}), OcenyZZakazemMlodocianych(30, 40, d(2005, 5, 5)));
    // The measurement's own date wins even when the session is later; the session's date steps in
    // for a null one.
    EXPECT_EQ(d(2010, 1, 1), DataOdniesienia(d(2010, 1, 1), d(2012, 1, 1)));
    EXPECT_EQ(d(2012, 1, 1), DataOdniesienia(QDate(), d(2012, 1, 1)));
}
