// The language server on a unit of 20,000 lines: a change read again and its hints published
// must stay under 10 ms, and a code action, a jump and the outline under 10 ms, with the JSON
// written as it is sent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "GeneratedUnit.h"
#include "Server.h"

namespace {

using nlohmann::json;

constexpr int kLines = 20000;
const char* const kUri = "file:///bench/Widgets.pas";

struct OpenServer {
    explicit OpenServer(const json& capabilities = json::object())
        : server([this](const std::string& content) { Sent(content); }, log, "bench") {
        unit = stubwright::bench::GeneratedUnit(kLines);
        Receive(
            {{"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", capabilities}}}});
        Receive({{"method", "textDocument/didOpen"},
                 {"params",
                  {{"textDocument",
                    {{"uri", kUri}, {"languageId", "pascal"}, {"version", 1}, {"text", unit}}}}}});
    }
    void Receive(json message) {
        message["jsonrpc"] = "2.0";
        server.Receive(message.dump());
    }
    void Sent(const std::string& content) {
        last = content;
        sentAt = std::chrono::steady_clock::now();
    }

    std::ostringstream log;
    stubwright::lsp::Server server;
    std::string unit;
    std::string last;
    std::chrono::steady_clock::time_point sentAt;
};

json Position(int line, int character) {
    return {{"line", line}, {"character", character}};
}

// A blank typed into the unit's first line and taken out again, turn about.
void ChangeAndPublish(benchmark::State& state) {
    OpenServer open;
    const auto change = [](int version, int end, const char* text) {
        return json{{"jsonrpc", "2.0"},
                    {"method", "textDocument/didChange"},
                    {"params",
                     {{"textDocument", {{"uri", kUri}, {"version", version}}},
                      {"contentChanges",
                       {{{"range", {{"start", Position(0, 4)}, {"end", Position(0, end)}}},
                         {"text", text}}}}}}}
            .dump();
    };
    const std::string typed = change(2, 4, " ");
    const std::string erased = change(3, 5, "");
    bool add = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        open.server.Receive(add ? typed : erased);
        state.SetIterationTime(std::chrono::duration<double>(open.sentAt - start).count());
        add = !add;
    }
    state.counters["published_bytes"] = static_cast<double>(open.last.size());
}
// Timed from the change to its hints, as the user waits.
BENCHMARK(ChangeAndPublish)->UseManualTime()->Unit(benchmark::kMillisecond);

// At a declaration without a body in the middle of the unit, every action, and the quick fix
// alone as a client asks for it; for a client that resolves the edits of many bodies when it
// picks their action, and for one that takes them with the actions.
void CodeAction(benchmark::State& state) {
    json capabilities = json::object();
    if (state.range(1) == 1) {
        capabilities["textDocument"]["codeAction"] = {
            {"dataSupport", true}, {"resolveSupport", {{"properties", {"edit"}}}}};
    }
    OpenServer open(capabilities);
    const std::string heading = "    procedure Update";
    const size_t middle = open.unit.find(heading, open.unit.size() / 4);
    const int line = static_cast<int>(
        std::count(open.unit.begin(), open.unit.begin() + static_cast<long>(middle), '\n'));
    json context = {{"diagnostics", json::array()}};
    if (state.range(0) == 1) {
        context["only"] = {"quickfix"};
    }
    const std::string request = json{
        {"jsonrpc", "2.0"},
        {"id", 2},
        {"method", "textDocument/codeAction"},
        {"params",
         {{"textDocument", {{"uri", kUri}}},
          {"range", {{"start", Position(line, 16)}, {"end", Position(line, 16)}}},
          {"context", context}}}}.dump();
    for (auto _ : state) {
        open.server.Receive(request);
    }
    state.counters["answer_bytes"] = static_cast<double>(open.last.size());
}
BENCHMARK(CodeAction)
    ->ArgNames({"quickfix_only", "resolving"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// From a declaration in the middle of the unit to its body, as a jump asks.
void Definition(benchmark::State& state) {
    OpenServer open;
    const std::string heading = "    function Compute";
    const size_t middle = open.unit.find(heading, open.unit.size() / 4);
    const int line = static_cast<int>(
        std::count(open.unit.begin(), open.unit.begin() + static_cast<long>(middle), '\n'));
    const std::string request =
        json{{"jsonrpc", "2.0"},
             {"id", 2},
             {"method", "textDocument/definition"},
             {"params", {{"textDocument", {{"uri", kUri}}}, {"position", Position(line, 16)}}}}
            .dump();
    for (auto _ : state) {
        open.server.Receive(request);
    }
    state.counters["answer_bytes"] = static_cast<double>(open.last.size());
}
BENCHMARK(Definition)->Unit(benchmark::kMillisecond);

void DocumentSymbols(benchmark::State& state) {
    OpenServer open;
    const std::string request = json{{"jsonrpc", "2.0"},
                                     {"id", 2},
                                     {"method", "textDocument/documentSymbol"},
                                     {"params", {{"textDocument", {{"uri", kUri}}}}}}
                                    .dump();
    for (auto _ : state) {
        open.server.Receive(request);
    }
    state.counters["answer_bytes"] = static_cast<double>(open.last.size());
}
BENCHMARK(DocumentSymbols)->Unit(benchmark::kMillisecond);

}  // namespace
