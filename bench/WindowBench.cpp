// Cost of the window's own actions on the real widgets (offscreen): Create from the press to
// both fields showing their texts, with many parameters, a long name or a long type, also the
// first Create of the program's window, which makes the Result page, "+" on a large table, and a
// mebibyte pasted into Name.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Unit1.h"
#include "platform/application/Application.h"
#include "platform/application/ApplicationSetup.h"

namespace {

stubwright::ParameterTable TableOf(int entries) {
    std::vector<stubwright::Parameter> parameters;
    for (int i = 0; i < entries; ++i) {
        parameters.push_back({"Param" + std::to_string(i), "TFormatSettings"});
    }
    return stubwright::ParameterTable(std::move(parameters));
}

// A shown window, as the user has it; Create leaves it on the Result page, which each run keeps.
struct ShownWindow {
    ShownWindow() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the window was never exposed");
        }
    }
    TFormStubwright window;
};

// The program's window makes its Result page at the first Create. The first run of all also
// loads the output fields' font, as the first Create of the program does.
void FirstCreatePressed(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TFormStubwright>(
            nullptr, TFormStubwright::PageMaking::WhenFirstNeeded);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qFatal("the window was never exposed");
        }
        window->Parameters() = TableOf(10);
        window->SelectKind(stubwright::kFunctionItem);
        window->SetText(stubwright::Control::MethodName, "Calculate");
        window->SetText(stubwright::Control::MethodReturn, "Integer");
        auto* create = window->findChild<QPushButton*>("ButtonCreate");
        state.ResumeTiming();
        create->click();
        benchmark::DoNotOptimize(window->Text(stubwright::Control::MethodCode));
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstCreatePressed)
    ->Name("FirstCreateOfTheProgram")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstCreatePressed)->Iterations(50)->Unit(benchmark::kMillisecond);

// Presses Create once per run, timing the press and the Result page's layout and paint. Both
// outputs are emptied between runs, so that each press writes both texts anew.
void TimeCreatePresses(benchmark::State& state, TFormStubwright& window) {
    auto* create = window.findChild<QPushButton*>("ButtonCreate");
    for (auto _ : state) {
        state.PauseTiming();
        window.SetText(stubwright::Control::MethodDeclaration, "");
        window.SetText(stubwright::Control::MethodCode, "");
        window.ShowPage(stubwright::Page::Create);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        create->click();
        QCoreApplication::processEvents();
    }
}

void CreatePressed(benchmark::State& state) {
    ShownWindow shown;
    TFormStubwright& window = shown.window;
    window.Parameters() = TableOf(static_cast<int>(state.range(0)));
    window.SelectKind(stubwright::kFunctionItem);
    window.SetText(stubwright::Control::MethodName, "Calculate");
    window.SetText(stubwright::Control::MethodReturn, "Integer");
    TimeCreatePresses(state, window);
    state.counters["declaration_chars"] =
        static_cast<double>(window.Text(stubwright::Control::MethodDeclaration).size());
}
BENCHMARK(CreatePressed)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A text of the given length without a blank, as a long pasted identifier is.
std::string LongWord(int64_t bytes) {
    std::string word;
    while (static_cast<int64_t>(word.size()) < bytes) {
        word += "Calculate";
    }
    word.resize(static_cast<size_t>(bytes));
    return word;
}

// Create with a long name (argument 0) or a long type in the one parameter's cell (1).
void CreateWithLongText(benchmark::State& state, bool inTypeCell) {
    ShownWindow shown;
    TFormStubwright& window = shown.window;
    const std::string text = LongWord(state.range(0));
    window.SelectKind(stubwright::kFunctionItem);
    window.SetText(stubwright::Control::MethodName, inTypeCell ? "Calculate" : text);
    window.SetText(stubwright::Control::MethodReturn, "Integer");
    window.Parameters() = stubwright::ParameterTable({{"Value", inTypeCell ? text : "Integer"}});
    QCoreApplication::processEvents();  // the Create page shows the long text
    TimeCreatePresses(state, window);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(CreateWithLongText, Name, false)
    ->Arg(128 << 10)
    ->Arg(256 << 10)
    ->Arg(512 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateWithLongText, Type, true)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void PlusOnALargeTable(benchmark::State& state) {
    ShownWindow shown;
    TFormStubwright& window = shown.window;
    window.Parameters() = TableOf(static_cast<int>(state.range(0)));
    auto* plus = shown.window.findChild<QPushButton*>("ButtonParamAdd");
    for (auto _ : state) {
        plus->click();
        // Each press adds a row at the end; taking it off again keeps the table at its size.
        state.PauseTiming();
        window.Parameters().DeleteRow(window.Parameters().RowCount() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(PlusOnALargeTable)->Arg(10000)->Unit(benchmark::kMicrosecond);

void PasteIntoName(benchmark::State& state) {
    ShownWindow shown;
    QString text;
    while (text.size() < state.range(0)) {
        text += QStringLiteral("Name_Имя_\U0001F600");
    }
    text.truncate(state.range(0));
    QGuiApplication::clipboard()->setText(text);
    auto* name = shown.window.findChild<QLineEdit*>("MethodName");
    for (auto _ : state) {
        state.PauseTiming();
        name->clear();
        state.ResumeTiming();
        name->paste();
        QCoreApplication::processEvents();  // the field repaints its new text
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(PasteIntoName)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application application(argc, argv);
    platform::SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
