// A client of the server in memory, for the server's tests, and what they read in its answers.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Server.h"

namespace stubwright::lsp {

using nlohmann::json;

inline const std::string kUri = "file:///units/u.pas";

// A client of a server of its own, which checks that each request gets one answer.
class Client {
public:
    Client()
        : server_([this](const std::string& content) { sent_.push_back(json::parse(content)); },
                  log_, "9") {}

    // Every message the server sends in answer to this one.
    std::vector<json> Send(const json& message) {
        sent_.clear();
        server_.Receive(message.dump());
        return sent_;
    }
    json Request(const std::string& method, const json& params = json::object()) {
        const std::vector<json> answers =
            Send({{"jsonrpc", "2.0"}, {"id", ++id_}, {"method", method}, {"params", params}});
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? json() : answers.back();
    }
    std::vector<json> Notify(const std::string& method, const json& params = json::object()) {
        return Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }
    json Initialize(const json& capabilities = json::object(), const json& options = nullptr) {
        json params = {{"capabilities", capabilities}};
        if (!options.is_null()) {
            params["initializationOptions"] = options;
        }
        const json answer = Request("initialize", params);
        Notify("initialized");
        return answer;
    }
    // The diagnostics published for the document.
    json Open(const std::string& text, const std::string& uri = kUri) {
        const std::vector<json> sent =
            Notify("textDocument/didOpen",
                   {{"textDocument",
                     {{"uri", uri}, {"languageId", "pascal"}, {"version", 1}, {"text", text}}}});
        EXPECT_FALSE(sent.empty());
        return sent.empty() ? json() : sent.front()["params"]["diagnostics"];
    }
    json Actions(int line, int character, const json& only = nullptr,
                 const std::string& uri = kUri) {
        json context = {{"diagnostics", json::array()}};
        if (!only.is_null()) {
            context["only"] = only;
        }
        const json position = {{"line", line}, {"character", character}};
        return Request("textDocument/codeAction",
                       {{"textDocument", {{"uri", uri}}},
                        {"range", {{"start", position}, {"end", position}}},
                        {"context", context}})["result"];
    }
    static json Titled(const json& actions, const std::string& title) {
        for (const json& action : actions) {
            if (action["title"] == title) {
                return action;
            }
        }
        ADD_FAILURE() << "no action " << title << " in " << actions.dump();
        return json();
    }

    std::ostringstream log_;
    Server server_;
    std::vector<json> sent_;
    int id_ = 0;
};

inline int ErrorCode(const json& answer) {
    return answer.contains("error") ? answer["error"]["code"].get<int>() : 0;
}

// The text with a code action's insertions made; each must be an insertion.
inline std::string Applied(std::string text, const json& action, const std::string& uri = kUri) {
    const json& edits = action["edit"]["changes"][uri];
    // From the last to the first, so that earlier places stay where they are.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        EXPECT_EQ((*edit)["range"]["start"], (*edit)["range"]["end"]);
        const json& start = (*edit)["range"]["start"];
        const LineIndex lines(text);
        const std::size_t at = lines.OffsetOf(
            {start["line"].get<int>(), start["character"].get<int>()}, PositionEncoding::Utf16);
        text.insert(at, (*edit)["newText"].get<std::string>());
    }
    return text;
}

}  // namespace stubwright::lsp
