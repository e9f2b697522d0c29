// Code actions whose edits a client asks for only when it picks one (codeAction/resolve): who
// gets them so, what they carry, and how a stale one is refused.
#include <gtest/gtest.h>

#include "TestClient.h"

namespace stubwright::lsp {
namespace {

const std::string kUnit =
    "unit u;\n{$mode objfpc}\ninterface\ntype\n"
    "  TMain = class\n"
    "    function Sum(A, B: Integer): Integer;\n"
    "    procedure Clear;\n"
    "  end;\n"
    "  TOther = class\n"
    "    procedure Run;\n"
    "  end;\n"
    "implementation\n"
    "end.\n";
constexpr int kSumLine = 5;

json CodeActionCapabilities(const json& properties, bool dataSupport) {
    return {{"textDocument",
             {{"codeAction",
               {{"dataSupport", dataSupport}, {"resolveSupport", {{"properties", properties}}}}}}}};
}

const json kResolving = CodeActionCapabilities({"edit"}, true);

class ResolveTest : public testing::Test, public Client {
protected:
    json Resolve(const json& action) { return Request("codeAction/resolve", action); }
};

TEST_F(ResolveTest, IsOfferedToClientsThatResolveEditsAndKeepData) {
    struct Case {
        const char* label;
        json capabilities;
        bool offered;
    };
    for (const Case& c : {
             Case{"edit resolved, data kept", kResolving, true},
             Case{"edit and command", CodeActionCapabilities({"command", "edit"}, true), true},
             Case{"command alone", CodeActionCapabilities({"command"}, true), false},
             Case{"data not kept", CodeActionCapabilities({"edit"}, false), false},
             Case{"no resolveSupport", json::object(), false},
             Case{"resolveSupport malformed", CodeActionCapabilities("edit", true), false},
         }) {
        Client client;
        const json provider =
            client.Initialize(c.capabilities)["result"]["capabilities"]["codeActionProvider"];
        EXPECT_EQ(provider.value("resolveProvider", false), c.offered) << c.label;
        client.Open(kUnit);
        const json actions = client.Actions(kSumLine, 0);
        ASSERT_EQ(actions.size(), 3u) << c.label;
        // One body's edit is small and always comes with it.
        EXPECT_TRUE(actions[0].contains("edit")) << c.label;
        for (const json& action : {actions[1], actions[2]}) {
            EXPECT_NE(action.contains("edit"), c.offered) << c.label << action["title"];
            EXPECT_EQ(action.contains("data"), c.offered) << c.label << action["title"];
        }
    }
}

TEST_F(ResolveTest, GivesTheEditsOfferedToOtherClients) {
    Client eager;
    eager.Initialize();
    eager.Open(kUnit);
    Initialize(kResolving);
    Open(kUnit);
    for (const char* title : {"Create missing bodies of TMain", "Create all missing bodies"}) {
        const json lazy = Titled(Actions(kSumLine, 0), title);
        const json resolved = Resolve(lazy)["result"];
        EXPECT_EQ(resolved["title"], title);
        EXPECT_EQ(resolved["data"], lazy["data"]);
        EXPECT_EQ(resolved["edit"], Titled(eager.Actions(kSumLine, 0), title)["edit"]) << title;
    }
}

TEST_F(ResolveTest, RefusesAnActionOfAnEarlierReadingAsContentModified) {
    Initialize(kResolving);
    Open(kUnit);
    const auto all = [this] { return Titled(Actions(kSumLine, 0), "Create all missing bodies"); };

    // A new version of the text.
    const json beforeChange = all();
    Notify("textDocument/didChange", {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                                      {"contentChanges", {{{"text", kUnit + "\n"}}}}});
    EXPECT_EQ(ErrorCode(Resolve(beforeChange)), -32801);
    EXPECT_TRUE(Resolve(all())["result"].contains("edit"));

    // The same version read again for other settings.
    const json beforeSettings = all();
    Notify("workspace/didChangeConfiguration", {{"settings", {{"define", {"EXTRA"}}}}});
    EXPECT_EQ(ErrorCode(Resolve(beforeSettings)), -32801);
    EXPECT_TRUE(Resolve(all())["result"].contains("edit"));

    // Closed.
    const json beforeClose = all();
    Notify("textDocument/didClose", {{"textDocument", {{"uri", kUri}}}});
    EXPECT_EQ(ErrorCode(Resolve(beforeClose)), -32801);
}

TEST_F(ResolveTest, RefusesDataItNeverSent) {
    Initialize(kResolving);
    Open(kUnit);
    json action = Titled(Actions(kSumLine, 0), "Create missing bodies of TMain");
    for (const auto& [key, value] :
         {std::pair<const char*, json>{"action", "everything"}, {"index", 99}, {"version", "2"}}) {
        json changed = action;
        changed["data"][key] = value;
        EXPECT_EQ(ErrorCode(Resolve(changed)), -32602) << key;
    }
    action.erase("data");
    EXPECT_EQ(ErrorCode(Resolve(action)), -32602);
}

}  // namespace
}  // namespace stubwright::lsp
