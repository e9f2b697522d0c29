// Completing generated units: reading, matching and writing must stay linear in the unit's length
// and in the bodies added. A unit of 50,000 lines, half of its methods with bodies, under 100 ms;
// a unit of 4 MB with nothing missing read at 100 MB/s or more; 10,000 bodies added under 0.2 s.
#include <benchmark/benchmark.h>

#include <string>

#include "Completion.h"
#include "GeneratedUnit.h"

namespace {

using stubwright::bench::Bodies;
using stubwright::bench::GeneratedUnit;

void Complete(benchmark::State& state, const std::string& unit) {
    size_t added = 0;
    for (auto _ : state) {
        const stubwright::pascal::Completion completion =
            stubwright::pascal::CompleteUnit(unit, "Widgets.pas", nullptr);
        added = completion.skeletons.size();
        benchmark::DoNotOptimize(completion.text.data());
    }
    state.counters["bodies_added"] = static_cast<double>(added);
    state.counters["megabytes"] = static_cast<double>(unit.size()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * unit.size()));
}

void CompleteGeneratedUnit(benchmark::State& state) {
    Complete(state, GeneratedUnit(static_cast<int>(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CompleteGeneratedUnit)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// 1 MB and 4 MB: 3,800 and 15,300 methods, each with its body.
void ReadUnitWithNothingMissing(benchmark::State& state) {
    Complete(state, GeneratedUnit(static_cast<int>(state.range(0)), Bodies::All));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadUnitWithNothingMissing)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Classes whose methods all lack bodies: 2,500 to 10,000 bodies added.
void AddBodies(benchmark::State& state) {
    Complete(state, GeneratedUnit(static_cast<int>(state.range(0)) / 12 * 33, Bodies::None));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AddBodies)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
