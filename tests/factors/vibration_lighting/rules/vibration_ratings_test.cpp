/*
 * Checks how multiples of the limit turn into rating codes, from the rounded value shown to the
 * codes per group. OcenyV1 works from two multiples, the edit date and the click flag; OcenyV23
 * also takes the session date and a callback about the previous measurement, which Poprzedni
 * supplies here to record the questions. Many rows sit on a class border or on the first or last
 * day of a rule, so a changed comparison shows up at once.
 */
#include "factors/vibration_lighting/rules/vibration_ratings.h"

#include "factors/vibration_lighting/vibration_cases.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kelm::vibration;
using namespace vibration_test;
using namespace Qt::Literals::StringLiterals;

TEST(VibrationRatings, MultipleAsShown) {
    EXPECT_EQ(1.0, KrotnoscWyswietlana(1.004)); // "1"
    EXPECT_EQ(1.01, KrotnoscWyswietlana(1.006));
    EXPECT_EQ(0.5, KrotnoscWyswietlana(0.4999));
    EXPECT_EQ(0.033, KrotnoscWyswietlana(0.03333));
}

TEST(VibrationRatings, VersionOneCodes) {
    const QDate przed(2011, 4, 15), od(2011, 4, 16);
    const struct {
        Drgania czynnik;
        double m;
        QDate dataEdycji;
        bool klik;
        int kod;
    } cases[] = {
        {O, 0.49, przed, false, 10}, {O, 0.5, przed, false, 20},
        {O, 0.5, od, false, 10},     {O, 0.5, od, true, 20},     // a plane click keeps 20
        {O, 0.99, od, false, 20},    {O, 1.0, przed, false, 30}, // exactly 1 is large for whole-body
        {M, 0.5, przed, false, 20},  {M, 0.5, od, false, 10},
        {M, 0.5, od, true, 20},      {M, 1.0, od, false, 20}, // ... and medium for hand-transmitted
        {M, 1.01, przed, false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.czynnik) << " m " << c.m << ' '
                                        << c.dataEdycji.toString().toStdString() << " click " << c.klik);
        // The same multiple goes in twice, which makes the first two codes equal; the check after
        // the loop uses 1.2 and 0.3 to show which argument drives which code.
        const OcenyGrup o = OcenyV1(c.czynnik, c.m, c.m, c.dataEdycji, c.klik);
        EXPECT_EQ((OcenyGrup{c.kod, c.kod, 40, 40}), o);
    }
    EXPECT_EQ((OcenyGrup{30, 10, 40, 40}), OcenyV1(O, 1.2, 0.3, QDate(), false));
}

namespace {
// Records the questions about the previous measurement and answers them.
struct Poprzedni {
    bool odpowiedz = false;
    std::vector<std::pair<GrupaV23, double>> pytania;
    SprawdzPoprzPomiar fn() {
        // The lambda keeps a pointer to this object, so the object must outlive the call that uses
        // it and stay where it is.
        return [this](GrupaV23 g, double s) {
            pytania.emplace_back(g, s);
            return odpowiedz;
        };
    }
};
} // namespace

