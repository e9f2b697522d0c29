// The server as a client meets it, message by message in memory: its lifecycle, its errors,
// the hints it publishes and the edits its code actions carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "Completion.h"
#include "FileText.h"
#include "TestClient.h"

namespace stubwright::lsp {
namespace {

using nlohmann::json;

const std::string kUnit =
    "unit u;\n"
    "{$mode objfpc}\n"
    "interface\n"
    "type\n"
    "  TMain = class\n"
    "    { 😀 } function Sum(A, B: Integer): Integer;\n"
    "    procedure Reset; virtual; abstract;\n"
    "    procedure Clear;\n"
    "  end;\n"
    "  TOther = class\n"
    "    procedure Run;\n"
    "  end;\n"
    "implementation\n"
    "\n"
    "procedure TMain.Clear;\n"
    "begin\n"
    "end;\n"
    "\n"
    "end.\n";

class ServerTest : public testing::Test, public Client {};

TEST_F(ServerTest, LivesThroughInitializeShutdownAndExit) {
    EXPECT_EQ(ErrorCode(Request("textDocument/codeAction")), -32002);
    EXPECT_TRUE(Notify("textDocument/didOpen", {{"textDocument", {{"uri", kUri}}}}).empty());

    const json result = Initialize()["result"];
    EXPECT_EQ(result["capabilities"]["positionEncoding"], "utf-16");
    EXPECT_EQ(result["capabilities"]["textDocumentSync"],
              json({{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}));
    EXPECT_EQ(result["capabilities"]["codeActionProvider"]["codeActionKinds"],
              json({"quickfix", "source"}));
    EXPECT_EQ(result["serverInfo"], json({{"name", "stubwright-lsp"}, {"version", "9"}}));
    EXPECT_EQ(ErrorCode(Request("initialize")), -32600);

    const json shutdown = Request("shutdown");
    EXPECT_TRUE(shutdown.contains("result") && shutdown["result"].is_null());
    EXPECT_EQ(ErrorCode(Request("textDocument/codeAction")), -32600);
    EXPECT_FALSE(server_.Exited());
    Notify("exit");
    EXPECT_TRUE(server_.Exited());
    EXPECT_EQ(server_.ExitStatus(), 0);
}

TEST_F(ServerTest, ExitsWithOneWithoutShutdown) {
    Initialize();
    Notify("exit");
    EXPECT_TRUE(server_.Exited());
    EXPECT_EQ(server_.ExitStatus(), 1);
}

TEST_F(ServerTest, AnswersWhatItCannotTakeWithTheProtocolsErrors) {
    Initialize();
    const auto answerTo = [this](const std::string& content) {
        sent_.clear();
        server_.Receive(content);
        EXPECT_EQ(sent_.size(), 1u) << content;
        return sent_.empty() ? json() : sent_.front();
    };
    struct Case {
        std::string content;
        int code;
        json id;
    };
    for (const Case& c : {
             Case{"{\"jsonrpc\": \"2.0\", \"id\": 1, \"method\": ", -32700, nullptr},
             Case{"\"\xff\"", -32700, nullptr},
             Case{std::string(10000, '[') + std::string(10000, ']'), -32700, nullptr},
             Case{"[1, 2]", -32600, nullptr},
             Case{R"({"jsonrpc": "2.0", "id": {}, "method": "shutdown"})", -32600, nullptr},
             Case{R"({"jsonrpc": "2.0", "id": 4})", -32600, 4},
             Case{R"({"jsonrpc": "1.0", "id": 5, "method": "shutdown"})", -32600, 5},
             Case{R"({"jsonrpc": "2.0", "id": "s", "method": 7})", -32600, "s"},
             Case{R"({"jsonrpc": "2.0", "id": 6, "method": "textDocument/hover", "params": {}})",
                  -32601, 6},
             // A null params is none: the request's own params are missing.
             Case{R"({"jsonrpc": "2.0", "id": 10, "method": "textDocument/codeAction",
                      "params": null})",
                  -32602, 10},
             Case{R"({"jsonrpc": "2.0", "id": 7, "method": "textDocument/codeAction",
                      "params": {"textDocument": {"uri": 3}}})",
                  -32602, 7},
             Case{R"({"jsonrpc": "2.0", "id": 8, "method": "textDocument/codeAction",
                      "params": {"textDocument": {"uri": "file:///u.pas"},
                                 "range": {"start": {"line": -1, "character": 0},
                                           "end": {"line": 0, "character": 0}}}})",
                  -32602, 8},
         }) {
        const json answer = answerTo(c.content);
        EXPECT_EQ(ErrorCode(answer), c.code) << c.content.substr(0, 80);
        EXPECT_EQ(answer["id"], c.id) << c.content.substr(0, 80);
    }
    sent_.clear();
    server_.ReceiveHeaderError("a header without Content-Length");
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(ErrorCode(sent_[0]), -32700);

    // Notifications get no answer, whatever is wrong with them.
    EXPECT_TRUE(Notify("$/cancelRequest", {{"id", 1}}).empty());
    EXPECT_TRUE(Notify("workspace/didChangeConfiguration").empty());
    EXPECT_TRUE(Notify("textDocument/didOpen", {{"textDocument", 5}}).empty());
    EXPECT_NE(log_.str().find("didOpen"), std::string::npos);
    // A client's answer to a request the server never made is passed over.
    EXPECT_TRUE(Send({{"jsonrpc", "2.0"}, {"id", 9}, {"result", nullptr}}).empty());
    EXPECT_TRUE(Request("shutdown").contains("result"));
}

