/*
 * Checks the rules behind the cold-microclimate card: the walking speed derived from the metabolic
 * rate, the limits of the single fields, and the summary of activity rows into one card. The field
 * checks answer with a message, where an empty text means the value is accepted. The summaries
 * take rows whose indices are already computed; a value that could not be computed arrives as an
 * empty optional and makes the card incomplete. Each call gets all it needs through its arguments,
 * so the tests share no state and can run in any order.
 */
#include "factors/climate_load/rules/microclimate_cold.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::climate_load;
using namespace Qt::StringLiterals;

TEST(MicroclimateColdCard, WalkingSpeedFollowsMetabolicRate) {
    // The derived speed is rounded to a tenth and limited to 1.2; at 58, the lowest rate allowed,
    // it is 0.
    EXPECT_DOUBLE_EQ(0.6, PredkoscChodzeniaDlaM(165));
    EXPECT_DOUBLE_EQ(1.2, PredkoscChodzeniaDlaM(300)); // 1.26 -> 1.3, capped
    EXPECT_DOUBLE_EQ(0.0, PredkoscChodzeniaDlaM(58));

    // M = 165 on a row walking at 1.0: the speed becomes 0.6 with the message.
    EXPECT_EQ(0.6, PoprawionaPredkoscChodzenia(165, 1.0));
    EXPECT_EQ(u"Zmieniono wartość parametru: Prędkość chodzenia na wartość: 0.6 m/s"_s,
              KomunikatZmianyPredkosciChodzenia(0.6));
    EXPECT_FALSE(PoprawionaPredkoscChodzenia(165, 0.64).has_value()); // 0.6 to a tenth
    // A speed that was not entered is not filled in, and a rate of 30, below the 58 allowed, gives
    // no speed to correct to.
    EXPECT_FALSE(PoprawionaPredkoscChodzenia(165, std::nullopt).has_value());
    EXPECT_FALSE(PoprawionaPredkoscChodzenia(30, 1.0).has_value());

    // The lower limit is the speed derived from the rate, 0.6 for 165, while the upper limit is
    // the fixed 1.2.
    const QString minimum = u"Minimalna wartość parametru: Prędkość chodzenia to 0.6 m/s"_s;
    const QString maksimum = u"Maksymalna wartość parametru: Prędkość chodzenia to 1.2 m/s"_s;
    const QString bezM =
        u"W celu walidacji parametru \"Prędkość chodzenia\" należy określić tempo metabolizmu."_s;
    // At 300 the derived speed is already at the 1.2 cap, and a speed of 0.1 is accepted. Rates of
    // 401 and 57.9 are out of range and get the same answer as a missing one. A speed of 1.2
    // passes even without a rate.
    const struct {
        std::optional<double> m;
        double vwalk;
        QString blad;
    } cases[] = {
        {165, 0.5, minimum}, {165, 0.6, {}},    {165, 1.1, {}},          {165, 1.21, maksimum},
        {300, 0.1, {}},      {300, 1.2, {}},    {std::nullopt, 1.2, {}}, {std::nullopt, 0.5, bezM},
        {401, 0.5, bezM},    {57.9, 0.5, bezM},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.blad, SprawdzVWALKZimny(c.m, c.vwalk)) << c.m.value_or(-1) << " " << c.vwalk;
}

// The limits belong to the allowed range for time (15), air speed (0.4 and 18) and metabolic rate
// (58 and 400), but not for air temperature, where 10 is refused, or permeability, where 0 is
// refused.
TEST(MicroclimateColdCard, FieldChecks) {
    const QString tpom = u"Wartość czasu ekspozycji pojedynczej czynnośći nie może być mniejsza od 15 min."_s;
    const QString var = u"Względna prędkość powietrza musi zawierać się w przedziale od 0.4 do 18 m/s"_s;
    const QString ta = u"Temperatura powietrza musi być mniejsza niż 10°C"_s;
    // The space at the end is part of the message, and the comparison is exact.
    const QString m = u"Tempo metabolizmu musi zawierać się w przedziale od 58 do 400 W/m2 "_s;
    EXPECT_EQ(tpom, SprawdzTPOMZimny(14.9));
    EXPECT_EQ(QString(), SprawdzTPOMZimny(15));
    EXPECT_EQ(var, SprawdzVARZimny(0.39));
    EXPECT_EQ(var, SprawdzVARZimny(50));
    EXPECT_EQ(QString(), SprawdzVARZimny(0.4));
    EXPECT_EQ(QString(), SprawdzVARZimny(18));
    EXPECT_EQ(ta, SprawdzTAZimny(10));
    EXPECT_EQ(ta, SprawdzTAZimny(12));
    EXPECT_EQ(QString(), SprawdzTAZimny(9.9));
    EXPECT_EQ(m, SprawdzMZimny(30));
    // An empty rate is reported with the range message, just like one out of range.
    EXPECT_EQ(m, SprawdzMZimny(std::nullopt));
    EXPECT_EQ(QString(), SprawdzMZimny(58));
    EXPECT_EQ(QString(), SprawdzMZimny(400));
    EXPECT_EQ(u"Przepuszczalność powietrzna odzieży musi być większa od zera."_s, SprawdzPZimny(0));
    EXPECT_EQ(QString(), SprawdzPZimny(0.5));
}

