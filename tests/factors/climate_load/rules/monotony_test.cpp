// Monotony: count classes, the panel's rating, the multiple, the texts and the card.

#include "factors/climate_load/rules/monotony.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;

namespace {

// The default duration is not 0, so a case reports a duration finding only where it passes 0
// itself.
OperacjaMonotypii operacja(int id, const QString& typ, int liczba, double czas = 10) {
    OperacjaMonotypii o;
    o.POMIARID = id;
    o.KLASOPER = typ;
    o.LICZBAOPER = liczba;
    o.CZAS = czas;
    return o;
}

// Types are matched by their exact spelling: "do 10 kg" is not "do 10kG" and counts as an unknown
// type.
const QString P = u"precyzyjna"_s;
const QString D10 = u"do 10kG"_s;
const QString P10 = u"ponad 10kG"_s;

} // namespace

TEST(Monotony, CountClassesAndThePanelsRating) {
    // The medium class includes both its ends: 150 to 3000 for precise work, 800 to 1600 up to 10
    // kG, 300 to 800 above 10 kG. The worst of the three classes decides: 149, 1601 and 300 rate
    // 10, 30 and 20, so the result is 30.
    const struct {
        LiczbyPowtorzen liczby;
        int ocena;
    } przypadki[] = {
        {{149, 0, 0}, 10}, {{150, 0, 0}, 20},  {{3000, 0, 0}, 20}, {{3001, 0, 0}, 30},     {{0, 799, 0}, 10},
        {{0, 800, 0}, 20}, {{0, 1600, 0}, 20}, {{0, 1601, 0}, 30}, {{0, 0, 299}, 10},      {{0, 0, 300}, 20},
        {{0, 0, 800}, 20}, {{0, 0, 801}, 30},  {{0, 0, 0}, 10},    {{149, 1601, 300}, 30},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.ocena, OcenaMonotypii(p.liczby))
            << p.liczby.Pow1 << "/" << p.liczby.Pow2 << "/" << p.liczby.Pow3;
        EXPECT_EQ((OcenyGrup{p.ocena, p.ocena, p.ocena, p.ocena}), OcenyMonotypii(p.liczby));
    }
}

TEST(Monotony, MultipleIsTheLargestShareOfTheUpperBound) {
    // Each count is divided by the upper end of its medium class, and the largest quotient counts:
    // for 0, 2000, 400 that is the larger of 2000 / 1600 = 1.25 and 400 / 800 = 0.5.
    EXPECT_FLOAT_EQ(1, KrotnoscMonotypii({3000, 1600, 800}));
    // A multiple of exactly 1 still rates 20; the rating rises to 30 only above it.
    EXPECT_EQ(20, OcenaMonotypii({3000, 1600, 800}));
    EXPECT_FLOAT_EQ(0.5f, KrotnoscMonotypii({1500, 0, 0}));
    EXPECT_FLOAT_EQ(1.25f, KrotnoscMonotypii({0, 2000, 400}));
    EXPECT_FLOAT_EQ(1.5f, KrotnoscMonotypii({0, 0, 1200}));
    EXPECT_FLOAT_EQ(0, KrotnoscMonotypii({}));
}

TEST(Monotony, MeasurementTexts) {
    // The uneven spacing around the colons is part of the texts, and a count of 0 is printed too.
    // The summary form also ends in three spaces and a line break.
    EXPECT_EQ(u"Liczba powtórzeń [razy/zmianę roboczą]"_s, NazwaParamMonotypii());
    EXPECT_EQ(u"Liczba powtórzeń"_s, WynikTytulMonotypii());
    EXPECT_EQ(u"Praca precyzyjna : 2500\r\nDo 10 kg :0\r\nPonad 10 kg :400"_s,
              WynikPomMonotypii({2500, 0, 400}));
    EXPECT_EQ(u"Praca precyzyjna : 2500   Do 10 kg :0   Ponad 10 kg :400   \r\n"_s,
              ZbWynikPomRapMonotypii({2500, 0, 400}));
}

