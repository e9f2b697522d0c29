// Cost of generating the two texts, and of inserting and deleting rows, as tables grow.
#include <benchmark/benchmark.h>

#ifdef __linux__
#include <sys/resource.h>
#endif

#include "Generate.h"

namespace stubwright {
namespace {

ParameterTable TableOf(int entries) {
    std::vector<Parameter> parameters;
    parameters.reserve(static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        parameters.push_back({"Param" + std::to_string(i), "TFormatSettings"});
    }
    return ParameterTable(std::move(parameters));
}

// Page faults: large texts cost more in fresh memory, which the allocator hands back after each
// generation and faults in again on the next, than in writing the characters.
long MinorFaults() {
#ifdef __linux__
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
#else
    return 0;
#endif
}

void DeclarationAndSkeleton(benchmark::State& state) {
    const MethodDescription method{"function", "Calculate", "TForm1", "Integer",
                                   TableOf(static_cast<int>(state.range(0)))};
    size_t bytes = 0;
    const long faults = MinorFaults();
    for (auto _ : state) {
        const std::string declaration = GenerateDeclaration(method);
        const std::string skeleton = GenerateSkeleton(method);
        bytes += declaration.size() + skeleton.size();
        benchmark::DoNotOptimize(declaration.data());
        benchmark::DoNotOptimize(skeleton.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["faults"] = benchmark::Counter(static_cast<double>(MinorFaults() - faults),
                                                  benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DeclarationAndSkeleton)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Insert before the current row and delete it again, so the table keeps its size.
void InsertAndDeleteRow(benchmark::State& state) {
    ParameterTable table = TableOf(static_cast<int>(state.range(0)));
    table.SetCurrentCell(static_cast<int>(state.range(1)), 0);
    for (auto _ : state) {
        table.InsertRow("Extra", "Byte", false);
        table.DeleteRow(table.CurrentRow());
    }
}
BENCHMARK(InsertAndDeleteRow)->Args({10000, 1})->Args({10000, 5000})->Args({10000, 10000});

// At the top every entry moves: the cost follows the table's size.
void InsertAndDeleteFirstRow(benchmark::State& state) {
    ParameterTable table = TableOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        table.InsertRow("Extra", "Byte", false);
        table.DeleteRow(1);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(InsertAndDeleteFirstRow)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace stubwright
