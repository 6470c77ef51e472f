/*
 * Checks the heat-balance calculation of thermal comfort, from seven inputs to a PMV with a pass
 * count and a message, then to PPD, the measurement card and the panel's ratings. Several tests
 * start from one valid example and change only the fields under test, so a different result can be
 * put down to them. The value kPMVBrak stands for "no result": the calculation returns it, and
 * PPD, card and rating each have to accept it.
 */
#include "factors/climate_load/rules/microclimate_pmv.h"

#include "factors/climate_load/rules/microclimate_test_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <type_traits>

using namespace kelm::climate_load;
using namespace Qt::StringLiterals;

namespace {

// 1 met, 1 clo, 22 °C, still air: slightly cool.
DanePMV Przyklad() {
    // Positional, in the order M, W, ICL, TA, TR, VAR, PA. Clothing is in m2K/W, not in clo: 1 clo
    // is 0.155.
    return {58.15f, 0.0f, 0.155f, 22.0f, 22.0f, 0.1f, 1400.0f};
}

} // namespace

TEST(MicroclimatePmv, ComfortExample) {
    static_assert(std::is_same_v<decltype(WynikPMV::PMV), float>);
    static_assert(std::is_same_v<decltype(ObliczPPD(0.0f)), float>);
    const WynikPMV w = ObliczPMV(Przyklad());
    EXPECT_TRUE(w.Komunikat.isEmpty());
    EXPECT_NEAR(-0.33, w.PMV, 0.01);
    EXPECT_EQ(5, w.Przebiegi);
    EXPECT_NEAR(7.2, ObliczPPD(w.PMV), 0.1);
}

TEST(MicroclimatePmv, PublishedComfortTableRow) {
    // 1.2 met (69.8 W/m2), 0.5 clo, 22 °C, 0.1 m/s, 60 % (1588 Pa): PMV -0.75, PPD 17.
    const WynikPMV w = ObliczPMV({69.8f, 0.0f, 0.0775f, 22.0f, 22.0f, 0.1f, 1588.0f});
    // The table prints rounded figures, so the tolerances are wider than in the example above.
    EXPECT_NEAR(-0.75, w.PMV, 0.02);
    EXPECT_NEAR(17.0, ObliczPPD(w.PMV), 0.5);
}

TEST(MicroclimatePmv, ClothingAreaFactorBoundary) {
    // At Icl 0.078 the area factor is 1 + 1.29 Icl = 1.10062; just above it 1.05 + 0.645 Icl.
    DanePMV d = Przyklad();
    d.ICL = 0.078f;
    const float naGranicy = ObliczPMV(d).PMV;
    // The next float above 0.078 changes the branch and practically nothing else.
    d.ICL = std::nextafter(0.078f, 1.0f);
    const float ponad = ObliczPMV(d).PMV;
    // 1.05 + 0.645 x 0.078 = 1.10031: a smaller area factor, a slightly warmer body.
    EXPECT_NE(naGranicy, ponad);
    EXPECT_GT(ponad, naGranicy);
}

TEST(MicroclimatePmv, NoResultGives999) {
    // Outside -3 .. 3.
    DanePMV goraco = Przyklad();
    goraco.TA = goraco.TR = 40;
    goraco.M = 200;
    EXPECT_EQ(kPMVBrak, ObliczPMV(goraco).PMV);
    // PPD of the marker is exactly 100, so a row without a result still carries a valid pair.
    EXPECT_EQ(100.0f, ObliczPPD(kPMVBrak));
    // The iteration stopped after LimitPrzebiegow passes.
    const WynikPMV ograniczony = ObliczPMV(Przyklad(), 4);
    // A limit of 4 stops an input that needs 5 passes; the counter then reads 5, one past the
    // limit, the same number as a successful run. Only the PMV tells the two apart.
    EXPECT_EQ(kPMVBrak, ograniczony.PMV);
    EXPECT_EQ(5, ograniczony.Przebiegi);
    EXPECT_NEAR(-0.33, ObliczPMV(Przyklad(), 5).PMV, 0.01);
    // An input that is not finite gives no finite PMV.
    DanePMV nieskonczona = Przyklad();
    nieskonczona.PA = std::numeric_limits<float>::infinity();
    EXPECT_EQ(kPMVBrak, ObliczPMV(nieskonczona).PMV);
}

