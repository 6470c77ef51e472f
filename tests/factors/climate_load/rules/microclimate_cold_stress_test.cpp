/*
 * Checks ObliczIREQ, which turns one row of cold-work inputs and a mode into required clothing
 * insulation, a wind value and an allowed exposure time. The tests start from the same baseline
 * row, change a few fields and compare the state, the message and the numbers. Four states are
 * told apart: computed, skipped for missing inputs, refused with a message, and stopped without a
 * result. For outdoor work mode 2 yields the WCI and mode 3 the twc. A grid of accepted inputs
 * then checks that the search settles and that colder air does not lower the requirement.
 */
#include "factors/climate_load/rules/microclimate_cold_stress.h"

#include "support/printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kelm::climate_load;
using namespace Qt::StringLiterals;

namespace {

// An indoor activity in a cold store: accepted by the card editor.
DaneIREQ Wiersz() {
    // V10 stays unset, which mode 2 accepts even for outdoor work; the tests that expect a twc set
    // it themselves. The walking speed agrees with the grid's formula for M 115: (115 - 58) *
    // 0.0052 = 0.2964, rounded to 0.3.
    DaneIREQ d;
    d.M = 115;
    d.W = 0;
    d.TA = -10;
    d.TR = -10;
    d.P = 8;
    d.VWALK = 0.3;
    d.VAR = 0.4;
    d.RH = 85;
    d.ICL = 2.5;
    d.PRACANAZEWN = 0;
    return d;
}

bool WDziesiatych(double X) {
    return std::abs(X * 10 - std::round(X * 10)) < 1e-9;
}

// Calls F for every row of a grid of inputs the card editor accepts, with the air and radiant
// temperatures from -40 to 5 °C.
template <typename F> void DlaSiatki(F&& f) {
    // The lists multiply to 5 * 5 * 4 * 3 * 2 * 2 = 1200 rows, the number the grid test expects,
    // so adding a value here changes that total as well.
    for (double m : {58.0, 90.0, 150.0, 250.0, 400.0})
        for (double ta : {-40.0, -25.0, -10.0, 0.0, 5.0})
            for (double var : {0.4, 2.0, 10.0, 18.0})
                for (double p : {1.0, 8.0, 50.0})
                    for (double rh : {20.0, 85.0})
                        for (double icl : {0.5, 3.0}) {
                            DaneIREQ d = Wiersz();
                            d.M = m;
                            d.TA = ta;
                            d.TR = ta;
                            d.VAR = var;
                            // Walking speed is derived from M, rounded to one decimal and capped
                            // at 1.2: M 58 gives 0, M 150 gives 0.4784 and so 0.5, M 400 gives
                            // 1.7784 and so 1.2.
                            d.VWALK = std::min(1.2, std::round((m - 58) * 0.0052 * 10) / 10);
                            d.P = p;
                            d.RH = rh;
                            d.ICL = icl;
                            f(d);
                        }
}

} // namespace

TEST(MicroclimateColdStress, RequiredInsulationOfAnIndoorRow) {
    const WynikIREQ w = ObliczIREQ(Wiersz(), 2);
    ASSERT_EQ(StanIREQ::Policzony, w.Stan) << w.Komunikat.toStdString();
    for (double v : {w.pIREQmin, w.pIREQn, w.pICLmin, w.pICLn})
        EXPECT_TRUE(WDziesiatych(v)) << v;
    // Light work at -10 °C asks for heavy clothing; neutral needs more than minimal, and the
    // clothing as worn (walking, air movement) has to bring more basic insulation than that.
    EXPECT_EQ(2.2, w.pIREQmin);
    EXPECT_EQ(2.5, w.pIREQn);
    EXPECT_EQ(2.4, w.pICLmin);
    EXPECT_EQ(2.7, w.pICLn);
    // No outdoor work: 0 in both modes.
    EXPECT_EQ(0.0, w.pWCI);
    EXPECT_EQ(u"0"_s, w.pTallowed);
    const WynikIREQ w3 = ObliczIREQ(Wiersz(), 3);
    // Comparing an optional with 0.0 fails when it is empty, so indoor work has to return a real
    // zero, not a missing value.
    EXPECT_EQ(0.0, w3.pWCI);
    EXPECT_EQ(u"0"_s, w3.pTallowed);
    EXPECT_EQ(w.pIREQmin, w3.pIREQmin);
}

