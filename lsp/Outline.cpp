#include "Outline.h"

#include <algorithm>
#include <unordered_set>

#include "Findings.h"
#include "Jumps.h"

namespace stubwright::lsp {

namespace {

using nlohmann::json;

// The protocol's SymbolKind values.
enum SymbolKind {
    kClass = 5,
    kMethod = 6,
    kProperty = 7,
    kField = 8,
    kConstructor = 9,
    kFunction = 12,
    kConstant = 14
};

class OutlineWriter {
public:
    OutlineWriter(const UnitAnalysis& unit, PositionEncoding encoding)
        : unit_(unit), plan_(*unit.Plan()), text_(unit.Text()), encoding_(encoding) {
        for (const pascal::PlannedBody& body : plan_.Bodies()) {
            withoutBody_.insert(body.method);
        }
        const std::vector<pascal::TypeDeclaration>& types = plan_.Unit().types;
        nested_.resize(types.size());
        for (size_t type = 0; type < types.size(); ++type) {
            if (types[type].outer >= 0) {
                nested_[static_cast<size_t>(types[type].outer)].push_back(type);
            }
        }
    }

    json Write() const {
        json symbols = json::array();
        const pascal::UnitDeclarations& declarations = plan_.Unit();
        for (size_t type = 0; type < declarations.types.size(); ++type) {
            if (declarations.types[type].outer < 0 && InDocument(declarations.types[type].span)) {
                symbols.push_back(TypeSymbol(type));
            }
        }
        for (const pascal::MethodDeclaration& method : declarations.methods) {
            if (method.ownerType < 0 && InDocument(method.nameSpan)) {
                symbols.push_back(Symbol(method.name, kFunction, HeadingSpan(method),
                                         method.nameSpan,
                                         DetailOf(pascal::HeadingSpanOf(method), method.nameSpan) +
                                             (HasBody(method) ? "" : ", no body")));
            }
        }
        for (const pascal::MethodBody& body : declarations.bodies) {
            if (InDocument(body.span) && InDocument(body.heading.nameSpan)) {
                symbols.push_back(
                    Symbol(pascal::QualifiedName(body.heading),
                           body.heading.owner.empty() ? kFunction : kMethod, body.span,
                           body.heading.nameSpan,
                           DetailOf(HeadingSpan(body.heading), body.heading.nameSpan)));
            }
        }
        std::stable_sort(symbols.begin(), symbols.end(), [](const json& a, const json& b) {
            return std::make_pair(a["range"]["start"]["line"].get<int64_t>(),
                                  a["range"]["start"]["character"].get<int64_t>()) <
                   std::make_pair(b["range"]["start"]["line"].get<int64_t>(),
                                  b["range"]["start"]["character"].get<int64_t>());
        });
        return symbols;
    }

private:
    static bool InDocument(const pascal::SourceSpan& span) {
        return span.file == 0 && span.end != 0;
    }
    static pascal::SourceSpan HeadingSpan(const pascal::MethodDeclaration& method) {
        return pascal::HeadingSpanOf(method);
    }
    bool HasBody(const pascal::MethodDeclaration& method) const {
        return withoutBody_.count(&method) == 0;
    }

    json Range(const pascal::SourceSpan& span) const {
        return {{"start", Json(unit_.Lines().PositionOf(span.begin, encoding_))},
                {"end", Json(unit_.Lines().PositionOf(span.end, encoding_))}};
    }
    static json Json(Position position) {
        return {{"line", position.line}, {"character", position.character}};
    }

    json Symbol(const std::string& name, SymbolKind kind, const pascal::SourceSpan& range,
                const pascal::SourceSpan& selection, const std::string& detail) const {
        json symbol = {{"name", name},
                       {"kind", kind},
                       {"range", Range(range)},
                       {"selectionRange", Range(selection)}};
        if (!detail.empty()) {
            symbol["detail"] = detail;
        }
        return symbol;
    }

    // The parameters and result after a method's name, blanks collapsed.
    std::string DetailOf(const pascal::SourceSpan& heading, const pascal::SourceSpan& name) const {
        if (heading.file != name.file || heading.end <= name.end) {
            return {};
        }
        std::string detail;
        bool blank = false;
        for (const char c : text_.substr(name.end, heading.end - name.end)) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                blank = !detail.empty();
                continue;
            }
            if (blank) {
                detail += ' ';
            }
            blank = false;
            detail += c;
        }
        while (!detail.empty() && detail.back() == ';') {
            detail.pop_back();
        }
        return detail;
    }

    std::string NameAt(size_t offset) const {
        size_t end = offset;
        while (end < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[end])) != 0 || text_[end] == '_' ||
                static_cast<unsigned char>(text_[end]) >= 0x80)) {
            ++end;
        }
        return std::string(text_.substr(offset, end - offset));
    }

    json TypeSymbol(size_t index) const {
        const pascal::UnitDeclarations& declarations = plan_.Unit();
        const pascal::TypeDeclaration& type = declarations.types[index];
        const std::string name = NameAt(type.span.begin);
        json symbol = Symbol(name, kClass, type.span,
                             {0, type.span.begin, type.span.begin + name.size()}, "");
        json children = json::array();
        for (const pascal::MemberDeclaration& member : type.members) {
            if (!InDocument(member.name)) {
                continue;
            }
            const std::string memberName = NameAt(member.name.begin);
            switch (member.kind) {
                case pascal::MemberKind::Constant:
                    children.push_back(Symbol(memberName, kConstant, member.name, member.name, ""));
                    break;
                case pascal::MemberKind::Field:
                    children.push_back(Symbol(memberName, kField, member.name, member.name, ""));
                    break;
                case pascal::MemberKind::Property:
                    children.push_back(Symbol(memberName, kProperty, member.name, member.name, ""));
                    break;
                case pascal::MemberKind::Method: {
                    const pascal::SourceSpan heading =
                        member.heading.end != 0 && member.heading.file == member.name.file
                            ? member.heading
                            : member.name;
                    const bool constructor =
                        text_.substr(heading.begin, member.name.begin - heading.begin)
                            .find("constructor") != std::string_view::npos;
                    std::string detail = DetailOf(heading, member.name);
                    if (member.method >= 0 &&
                        !HasBody(declarations.methods[static_cast<size_t>(member.method)])) {
                        detail += ", no body";
                    }
                    children.push_back(Symbol(memberName, constructor ? kConstructor : kMethod,
                                              heading, member.name, detail));
                    break;
                }
            }
        }
        for (const size_t nested : nested_[index]) {
            if (InDocument(declarations.types[nested].span)) {
                children.push_back(TypeSymbol(nested));
            }
        }
        if (!children.empty()) {
            symbol["children"] = children;
        }
        return symbol;
    }

    const UnitAnalysis& unit_;
    const pascal::CompletionPlan& plan_;
    std::string_view text_;
    PositionEncoding encoding_;
    std::unordered_set<const pascal::MethodDeclaration*> withoutBody_;
    std::vector<std::vector<size_t>> nested_;  // the types declared in each type
};

}  // namespace

json OutlineOf(const UnitAnalysis& unit, PositionEncoding encoding) {
    if (unit.Plan() == nullptr) {
        return json::array();
    }
    return OutlineWriter(unit, encoding).Write();
}

}  // namespace stubwright::lsp
