// The low-voltage shock-risk engine: the full computation of a source (setup, computation, yearly
// risk and the contribution of every criterion) for each of the 38 variants, and the normal
// integral over -8..8. Reports the time per call.

#include "factors/electrical/rules/low_voltage_engine.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace kelm::electrical;

namespace {

const int kWarianty[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18,  19,
                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 201, 202, 203, 204};

// A source with every parameter entered and every second criterion fulfilled, so that the
// contribution loop recomputes half of the criteria.
SilnikPradNis zrodlo(int Wariant) {
    SilnikPradNis s;
    s.WariantPradNis = Wariant;
    s.Tk1 = 0.5;
    s.Idn = 30;
    s.Tk2 = 0.25;
    s.Tk4 = 1;
    s.Tup = 0.4;
    s.Twr = 0.03;
    s.Twon = 0.2;
    s.Up = 400;
    s.Rst = 50;
    s.Rp = 10;
    s.Tk3 = 0.5;
    s.Tuksiw = 1;
    s.Lwy = 200;
    for (std::size_t k = 0; k < s.OdpKryt.size(); ++k)
        s.OdpKryt[k] = k % 2 == 0 ? 1 : 0;
    return s;
}

void BM_PrzeliczKryt(benchmark::State& state) {
    const int v = int(state.range(0));
    const SilnikPradNis wzor = zrodlo(v);
    for (auto _ : state) {
        SilnikPradNis s = wzor;
        if (v > 200)
            s.UstawDaneWeWar201do204(2, 230);
        else
            s.UstawDaneWeWar1do34(2, 230, 50, 0.0001, 0);
        s.PrzeliczKryt();
        benchmark::DoNotOptimize(s.RyzykoCzastkowe);
        benchmark::DoNotOptimize(s.WkladyKryt);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrzeliczKryt)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int v : kWarianty)
            b->Arg(v);
    })
    ->Unit(benchmark::kMicrosecond);

// 16 001 arguments from -8 to 8, both tails.
void BM_RozkladNormalny(benchmark::State& state) {
    std::vector<double> x;
    for (int i = -8000; i <= 8000; ++i)
        x.push_back(i / 1000.0);
    for (auto _ : state) {
        double suma = 0;
        for (double v : x)
            suma += RozkladNormalny(false, v) + RozkladNormalny(true, v);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(2 * x.size()));
    state.counters["time_per_call"] = benchmark::Counter(
        double(state.iterations() * 2 * x.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RozkladNormalny)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