TEST(MicroclimateColdStress, OutdoorValuesByMode) {
    DaneIREQ d = Wiersz();
    d.PRACANAZEWN = 1;
    d.VAR = 4;
    d.V10 = 30;
    const WynikIREQ wci = ObliczIREQ(d, 2);
    ASSERT_EQ(StanIREQ::Policzony, wci.Stan);
    // Mode 2 takes the wind from VAR, not from V10 = 30: the root of 4 is 2 and 33 - (-10) is 43,
    // so the WCI is 26.45 * 43 = 1137.35.
    EXPECT_DOUBLE_EQ((10 * 2 + 10.45 - 4) * 43, *wci.pWCI);
    EXPECT_FALSE(wci.pTallowed.has_value());

    d.TA = -20;
    const WynikIREQ twc = ObliczIREQ(d, 3);
    ASSERT_EQ(StanIREQ::Policzony, twc.Stan);
    EXPECT_EQ(-33.0, *twc.pWCI); // -32.57 rounded
    EXPECT_EQ(u"80"_s, *twc.pTallowed);

    // Warmer by the formula than the air: capped at the air temperature.
    d.TA = -5;
    // Without wind the formula leaves 13.12 + 0.6215 * (-5), about 10 °C, so the cap applies. Zero
    // wind is accepted, unlike a negative speed.
    d.V10 = 0;
    const WynikIREQ cap = ObliczIREQ(d, 3);
    EXPECT_EQ(-5.0, *cap.pWCI);
    EXPECT_EQ(u"Eksp. ciągła"_s, *cap.pTallowed);
    EXPECT_EQ(-5.0, ObliczTwc(-5, 0));

    // Another outdoor flag: the outdoor values stay empty.
    d.PRACANAZEWN = 2;
    const WynikIREQ inna = ObliczIREQ(d, 3);
    EXPECT_EQ(StanIREQ::Policzony, inna.Stan);
    EXPECT_FALSE(inna.pWCI.has_value());
    EXPECT_FALSE(inna.pTallowed.has_value());
}

TEST(MicroclimateColdStress, RowWithoutRequiredInputsComputesNothing) {
    // Leaving out one of these four skips the row silently, while an empty P is refused with a
    // message, as the next test shows.
    for (auto pole : {&DaneIREQ::M, &DaneIREQ::TA, &DaneIREQ::VWALK, &DaneIREQ::VAR}) {
        DaneIREQ d = Wiersz();
        d.PRACANAZEWN = 1;
        d.*pole = std::nullopt;
        const WynikIREQ w = ObliczIREQ(d, 2);
        EXPECT_EQ(StanIREQ::Pominiety, w.Stan);
        EXPECT_FALSE(w.pWCI.has_value());
        EXPECT_TRUE(w.Komunikat.isEmpty());
    }
}

TEST(MicroclimateColdStress, RefusedInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* opis;
        std::optional<double> DaneIREQ::*pole;
        std::optional<double> wartosc;
        int tryb;
        QString komunikat;
    } cases[] = {
        {"P 0", &DaneIREQ::P, 0, 2, u"Przepuszczalność powietrzna odzieży musi być większa od zera."_s},
        {"P empty", &DaneIREQ::P, std::nullopt, 2,
         u"Przepuszczalność powietrzna odzieży musi być większa od zera."_s},
        {"TR NaN", &DaneIREQ::TR, nan, 2,
         u"Niepoprawna wartość parametru: Średnia temperatura promieniowania."_s},
        {"M infinite", &DaneIREQ::M, inf, 2, u"Niepoprawna wartość parametru: Tempo metabolizmu."_s},
        {"RH infinite", &DaneIREQ::RH, -inf, 3,
         u"Niepoprawna wartość parametru: Względna wilgotność powietrza."_s},
        {"ICL NaN", &DaneIREQ::ICL, nan, 3,
         u"Niepoprawna wartość parametru: Podstawowa izolacyjność cieplna odzieży."_s},
    };
    // Each case changes one field of an otherwise valid row, so the message can be traced to that
    // field. A refusal leaves the wind value empty, whereas this indoor row would return 0 if it
    // were computed.
    for (const auto& c : cases) {
        DaneIREQ d = Wiersz();
        d.*c.pole = c.wartosc;
        const WynikIREQ w = ObliczIREQ(d, c.tryb);
        EXPECT_EQ(StanIREQ::Odrzucony, w.Stan) << c.opis;
        EXPECT_EQ(c.komunikat, w.Komunikat) << c.opis;
        EXPECT_EQ(0.0, w.pIREQmin) << c.opis;
        EXPECT_FALSE(w.pWCI.has_value()) << c.opis;
    }

    // The height wind speed counts only where the twc uses it.
    DaneIREQ d = Wiersz();
    d.PRACANAZEWN = 1;
    d.V10 = -1;
    EXPECT_EQ(StanIREQ::Policzony, ObliczIREQ(d, 2).Stan);
    const WynikIREQ w = ObliczIREQ(d, 3);
    EXPECT_EQ(StanIREQ::Odrzucony, w.Stan);
    EXPECT_EQ(u"Prędkość powietrza na wysokości 10 m nie może być mniejsza od zera."_s, w.Komunikat);
    d.V10 = nan;
    EXPECT_EQ(u"Niepoprawna wartość parametru: Prędkość powietrza na wysokości 10 m."_s,
              ObliczIREQ(d, 3).Komunikat);
}