TEST_F(ServerTest, HintsAtEachMethodWithoutABodyOnItsNameInTheClientsEncoding) {
    Initialize();
    const json diagnostics = Open(kUnit);
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0], json::parse(R"({"range": {"start": {"line": 5, "character": 20},
                                        "end": {"line": 5, "character": 23}},
                              "severity": 4, "source": "stubwright",
                              "message": "No body for TMain.Sum"})"));
    EXPECT_EQ(diagnostics[1]["message"], "No body for TOther.Run");
    EXPECT_EQ(diagnostics[1]["range"]["start"], json({{"line", 10}, {"character", 14}}));

    Client utf8;
    utf8.Initialize({{"general", {{"positionEncodings", {"utf-16", "utf-8"}}}}});
    EXPECT_EQ(utf8.Open(kUnit)[0]["range"]["start"]["character"], 22);
}

TEST_F(ServerTest, FollowsIncrementalChangesAndPublishesAfterEach) {
    Initialize();
    Open(kUnit);
    const auto change = [this](const json& changes) {
        const std::vector<json> sent = Notify(
            "textDocument/didChange",
            {{"textDocument", {{"uri", kUri}, {"version", 2}}}, {"contentChanges", changes}});
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? json() : sent[0]["params"];
    };
    // A declaration added after the emoji, counted in UTF-16 units.
    json published = change(json::array({{{"range",
                                           {{"start", {{"line", 5}, {"character", 11}}},
                                            {"end", {{"line", 5}, {"character", 11}}}}},
                                          {"text", "procedure Ünder; "}}}));
    EXPECT_EQ(published["version"], 2);
    ASSERT_EQ(published["diagnostics"].size(), 3u);
    EXPECT_EQ(published["diagnostics"][0]["message"], "No body for TMain.Ünder");
    EXPECT_EQ(published["diagnostics"][0]["range"]["start"]["character"], 21);
    EXPECT_EQ(published["diagnostics"][1]["range"]["start"]["character"], 37);

    // While the text cannot be read, the hints move with it, and go with the names they were on.
    const auto edit = [&](int line, int from, int to, const char* text) {
        return change(json::array({{{"range",
                                     {{"start", {{"line", line}, {"character", from}}},
                                      {"end", {{"line", line}, {"character", to}}}}},
                                    {"text", text}}}));
    };
    const auto places = [](const json& diagnostics) {
        std::vector<std::pair<int, int>> starts;
        for (const json& diagnostic : diagnostics) {
            const json& start = diagnostic["range"]["start"];
            starts.emplace_back(start["line"].get<int>(), start["character"].get<int>());
        }
        return starts;
    };
    EXPECT_EQ(edit(7, 4, 7, "procedure Clear\n    ")["diagnostics"].size(), 3u);
    EXPECT_NE(log_.str().find("u.pas:9:"), std::string::npos);
    const std::size_t logged = log_.str().size();
    EXPECT_EQ(places(edit(5, 6, 6, "x")["diagnostics"]),
              (std::vector<std::pair<int, int>>{{5, 22}, {5, 38}, {11, 14}}));
    EXPECT_EQ(log_.str().size(), logged);  // the same error is logged once
    EXPECT_EQ(places(edit(5, 38, 41, "S")["diagnostics"]),
              (std::vector<std::pair<int, int>>{{5, 22}, {11, 14}}));
    EXPECT_TRUE(Actions(5, 22).empty());
    // Read again, the text has its hints from the reading.
    published = change(json::array({{{"text", kUnit}}}));
    EXPECT_EQ(places(published["diagnostics"]),
              (std::vector<std::pair<int, int>>{{5, 20}, {10, 14}}));

    // A change that cannot be read leaves the text as it was.
    EXPECT_TRUE(Notify("textDocument/didChange",
                       {{"textDocument", {{"uri", kUri}, {"version", 3}}},
                        {"contentChanges",
                         json::array({{{"text", "unit x;"}}, {{"range", 1}, {"text", ""}}})}})
                    .empty());
    EXPECT_EQ(Titled(Actions(0, 0), "Create all missing bodies")["edit"]["changes"][kUri].size(),
              1u);

    const std::vector<json> closed =
        Notify("textDocument/didClose", {{"textDocument", {{"uri", kUri}}}});
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0]["params"]["diagnostics"].empty());
    EXPECT_TRUE(Actions(0, 0).empty());
}

