#pragma once
// Benchmarks compared with a baseline measured in the same run. Each benchmark of a pair runs as
// repetitions of one iteration; at the end the medians of the pair and their ratio are printed,
// for the elapsed time, the CPU time of the process (the embedded engine works in it too; on a
// busy machine the steadier figure) and any counter both report (e.g. the memory a result
// holds). Register the compared benchmarks with ->MeasureProcessCPUTime().
//
//   return kelm::bench::runCompared(argc, argv, {{"BM_Open", "BM_BareFetch"}});

#include <benchmark/benchmark.h>

#include "memory_stats.h"

#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kelm::bench {

struct Pair {
    std::string what;     // benchmark function name
    std::string baseline; // benchmark function name of the baseline
};

class CompareReporter : public benchmark::ConsoleReporter {
public:
    explicit CompareReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if ((!median && !single) || r.error_occurred || r.iterations == 0) continue;
            Result& res = m_results[r.run_name.function_name];
            res.seconds = r.real_accumulated_time / double(r.iterations);
            res.cpuSeconds = r.cpu_accumulated_time / double(r.iterations);
            for (const auto& [name, counter] : r.counters)
                res.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nCompared with the baseline of the same run (medians):\n");
        std::printf("%-34s %-30s %12s %12s %8s\n", "what", "baseline", "what", "baseline", "ratio");
        auto line = [](const std::string& label, const char* unit, double a, double b) {
            std::printf("%-34s %-30s %10.2f%-2s %10.2f%-2s %7.2fx\n", label.c_str(), "", a, unit, b, unit,
                        a / b);
        };
        for (const Pair& p : m_pairs) {
            const auto a = m_results.find(p.what);
            const auto b = m_results.find(p.baseline);
            if (a == m_results.end() || b == m_results.end()) continue;
            std::printf("%-34s %-30s\n", p.what.c_str(), p.baseline.c_str());
            line("  elapsed", "ms", a->second.seconds * 1e3, b->second.seconds * 1e3);
            line("  CPU", "ms", a->second.cpuSeconds * 1e3, b->second.cpuSeconds * 1e3);
            for (const auto& [name, value] : a->second.counters) {
                const auto other = b->second.counters.find(name);
                if (other == b->second.counters.end() || other->second == 0) continue;
                line("  " + name, "", value, other->second);
            }
        }
        std::fflush(stdout);
    }

private:
    struct Result {
        double seconds = 0;
        double cpuSeconds = 0;
        std::map<std::string, double> counters;
    };
    std::vector<Pair> m_pairs;
    std::map<std::string, Result> m_results;
};

inline int runCompared(int& argc, char** argv, std::vector<Pair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CompareReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kelm::bench