// A stored row outside the ranges the editors accept is computed all the same: only the editors
// refuse such values when they are typed.
TEST(MicroclimateColdStress, StoredRowsOutsideTheEditorsRangesAreComputed) {
    const struct {
        const char* opis;
        std::optional<double> DaneIREQ::*pole;
        double wartosc;
    } cases[] = {
        {"VAR 0.2", &DaneIREQ::VAR, 0.2}, {"VAR 18.5", &DaneIREQ::VAR, 18.5},        {"M 50", &DaneIREQ::M, 50},
        {"M 420", &DaneIREQ::M, 420},     {"Ta 12", &DaneIREQ::TA, 12},          {"walking 1.3", &DaneIREQ::VWALK, 1.3},
        {"walking 0", &DaneIREQ::VWALK, 0},
    };
    for (int tryb : {2, 3})
        for (const auto& c : cases) {
            DaneIREQ d = Wiersz();
            d.PRACANAZEWN = 1;
            d.V10 = 5;
            d.*c.pole = c.wartosc;
            const WynikIREQ w = ObliczIREQ(d, tryb);
            EXPECT_EQ(StanIREQ::Policzony, w.Stan) << c.opis << " " << w.Komunikat.toStdString();
            EXPECT_GE(w.pIREQmin, 0.0) << c.opis;
            EXPECT_GE(w.pIREQn, w.pIREQmin) << c.opis;
            EXPECT_TRUE(w.pWCI.has_value()) << c.opis;
        }
}

TEST(MicroclimateColdStress, SearchStoppedByItsCapGivesNoResult) {
    DaneIREQ d = Wiersz();
    d.PRACANAZEWN = 1;
    const WynikIREQ pelny = ObliczIREQ(d, 2);
    ASSERT_EQ(StanIREQ::Policzony, pelny.Stan);
    ASSERT_GT(pelny.Iteracje, 3);
    // The cap is inclusive: a limit equal to the iterations needed still gives the result, and one
    // fewer does not. The check for more than 3 iterations keeps the reduced cap at 3 or above.
    EXPECT_EQ(pelny.Iteracje, ObliczIREQ(d, 2, pelny.Iteracje).Iteracje);

    const WynikIREQ w = ObliczIREQ(d, 2, pelny.Iteracje - 1);
    EXPECT_EQ(StanIREQ::BrakWyniku, w.Stan);
    EXPECT_EQ(
        u"Obliczenie wymaganej izolacyjności odzieży IREQ nie dało wyniku: przekroczono dopuszczalną liczbę iteracji."_s,
        w.Komunikat);
    EXPECT_EQ(0.0, w.pIREQmin);
    EXPECT_EQ(0.0, w.pICLmin);
    // The WCI formula needs no search, yet it stays empty too: a stopped search withholds the
    // whole result.
    EXPECT_FALSE(w.pWCI.has_value());
}

TEST(MicroclimateColdStress, AcceptedGridSettlesAndColderAirNeverNeedsLess) {
    int wierszy = 0;
    DlaSiatki([&wierszy](const DaneIREQ& d) {
        // Counted before the ASSERT lines, because a failing ASSERT returns from this lambda only;
        // the grid goes on and the total still reaches 1200.
        ++wierszy;
        const WynikIREQ w = ObliczIREQ(d, 2);
        ASSERT_EQ(StanIREQ::Policzony, w.Stan)
            << w.Komunikat.toStdString() << " M " << *d.M << " Ta " << *d.TA;
        EXPECT_LE(w.Iteracje, 100) << "M " << *d.M << " Ta " << *d.TA;
        EXPECT_LE(w.pIREQmin, w.pIREQn) << "M " << *d.M << " Ta " << *d.TA;

        // Air and radiant temperature drop together, down to -45 for the coldest rows. Equal
        // results are allowed, since rounding to tenths can hide a small difference.
        DaneIREQ zimniej = d;
        *zimniej.TA -= 5;
        *zimniej.TR -= 5;
        const WynikIREQ z = ObliczIREQ(zimniej, 2);
        ASSERT_EQ(StanIREQ::Policzony, z.Stan);
        EXPECT_GE(z.pIREQmin, w.pIREQmin) << "M " << *d.M << " Ta " << *d.TA << " VAR " << *d.VAR;
        EXPECT_GE(z.pIREQn, w.pIREQn) << "M " << *d.M << " Ta " << *d.TA << " VAR " << *d.VAR;
    });
    EXPECT_EQ(1200, wierszy);
}