TEST_F(ServerTest, OffersABodyATypesBodiesAndAllAsInsertionsThatCompleteWouldMake) {
    Initialize();
    Open(kUnit);
    const json onSum = Actions(5, 0);
    ASSERT_EQ(onSum.size(), 3u);
    const json sum = onSum[0];
    EXPECT_EQ(sum["title"], "Create body of TMain.Sum");
    EXPECT_EQ(sum["kind"], "quickfix");
    EXPECT_EQ(sum["isPreferred"], true);
    ASSERT_EQ(sum["diagnostics"].size(), 1u);
    EXPECT_EQ(sum["diagnostics"][0]["message"], "No body for TMain.Sum");
    EXPECT_EQ(Titled(onSum, "Create missing bodies of TMain")["kind"], "quickfix");
    EXPECT_EQ(Titled(onSum, "Create all missing bodies")["kind"], "source");

    // One body lands where complete puts it, after the type's last body.
    const std::string completed = pascal::CompleteUnit(kUnit, "u.pas", nullptr).text;
    const std::string withSum = Applied(kUnit, sum);
    EXPECT_EQ(withSum.substr(0, withSum.find("end.")), completed.substr(0, withSum.find("end.")));
    EXPECT_EQ(Applied(kUnit, Titled(onSum, "Create all missing bodies")), completed);

    // On TOther's declaration, away from any method: its type's and all.
    const json onOther = Actions(9, 3);
    ASSERT_EQ(onOther.size(), 2u);
    EXPECT_EQ(onOther[0]["title"], "Create missing bodies of TOther");
    EXPECT_EQ(Actions(13, 0).size(), 1u);
    EXPECT_EQ(Actions(5, 0, {"source"}).size(), 1u);
    EXPECT_EQ(Actions(5, 0, {"quickfix"}).size(), 2u);
    EXPECT_TRUE(Actions(5, 0, {"refactor"}).empty());

    // A heading over several lines offers its body on each of them, and only there.
    const std::string split = "file:///units/split.pas";
    Open(
        "unit split;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n"
        "    function Scale(A: Integer;\n      B: Integer): Integer;\n    procedure Run;\n"
        "  end;\nimplementation\nend.\n",
        split);
    for (int line : {5, 6}) {
        EXPECT_EQ(Actions(line, 0, {"quickfix"}, split)[0]["title"], "Create body of TMain.Scale");
    }
    EXPECT_EQ(Actions(7, 0, {"quickfix"}, split)[0]["title"], "Create body of TMain.Run");
}

TEST_F(ServerTest, KeepsTheDocumentsLineEnds) {
    Initialize();
    std::string unit = kUnit;
    for (std::size_t at = unit.find('\n'); at != std::string::npos; at = unit.find('\n', at + 2)) {
        unit.replace(at, 1, "\r\n");
    }
    Open(unit);
    const json all = Titled(Actions(0, 0), "Create all missing bodies");
    std::string completed = pascal::CompleteUnit(unit, "u.pas", nullptr).text;
    EXPECT_EQ(Applied(unit, all), completed);
    EXPECT_EQ(completed.find("\n\n"), std::string::npos);
}

