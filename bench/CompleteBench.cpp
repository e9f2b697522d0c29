// Completing a generated unit of 12,500 to 50,000 lines, half of whose methods have bodies:
// reading, matching and writing must stay linear, and 50,000 lines under 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "Completion.h"
#include "GeneratedUnit.h"

namespace {

void CompleteGeneratedUnit(benchmark::State& state) {
    const std::string unit = stubwright::bench::GeneratedUnit(static_cast<int>(state.range(0)));
    size_t added = 0;
    for (auto _ : state) {
        const stubwright::pascal::Completion completion =
            stubwright::pascal::CompleteUnit(unit, "Widgets.pas", nullptr);
        added = completion.skeletons.size();
        benchmark::DoNotOptimize(completion.text.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["bodies_added"] = static_cast<double>(added);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * unit.size()));
}
BENCHMARK(CompleteGeneratedUnit)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
