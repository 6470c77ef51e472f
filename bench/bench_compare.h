#pragma once
// Benchmarks compared with a baseline measured in the same run. Each benchmark of a pair runs as
// repetitions of one iteration; at the end the medians of the pair and their ratio are printed,
// for the time and for any counter both report (e.g. the memory a result holds).
//
//   return kelm::bench::runCompared(argc, argv, {{"BM_Open", "BM_BareFetch"}});

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kelm::bench {

struct Pair {
    std::string what;     // benchmark function name
    std::string baseline; // benchmark function name of the baseline
};

// Heap bytes in use now (what the allocator has handed out and not got back).
inline double heapMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// A line of /proc/self/status in MiB ("VmHWM", "VmRSS").
inline double statusMiB(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Starts a new peak (VmHWM) from the present resident size.
inline void resetPeakMemory() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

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
            for (const auto& [name, counter] : r.counters)
                res.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nCompared with the baseline of the same run (medians):\n");
        std::printf("%-34s %-30s %12s %12s %8s\n", "what", "baseline", "what", "baseline", "ratio");
        for (const Pair& p : m_pairs) {
            const auto a = m_results.find(p.what);
            const auto b = m_results.find(p.baseline);
            if (a == m_results.end() || b == m_results.end()) continue;
            std::printf("%-34s %-30s %10.1fms %10.1fms %7.2fx\n", p.what.c_str(), p.baseline.c_str(),
                        a->second.seconds * 1e3, b->second.seconds * 1e3,
                        a->second.seconds / b->second.seconds);
            for (const auto& [name, value] : a->second.counters) {
                const auto other = b->second.counters.find(name);
                if (other == b->second.counters.end() || other->second == 0) continue;
                std::printf("%-34s %-30s %12.2f %12.2f %7.2fx\n", ("  " + name).c_str(), "", value,
                            other->second, value / other->second);
            }
        }
        std::fflush(stdout);
    }

private:
    struct Result {
        double seconds = 0;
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
