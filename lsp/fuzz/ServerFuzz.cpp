// Feeds any bytes to the server twice: as the stream a client writes, and as the text of an open
// unit that code actions are asked for on every line. It must never crash, and every edit it
// offers must be an insertion.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "Framing.h"
#include "Server.h"

namespace stubwright::lsp {
namespace {

using nlohmann::json;

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

struct Session {
    Session() : server([this](const std::string& content) { Sent(content); }, log, "fuzz") {
        Send({{"id", 0}, {"method", "initialize"}, {"params", json::object()}});
    }
    void Send(json message) {
        message["jsonrpc"] = "2.0";
        server.Receive(message.dump(-1, ' ', false, json::error_handler_t::replace));
    }
    void Sent(const std::string& content) { last = json::parse(content); }

    std::ostringstream log;
    Server server;
    json last;
};

void AsAStream(std::string_view bytes) {
    Session session;
    FrameReader frames;
    frames.Feed(bytes);
    while (std::optional<Frame> frame = frames.Next()) {
        if (frame->error.empty()) {
            session.server.Receive(frame->content);
        } else {
            session.server.ReceiveHeaderError(frame->error);
        }
        if (session.server.Exited()) {
            return;
        }
    }
}

void AsAUnit(std::string_view bytes) {
    Session session;
    const std::string uri = "file:///fuzz/u.pas";
    session.Send({{"method", "textDocument/didOpen"},
                  {"params",
                   {{"textDocument",
                     {{"uri", uri}, {"languageId", "pascal"}, {"version", 1}, {"text", bytes}}}}}});
    const auto lines = std::count(bytes.begin(), bytes.end(), '\n');
    for (long line = 0; line <= std::min(lines, 16L); ++line) {
        const json position = {{"line", line}, {"character", 0}};
        const json end = {{"line", line}, {"character", 200}};
        session.Send({{"id", line + 1},
                      {"method", "textDocument/codeAction"},
                      {"params",
                       {{"textDocument", {{"uri", uri}}},
                        {"range", {{"start", position}, {"end", end}}},
                        {"context", {{"diagnostics", json::array()}}}}}});
        const json& result = session.last["result"];
        Check(result.is_array(), "a code action's answer is a list");
        for (const json& action : result) {
            for (const json& edit : action["edit"]["changes"][uri]) {
                Check(edit["range"]["start"] == edit["range"]["end"], "an edit is an insertion");
            }
        }
    }
}

}  // namespace
}  // namespace stubwright::lsp

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    stubwright::lsp::AsAStream(bytes);
    stubwright::lsp::AsAUnit(bytes);
    return 0;
}
