// The language server: messages in, messages out. It reads open units, publishes a hint for
// every method that lacks a body, and offers the code actions that write them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CodeActions.h"
#include "Hints.h"
#include "Jumps.h"
#include "ReadConfiguration.h"
#include "TextPositions.h"
#include "UnitAnalysis.h"

namespace stubwright::lsp {

class Server {
public:
    using Send = std::function<void(const std::string& content)>;
    // send takes every message the server writes, as JSON text to frame; log takes lines for
    // people.
    Server(Send send, std::ostream& log, std::string version);

    // The content of one framed message.
    void Receive(std::string_view content);
    // A message whose header could not be read.
    void ReceiveHeaderError(const std::string& error);

    bool Exited() const { return state_ == State::Exited; }
    // 0 after shutdown and exit, 1 for an exit without shutdown.
    int ExitStatus() const { return exitStatus_; }

private:
    enum class State { Uninitialized, Running, ShutDown, Exited };
    struct Document {
        std::string text;
        std::int64_t version = 0;
        std::string path;                        // normal; empty for a URI that names no file
        std::unique_ptr<UnitAnalysis> analysis;  // of the text as it stands
        std::uint64_t reading = 0;               // which of the server's readings it is
        std::vector<std::string> includes;       // normal paths of the include files it read
        std::vector<Hint> hints;                 // as last read, moved with the text since
        std::string error;                       // why the text cannot be read, as last logged
        std::vector<std::string> notes;          // what the reading passed over, as last logged
    };

    void Dispatch(const std::string& method, const nlohmann::json& params,
                  const std::optional<nlohmann::json>& id);
    nlohmann::json Initialize(const nlohmann::json& params);
    nlohmann::json CodeAction(const nlohmann::json& params);
    nlohmann::json DocumentSymbols(const nlohmann::json& params);
    // definition, declaration or implementation: the other side of a method's heading.
    nlohmann::json Jump(const nlohmann::json& params, pascal::JumpTo to);
    nlohmann::json ResolveCodeAction(const nlohmann::json& params);
    void HeadingFixes(const UnitAnalysis& unit, const std::string& uri, std::size_t begin,
                      std::size_t end, nlohmann::json& actions) const;
    nlohmann::json EditOf(const UnitAnalysis& unit, const BodyAction& action,
                          const std::string& uri) const;
    void DidOpen(const nlohmann::json& params);
    void DidChange(const nlohmann::json& params);
    void DidSave(const nlohmann::json& params);
    void DidClose(const nlohmann::json& params);
    void DidChangeConfiguration(const nlohmann::json& params);

    void Analyse(const std::string& uri, Document& document);
    // Reads again the open documents that include the one at path.
    void AnalyseIncluders(const std::string& path);
    void Publish(const std::string& uri, const Document& document);
    // As JSON text: hints are many (a thousand in a unit of 20,000 lines), and written straight
    // they cost a fraction.
    std::string DiagnosticOf(const LineIndex& lines, const Hint& hint) const;
    void AppendDiagnostic(std::string& out, const LineIndex& lines, const Hint& hint) const;
    nlohmann::json RangeOf(const UnitAnalysis& unit, std::size_t begin, std::size_t end) const;
    void SendJson(const nlohmann::json& message);

    void Respond(const nlohmann::json& id, nlohmann::json result);
    void Fail(const nlohmann::json& id, int code, const std::string& message);

    Send send_;
    std::ostream& log_;
    std::string version_;
    State state_ = State::Uninitialized;
    int exitStatus_ = 1;
    PositionEncoding encoding_ = PositionEncoding::Utf16;
    bool resolveEdits_ = false;  // a type's and the unit's edits sent on codeAction/resolve
    std::uint64_t readings_ = 0;
    std::map<std::string, Document> documents_;  // by URI
    pascal::ReadConfiguration configuration_;
};

}  // namespace stubwright::lsp
