// Microclimate computations: the cold-stress computation of a cold card's activity row (IREQ and
// Icl, minimal and neutral pass, with the twc) over a grid of inputs the card editor accepts,
// and the PMV / PPD of a moderate card's row over the ranges its editor accepts. Reports rows
// or evaluations per second and the most iterations one search or one PMV needed.

#include "factors/climate_load/rules/microclimate_cold_stress.h"
#include "factors/climate_load/rules/microclimate_pmv.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace kelm::climate_load;

namespace {

// 6 x 8 x 6 x 4 x 3 x 4 = 13 824 rows: M 58..400, Ta -40..9, VAR 0.4..18, P 1..100,
// RH 10..100, ICL 0.5..4, walking at v(M), outdoor work with V10 20 km/h.
std::vector<DaneIREQ> SiatkaIREQ() {
    std::vector<DaneIREQ> wiersze;
    for (double m : {58.0, 100.0, 160.0, 230.0, 310.0, 400.0})
        for (double ta : {-40.0, -30.0, -20.0, -12.0, -5.0, 0.0, 5.0, 9.0})
            for (double var : {0.4, 1.0, 3.0, 6.0, 12.0, 18.0})
                for (double p : {1.0, 8.0, 30.0, 100.0})
                    for (double rh : {10.0, 50.0, 100.0})
                        for (double icl : {0.5, 1.5, 2.5, 4.0}) {
                            DaneIREQ d;
                            d.M = m;
                            d.W = 0;
                            d.TA = ta;
                            d.TR = ta + 2;
                            d.P = p;
                            d.VWALK = std::min(1.2, std::round((m - 58) * 0.0052 * 10) / 10);
                            d.VAR = var;
                            d.RH = rh;
                            d.ICL = icl;
                            d.PRACANAZEWN = 1;
                            d.V10 = 20;
                            wiersze.push_back(d);
                        }
    return wiersze;
}

void BM_IREQ(benchmark::State& state) {
    const std::vector<DaneIREQ> wiersze = SiatkaIREQ();
    int maksIteracji = 0;
    int bezWyniku = 0;
    for (auto _ : state) {
        for (const DaneIREQ& d : wiersze) {
            const WynikIREQ w = ObliczIREQ(d, 3);
            benchmark::DoNotOptimize(w.pICLn);
            maksIteracji = std::max(maksIteracji, w.Iteracje);
            if (w.Stan != StanIREQ::Policzony) ++bezWyniku;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(wiersze.size()));
    state.counters["rows_per_s"] =
        benchmark::Counter(double(state.iterations() * wiersze.size()), benchmark::Counter::kIsRate);
    state.counters["max_iterations"] = maksIteracji;
    state.counters["rows_without_result"] = bezWyniku;
}
BENCHMARK(BM_IREQ)->Unit(benchmark::kMillisecond);

// M 46..232 W/m2, W 0..20, Icl 0..0.31 m2°C/W, Ta 10..30, Tr 10..40, var 0..1 m/s,
// pa 500..2500 Pa: 8 x 3 x 6 x 5 x 4 x 5 x 3 = 43 200 rows.
std::vector<DanePMV> SiatkaPMV() {
    std::vector<DanePMV> wiersze;
    for (float m : {46.0f, 58.15f, 70.0f, 93.0f, 116.0f, 145.0f, 180.0f, 232.0f})
        for (float w : {0.0f, 10.0f, 20.0f})
            for (float icl : {0.0f, 0.05f, 0.078f, 0.155f, 0.233f, 0.31f})
                for (float ta : {10.0f, 16.0f, 21.0f, 26.0f, 30.0f})
                    for (float dtr : {0.0f, 3.0f, 6.0f, 10.0f})
                        for (float var : {0.0f, 0.1f, 0.2f, 0.5f, 1.0f})
                            for (float pa : {500.0f, 1400.0f, 2500.0f})
                                wiersze.push_back({m, w, icl, ta, ta + dtr, var, pa});
    return wiersze;
}

void BM_PMV(benchmark::State& state) {
    const std::vector<DanePMV> wiersze = SiatkaPMV();
    int maksPrzebiegow = 0;
    for (auto _ : state) {
        for (const DanePMV& d : wiersze) {
            const WynikPMV w = ObliczPMV(d);
            benchmark::DoNotOptimize(ObliczPPD(w.PMV));
            maksPrzebiegow = std::max(maksPrzebiegow, w.Przebiegi);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(wiersze.size()));
    state.counters["pmv_per_s"] =
        benchmark::Counter(double(state.iterations() * wiersze.size()), benchmark::Counter::kIsRate);
    state.counters["max_passes"] = maksPrzebiegow;
}
BENCHMARK(BM_PMV)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