TEST(VibrationRatings, LaterVersionCodesWithPeriods) {
    // On 2011-03-02 the threshold s is still 0.1 and a day later it is 0.2; from 2011-04-16 a
    // multiple of 0.5 counts as small.
    const QDate d2006(2006, 1, 1), d2011a(2011, 3, 2), d2011b(2011, 3, 3), polowa(2011, 4, 16);
    const struct {
        Drgania czynnik;
        // km gives the first two codes and scisla the fourth: 0.6 and 0.3 give 2012 and 1024. In
        // these rows the third equals the fourth for hand-transmitted vibration and is 40 or 4012
        // for whole-body, whatever the multiple. Exactly 1 gives 2012 here, not the large class as
        // in whole-body OcenyV1.
        double km, scisla;
        QDate dataEdycji, dataSesji;
        bool poprzedni;
        OcenyGrup oceny;
    } cases[] = {
        {O, 1.0, 1.01, d2006, d2006, false, {2012, 2012, 4012, 3012}},
        {M, 1.0, 1.01, d2006, d2006, false, {2012, 2012, 3012, 3012}}, // pregnant women: stricter code
        {O, 0.5, 0.5, polowa.addDays(-1), d2006, false, {2012, 2012, 4012, 2012}},
        {O, 0.5, 0.5, polowa, d2006, false, {1024, 1024, 4012, 1024}},
        {O, 0.1, 0.1, d2011a, d2006, true, {1099, 1099, 4012, 1099}},
        {O, 0.1, 0.1, d2011a, d2006, false, {1024, 1024, 4012, 1024}},
        {O, 0.2, 0.2, d2011a, d2006, true, {1024, 1024, 4012, 1024}}, // above s = 0.1
        {O, 0.2, 0.2, d2011b, d2006, true, {1099, 1099, 4012, 1099}}, // s = 0.2
        {M, 0.2, 0.3, d2011b, d2006, true, {1099, 1099, 1024, 1024}},
        // An empty date edit: whole-body looks at the session date, hand-transmitted does not.
        {O, 0.6, 0.3, QDate(), d2006, false, {2012, 2012, 4012, 1024}},
        {M, 0.6, 0.3, QDate(), d2006, false, {20, 20, 10, 10}},
        {O, 0.6, 0.3, QDate(), QDate(2005, 5, 5), false, {20, 20, 40, 10}},
        {O, 1.0, 1.01, QDate(2005, 5, 5), d2006, false, {20, 20, 40, 30}},
        {O, 1.0, 1.01, QDate(2005, 5, 6), QDate(), false, {2012, 2012, 4012, 3012}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.czynnik) << ' ' << c.km << '/' << c.scisla << ' '
                                        << c.dataEdycji.toString().toStdString());
        // For whole-body the edit date goes before the session date: edited on 2005-05-05, a card
        // gets codes without a period although its session is in 2006; edited a day later, it gets
        // them with one.
        Poprzedni p{c.poprzedni, {}};
        EXPECT_EQ(c.oceny, OcenyV23(c.czynnik, c.km, c.scisla, c.dataEdycji, c.dataSesji, p.fn()));
    }
}

TEST(VibrationRatings, PreviousMeasurementIsAskedForSmallMultiplesOnly) {
    Poprzedni p{true, {}};
    OcenyV23(O, 0.05, 0.15, QDate(2011, 5, 1), QDate(2011, 5, 1), p.fn());
    // The stricter group first, each with its threshold s.
    ASSERT_EQ(2u, p.pytania.size());
    EXPECT_EQ(GrupaV23::Scisla, p.pytania[0].first);
    EXPECT_EQ(GrupaV23::KobietyMezczyzni, p.pytania[1].first);
    EXPECT_EQ(0.2, p.pytania[0].second);

    Poprzedni q{true, {}};
    OcenyV23(O, 0.3, 0.15, QDate(2010, 5, 1), QDate(2010, 5, 1), q.fn());
    EXPECT_TRUE(q.pytania.empty()); // both above s = 0.1
    EXPECT_EQ(kozMale24, KodZOkresem(0.05, 0.1, false, {}));
}

TEST(VibrationRatings, UncertaintyAndThreshold) {
    const QDate przed(2011, 4, 15), od(2011, 4, 16);
    EXPECT_TRUE(NiepewnoscZmieniaKlase(0.8, 0.05, 0.8, przed));    // 0.94 and 1.06
    EXPECT_FALSE(NiepewnoscZmieniaKlase(0.3, 0.05, 0.8, przed));   // both small
    // These values are exact in binary, so the upper end lands exactly on 0.5 and only the date
    // decides whether the class changes.
    EXPECT_TRUE(NiepewnoscZmieniaKlase(0.375, 0.125, 1.0, przed)); // 0.25 and 0.5
    EXPECT_FALSE(NiepewnoscZmieniaKlase(0.375, 0.125, 1.0, od));   // 0.5 is small from 2011-04-16
    EXPECT_FALSE(NiepewnoscZmieniaKlase(0.8, 0.05, 0.0, przed));

    // Here the threshold day itself already counts, and an empty date does not.
    EXPECT_FALSE(OcenaProguDzialania(QDate(2005, 8, 26)));
    EXPECT_TRUE(OcenaProguDzialania(QDate(2005, 8, 27)));
    EXPECT_FALSE(OcenaProguDzialania(QDate()));
    EXPECT_EQ(u"Próg działania: przekroczony"_s, OpisProguDzialania(0.51, 0.5));
    EXPECT_EQ(u"Próg działania: nieprzekroczony"_s, OpisProguDzialania(0.5, 0.5));
}

// No factor or date goes in: 0.5 is small and exactly 1 medium, as in OcenyV1 for hand-transmitted
// vibration from 2011-04-16.
TEST(VibrationRatings, CalculatorCodes) {
    const struct {
        double m;
        int kod;
    } cases[] = {{0.0, 10}, {0.5, 10}, {0.51, 20}, {1.0, 20}, {1.01, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(c.kod, OcenaKrotnosci(c.m)) << c.m;
}