namespace {

WierszWCI WierszV1(double Wci, double Var, double Ta, double Tpom) {
    return {Wci, Var, Ta, Tpom};
}

// Fills the row by position: time, outdoor flag, clothing insulation, then the computed values,
// which may be missing, and last the allowed time as text.
WierszIREQ WierszV23(double Tpom, int Zewn, double Icl, std::optional<double> IclMin,
                     std::optional<double> IclN, std::optional<double> Wci, const QString& Czas = {}) {
    return {Tpom, Zewn, Icl, IclMin, IclN, Wci, Czas};
}

// The card's status is put together from such pieces, so the trailing spaces are separators and
// have to match exactly. A card with an error still begins with this text.
const QString kWykonano = u"Wykonano obliczenia na danych szczegółowych.  "_s;
const QString kBlad = u"We wprowadzonych danych wystąpił błąd.  "_s;

} // namespace

TEST(MicroclimateColdCard, VersionOneKeepsTheFirstHighestRow) {
    // Two rows share the highest index of 1500. The first one supplies the air speed 2 and the
    // temperature -10, while the exposure time is the sum over all rows: 100 + 200 + 180 = 480.
    const KartaWCI k =
        ObliczKarteWCI({WierszV1(900, 1, -5, 100), WierszV1(1500, 2, -10, 200), WierszV1(1500, 3, -12, 180)});
    EXPECT_EQ(1500, k.WARTZM);
    EXPECT_EQ(2, k.VAR);
    EXPECT_EQ(-10, k.TA);
    EXPECT_EQ(480, k.CzasEksp);
    EXPECT_EQ(kWykonano + u"Dozwolona ekspozycja skrócona (600 < WCI < 1200).  "_s, k.Status);

    EXPECT_EQ(kWykonano + u"Dozwolona ekspozycja ciągła (WCI < 600).  "_s,
              ObliczKarteWCI({WierszV1(1199, 1, 0, 60)}).Status);
    EXPECT_EQ(kWykonano + u"Ekspozycja zabroniona (WCI > 1200).  "_s,
              ObliczKarteWCI({WierszV1(2000, 1, 0, 60)}).Status);
    // A card without rows gives zeros instead of failing.
    const KartaWCI pusta = ObliczKarteWCI({});
    EXPECT_EQ(0, pusta.WARTZM);
    EXPECT_EQ(0, pusta.CzasEksp);
}