TEST_F(ServerTest, ReadsIncludesBesideTheUnitAndTheirUnsavedTextFirst) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("stubwright-lsp-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "decl.inc") << "procedure Saved;\n";
    const std::u8string genericPath = folder.generic_u8string();
    const std::string generic(genericPath.begin(), genericPath.end());
    const std::string base = "file://" + std::string(generic.front() == '/' ? "" : "/") + generic;
    const std::string unitUri = base + "/u.pas";
    const std::string includeUri = base + "/decl.inc";
    const std::string unit =
        "unit u;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n    {$I decl.inc}\n  end;\n"
        "implementation\nend.\n";

    Initialize();
    Open(unit, unitUri);
    const auto addedBodies = [&] {
        const std::string added = Applied(
            unit, Titled(Actions(0, 0, nullptr, unitUri), "Create all missing bodies"), unitUri);
        return added.substr(unit.find("end."));
    };
    EXPECT_NE(addedBodies().find("procedure TMain.Saved;"), std::string::npos);

    // Opening the include with unsaved text reads the unit again with it.
    const std::vector<json> sent =
        Notify("textDocument/didOpen", {{"textDocument",
                                         {{"uri", includeUri},
                                          {"languageId", "pascal"},
                                          {"version", 1},
                                          {"text", "procedure Unsaved;\n"}}}});
    EXPECT_EQ(sent.size(), 2u);  // the include's own, which is no unit, and the unit's
    EXPECT_NE(addedBodies().find("procedure TMain.Unsaved;"), std::string::npos);
    EXPECT_EQ(addedBodies().find("procedure TMain.Saved;"), std::string::npos);
    Notify("textDocument/didClose", {{"textDocument", {{"uri", includeUri}}}});
    EXPECT_NE(addedBodies().find("procedure TMain.Saved;"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stubwright::lsp

namespace stubwright::lsp {
namespace {

// A unit that reads only where a symbol is defined.
std::string UnitNeeding(const std::string& symbol) {
    return "unit c;\n{$mode objfpc}\ninterface\n{$IFNDEF " + symbol + "} Stop, " + symbol +
           " is needed. {$ENDIF}\ntype\n  TMain = class\n    procedure Sum;\n  end;\n"
           "implementation\nend.\n";
}

TEST_F(ServerTest, ReadsForTheCompilerAndSymbolsItsSettingsName) {
    Initialize(json::object(), {{"define", {"EXTRA"}}});
    EXPECT_EQ(Open(UnitNeeding("EXTRA")).size(), 1u);
    EXPECT_TRUE(Open(UnitNeeding("VER360"), "file:///w.pas").empty());

    // Each open unit is read again for the new settings.
    const std::vector<json> published =
        Notify("workspace/didChangeConfiguration",
               {{"settings", {{"stubwright", {{"compiler", "delphi"}}}}}});
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1]["params"]["diagnostics"].size(), 1u);
    EXPECT_TRUE(Open(UnitNeeding("EXTRA"), "file:///e.pas").empty());

    Notify("workspace/didChangeConfiguration",
           {{"settings", {{"compiler", "delphi"}, {"undefine", {"VER360"}}}}});
    EXPECT_TRUE(Open(UnitNeeding("VER360"), "file:///w2.pas").empty());

    // A setting that cannot be taken is logged and changes nothing.
    EXPECT_TRUE(
        Notify("workspace/didChangeConfiguration", {{"settings", {{"define", {"1X"}}}}}).empty());
    EXPECT_NE(log_.str().find("settings: \"define\""), std::string::npos);
    EXPECT_TRUE(Open(UnitNeeding("VER360"), "file:///w3.pas").empty());
}

}  // namespace
}  // namespace stubwright::lsp

namespace stubwright::lsp {
namespace {

TEST_F(ServerTest, JumpsBetweenDeclarationAndBodyInTheDocumentAndInIncludeFiles) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("stubwright-jump-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / u8"Größe");
    std::ofstream(folder / u8"Größe" / "bodies.inc") << "procedure TMain.Run;\nbegin\nend;\n";
    const std::u8string genericPath = folder.generic_u8string();
    const std::string generic(genericPath.begin(), genericPath.end());
    const std::string base = "file://" + std::string(generic.front() == '/' ? "" : "/") + generic;
    const std::string unitUri = base + "/u.pas";
    const std::string unit =
        "unit u;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n"
        "    { 😀 } function Sum(A, B: Integer): Integer;\n    procedure Run;\n    procedure Stop;\n"
        "  end;\nimplementation\n{$I Größe/bodies.inc}\n"
        "function TMain.Sum(A, B: Integer): Integer;\nbegin\nend;\nend.\n";
    Initialize();
    Open(unit, unitUri);
    const auto jump = [&](const std::string& method, int line, int character) {
        return Request(method,
                       {{"textDocument", {{"uri", unitUri}}},
                        {"position", {{"line", line}, {"character", character}}}})["result"];
    };
    const auto location = [](const std::string& uri, int line, int start, int end) {
        return json::array({{{"uri", uri},
                             {"range",
                              {{"start", {{"line", line}, {"character", start}}},
                               {"end", {{"line", line}, {"character", end}}}}}}});
    };
    // UTF-16 columns: the emoji before Sum counts two.
    EXPECT_EQ(jump("textDocument/definition", 5, 21), location(unitUri, 11, 15, 18));
    EXPECT_EQ(jump("textDocument/implementation", 5, 30), location(unitUri, 11, 15, 18));
    EXPECT_EQ(jump("textDocument/definition", 11, 2), location(unitUri, 5, 20, 23));
    EXPECT_EQ(jump("textDocument/declaration", 11, 16), location(unitUri, 5, 20, 23));
    EXPECT_EQ(jump("textDocument/definition", 6, 15),
              location(base + "/Gr%C3%B6%C3%9Fe/bodies.inc", 0, 16, 19));
    EXPECT_TRUE(jump("textDocument/definition", 7, 15).is_null());       // no body
    EXPECT_TRUE(jump("textDocument/implementation", 11, 16).is_null());  // a body already
    EXPECT_TRUE(jump("textDocument/definition", 12, 1).is_null());       // no heading there
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stubwright::lsp

namespace stubwright::lsp {
namespace {

// Each symbol as NAME KIND LINE:CHARACTER [detail], children indented under it.
void Flatten(const json& symbols, const std::string& indent, std::vector<std::string>& lines) {
    for (const json& symbol : symbols) {
        const json& start = symbol["selectionRange"]["start"];
        lines.push_back(
            indent + symbol["name"].get<std::string>() + " " +
            std::to_string(symbol["kind"].get<int>()) + " " +
            std::to_string(start["line"].get<int>()) + ":" +
            std::to_string(start["character"].get<int>()) +
            (symbol.contains("detail") ? " " + symbol["detail"].get<std::string>() : ""));
        if (symbol.contains("children")) {
            Flatten(symbol["children"], indent + "  ", lines);
        }
    }
}

TEST_F(ServerTest, OutlinesTypesWithTheirMembersRoutinesAndBodies) {
    const std::string unit =
        "unit u;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n  private\n"
        "    FTotal: Integer;\n  public\n    const Limit = 3;\n"
        "    constructor Create;\n    function Sum(A, B: Integer): Integer;\n"
        "    procedure Draw; virtual; abstract;\n    property Total: Integer read FTotal;\n"
        "  type\n    TPart = class\n      procedure Move(X: Integer);\n    end;\n  end;\n"
        "procedure Twice(X: Integer);\nimplementation\n"
        "constructor TMain.Create;\nbegin\nend;\nprocedure Twice(X: Integer);\nbegin\nend;\nend.\n";
    Initialize();
    Open(unit);
    std::vector<std::string> lines;
    Flatten(Request("textDocument/documentSymbol", {{"textDocument", {{"uri", kUri}}}})["result"],
            "", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "TMain 5 4:2",
                         "  FTotal 8 6:4",
                         "  Limit 14 8:10",
                         "  Create 9 9:16",
                         "  Sum 6 10:13 (A, B: Integer): Integer, no body",
                         "  Draw 6 11:14",
                         "  Total 7 12:13",
                         "  TPart 5 14:4",
                         "    Move 6 15:16 (X: Integer), no body",
                         "Twice 12 18:10 (X: Integer)",
                         "TMain.Create 6 20:18",
                         "Twice 12 23:10 (X: Integer)",
                     }));
}

}  // namespace
}  // namespace stubwright::lsp

namespace stubwright::lsp {
namespace {

TEST_F(ServerTest, ReadsTheTextAgainOnSave) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("stubwright-save-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::u8string genericPath = (folder / "u.pas").generic_u8string();
    const std::string generic(genericPath.begin(), genericPath.end());
    const std::string uri = "file://" + std::string(generic.front() == '/' ? "" : "/") + generic;
    const std::string before =
        "unit u;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n    procedure A;\n  end;\n"
        "implementation\nend.\n";
    std::string after = before;
    after.replace(after.find("procedure A;"), 12, "procedure B; procedure C;");
    Initialize();
    Open(before, uri);
    const auto messages = [](const std::vector<json>& sent) {
        std::vector<std::string> found;
        for (const json& diagnostic : sent.at(0)["params"]["diagnostics"]) {
            found.push_back(diagnostic["message"].get<std::string>());
        }
        return found;
    };
    // Saved text without changes sent first, as from the file, then as the client sends it.
    std::ofstream(folder / "u.pas", std::ios::binary) << after;
    EXPECT_EQ(messages(Notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}})),
              (std::vector<std::string>{"No body for TMain.B", "No body for TMain.C"}));
    EXPECT_EQ(messages(Notify("textDocument/didSave",
                              {{"textDocument", {{"uri", uri}}}, {"text", before}})),
              std::vector<std::string>{"No body for TMain.A"});
    // Nothing new, nothing sent.
    EXPECT_TRUE(Notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}, {"text", before}})
                    .empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stubwright::lsp