TEST(MicroclimatePmv, NegativeInputRefusedWithItsFieldMessage) {
    const struct {
        float DanePMV::*pole;
        PolePMV p;
        QString komunikat;
    } cases[] = {
        {&DanePMV::M, PolePMV::M, u"Wartość metabolizmu nie może być mniejsza od zera."_s},
        {&DanePMV::W, PolePMV::W, u"Wartość pracy zewnętrznej nie może być mniejsza od zera."_s},
        {&DanePMV::ICL, PolePMV::ICL,
         u"Wartość opoorności cieplnej odzieży nie może być mniejsza od zera."_s},
        {&DanePMV::TA, PolePMV::TA, u"Wartość temperatury powietrza nie może być mniejsza od zera."_s},
        {&DanePMV::TR, PolePMV::TR, u"Wartość temperatury promieniowania nie może być mniejsza od zera."_s},
        {&DanePMV::VAR, PolePMV::VAR,
         u"Wartość prędkości przepływu powietrza nie może być mniejsza od zera."_s},
        {&DanePMV::PA, PolePMV::PA, u"Wartość ciśnienia pary wodnej nie może być mniejsza od zera."_s},
    };
    for (const auto& c : cases) {
        DanePMV d = Przyklad();
        // The other six fields stay valid, so the message can come only from this one.
        d.*c.pole = -0.5f;
        const WynikPMV w = ObliczPMV(d);
        EXPECT_EQ(c.komunikat, w.Komunikat);
        // No passes: the input is refused before the iteration starts.
        EXPECT_EQ(0, w.Przebiegi);
        EXPECT_EQ(c.komunikat, SprawdzPolePMV(c.p, -0.01));
        // Zero is the lowest accepted value; an empty text means accepted.
        EXPECT_EQ(QString(), SprawdzPolePMV(c.p, 0));
    }
}

TEST(MicroclimatePmv, VapourPressureFromHumidity) {
    EXPECT_NEAR(1169.0f, *CisnienieParyWodnej(50, 20), 1.0f);
    // The usual saturation formula divides by temperature + 235, which is zero here.
    EXPECT_FALSE(CisnienieParyWodnej(50, -235).has_value());
}

TEST(MicroclimatePmv, CardTakesTheFirstRowWithTheLargestPmv) {
    const KartaPMV k = ObliczKartePMV({{-1.5, 50.7}, {1.2, 35.3}, {1.5, 50.6}});
    // Largest by magnitude: -1.5 beats 1.2, and the later 1.5 only ties, so the first row stays,
    // with its sign and its own PPD.
    EXPECT_EQ(-1.5, k.WARTZMPMV);
    EXPECT_EQ(50.7, k.WARTZMPPD);
    EXPECT_EQ(480, k.CzasEksp);
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  "_s, k.Status);
    EXPECT_EQ(3, k.StatusPomiaru);

    // The marker outranks real values, so one row without a result decides the whole card.
    const KartaPMV brak = ObliczKartePMV({{0.5, 10.2}, {kPMVBrak, 100}});
    EXPECT_FLOAT_EQ(kPMVBrak, float(brak.WARTZMPMV));
    EXPECT_EQ(100, brak.WARTZMPPD);
    EXPECT_EQ(0, ObliczKartePMV({}).WARTZMPMV);
}

TEST(MicroclimatePmv, PanelRating) {
    // Both ends of -2 .. 2 belong to the rated range; beyond it, marker included, the rating is 0
    // for all four groups.
    EXPECT_EQ((OcenyGrup{10, 10, 10, 10}), OcenRyzykoPMV(2.0f));
    EXPECT_EQ((OcenyGrup{10, 10, 10, 10}), OcenRyzykoPMV(-2.0f));
    EXPECT_EQ((OcenyGrup{0, 0, 0, 0}), OcenRyzykoPMV(-2.01f));
    EXPECT_EQ((OcenyGrup{0, 0, 0, 0}), OcenRyzykoPMV(kPMVBrak));
}
