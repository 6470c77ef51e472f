// The electrical cards' numbers: the final probability of each kind of current, the shares and the
// next-test date.

#include "factors/electrical/rules/electrical_cards.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::electrical;

namespace {

// The Wys row expects the largest input, 0.4. The Nis row combines its inputs as independent
// events: 1 - 0.9 * 0.8 = 0.28. A share is p / final * 100, so the shares of one card need not add
// up to 100: 0.1 and 0.2 against 0.28 give about 35.7 and 71.4.
TEST(ElectricalCards, FinalProbabilityAndShares) {
    const struct {
        RodzajKartyPradu rodzaj;
        QList<double> p;
        double konc;
        QList<double> udzialy;
    } przypadki[] = {
        {RodzajKartyPradu::Wys, {0.4, 0.2}, 0.4, {100, 50}},
        {RodzajKartyPradu::Nis, {0.1, 0.2}, 0.28, {0.1 / 0.28 * 100, 0.2 / 0.28 * 100}},
        {RodzajKartyPradu::Wys, {}, 0, {}},
        {RodzajKartyPradu::Nis, {}, 0, {}},
    };
    for (const auto& c : przypadki) {
        const double k = PrawdKonc(c.rodzaj, c.p);
        EXPECT_NEAR(k, c.konc, 1e-12);
        // The 7s play the shares held before the call; a non-zero final must replace them, and an
        // empty p must give an empty list.
        const QList<double> u = Udzialy(c.p, k, QList<double>(c.p.size(), 7));
        ASSERT_EQ(u.size(), c.udzialy.size());
        for (int i = 0; i < u.size(); ++i)
            EXPECT_NEAR(u[i], c.udzialy[i], 1e-9);
    }
    EXPECT_NEAR(Udzialy({0.1, 0.2}, PrawdKonc(RodzajKartyPradu::Nis, {0.1, 0.2}), {})[0], 35.714, 1e-3);
    // A final of 0 cannot be divided by, so the third argument comes back instead.
    EXPECT_EQ(Udzialy({0, 0}, 0, {12, 34}), (QList<double>{12, 34})) << "unchanged at 0";
}

// The shorter period, in years, is added to pomiar, and the earliest protocol can only bring that
// date forward: 2024-12-01 replaces 2025-03-31. 0.5 counts as six calendar months, and as 31
// September does not exist, the 30th is expected.
TEST(ElectricalCards, NextTestDate) {
    const QDate pomiar(2024, 3, 31);
    const struct {
        const char* opis;
        std::optional<TerminyPomieszczenia> terminy;
        QList<QDate> protokoly;
        QDate termin;
    } przypadki[] = {
        {"the shorter period, 1 year", TerminyPomieszczenia{1, 5}, {}, QDate(2025, 3, 31)},
        {"an earlier protocol wins",
         TerminyPomieszczenia{1, 5},
         {QDate(2026, 1, 1), QDate(2024, 12, 1)},
         QDate(2024, 12, 1)},
        {"a later protocol does not", TerminyPomieszczenia{5, 5}, {QDate(2030, 1, 1)}, QDate(2029, 3, 31)},
        {"half a year, a missing day the month's last", TerminyPomieszczenia{0.5, 2}, {}, QDate(2024, 9, 30)},
        {"no room kind: the measurement date", std::nullopt, {QDate()}, pomiar},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(DajTerminBadania(pomiar, c.terminy, c.protokoly), c.termin) << c.opis;
    EXPECT_EQ(TerminKarty({QDate(2025, 1, 1), QDate(2024, 6, 1), QDate(2026, 1, 1)}), QDate(2024, 6, 1));
    EXPECT_FALSE(TerminKarty({}).isValid()) << "the zero date without rows";
}

} // namespace

namespace {

// The size of ilPar is the number of name=value pairs, taken by position from the slash-separated
// names and w. A negative ilPar prints them even at speln 0, a positive one only at speln 1.
TEST(ElectricalCards, CriteriaLinesOfTheLowVoltageCard) {
    const std::array<double, 3> w{0.03, 0.4, 0};
    const struct {
        int ilPar, speln;
        QString tekst;
    } przypadki[] = {
        {-2, 0, QStringLiteral("Twr=0.03;Tup=0.4;")}, // shown whether or not met
        {2, 0, QStringLiteral("-")},
        {2, 1, QStringLiteral("Twr=0.03;Tup=0.4;")},
        {0, 1, QStringLiteral("-")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstParametrowKryterium(p.ilPar, p.speln, QStringLiteral("Twr/Tup/"), w), p.tekst)
            << p.ilPar;
    EXPECT_EQ(TekstWkladu(0), QStringLiteral("0.0"));
    EXPECT_EQ(TekstWkladu(0.25), QStringLiteral("0.25"));
    // Parameter positions count from 1.
    EXPECT_EQ(DajNazweParametru(QStringLiteral("Tk1/Idn/"), 2), QStringLiteral("Idn"));
}

} // namespace
