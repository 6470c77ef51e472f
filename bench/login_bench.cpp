// The login's password check: a known user with a wrong password and an unknown user must take
// the same time (both verify an Argon2id hash with the limits of the stored passwords), so that
// user names cannot be found out from the answer's time.

#include "core/password_policy.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void KnownUserWrongPassword(benchmark::State& state) {
    const QString hash = kelm::core::SkrotHasla(u"Prawdziwe1"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(kelm::core::SprawdzHasloUzytkownika(&hash, u"Zgadniete1"_s));
}
BENCHMARK(KnownUserWrongPassword)->Unit(benchmark::kMillisecond);

void UnknownUser(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kelm::core::SprawdzHasloUzytkownika(nullptr, u"Zgadniete1"_s));
}
BENCHMARK(UnknownUser)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
