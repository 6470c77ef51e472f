// The 0 Hz - 300 GHz field's group levels, months to the next measurement and ratings sent to the
// measurement window. Each row says where its expectation comes from.

#include "factors/emf/rules/em0300_rating.h"

#include "support/printers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::emf;
using namespace Qt::StringLiterals;
using kelm::test::d;

namespace {

// Exposure codes in rising order of severity. The tables below use them for the body and for the
// limbs alike.
constexpr int kPom = 0, kDop = 1, kNadm = 2, kNieb = 3;

// A card component whose greatest ratio is the electric one, Wart1Max / WE1.
SkladowaKartyEM elektryczna(double Wart1Max, double WE1 = 100) {
    // The order of the values matters: value 1, value 2, value 2 on the limbs, the two unit
    // factors, WE1, WH1. Here -1 marks both magnetic values as not measured, and WH1 of 0 leaves
    // the magnetic ratios out as well.
    return {Wart1Max, -1, -1, 1, 1, WE1, 0};
}

} // namespace

TEST(EM0300Rating, LevelsFromExposuresPulseAndIndices) {
    // The result is a pair of levels that part only for an admissible exposure: 20 in the first
    // and 30 in the second. An excessive or dangerous exposure, a pulse text or an index above 1
    // raises both to 30, whatever the other inputs say. The body and the limbs are judged alike,
    // so the worse of them decides.
    const struct {
        int cialo, konczyny;
        const char16_t* impuls;
        double wc, wk;
        PoziomyEM poziomy;
        const char* skad;
    } cases[] = {
        {kPom, kPom, u"nie dotyczy", 0, 0, {10, 10}, "everything negligible"},
        {kDop, kPom, u"", 0.4, 0.2, {20, 30}, "admissible replaces negligible"},
        {kPom, kDop, u"", 0, 0, {20, 30}, "either exposure counts"},
        {kPom, kNadm, u"", 0, 0, {30, 30}, "excessive limbs"},
        {kNieb, kDop, u"", 0, 0, {30, 30}, "dangerous body"},
        {kPom, kPom, u"   ", 0, 0, {10, 10}, "blanks are no pulse exceedance"},
        {kPom, kPom, u" nie dotyczy ", 0, 0, {10, 10}, "trimmed 'nie dotyczy' is none"},
        {kPom, kPom, u"2.45 GHz", 0, 0, {30, 30}, "a pulse exceedance"},
        {kPom, kPom, u"", 1.2, 0, {30, 30}, "Wc above 1"},
        {kPom, kPom, u"", 1.0, 1.0, {10, 10}, "Wc and Wk of exactly 1 are not above"},
        {kDop, kPom, u"", 0.3, 1.01, {30, 30}, "Wk above 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PoziomyEM0300(c.cialo, c.konczyny, QString::fromUtf16(c.impuls), c.wc, c.wk), c.poziomy)
            << c.skad;
}

// What counts as no pulse exceedance in the levels above is stored as an empty text, and a real
// one is stored unchanged.
TEST(EM0300Rating, PulseTextAsStored) {
    EXPECT_EQ(ImpulsDoZapisu(u"nie dotyczy"_s), QString());
    EXPECT_EQ(ImpulsDoZapisu(u"  "_s), QString());
    EXPECT_EQ(ImpulsDoZapisu(QString()), QString());
    EXPECT_EQ(ImpulsDoZapisu(u"3 GHz"_s), u"3 GHz"_s);
}

TEST(EM0300Rating, GreatestCardRatio) {
    // Each ratio is value × unit factor / middle bound, and the greatest one wins. In the last row
    // 1 × 1000 / 100 = 10. The limbs' magnetic value is taken whole here: 4 / 10 = 0.4 beats the
    // electric 20 / 100. A bound of 0 drops its ratio instead of dividing by it, and an empty list
    // gives 0.
    const struct {
        QList<SkladowaKartyEM> skladowe;
        double m;
        const char* skad;
    } cases[] = {
        {{}, 0, "no components"},
        {{elektryczna(30)}, 0.3, "30 V/m against 100"},
        {{elektryczna(1, 0.3)}, 3.33, "rounded to two decimals"},
        {{{0, 2, -1, 1, 0.8, 0, 10}}, 0.16, "2 uT x 0.8 against 10 A/m"},
        {{{0, -1, 4, 1, 1, 0, 10}, elektryczna(20)}, 0.4, "the limbs' magnetic field is the greatest"},
        {{{0, 50, 50, 1, 1, 100, 0}, elektryczna(10)}, 0.1, "WH1 0: the magnetic ratios are left out"},
        {{{50, 0, 0, 1, 1, 0, 0}}, 0, "WE1 0: the electric ratio is left out"},
        {{elektryczna(-1)}, 0, "-1: nothing measured"},
        {{{1, -1, -1, 1000, 1, 100, 0}}, 10, "1 kV/m: the unit factor 1000"},
    };
    // The function rounds to two decimals, so 1 / 0.3 must come out as 3.33 and not merely close
    // to 3.333.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NajwiekszaKrotnoscKarty(c.skladowe), c.m) << c.skad;
}

TEST(EM0300Rating, MonthsToTheNextMeasurement) {
    // Offered to the function in each row, so a result that carries this date shows that the
    // window's date was really taken over.
    const QDate nastBad = d(2013, 1, 1);
    // Two rules meet in this table. From 2011-03-03 the zone decides: any zone gives 12, and no
    // zone gives 99 or 12 depending on the previous measurement. Before that day, or without a
    // date, the greatest card ratio decides: 0.51 gives 12, 0.5 gives 24, and 0.1 gives 99 if the
    // second check holds, otherwise 24. Without card rows the result is 12.
    const struct {
        QDate dataPom;
        int maxStrefa;
        // The answers the two checks give when asked. They are often true in rows that expect no
        // question, so a needless call could change the period as well as the list of questions.
        bool poprzedni, poprzedni01;
        QList<SkladowaKartyEM> karta;
        // Decides whether the window's date may be taken when there are no card rows: it is taken
        // with true and left out with false.
        bool zapamietanaPusta;
        OkresEM okres;
        QStringList pytania; // the window's checks asked, in order
        const char* skad;
    } cases[] = {
        {d(2012, 1, 10), 1, true, true, {}, false, {12, {}}, {}, "from 2011-03-03 a zone gives 12"},
        {d(2012, 1, 10), 0, true, true, {}, false, {99, {}}, {u"0/24"_s}, "no zone, the previous qualifies"},
        {d(2012, 1, 10), 0, false, true, {}, false, {12, {}}, {u"0/24"_s}, "no zone, the previous does not"},
        {d(2011, 3, 3), 0, true, true, {}, false, {99, {}}, {u"0/24"_s}, "the first day of the zone rule"},
        {d(2011, 3, 2), 0, true, true, {elektryczna(30)}, false, {24, {}}, {}, "the day before: the card"},
        {d(2009, 5, 10), 2, true, true, {elektryczna(30)}, false, {24, {}}, {}, "ratio 0.3: 24"},
        {{}, 1, true, true, {elektryczna(50)}, false, {24, {}}, {}, "no date: the card, 0.5 still 24"},
        {d(2009, 5, 10), 0, true, true, {elektryczna(51)}, false, {12, {}}, {}, "ratio 0.51: 12"},
        {d(2009, 5, 10), 0, true, true, {elektryczna(10)}, false, {99, {}}, {u"01"_s}, "0.1 with the check"},
        {d(2009, 5, 10),
         0,
         true,
         false,
         {elektryczna(10)},
         false,
         {24, {}},
         {u"01"_s},
         "0.1, check fails: 24"},
        {d(2009, 5, 10), 0, true, true, {}, true, {12, nastBad}, {}, "no card rows: the window's date"},
        {d(2009, 5, 10), 0, true, true, {}, false, {12, {}}, {}, "a remembered date text: no date taken"},
    };
    for (const auto& c : cases) {
        // A new list for each row, since questions left from an earlier row would make the
        // comparison below fail.
        QStringList pytania;
        DaneOkresuEM dane;
        dane.DataPom = c.dataPom;
        dane.MaxStrefa = c.maxStrefa;
        // Records the threshold and the number of months as they arrive, so "0/24" also pins the
        // arguments and not just the fact that the check was made.
        dane.SprawdzPoprzPomiar = [&](const QString& prog, int mies) {
            pytania << prog + u'/' + QString::number(mies);
            return c.poprzedni;
        };
        dane.SprawdzPoprzPomiar01 = [&] {
            pytania << u"01"_s;
            return c.poprzedni01;
        };
        // The card rows are supplied through a call too, so the function fetches them itself when
        // its rule needs them.
        dane.SkladoweKarty = [&] { return c.karta; };
        dane.NastBadOkna = nastBad;
        dane.ZapamietanaDataPusta = c.zapamietanaPusta;
        EXPECT_EQ(OkresEM0300(dane), c.okres) << c.skad;
        // Checks the order and the absence of questions. A row with a zone expects an empty list,
        // because there the answer cannot matter.
        EXPECT_EQ(pytania, c.pytania) << c.skad;
    }
}

TEST(EM0300Rating, RatingsSentToTheWindow) {
    const OkresEM m24{24, {}};
    const OkresEM m12{12, {}};
    const OkresEM m99{99, {}};
    // With a period each code is level × 100 + months: 30 and 24 give 3024, 10 and 99 give 1099.
    // The first two codes use the first level and the last two the second. Before 2005-05-06 the
    // codes are the plain levels, and the next date is the measurement date plus 12 months from Wc
    // 0.5 up, or 36 months below it.
    const struct {
        PoziomyEM poziomy;
        // The session date stands in for a missing measurement date when choosing the rule, but no
        // next date is counted from it: the 2004-12-01 row expects an empty one.
        QDate dataPom, dataSesji;
        double wc;
        OkresEM okres;
        OcenaEM ocena;
        bool okresPytany;
        const char* skad;
    } cases[] = {
        {{30, 30},
         d(2009, 5, 10),
         d(2009, 5, 1),
         0,
         m24,
         {{3024, 3024, 3024, 3024}, {}},
         true,
         "body negligible, limbs excessive, card ratio 0.3"},
        {{20, 30},
         d(2012, 1, 10),
         d(2012, 1, 1),
         0.4,
         m12,
         {{2012, 2012, 3012, 3012}, {}},
         true,
         "body admissible, body zone 1"},
        {{10, 10},
         d(2012, 1, 10),
         d(2012, 1, 1),
         0,
         m99,
         {{1099, 1099, 1099, 1099}, {}},
         true,
         "everything negligible, the previous measurement qualifies"},
        {{10, 10},
         {},
         d(2009, 1, 1),
         0,
         {12, d(2010, 2, 1)},
         {{1012, 1012, 1012, 1012}, d(2010, 2, 1)},
         true,
         "the date the period took over is passed on"},
        {{10, 10},
         d(2004, 3, 1),
         d(2004, 3, 1),
         0.5,
         m24,
         {{10, 10, 10, 10}, d(2005, 3, 1)},
         false,
         "before 2005-05-06: plain codes, Wc 0.5: 12 months"},
        {{20, 30},
         d(2004, 3, 1),
         d(2004, 3, 1),
         0.49,
         m24,
         {{20, 20, 30, 30}, d(2007, 3, 1)},
         false,
         "Wc 0.49: 36 months"},
        {{10, 10},
         {},
         d(2004, 12, 1),
         0.9,
         m24,
         {{10, 10, 10, 10}, {}},
         false,
         "no measurement date, a session of 2004-12-01: date 0"},
        {{30, 30},
         d(2005, 5, 6),
         {},
         1.2,
         m12,
         {{3012, 3012, 3012, 3012}, {}},
         true,
         "2005-05-06 has periods"},
        {{10, 10}, {}, {}, 0, m24, {{10, 10, 10, 10}, {}}, false, "no date at all: plain codes"},
    };
    for (const auto& c : cases) {
        bool pytany = false;
        // The period comes through a call that leaves a mark. Under the older rule it must not be
        // asked for, and the codes alone would not always show that it was.
        const OcenaEM o = OcenaEM0300(c.poziomy, c.dataPom, c.dataSesji, c.wc, [&] {
            pytany = true;
            return c.okres;
        });
        EXPECT_EQ(o.Oceny, c.ocena.Oceny) << c.skad;
        EXPECT_EQ(o.TerminNast, c.ocena.TerminNast) << c.skad;
        EXPECT_EQ(pytany, c.okresPytany) << c.skad;
    }
}