TEST(MicroclimateColdCard, VersionTwoSummary) {
    // Two activities of 240 minutes, one outdoor with WCI 900.
    const KartaIREQ k =
        ObliczKarteIREQ(2, {WierszV23(240, 0, 2.0, 1.8, 2.6, 0), WierszV23(240, 1, 3.0, 2.2, 3.0, 900)});
    // The index comes from the outdoor row, and one such row is enough to mark the card as outdoor
    // work.
    EXPECT_EQ(900, k.WARTZM);
    EXPECT_EQ(1, k.PRACANAZEWN);
    // The insulation values are averaged over the activities: (2.0 + 3.0) / 2 = 2.5, (1.8 + 2.2) /
    // 2 = 2.0 and (2.6 + 3.0) / 2 = 2.8. The two times are equal here, so each row counts the
    // same.
    EXPECT_NEAR(2.5, k.ICLR, 1e-12);
    EXPECT_NEAR(2.0, k.IREQMIN, 1e-12);
    EXPECT_NEAR(2.8, k.IREQN, 1e-12);
    EXPECT_FALSE(k.Blad);
    EXPECT_EQ(kWykonano, k.Status);
    EXPECT_EQ(480, k.CzasEksp);
    EXPECT_EQ(3, k.StatusPomiaru);

    // The times must add up to exactly 480, with separate messages for too little and too much.
    // The incomplete case does add up to 480, so its only message is the one about missing data.
    // An outdoor index of -5 is left out of the card without being an error.
    const struct {
        const char* opis;
        QList<WierszIREQ> wiersze;
        double wartZm;
        QString status;
    } cases[] = {
        {"470 minutes",
         {WierszV23(470, 0, 2, 1.8, 2.6, 0)},
         0,
         kWykonano + kBlad + u"Suma czasu ekspozycji poszczególnych czynności powinna wynosić 480 min. "_s},
        {"500 minutes",
         {WierszV23(500, 0, 2, 1.8, 2.6, 0)},
         0,
         kWykonano + kBlad +
             u"Suma czasu ekspozycji poszczególnych czynności nie może przekraczać 480 min. "_s},
        // A row the computation gave nothing for makes the card incomplete instead of counting as 0.
        {"row without computed values",
         {WierszV23(240, 0, 2, 1.8, 2.6, 0), WierszV23(240, 0, 2, std::nullopt, std::nullopt, std::nullopt)},
         0,
         kWykonano + kBlad + u"Niekompletne dane pomiarowe.  "_s},
        {"outdoor WCI at most 0", {WierszV23(480, 1, 2, 1.8, 2.6, -5)}, 0, kWykonano},
        {"no rows",
         {},
         0,
         kWykonano + kBlad + u"Suma czasu ekspozycji poszczególnych czynności powinna wynosić 480 min. "_s},
    };
    for (const auto& c : cases) {
        const KartaIREQ r = ObliczKarteIREQ(2, c.wiersze);
        EXPECT_EQ(c.wartZm, r.WARTZM) << c.opis;
        EXPECT_EQ(c.status, r.Status) << c.opis;
        // The error flag and the status must agree: the flag is set exactly when something follows
        // the opening text.
        EXPECT_EQ(c.status != kWykonano, r.Blad) << c.opis;
    }
    // With no rows the total time is 0, and the average must come out as 0 rather than as a
    // division by zero.
    EXPECT_EQ(0, ObliczKarteIREQ(2, {}).IREQMIN);
}

TEST(MicroclimateColdCard, VersionThreeSummary) {
    const KartaIREQ k = ObliczKarteIREQ(3, {WierszV23(160, 1, 2, 1.8, 2.6, -30, u"230"_s),
                                            WierszV23(160, 1, 2, 1.8, 2.6, -35, u"30"_s),
                                            WierszV23(160, 1, 2, 1.8, 2.6, -35, u"first of equals only"_s)});
    // In version three the lowest value counts, not the highest as in version two. Of the two rows
    // at -35 the first supplies the allowed time, "30".
    EXPECT_EQ(-35, k.WARTZM);
    EXPECT_EQ(u"30"_s, k.DOZWCZAS);
    EXPECT_EQ(1, k.PRACANAZEWN);
    EXPECT_EQ(kWykonano, k.Status);

    const KartaIREQ bezZewn = ObliczKarteIREQ(3, {WierszV23(480, 0, 2, 1.8, 2.6, 0, u"0"_s)});
    EXPECT_EQ(0, bezZewn.WARTZM);
    // Without an outdoor row the allowed time stays empty, although the indoor row carries the
    // text "0".
    EXPECT_EQ(QString(), bezZewn.DOZWCZAS);
    EXPECT_EQ(0, bezZewn.PRACANAZEWN);

    // An outdoor row without its twc is incomplete and does not take part in the coldest row.
    const KartaIREQ niekompletna = ObliczKarteIREQ(3, {WierszV23(240, 1, 2, 1.8, 2.6, -12, u"Eksp. ciągła"_s),
                                                       WierszV23(230, 1, 2, 1.8, 2.6, std::nullopt)});
    EXPECT_EQ(-12, niekompletna.WARTZM);
    EXPECT_TRUE(niekompletna.Blad);
    // Both faults are reported together, since 240 + 230 = 470 also misses 480. The three spaces
    // between the sentences are two closing the first piece and one opening the next.
    EXPECT_EQ(
        kWykonano + kBlad +
            u"Niekompletne dane pomiarowe.   Suma czasu ekspozycji poszczególnych czynności powinna wynosić 480 min. "_s,
        niekompletna.Status);
}
