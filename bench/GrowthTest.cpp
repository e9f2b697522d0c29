// Time grows linearly with the unit: four times the input may take at most six times as long, for
// completion and for the language server's hints after a change. A ratio of two sizes, each the
// best of a few runs, so that a busy machine does not trip it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "Completion.h"
#include "GeneratedUnit.h"
#include "Server.h"

namespace {

using nlohmann::json;
using stubwright::bench::Bodies;
using stubwright::bench::GeneratedUnit;
using stubwright::bench::OneClassUnit;

constexpr double kLimit = 6.0;
constexpr int kRuns = 7;

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of a few runs of each, taken turn about so that both meet the same load, and the
// ratio shown, so that a run tells how near the limit it came.
double Ratio(const std::function<void()>& small, const std::function<void()>& large) {
    double bestSmall = 1e9;
    double bestLarge = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        bestSmall = std::min(bestSmall, Seconds(small));
        bestLarge = std::min(bestLarge, Seconds(large));
    }
    const double ratio = bestLarge / bestSmall;
    std::cout << "four times the input took " << ratio << " times as long\n";
    return ratio;
}

double CompletionRatio(const std::string& small, const std::string& large) {
    const auto complete = [](const std::string& unit) {
        return [&unit] {
            const auto completion = stubwright::pascal::CompleteUnit(unit, "Unit.pas", nullptr);
            ASSERT_GE(completion.text.size(), unit.size());
        };
    };
    return Ratio(complete(small), complete(large));
}

TEST(Growth, CompletionIsLinearInTheUnitsLength) {
    EXPECT_LE(CompletionRatio(GeneratedUnit(5000), GeneratedUnit(20000)), kLimit);
}

TEST(Growth, CompletionIsLinearInTheBodiesAdded) {
    EXPECT_LE(CompletionRatio(GeneratedUnit(2000, Bodies::None), GeneratedUnit(8000, Bodies::None)),
              kLimit);
}

TEST(Growth, CompletionIsLinearInTheMethodsOfOneClass) {
    EXPECT_LE(CompletionRatio(OneClassUnit(1000), OneClassUnit(4000)), kLimit);
}

// A server with the unit open; a blank typed into its first line and taken out again.
class OpenUnit {
public:
    explicit OpenUnit(const std::string& unit)
        : server_([](const std::string&) {}, log_, "growth") {
        Receive(
            {{"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}});
        Receive({{"method", "textDocument/didOpen"},
                 {"params",
                  {{"textDocument",
                    {{"uri", kUri}, {"languageId", "pascal"}, {"version", 1}, {"text", unit}}}}}});
    }

    void TypeAndErase() {
        Receive(Change(0, 4, " "));
        Receive(Change(0, 5, ""));
    }

private:
    static constexpr const char* kUri = "file:///growth/Unit.pas";

    json Change(int line, int end, const char* text) {
        const json start = {{"line", line}, {"character", 4}};
        const json stop = {{"line", line}, {"character", end}};
        return {{"method", "textDocument/didChange"},
                {"params",
                 {{"textDocument", {{"uri", kUri}, {"version", ++version_}}},
                  {"contentChanges",
                   {{{"range", {{"start", start}, {"end", stop}}}, {"text", text}}}}}}};
    }
    void Receive(json message) {
        message["jsonrpc"] = "2.0";
        server_.Receive(message.dump());
    }

    std::ostringstream log_;
    stubwright::lsp::Server server_;
    int version_ = 1;
};

TEST(Growth, HintsAfterAChangeAreLinearInTheUnitsLength) {
    OpenUnit small(GeneratedUnit(5000));
    OpenUnit large(GeneratedUnit(20000));
    EXPECT_LE(Ratio([&small] { small.TypeAndErase(); }, [&large] { large.TypeAndErase(); }),
              kLimit);
}

}  // namespace