namespace stubwright::lsp {
namespace {

TEST_F(ServerTest, HintsAtBodiesOutOfStepWithTheirDeclarations) {
    const std::string unit =
        "unit u;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n"
        "    procedure Draw(Scale: Integer);\n  end;\nimplementation\n"
        "procedure TMain.Draw(Scale: Int64);\nbegin\nend;\n"
        "procedure TMain.Foo;\nbegin\nend;\nend.\n";
    Initialize();
    const json diagnostics = Open(unit);
    std::vector<std::string> found;
    for (const json& diagnostic : diagnostics) {
        found.push_back(std::to_string(diagnostic["range"]["start"]["line"].get<int>()) + ":" +
                        std::to_string(diagnostic["range"]["start"]["character"].get<int>()) + "-" +
                        std::to_string(diagnostic["range"]["end"]["character"].get<int>()) + " " +
                        diagnostic["message"].get<std::string>());
    }
    EXPECT_EQ(found, (std::vector<std::string>{
                         "8:16-20 Heading of TMain.Draw differs from its declaration: Scale: "
                         "Int64 here, Scale: Integer there",
                         "11:16-19 TMain.Foo is not declared in TMain"}));
}

}  // namespace
}  // namespace stubwright::lsp

namespace stubwright::lsp {
namespace {

// The text with an action's edits made, replacements too.
std::string Replaced(std::string text, const json& action, const std::string& uri = kUri) {
    std::vector<std::tuple<std::size_t, std::size_t, std::string>> edits;
    const LineIndex lines(text);
    for (const json& edit : action["edit"]["changes"][uri]) {
        const auto offset = [&](const json& position) {
            return lines.OffsetOf({position["line"].get<int>(), position["character"].get<int>()},
                                  PositionEncoding::Utf16);
        };
        edits.emplace_back(offset(edit["range"]["start"]), offset(edit["range"]["end"]),
                           edit["newText"].get<std::string>());
    }
    std::sort(edits.rbegin(), edits.rend());
    for (const auto& [begin, end, newText] : edits) {
        text.replace(begin, end - begin, newText);
    }
    return text;
}

TEST_F(ServerTest, BringsADifferingHeadingInStepFromEitherSide) {
    const std::string unit =
        "unit u;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n"
        "    { 😀 } procedure Draw(Scale: Integer); virtual;\n  end;\nimplementation\n"
        "procedure TMain.Draw(Scale: Int64);\nbegin\nend;\nend.\n";
    Initialize();
    Open(unit);
    const json actions = Actions(8, 3);
    const json fromDeclaration = Titled(actions, "Update the body's heading from the declaration");
    EXPECT_EQ(fromDeclaration["diagnostics"][0]["message"],
              "Heading of TMain.Draw differs from its declaration: Scale: Int64 here, Scale: "
              "Integer there");
    std::string fixed = Replaced(unit, fromDeclaration);
    EXPECT_NE(fixed.find("procedure TMain.Draw(Scale: Integer);\nbegin"), std::string::npos);
    fixed = Replaced(unit, Titled(actions, "Update the declaration from the body"));
    EXPECT_NE(fixed.find("{ 😀 } procedure Draw(Scale: Int64); virtual;"), std::string::npos);

    // In step, nothing more is offered.
    Notify("textDocument/didChange", {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                                      {"contentChanges", json::array({{{"text", fixed}}})}});
    for (const json& action : Actions(8, 3)) {
        EXPECT_EQ(action["title"].get<std::string>().find("Update"), std::string::npos);
    }
}

}  // namespace
}  // namespace stubwright::lsp