TEST(Monotony, OnerousnessOfAnOperation) {
    // The bounds are those of the panel's rating, applied to one operation: 149 is small, 150 and
    // 3000 medium, 3001 large. An unknown or empty type gets an empty text, whatever its count.
    const struct {
        QString typ;
        int liczba;
        QString uciazliwosc;
    } przypadki[] = {
        {P, 149, u"MAŁA"_s},    {P, 150, u"ŚREDNIA"_s},          {P, 3000, u"ŚREDNIA"_s},
        {P, 3001, u"DUŻA"_s},   {D10, 799, u"MAŁA"_s},           {D10, 1600, u"ŚREDNIA"_s},
        {D10, 1601, u"DUŻA"_s}, {P10, 299, u"MAŁA"_s},           {P10, 800, u"ŚREDNIA"_s},
        {P10, 801, u"DUŻA"_s},  {u"do 10 kg"_s, 900, QString()}, {QString(), 900, QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.uciazliwosc, UciazliwoscOperacji(p.typ, p.liczba))
            << p.typ.toStdString() << " " << p.liczba;
    EXPECT_EQ((QStringList{P, D10, P10}), NazwyTypowOperacji());
    EXPECT_EQ(D10, DomyslnyTypOperacji());
    // A new operation already has a type, so it counts towards "do 10kG" until another one is
    // chosen.
    EXPECT_EQ(D10, OperacjaMonotypii().KLASOPER);
}

TEST(Monotony, CardTakesTheLargestCountPerTypeAndReportsTheLastFinding) {
    const QString ok = u"Wykonano obliczenia. Zestaw wprowadzonych danych jest prawidłowy. "_s;
    const QString brakTypu =
        u"Wykonano obliczenia. W danych szczegółowych brak informacji dotyczącej typu operacji. "_s;
    const QString brakCzasu =
        u"Wykonano obliczenia. Stwierdzono braki w danych dotyczących czasu trwania operacji. "_s;
    const QString brakLiczby =
        u"Wykonano obliczenia. Stwierdzono braki w danych dotyczących liczby operacji w ciągu trwania zmiany roboczej. "_s;
    // Counts of one type are not added up: 1200 and 2500 precise operations give 2500. In stan, 0
    // means no finding, 1 an unknown type, 2 no duration and 3 no count. The last finding in list
    // order wins, not the highest number: state 2 followed by an unknown type ends as 1.
    const struct {
        QList<OperacjaMonotypii> operacje;
        LiczbyPowtorzen liczby;
        int stan;
        QString status;
    } przypadki[] = {
        {{operacja(1, P, 1200), operacja(2, P, 2500), operacja(3, P10, 400)}, {2500, 0, 400}, 0, ok},
        // A count of 0 is not counted.
        {{operacja(1, D10, 0)}, {0, 0, 0}, 3, brakLiczby},
        // Duration 0 still counts the operation.
        {{operacja(1, D10, 900, 0)}, {0, 900, 0}, 2, brakCzasu},
        // A later finding overwrites an earlier one; an operation without one leaves it.
        {{operacja(1, D10, 900, 0), operacja(2, u"inna"_s, 5)}, {0, 900, 0}, 1, brakTypu},
        {{operacja(1, u"inna"_s, 5), operacja(2, P, 10, 0), operacja(3, P, 20)}, {20, 0, 0}, 2, brakCzasu},
        // Both findings in one operation: the count's, which comes second.
        {{operacja(1, P, 0, 0)}, {0, 0, 0}, 3, brakLiczby},
        {{}, {0, 0, 0}, 0, ok},
        {{operacja(1, P, 3000), operacja(2, P, 3001), operacja(3, D10, 1600), operacja(4, P10, 801)},
         {3001, 1600, 801},
         0,
         ok},
    };
    for (const auto& p : przypadki) {
        const KartaMonotypii k = ObliczKarteMonotypii(p.operacje);
        EXPECT_EQ(p.liczby, k.Liczby) << p.operacje.size();
        EXPECT_EQ(p.stan, k.Stan);
        EXPECT_EQ(p.status, k.Status);
        // Findings do not hold the status back: it is 3 in every case, even for an empty list.
        EXPECT_EQ(3, k.StatusPomiaru);
    }
    // The operations of the first case keep their own ratings, each from its own count and not
    // from the card's maximum.
    EXPECT_EQ(u"ŚREDNIA"_s, UciazliwoscOperacji(P, 1200));
    EXPECT_EQ(u"ŚREDNIA"_s, UciazliwoscOperacji(P, 2500));
    EXPECT_EQ(u"ŚREDNIA"_s, UciazliwoscOperacji(P10, 400));
}
