// Whole-process time of stubwright-cli, from spawn to exit, for 1 and 10,000 parameters, beside a
// program that does nothing as the floor of starting any process.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RunProgram.h"

namespace stubwright {
namespace {

std::vector<std::string> Arguments(int parameters) {
    std::vector<std::string> arguments{"function", "Calculate", "--return", "Integer"};
    for (int i = 1; i <= parameters; ++i) {
        arguments.push_back("--param");
        arguments.push_back("Param" + std::to_string(i) + ":TFormatSettings");
    }
    return arguments;
}

void Run(benchmark::State& state, const std::string& program,
         const std::vector<std::string>& arguments) {
    size_t bytes = 0;
    for (auto _ : state) {
        const testing::ProgramRun run = testing::RunProgram(program, arguments);
        if (run.exitCode != 0) {
            state.SkipWithError(("exit code " + std::to_string(run.exitCode)).c_str());
            break;
        }
        bytes += run.out.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void CliProcess(benchmark::State& state) {
    Run(state, STUBWRIGHT_CLI, Arguments(static_cast<int>(state.range(0))));
}
BENCHMARK(CliProcess)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void DoNothingProcess(benchmark::State& state) {
    Run(state, "/bin/true", {});
}
BENCHMARK(DoNothingProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stubwright
