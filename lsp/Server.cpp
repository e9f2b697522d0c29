#include "Server.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "CodeActions.h"
#include "EditorIncludeFinder.h"
#include "FileText.h"
#include "Findings.h"
#include "HeadingSync.h"
#include "JsonText.h"
#include "Navigation.h"
#include "Outline.h"
#include "Settings.h"
#include "Uri.h"

namespace stubwright::lsp {

using nlohmann::json;

namespace {

// JSON-RPC's and the protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;
constexpr int kContentModified = -32801;

constexpr int kHint = 4;
// Deeper than any message a client sends; refused before parsing.
constexpr int kMaxNesting = 256;

bool NestsTooDeep(std::string_view content) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < content.size(); ++at) {
        const char c = content[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Params of the right JSON types whose values the protocol rules out.
class InvalidParams : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request about a reading of a document that is no longer the one the server holds.
class ContentModified : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member at the path of keys, or null where a step is missing or no object.
const json& At(const json& value, std::initializer_list<const char*> path) {
    static const json kNone;
    const json* at = &value;
    for (const char* key : path) {
        if (!at->is_object() || !at->contains(key)) {
            return kNone;
        }
        at = &(*at)[key];
    }
    return *at;
}

Position PositionFrom(const json& position) {
    const Position read{position.at("line").get<std::int64_t>(),
                        position.at("character").get<std::int64_t>()};
    if (read.line < 0 || read.character < 0) {
        throw InvalidParams("a position with a negative line or character");
    }
    return read;
}

json PositionJson(Position position) {
    return {{"line", position.line}, {"character", position.character}};
}

Hint HintOf(const MissingMethod& method) {
    return {method.nameBegin, method.nameEnd, "No body for " + method.title};
}

}  // namespace

Server::Server(Send send, std::ostream& log, std::string version)
    : send_(std::move(send)), log_(log), version_(std::move(version)) {}

void Server::Receive(std::string_view content) {
    if (NestsTooDeep(content)) {
        Fail(nullptr, kParseError, "the message nests deeper than " + std::to_string(kMaxNesting));
        return;
    }
    const json message = json::parse(content, nullptr, false);
    if (message.is_discarded()) {
        Fail(nullptr, kParseError, "the message is not JSON");
        return;
    }
    if (!message.is_object()) {
        Fail(nullptr, kInvalidRequest, "the message is not a JSON object");
        return;
    }
    std::optional<json> id;
    if (message.contains("id")) {
        id = message["id"];
        if (!id->is_string() && !id->is_number_integer()) {
            Fail(nullptr, kInvalidRequest, "the id is neither a number nor a string");
            return;
        }
    }
    if (!message.contains("method")) {
        if (id && (message.contains("result") || message.contains("error"))) {
            return;  // an answer to a request this server never sends
        }
        Fail(id.value_or(nullptr), kInvalidRequest, "the message has no method");
        return;
    }
    if (message.value("jsonrpc", json()) != "2.0") {
        Fail(id.value_or(nullptr), kInvalidRequest, "the message is not JSON-RPC 2.0");
        return;
    }
    const json& method = message["method"];
    static const json kNoParams = json::object();
    // Eglot sends "params": null where there are none.
    const json& params =
        message.contains("params") && !message["params"].is_null() ? message["params"] : kNoParams;
    if (!method.is_string() || !(params.is_object() || params.is_array())) {
        Fail(id.value_or(nullptr), kInvalidRequest, "the method or the params are malformed");
        return;
    }
    const auto refuseParams = [&](const char* what) {
        if (id) {
            Fail(*id, kInvalidParams, what);
        } else {
            log_ << "stubwright-lsp: " << method.get<std::string>() << ": " << what << '\n';
        }
    };
    try {
        Dispatch(method.get<std::string>(), params, id);
    } catch (const json::exception& error) {
        refuseParams(error.what());
    } catch (const InvalidParams& error) {
        refuseParams(error.what());
    } catch (const ContentModified& error) {
        if (id) {
            Fail(*id, kContentModified, error.what());
        }
    } catch (const std::exception& error) {
        if (id) {
            Fail(*id, kInternalError, error.what());
        }
        log_ << "stubwright-lsp: " << method.get<std::string>() << ": " << error.what() << '\n';
    }
}

void Server::ReceiveHeaderError(const std::string& error) {
    Fail(nullptr, kParseError, "the message's header has " + error);
}

void Server::Dispatch(const std::string& method, const json& params,
                      const std::optional<json>& id) {
    if (method == "exit") {
        exitStatus_ = state_ == State::ShutDown ? 0 : 1;
        state_ = State::Exited;
        return;
    }
    if (state_ == State::Uninitialized && method != "initialize") {
        if (id) {
            Fail(*id, kServerNotInitialized, "the server is not initialized");
        }
        return;
    }
    if (state_ == State::ShutDown) {
        if (id) {
            Fail(*id, kInvalidRequest, "the server is shut down");
        }
        return;
    }
    if (!id) {
        if (method == "textDocument/didOpen") {
            DidOpen(params);
        } else if (method == "textDocument/didChange") {
            DidChange(params);
        } else if (method == "textDocument/didSave") {
            DidSave(params);
        } else if (method == "textDocument/didClose") {
            DidClose(params);
        } else if (method == "workspace/didChangeConfiguration") {
            DidChangeConfiguration(params);
        }
        return;  // initialized, $/ notifications and any other are not for this server
    }
    if (method == "initialize") {
        if (state_ != State::Uninitialized) {
            Fail(*id, kInvalidRequest, "the server is initialized already");
            return;
        }
        Respond(*id, Initialize(params));
        state_ = State::Running;
    } else if (method == "shutdown") {
        Respond(*id, nullptr);
        state_ = State::ShutDown;
    } else if (method == "textDocument/codeAction") {
        Respond(*id, CodeAction(params));
    } else if (method == "textDocument/documentSymbol") {
        Respond(*id, DocumentSymbols(params));
    } else if (method == "textDocument/definition") {
        Respond(*id, Jump(params, pascal::JumpTo::Other));
    } else if (method == "textDocument/declaration") {
        Respond(*id, Jump(params, pascal::JumpTo::Declaration));
    } else if (method == "textDocument/implementation") {
        Respond(*id, Jump(params, pascal::JumpTo::Body));
    } else if (method == "codeAction/resolve") {
        Respond(*id, ResolveCodeAction(params));
    } else {
        Fail(*id, kMethodNotFound, "no method " + method);
    }
}

json Server::Initialize(const json& params) {
    const json& capabilities = At(params, {"capabilities"});
    const json& offered = At(capabilities, {"general", "positionEncodings"});
    // Edits are resolved only for a client that keeps the data with the action and asks for them.
    const json& codeAction = At(capabilities, {"textDocument", "codeAction"});
    const json& resolved = At(codeAction, {"resolveSupport", "properties"});
    resolveEdits_ = At(codeAction, {"dataSupport"}) == true && resolved.is_array() &&
                    std::find(resolved.begin(), resolved.end(), "edit") != resolved.end();
    if (params.contains("initializationOptions")) {
        if (const std::string error =
                ReadSettings(params.at("initializationOptions"), configuration_);
            !error.empty()) {
            log_ << "stubwright-lsp: initializationOptions: " << error << '\n';
        }
    }
    encoding_ = PositionEncoding::Utf16;
    if (offered.is_array()) {
        for (const json& name : offered) {
            if (name == "utf-8") {
                encoding_ = PositionEncoding::Utf8;
            }
        }
    }
    json codeActions = {{"codeActionKinds", {"quickfix", "source"}}};
    if (resolveEdits_) {
        codeActions["resolveProvider"] = true;
    }
    return {
        {"capabilities",
         {{"positionEncoding", encoding_ == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
          {"textDocumentSync",
           {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
          {"codeActionProvider", std::move(codeActions)},
          {"definitionProvider", true},
          {"declarationProvider", true},
          {"implementationProvider", true},
          {"documentSymbolProvider", true}}},
        {"serverInfo", {{"name", "stubwright-lsp"}, {"version", version_}}},
    };
}

void Server::DidChangeConfiguration(const json& params) {
    if (!params.is_object() || !params.contains("settings")) {
        return;
    }
    if (const std::string error = ReadSettings(params.at("settings"), configuration_);
        !error.empty()) {
        log_ << "stubwright-lsp: settings: " << error << '\n';
        return;
    }
    for (auto& [uri, document] : documents_) {
        Analyse(uri, document);
        Publish(uri, document);
    }
}

void Server::DidOpen(const json& params) {
    const json& item = params.at("textDocument");
    const std::string uri = item.at("uri").get<std::string>();
    Document document;
    document.text = item.at("text").get<std::string>();
    document.version = item.value("version", std::int64_t{0});
    if (const std::optional<std::string> path = PathOfUri(uri)) {
        document.path = NormalPath(pascal::PathFromUtf8(*path));
    }
    Document& stored = documents_[uri] = std::move(document);
    Analyse(uri, stored);
    Publish(uri, stored);
    AnalyseIncluders(stored.path);
}

// Clients that send no changes while typing (or none that arrive) still send the saved text, or
// leave it to be read from the file.
void Server::DidSave(const json& params) {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    const auto found = documents_.find(uri);
    if (found == documents_.end()) {
        return;
    }
    Document& document = found->second;
    std::optional<std::string> saved;
    if (params.contains("text") && params.at("text").is_string()) {
        saved = params.at("text").get<std::string>();
    } else if (!document.path.empty()) {
        saved = pascal::ReadFileText(pascal::PathFromUtf8(document.path));
    }
    if (!saved || *saved == document.text) {
        return;
    }
    document.text = std::move(*saved);
    Analyse(uri, document);
    Publish(uri, document);
    AnalyseIncluders(document.path);
}

void Server::DidChange(const json& params) {
    const json& item = params.at("textDocument");
    const std::string uri = item.at("uri").get<std::string>();
    const auto found = documents_.find(uri);
    if (found == documents_.end()) {
        log_ << "stubwright-lsp: a change to " << uri << ", which is not open\n";
        return;
    }
    Document& document = found->second;
    // All read before any is made, so that a malformed one leaves the text as it was.
    std::vector<std::pair<std::optional<Range>, std::string>> changes;
    for (const json& change : params.at("contentChanges")) {
        std::optional<Range> range;
        if (change.contains("range")) {
            const json& where = change.at("range");
            range = Range{PositionFrom(where.at("start")), PositionFrom(where.at("end"))};
        }
        changes.emplace_back(range, change.at("text").get<std::string>());
    }
    for (const auto& [range, text] : changes) {
        MoveHints(document.hints, ApplyChange(document.text, range, text, encoding_));
    }
    document.version = item.value("version", document.version);
    // The last reading is let go of only once the hints are out.
    const std::unique_ptr<UnitAnalysis> last = std::move(document.analysis);
    Analyse(uri, document);
    Publish(uri, document);
    AnalyseIncluders(document.path);
}

void Server::DidClose(const json& params) {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    const auto found = documents_.find(uri);
    if (found == documents_.end()) {
        return;
    }
    const std::string path = found->second.path;
    documents_.erase(found);
    SendJson({{"jsonrpc", "2.0"},
              {"method", "textDocument/publishDiagnostics"},
              {"params", {{"uri", uri}, {"diagnostics", json::array()}}}});
    AnalyseIncluders(path);
}

void Server::Analyse(const std::string& uri, Document& document) {
    const auto openText = [this](const std::string& path) -> const std::string* {
        for (const auto& entry : documents_) {
            const Document& open = entry.second;
            if (!open.path.empty() && open.path == path) {
                return &open.text;
            }
        }
        return nullptr;
    };
    const std::string name = document.path.empty() ? uri : document.path;
    if (document.path.empty()) {
        document.analysis =
            std::make_unique<UnitAnalysis>(document.text, name, nullptr, configuration_);
        document.includes.clear();
    } else {
        const std::string folder =
            pascal::Utf8FromPath(pascal::PathFromUtf8(document.path).parent_path());
        EditorIncludeFinder includes(folder, openText);
        document.analysis =
            std::make_unique<UnitAnalysis>(document.text, name, &includes, configuration_);
        document.includes = includes.Read();
    }
    document.reading = ++readings_;
    const UnitAnalysis& unit = *document.analysis;
    if (unit.Notes() != document.notes) {
        for (const std::string& note : unit.Notes()) {
            log_ << "stubwright-lsp: " << note << '\n';
        }
        document.notes = unit.Notes();
    }
    if (unit.Error().empty()) {
        document.hints.clear();
        for (const MissingMethod& method : unit.Missing()) {
            if (method.inDocument) {
                document.hints.push_back(HintOf(method));
            }
        }
        // Bodies out of step with their declarations, on the body's name.
        for (const pascal::Finding& finding : pascal::FindingsOf(*unit.Plan(), unit.Links())) {
            if (finding.kind != pascal::FindingKind::NoBody && finding.name.file == 0) {
                document.hints.push_back({finding.name.begin, finding.name.end, finding.message});
            }
        }
    } else if (unit.Error() != document.error) {
        log_ << "stubwright-lsp: " << unit.Error() << '\n';
    }
    document.error = unit.Error();
}

void Server::AnalyseIncluders(const std::string& path) {
    if (path.empty()) {
        return;
    }
    for (auto& [uri, document] : documents_) {
        if (std::find(document.includes.begin(), document.includes.end(), path) !=
            document.includes.end()) {
            Analyse(uri, document);
            Publish(uri, document);
        }
    }
}

json Server::RangeOf(const UnitAnalysis& unit, std::size_t begin, std::size_t end) const {
    return {{"start", PositionJson(unit.Lines().PositionOf(begin, encoding_))},
            {"end", PositionJson(unit.Lines().PositionOf(end, encoding_))}};
}

void Server::AppendDiagnostic(std::string& out, const LineIndex& lines, const Hint& hint) const {
    out += R"({"range":{"start":)";
    AppendPosition(out, lines.PositionOf(hint.begin, encoding_));
    out += R"(,"end":)";
    AppendPosition(out, lines.PositionOf(hint.end, encoding_));
    out += R"(},"severity":)";
    AppendNumber(out, kHint);
    out += R"(,"source":"stubwright","message":)";
    AppendString(out, hint.message);
    out += '}';
}

std::string Server::DiagnosticOf(const LineIndex& lines, const Hint& hint) const {
    std::string diagnostic;
    AppendDiagnostic(diagnostic, lines, hint);
    return diagnostic;
}

void Server::Publish(const std::string& uri, const Document& document) {
    std::string message =
        R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)" +
        Dumped(uri) + R"(,"version":)" + std::to_string(document.version) + R"(,"diagnostics":[)";
    message.reserve(message.size() + document.hints.size() * 160);
    const char* separator = "";
    for (const Hint& hint : document.hints) {
        message += separator;
        AppendDiagnostic(message, document.analysis->Lines(), hint);
        separator = ",";
    }
    message += "]}}";
    send_(message);
}

json Server::DocumentSymbols(const json& params) {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    const auto found = documents_.find(uri);
    return found == documents_.end() ? json(nullptr)
                                     : OutlineOf(*found->second.analysis, encoding_);
}

json Server::Jump(const json& params, pascal::JumpTo to) {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    const auto found = documents_.find(uri);
    if (found == documents_.end()) {
        return nullptr;
    }
    json locations = json::array();
    for (const Location& location : JumpTargets(
             *found->second.analysis, uri, PositionFrom(params.at("position")), encoding_, to)) {
        locations.push_back({{"uri", location.uri},
                             {"range",
                              {{"start", PositionJson(location.range.start)},
                               {"end", PositionJson(location.range.end)}}}});
    }
    return locations.empty() ? json(nullptr) : locations;
}

json Server::CodeAction(const json& params) {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    const json& range = params.at("range");
    const Position start = PositionFrom(range.at("start"));
    const Position end = PositionFrom(range.at("end"));
    std::vector<std::string> only;
    if (params.contains("context") && params["context"].contains("only")) {
        only = params["context"]["only"].get<std::vector<std::string>>();
    }
    const auto found = documents_.find(uri);
    if (found == documents_.end()) {
        return json::array();
    }
    const Document& document = found->second;
    const UnitAnalysis& unit = *document.analysis;
    json actions = json::array();
    for (const BodyAction& action : ActionsAt(unit, unit.Lines().OffsetOf(start, encoding_),
                                              unit.Lines().OffsetOf(end, encoding_))) {
        if (!KindWanted(action.kind, only)) {
            continue;
        }
        json entry = {{"title", action.title}, {"kind", action.kind}};
        // A type's bodies, or the unit's, can make megabytes of edits that a client asking at
        // every move of the cursor would mostly throw away.
        if (resolveEdits_ && action.scope != ActionScope::Method) {
            entry["data"] = {{"uri", uri},
                             {"version", document.version},
                             {"reading", document.reading},
                             {"action", ScopeName(action.scope)},
                             {"index", action.index}};
        } else {
            entry["edit"] = EditOf(unit, action, uri);
        }
        if (action.diagnostic) {
            entry["diagnostics"] = json::array({json::parse(
                DiagnosticOf(unit.Lines(), HintOf(unit.Missing()[*action.diagnostic])))});
            entry["isPreferred"] = true;
        }
        actions.push_back(std::move(entry));
    }
    if (KindWanted("quickfix", only) && unit.Plan() != nullptr) {
        HeadingFixes(unit, uri, unit.Lines().OffsetOf(start, encoding_),
                     unit.Lines().OffsetOf(end, encoding_), actions);
    }
    return actions;
}

// On a body whose heading differs from its declaration, the two ways to bring them in step.
void Server::HeadingFixes(const UnitAnalysis& unit, const std::string& uri, std::size_t begin,
                          std::size_t end, json& actions) const {
    const pascal::TokenStream& tokens = unit.Plan()->Tokens();
    for (const pascal::Finding& finding : pascal::FindingsOf(*unit.Plan(), unit.Links())) {
        if (finding.kind != pascal::FindingKind::HeadingDiffers || finding.name.file != 0) {
            continue;
        }
        const pascal::SourceSpan heading = pascal::HeadingSpanOf(*finding.body);
        const std::size_t lineStart = unit.Lines().OffsetOf(
            {unit.Lines().PositionOf(heading.begin, PositionEncoding::Utf8).line, 0},
            PositionEncoding::Utf8);
        const std::size_t lineEnd = unit.Lines().OffsetOf(
            {unit.Lines().PositionOf(heading.end, PositionEncoding::Utf8).line, INT64_MAX},
            PositionEncoding::Utf8);
        if (begin > lineEnd || end < lineStart) {
            continue;
        }
        const std::pair<const char*, std::vector<pascal::TextEdit>> fixes[] = {
            {"Update the body's heading from the declaration",
             pascal::BodyHeadingFromDeclaration(tokens, *finding.body, *finding.declaration)},
            {"Update the declaration from the body",
             pascal::DeclarationFromBody(tokens, *finding.body, *finding.declaration)},
        };
        for (const auto& [title, edits] : fixes) {
            if (edits.empty() ||
                std::any_of(edits.begin(), edits.end(),
                            [](const pascal::TextEdit& edit) { return edit.span.file != 0; })) {
                continue;
            }
            json changes = json::array();
            for (const pascal::TextEdit& edit : edits) {
                changes.push_back({{"range", RangeOf(unit, edit.span.begin, edit.span.end)},
                                   {"newText", edit.text}});
            }
            actions.push_back(
                {{"title", title},
                 {"kind", "quickfix"},
                 {"diagnostics",
                  json::array({json::parse(DiagnosticOf(
                      unit.Lines(), {finding.name.begin, finding.name.end, finding.message}))})},
                 {"edit", {{"changes", {{uri, std::move(changes)}}}}}});
        }
    }
}

// A stale action is refused with ContentModified rather than answered without its edit: VS Code
// takes that code as a cancellation of a menu that is out of date, and Neovim and Eglot show the
// message, where an action without an edit would do nothing without a word.
json Server::ResolveCodeAction(const json& params) {
    const json& data = params.at("data");
    const std::string uri = data.at("uri").get<std::string>();
    const std::string name = data.at("action").get<std::string>();
    const std::optional<ActionScope> scope = ScopeNamed(name);
    if (!scope) {
        throw InvalidParams("no action " + name);
    }
    const auto index = data.value("index", std::size_t{0});
    const auto found = documents_.find(uri);
    if (found == documents_.end() ||
        found->second.version != data.at("version").get<std::int64_t>() ||
        found->second.reading != data.at("reading").get<std::uint64_t>()) {
        throw ContentModified("the unit has changed since the action was offered; ask again");
    }
    const UnitAnalysis& unit = *found->second.analysis;
    const std::optional<BodyAction> action = ActionOf(unit, *scope, index);
    if (!action) {
        throw InvalidParams("no such action in the unit");
    }
    json resolved = params;
    resolved["edit"] = EditOf(unit, *action, uri);
    return resolved;
}

json Server::EditOf(const UnitAnalysis& unit, const BodyAction& action,
                    const std::string& uri) const {
    json edits = json::array();
    for (const pascal::Insertion& insertion : unit.InsertionsFor(action.methods)) {
        edits.push_back({{"range", RangeOf(unit, insertion.offset, insertion.offset)},
                         {"newText", insertion.text}});
    }
    return {{"changes", {{uri, std::move(edits)}}}};
}

void Server::Respond(const json& id, json result) {
    SendJson({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void Server::Fail(const json& id, int code, const std::string& message) {
    SendJson({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void Server::SendJson(const json& message) {
    send_(Dumped(message));
}

}  // namespace stubwright::lsp
