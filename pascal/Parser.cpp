#include "Parser.h"

#include <algorithm>
#include <array>
#include <span>

#include "AsciiCase.h"
#include "Directive.h"
#include "Keys.h"
#include "Tokenizer.h"

namespace stubwright::pascal {

namespace {

bool OneOf(const Token& token, std::span<const std::string_view> words) {
    return token.kind == TokenKind::Word &&
           std::any_of(words.begin(), words.end(),
                       [&token](std::string_view word) { return SameWord(token.text, word); });
}

bool OneOf(const Token& token, std::initializer_list<std::string_view> words) {
    return OneOf(token, std::span<const std::string_view>(words.begin(), words.size()));
}

constexpr std::string_view kRoutineWords[] = {"procedure", "function", "constructor", "destructor",
                                              "operator"};

constexpr std::string_view kHints[] = {"deprecated", "experimental", "platform", "library",
                                       "unimplemented"};

// Directives a heading may carry. "public" and "export" only outside classes, where "public"
// starts a visibility section instead.
constexpr std::string_view kRoutineDirectives[] = {
    "abstract",     "alias",          "assembler",        "cdecl",
    "cppdecl",      "deprecated",     "dispid",           "dynamic",
    "enumerator",   "experimental",   "external",         "far",
    "far16",        "final",          "forward",          "hardfloat",
    "inline",       "interrupt",      "iocheck",          "library",
    "local",        "message",        "ms_abi_cdecl",     "ms_abi_default",
    "mwpascal",     "near",           "noinline",         "nostackframe",
    "noreturn",     "oldfpccall",     "overload",         "override",
    "pascal",       "platform",       "register",         "reintroduce",
    "safecall",     "saveregisters",  "softfloat",        "static",
    "stdcall",      "sysv_abi_cdecl", "sysv_abi_default", "unimplemented",
    "varargs",      "vectorcall",     "weakexternal",     "winapi",
    "compilerproc", "internproc",     "rtlproc",          "syscall",
    "optional",     "required",       "cblock",           "section",
    "virtual"};

// Words that are never a name (string and file are, as types).
constexpr std::string_view kReserved[] = {"and",
                                          "array",
                                          "as",
                                          "asm",
                                          "begin",
                                          "case",
                                          "class",
                                          "const",
                                          "constructor",
                                          "destructor",
                                          "div",
                                          "do",
                                          "downto",
                                          "else",
                                          "end",
                                          "except",
                                          "exports",
                                          "finalization",
                                          "finally",
                                          "for",
                                          "function",
                                          "goto",
                                          "if",
                                          "implementation",
                                          "in",
                                          "inherited",
                                          "initialization",
                                          "interface",
                                          "is",
                                          "label",
                                          "mod",
                                          "nil",
                                          "not",
                                          "object",
                                          "of",
                                          "or",
                                          "packed",
                                          "procedure",
                                          "program",
                                          "property",
                                          "raise",
                                          "record",
                                          "repeat",
                                          "resourcestring",
                                          "set",
                                          "shl",
                                          "shr",
                                          "then",
                                          "threadvar",
                                          "to",
                                          "try",
                                          "type",
                                          "unit",
                                          "until",
                                          "uses",
                                          "var",
                                          "while",
                                          "with",
                                          "xor"};

constexpr std::string_view kOutsideClassDirectives[] = {"public", "export"};

constexpr std::string_view kPropertyDirectives[] = {
    "default", "nodefault", "deprecated", "experimental", "platform", "library", "unimplemented"};

constexpr std::string_view kFieldDirectives[] = {"static"};

// Variables of a procedural type take its calling convention after their semicolon.
constexpr std::string_view kVarDirectives[] = {"cvar",
                                               "external",
                                               "public",
                                               "export",
                                               "deprecated",
                                               "experimental",
                                               "platform",
                                               "library",
                                               "unimplemented",
                                               "cdecl",
                                               "cppdecl",
                                               "stdcall",
                                               "pascal",
                                               "register",
                                               "safecall",
                                               "mwpascal",
                                               "oldfpccall",
                                               "ms_abi_cdecl",
                                               "ms_abi_default",
                                               "sysv_abi_cdecl",
                                               "sysv_abi_default",
                                               "vectorcall",
                                               "winapi",
                                               "softfloat",
                                               "hardfloat",
                                               "far",
                                               "near",
                                               "far16",
                                               "is_nested",
                                               "varargs"};

constexpr std::string_view kProceduralTypeDirectives[] = {
    "cdecl",         "cppdecl",        "stdcall",        "pascal",
    "register",      "safecall",       "mwpascal",       "oldfpccall",
    "ms_abi_cdecl",  "ms_abi_default", "sysv_abi_cdecl", "sysv_abi_default",
    "vectorcall",    "winapi",         "softfloat",      "hardfloat",
    "far",           "near",           "far16",          "is_nested",
    "deprecated",    "experimental",   "platform",       "library",
    "unimplemented", "varargs"};

std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// Holds a conditional directive, and every one it opens closes inside it.
bool HoldsBalancedConditions(std::string_view text) {
    Tokenizer tokens(text, 0, "");
    int depth = 0;
    bool any = false;
    try {
        for (Token token = tokens.Next(); token.kind != TokenKind::End; token = tokens.Next()) {
            if (token.kind != TokenKind::Directive) {
                continue;
            }
            switch (ClassifyDirective(token.text).kind) {
                case DirectiveKind::If:
                    ++depth;
                    any = true;
                    break;
                case DirectiveKind::ElseIf:
                case DirectiveKind::Else:
                    if (depth == 0) {
                        return false;
                    }
                    break;
                case DirectiveKind::EndIf:
                    if (--depth < 0) {
                        return false;
                    }
                    break;
                default:
                    break;
            }
        }
    } catch (const ReadError&) {
        return false;
    }
    return any && depth == 0;
}

std::string Describe(const Token& token) {
    switch (token.kind) {
        case TokenKind::End:
            return "the end of the text";
        case TokenKind::String:
            return "a string";
        default:
            return "'" + std::string(token.text.substr(0, 40)) + "'";
    }
}

}  // namespace

bool HasDirective(const MethodDeclaration& method, std::string_view word) {
    return std::any_of(method.directives.begin(), method.directives.end(),
                       [word](const std::string& directive) {
                           const size_t end = directive.find_first_of(" \t'(");
                           return SameWord(std::string_view(directive).substr(0, end), word);
                       });
}

void Parser::Unexpected(const Token& token, const std::string& expected) {
    t_.Fail(token, "expected " + expected + ", found " + Describe(token));
}

Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
    // Deeper than any real unit; a bound keeps the stack safe from made-up input.
    if (++parser_.nesting_ > 200) {
        parser_.t_.Fail(parser_.t_.Peek(), "declarations nest too deep");
    }
}

Token Parser::ExpectWord(std::string_view word) {
    if (!AtWord(word)) {
        Unexpected(t_.Peek(), "'" + std::string(word) + "'");
    }
    return t_.Next();
}

Token Parser::ExpectSymbol(std::string_view symbol) {
    if (!AtSymbol(symbol)) {
        Unexpected(t_.Peek(), "'" + std::string(symbol) + "'");
    }
    const Token token = t_.Next();
    if (symbol == ";") {
        lastSemicolon_ = token;
    }
    return token;
}

// The type of a parameter or a result, which has a name: words and points, and type arguments
// between < and > (string, array of const, specialize TList<Integer>, Unit.TThing).
std::string Parser::ReadTypeName(const char* what) {
    std::string text;
    int depth = 0;
    int lastFile = -1;
    size_t lastEnd = 0;
    for (;;) {
        const Token& token = t_.Peek();
        if (IsSymbol(token, "<")) {
            ++depth;
        } else if (IsSymbol(token, ">")) {
            if (depth == 0) {
                break;
            }
            --depth;
        } else if (!((token.kind == TokenKind::Word &&
                      (!OneOf(token, kReserved) || OneOf(token, {"array", "of", "const"}))) ||
                     IsSymbol(token, ".") || (depth > 0 && IsSymbol(token, ",")))) {
            break;
        }
        if (!text.empty() && (token.file != lastFile || token.offset > lastEnd)) {
            text += ' ';
        }
        text += token.text;
        lastFile = token.file;
        lastEnd = token.offset + token.text.size();
        t_.Next();
    }
    if (text.empty() || depth != 0) {
        Unexpected(t_.Peek(), what);
    }
    return text;
}

Token Parser::ExpectName(const char* what) {
    if (t_.Peek().kind != TokenKind::Word || OneOf(t_.Peek(), kReserved)) {
        Unexpected(t_.Peek(), what);
    }
    return t_.Next();
}

std::string Parser::ReadText(std::initializer_list<std::string_view> stops, const char* what) {
    std::string text;
    int depth = 0;
    int lastFile = -1;
    size_t lastEnd = 0;
    for (;;) {
        const Token& token = t_.Peek();
        if (token.kind == TokenKind::End) {
            if (depth == 0 &&
                std::find(stops.begin(), stops.end(), std::string_view()) != stops.end()) {
                break;
            }
            Unexpected(token, depth == 0 ? std::string(what) : "')'");
        }
        if (depth == 0 && token.kind == TokenKind::Symbol &&
            std::find(stops.begin(), stops.end(), token.text) != stops.end()) {
            break;
        }
        if (IsSymbol(token, "(") || IsSymbol(token, "[")) {
            ++depth;
        } else if (IsSymbol(token, ")") || IsSymbol(token, "]")) {
            if (depth == 0) {
                Unexpected(token, what);
            }
            --depth;
        }
        if (!text.empty() && (token.file != lastFile || token.offset > lastEnd)) {
            text += ' ';
        }
        text += token.text;
        lastFile = token.file;
        lastEnd = token.offset + token.text.size();
        t_.Next();
    }
    if (text.empty()) {
        Unexpected(t_.Peek(), what);
    }
    return text;
}

void Parser::SkipToSemicolon(bool endCloses) {
    int depth = 0;
    for (;;) {
        const Token& token = t_.Peek();
        if (token.kind == TokenKind::End) {
            Unexpected(token, "';'");
        }
        // The last field of a record or class needs no semicolon before its end.
        if (endCloses && depth == 0 && IsWord(token, "end")) {
            return;
        }
        if (IsSymbol(token, "(") || IsSymbol(token, "[") || IsWord(token, "record")) {
            ++depth;
        } else if (IsSymbol(token, ")") || IsSymbol(token, "]") || IsWord(token, "end")) {
            if (--depth < 0) {
                Unexpected(token, "';'");
            }
        } else if (depth == 0 && IsSymbol(token, ";")) {
            t_.Next();
            return;
        }
        t_.Next();
    }
}

// A uses clause may end once in each branch of a condition: uses A, {$IFDEF X} B; {$ELSE} C;
// {$ENDIF}. It ends at the semicolon not followed by another branch of a condition around it.
void Parser::SkipUsesClause() {
    t_.Next();
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End) {
            Unexpected(token, "';'");
        }
        if (!IsSymbol(token, ";")) {
            continue;
        }
        const Conditions before = t_.ConditionsOf(token);
        const Conditions& after = t_.ConditionsOf(t_.Peek());
        size_t shared = 0;
        while (shared < before.size() && shared < after.size() && before[shared] == after[shared]) {
            ++shared;
        }
        if (shared == before.size() || shared == after.size() ||
            before[shared].opening != after[shared].opening ||
            after[shared].branches.size() <= before[shared].branches.size()) {
            return;
        }
    }
}

void Parser::SkipHints() {
    while (OneOf(t_.Peek(), kHints)) {
        t_.Next();
        if (t_.Peek().kind == TokenKind::String) {
            t_.Next();
        }
    }
}

bool Parser::AtDirectiveWord(std::span<const std::string_view> words, size_t ahead) {
    if (!OneOf(t_.Peek(ahead), words)) {
        return false;
    }
    // A field or variable that happens to share a directive's name.
    const Token& next = t_.Peek(ahead + 1);
    return !IsSymbol(next, ":") && !IsSymbol(next, ",") && !IsSymbol(next, "=");
}

void Parser::SkipTrailingDirectives(std::span<const std::string_view> words) {
    while (AtDirectiveWord(words)) {
        SkipToSemicolon();
    }
}

bool Parser::AtHeading(size_t ahead) {
    const Token& token = t_.Peek(ahead);
    if (OneOf(token, kRoutineWords)) {
        return true;
    }
    if (IsWord(token, "class") || IsWord(token, "generic")) {
        const Token& next = t_.Peek(ahead + 1);
        return OneOf(next, kRoutineWords) || (IsWord(token, "class") && IsWord(next, "generic")) ||
               (IsWord(token, "generic") && IsWord(next, "class") &&
                OneOf(t_.Peek(ahead + 2), kRoutineWords));
    }
    return false;
}

void Parser::AddMember(int type, std::string_view name) {
    if (type >= 0) {
        unit_.types[static_cast<size_t>(type)].memberNames.push_back(TextKey(name));
    }
}

// ---- The unit's sections

void Parser::ReadUnit() {
    if (AtWord("program") || AtWord("library") || AtWord("package")) {
        t_.Fail(t_.Peek(), "only a unit can be completed, this is a " +
                               AsciiLower(std::string(t_.Peek().text)));
    }
    ExpectWord("unit");
    ReadText({";"}, "the unit's name");
    ExpectSymbol(";");
    ExpectWord("interface");
    ReadInterface();
    ExpectWord("implementation");
    ReadImplementation();
}

bool Parser::ReadSharedSection(bool collect) {
    if (AtWord("uses")) {
        SkipUsesClause();
    } else if (AtWord("label") || AtWord("exports")) {
        t_.Next();
        SkipToSemicolon();
    } else if (AtWord("type")) {
        t_.Next();
        ReadTypeSection(-1, collect);
    } else if (AtWord("const") || AtWord("resourcestring")) {
        t_.Next();
        ReadConstSection(-1);
    } else if (AtWord("var") || AtWord("threadvar")) {
        t_.Next();
        ReadVarSection(-1, false);
    } else {
        return false;
    }
    return true;
}

void Parser::ReadInterface() {
    while (!AtWord("implementation")) {
        if (ReadSharedSection(true)) {
            continue;
        }
        if (!AtHeading()) {
            Unexpected(t_.Peek(), "a declaration or 'implementation'");
        }
        Heading heading = ReadHeading(Place::Interface);
        if (!HasDirective(heading.method, "external")) {
            unit_.methods.push_back(std::move(heading.method));
        }
    }
}

void Parser::ReadImplementation() {
    for (;;) {
        if (ReadSharedSection(true)) {
            continue;
        }
        if (AtHeading()) {
            ReadRoutine(true);
            continue;
        }
        const Token& token = t_.Peek();
        if (IsWord(token, "initialization") || IsWord(token, "finalization") ||
            IsWord(token, "begin") || (IsWord(token, "end") && AtSymbol(".", 1))) {
            unit_.closing = token;
            SkipToUnitEnd();
            return;
        }
        Unexpected(token, "a declaration, a body or the unit's end");
    }
}

// Through the statements of initialization, finalization or the unit's begin, to "end." and
// no further: the compiler reads nothing after it.
void Parser::SkipToUnitEnd() {
    if (AtWord("begin")) {
        SkipCompound();
    } else {
        int depth = 0;
        for (;;) {
            const Token token = t_.Peek();
            if (token.kind == TokenKind::End) {
                Unexpected(token, "'end.'");
            }
            if (depth == 0 && IsWord(token, "end") && AtSymbol(".", 1)) {
                t_.Next();
                break;
            }
            if (OneOf(token, {"begin", "case", "try"})) {
                ++depth;
            } else if (IsWord(token, "asm")) {
                SkipCompound();
                continue;
            } else if (IsWord(token, "end")) {
                --depth;
            }
            t_.Next();
        }
    }
    ExpectSymbol(".");
    t_.RequireConditionsClosed();
}

void Parser::ReadConstSection(int owner) {
    while (t_.Peek().kind == TokenKind::Word && (AtSymbol("=", 1) || AtSymbol(":", 1))) {
        AddMember(owner, t_.Next().text);
        SkipToSemicolon(owner >= 0);
        SkipTrailingDirectives(kHints);
    }
}

void Parser::ReadVarSection(int owner, bool member) {
    while (t_.Peek().kind == TokenKind::Word && (AtSymbol(":", 1) || AtSymbol(",", 1))) {
        for (;;) {
            AddMember(owner, ExpectName("a name").text);
            if (!AtSymbol(",")) {
                break;
            }
            t_.Next();
        }
        ExpectSymbol(":");
        SkipToSemicolon(member);
        // In a class, "public" after a field starts a section.
        SkipTrailingDirectives(member ? std::span<const std::string_view>(kProceduralTypeDirectives)
                                      : std::span<const std::string_view>(kVarDirectives));
    }
}

// ---- Types

bool Parser::AtTypeDeclaration() {
    const Token& token = t_.Peek();
    if (token.kind != TokenKind::Word) {
        return false;
    }
    if (IsWord(token, "generic")) {
        return t_.Peek(1).kind == TokenKind::Word && AtSymbol("<", 2);
    }
    return AtSymbol("=", 1) || AtSymbol("<", 1);
}

void Parser::ReadTypeSection(int outer, bool collect) {
    while (AtTypeDeclaration()) {
        ReadTypeDeclaration(outer, collect);
    }
}

void Parser::ReadTypeDeclaration(int outer, bool collect) {
    const bool generic = AtWord("generic");
    if (generic) {
        t_.Next();
    }
    const Token name = ExpectName("a type name");
    const std::string typeParameters = AtSymbol("<") ? ReadTypeParameters() : std::string();
    ExpectSymbol("=");
    AddMember(outer, name.text);
    if (AtWord("type")) {
        t_.Next();
        if (AtWord("helper")) {
            ReadStructure(std::string(name.text), typeParameters, generic, outer, collect, false,
                          true);
        } else {
            SkipToSemicolon();
            SkipTrailingDirectives(kHints);
        }
        return;
    }
    while (AtWord("packed") || AtWord("bitpacked")) {
        t_.Next();
    }
    if (AtWord("class")) {
        if (AtSymbol(";", 1)) {
            t_.Next();
            t_.Next();
            return;
        }
        if (AtWord("of", 1)) {
            SkipToSemicolon();
            return;
        }
        t_.Next();
        ReadStructure(std::string(name.text), typeParameters, generic, outer, collect, false,
                      AtWord("helper"));
    } else if (AtWord("object")) {
        t_.Next();
        ReadStructure(std::string(name.text), typeParameters, generic, outer, collect, false,
                      false);
    } else if (AtWord("record")) {
        t_.Next();
        const bool helper = AtWord("helper");
        ReadStructure(std::string(name.text), typeParameters, generic, outer, collect, !helper,
                      helper);
    } else if (OneOf(t_.Peek(), {"interface", "dispinterface", "objcclass", "objcprotocol",
                                 "objccategory", "cppclass", "javaclass", "javainterface"})) {
        t_.Next();
        SkipInterfaceType();
    } else {
        SkipToSemicolon();
        SkipTrailingDirectives(kProceduralTypeDirectives);
    }
}

void Parser::ReadStructure(const std::string& name, const std::string& typeParameters, bool generic,
                           int outer, bool collect, bool isRecord, bool isHelper) {
    const Nesting nesting(*this);
    int index = -1;
    if (collect) {
        TypeDeclaration type;
        const TypeDeclaration* outerType =
            outer >= 0 ? &unit_.types[static_cast<size_t>(outer)] : nullptr;
        // The generic keyword marks objfpc's form, whose headings name the type bare.
        type.heading = (outerType ? outerType->heading + "." : std::string()) + name +
                       (generic ? std::string() : typeParameters);
        type.key = (outerType ? outerType->key + "." : std::string()) + TextKey(name);
        type.outer = outer;
        index = static_cast<int>(unit_.types.size());
        unit_.types.push_back(std::move(type));
    }
    const auto addAncestor = [this, index](std::string_view ancestor) {
        if (index >= 0) {
            unit_.types[static_cast<size_t>(index)].ancestorNames.push_back(TextKey(ancestor));
        }
    };
    if (isHelper) {
        t_.Next();
        if (AtSymbol("(")) {
            t_.Next();
            ReadText({")"}, "a helper's ancestor");
            t_.Next();
        }
        ExpectWord("for");
        Token extended = ExpectName("the type the helper is for");
        while (AtSymbol(".")) {
            t_.Next();
            extended = ExpectName("a type name");
        }
        addAncestor(extended.text);
    } else {
        while (AtWord("abstract") || AtWord("sealed")) {
            t_.Next();
        }
        if (AtSymbol("(")) {
            t_.Next();
            if (AtWord("specialize")) {
                t_.Next();
            }
            Token ancestor = ExpectName("an ancestor");
            while (AtSymbol(".")) {
                t_.Next();
                ancestor = ExpectName("an ancestor");
            }
            addAncestor(ancestor.text);
            if (!AtSymbol(")")) {
                ReadText({")"}, "')'");
            }
            ExpectSymbol(")");
        }
        if (!isRecord && AtSymbol(";")) {
            t_.Next();
            return;
        }
    }
    ReadMembers(index, isRecord, collect);
    SkipHints();
    ExpectSymbol(";");
}

void Parser::SkipInterfaceType() {
    if (AtSymbol(";")) {
        t_.Next();
        return;
    }
    int depth = 0;
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End) {
            Unexpected(token, "'end'");
        }
        if (IsSymbol(token, "(") || IsSymbol(token, "[")) {
            ++depth;
        } else if (IsSymbol(token, ")") || IsSymbol(token, "]")) {
            --depth;
        } else if (depth <= 0 && IsWord(token, "end")) {
            break;
        }
    }
    SkipHints();
    ExpectSymbol(";");
}

void Parser::ReadMembers(int type, bool isRecord, bool collect) {
    bool constants = false;
    for (;;) {
        const Token token = t_.Peek();
        if (token.kind != TokenKind::Word) {
            Unexpected(token, "a member or 'end'");
        }
        if (IsWord(token, "end")) {
            t_.Next();
            return;
        }
        if (OneOf(token, {"private", "protected", "public", "published", "automated"})) {
            t_.Next();
            constants = false;
        } else if (IsWord(token, "strict")) {
            t_.Next();
        } else if (IsWord(token, "class") &&
                   (AtWord("var", 1) || AtWord("threadvar", 1) || AtWord("property", 1))) {
            t_.Next();
        } else if (IsWord(token, "var") || IsWord(token, "threadvar")) {
            t_.Next();
            constants = false;
        } else if (IsWord(token, "const")) {
            t_.Next();
            constants = true;
        } else if (IsWord(token, "type")) {
            t_.Next();
            ReadTypeSection(type, collect);
        } else if (IsWord(token, "case") && isRecord) {
            ReadVariantPart(type);
        } else if (IsWord(token, "property")) {
            t_.Next();
            AddMember(type, ExpectName("a property name").text);
            SkipToSemicolon();
            SkipTrailingDirectives(kPropertyDirectives);
        } else if (AtHeading()) {
            const Token start = token;
            Heading heading = ReadHeading(Place::Member);
            if (heading.resolution) {
                continue;
            }
            if (isRecord && !t_.AdvancedRecords()) {
                t_.Fail(start, "methods in a record need {$modeswitch advancedrecords}");
            }
            AddMember(type, heading.method.name);
            if (collect && !HasDirective(heading.method, "abstract") &&
                !HasDirective(heading.method, "external")) {
                heading.method.owner = unit_.types[static_cast<size_t>(type)].heading;
                heading.method.ownerType = type;
                unit_.methods.push_back(std::move(heading.method));
            }
        } else if (constants) {
            ReadConstSection(type);
            if (t_.Peek().offset == token.offset && t_.Peek().file == token.file) {
                Unexpected(t_.Peek(), "a constant, a member or 'end'");
            }
        } else {
            const size_t before = token.offset;
            const int file = token.file;
            ReadVarSection(type, true);
            if (t_.Peek().offset == before && t_.Peek().file == file) {
                Unexpected(t_.Peek(), "a member or 'end'");
            }
            SkipTrailingDirectives(kFieldDirectives);
        }
    }
}

void Parser::ReadVariantPart(int type) {
    t_.Next();
    int depth = 0;
    int records = 0;
    for (;;) {
        const Token& token = t_.Peek();
        if (token.kind == TokenKind::End) {
            Unexpected(token, "'end'");
        }
        if (depth == 0 && records == 0 && IsWord(token, "end")) {
            return;
        }
        const Token taken = t_.Next();
        if (IsSymbol(taken, "(")) {
            ++depth;
        } else if (IsSymbol(taken, ")")) {
            --depth;
        } else if (IsWord(taken, "record")) {
            ++records;
        } else if (IsWord(taken, "end")) {
            --records;
        } else if (depth > 0 && taken.kind == TokenKind::Word && (AtSymbol(":") || AtSymbol(","))) {
            AddMember(type, taken.text);
        }
    }
}

// ---- Routines

std::string Parser::ReadTypeParameters() {
    ExpectSymbol("<");
    std::string names;
    int depth = 1;
    bool expectName = true;
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End) {
            Unexpected(token, "'>'");
        }
        if (IsSymbol(token, "<")) {
            ++depth;
        } else if (IsSymbol(token, ">")) {
            if (--depth == 0) {
                break;
            }
        } else if (depth == 1) {
            if (IsSymbol(token, ":")) {
                expectName = false;
            } else if (IsSymbol(token, ";")) {
                expectName = true;
            } else if (expectName && token.kind == TokenKind::Word) {
                names += names.empty() ? "" : ",";
                names += token.text;
            }
        }
    }
    return "<" + names + ">";
}

void Parser::ReadParameters(MethodDeclaration& method) {
    ExpectSymbol("(");
    method.hasParameterList = true;
    if (AtSymbol(")")) {
        t_.Next();
        return;
    }
    for (;;) {
        std::string modifier;
        if (OneOf(t_.Peek(), {"const", "var", "out", "constref"}) &&
            (t_.Peek(1).kind == TokenKind::Word || AtSymbol("[", 1))) {
            modifier = AsciiLower(std::string(t_.Next().text));
            if (AtSymbol("[")) {
                t_.Next();
                ReadText({"]"}, "']'");
                t_.Next();
            }
        }
        std::vector<std::string> names{std::string(ExpectName("a parameter name").text)};
        while (AtSymbol(",")) {
            t_.Next();
            names.emplace_back(ExpectName("a parameter name").text);
        }
        std::string type;
        std::string defaultValue;
        if (AtSymbol(":")) {
            t_.Next();
            type = ReadTypeName("a parameter type");
        }
        if (AtSymbol("=")) {
            t_.Next();
            defaultValue = ReadText({";", ")"}, "a default value");
        }
        for (std::string& name : names) {
            method.parameters.push_back({modifier, std::move(name), type, defaultValue});
        }
        if (AtSymbol(";")) {
            t_.Next();
            continue;
        }
        ExpectSymbol(")");
        return;
    }
}

Parser::Heading Parser::ReadHeading(Place place, bool lenient) {
    Heading heading;
    MethodDeclaration& method = heading.method;
    const Token start = t_.Peek();
    method.where = t_.PositionOf(start);
    method.conditions = t_.ConditionsOf(start);
    method.mode = t_.CurrentMode();
    for (;;) {
        if (AtWord("class")) {
            method.classMethod = true;
        } else if (AtWord("generic")) {
            method.generic = true;
        } else {
            break;
        }
        t_.Next();
    }
    const Token kind = t_.Next();
    if (IsWord(kind, "procedure")) {
        method.kind = RoutineKind::Procedure;
    } else if (IsWord(kind, "function")) {
        method.kind = RoutineKind::Function;
    } else if (IsWord(kind, "constructor")) {
        method.kind = RoutineKind::Constructor;
    } else if (IsWord(kind, "destructor")) {
        method.kind = RoutineKind::Destructor;
    } else if (IsWord(kind, "operator")) {
        method.kind = RoutineKind::Operator;
    } else {
        Unexpected(kind, "procedure, function, constructor, destructor or operator");
    }

    // Name, or Owner.Name, each part with its own type parameters.
    std::string owner;
    for (;;) {
        const Token token = t_.Peek();
        std::string part;
        if (method.kind == RoutineKind::Operator && OneOf(token, kReserved)) {
            // and, or, xor, not, in, div, mod, shl, shr...
            method.name = t_.Next().text;
            break;
        }
        if (method.kind == RoutineKind::Operator && token.kind == TokenKind::Symbol) {
            part = t_.Next().text;
            // <= >= <> >< are read as two symbols, since generic lists need < and > alone.
            const Token& second = t_.Peek();
            if (second.kind == TokenKind::Symbol && second.file == token.file &&
                second.offset == token.offset + 1 && (part == "<" || part == ">") &&
                (second.text == "=" || second.text == ">" || second.text == "<")) {
                part += t_.Next().text;
            }
            method.name = part;
            break;
        }
        part = ExpectName("a name").text;
        const std::string typeParameters = AtSymbol("<") ? ReadTypeParameters() : std::string();
        if (!AtSymbol(".")) {
            method.name = part;
            method.typeParameters = typeParameters;
            break;
        }
        t_.Next();
        owner += owner.empty() ? "" : ".";
        owner += part + typeParameters;
    }
    method.owner = owner;
    if (place == Place::Member && !owner.empty()) {
        // A method resolution clause: function IFoo.Bar = Baz;
        SkipToSemicolon();
        heading.resolution = true;
        return heading;
    }
    if (AtSymbol("(")) {
        ReadParameters(method);
    }
    if (method.kind == RoutineKind::Operator && t_.Peek().kind == TokenKind::Word &&
        AtSymbol(":", 1)) {
        method.resultName = t_.Next().text;
    }
    if (AtSymbol(":")) {
        t_.Next();
        method.returnType = ReadTypeName("a return type");
    }
    if (lenient && t_.Peek().kind == TokenKind::End) {
        return heading;
    }
    ExpectSymbol(";");
    ReadDirectives(method, place, lenient);
    return heading;
}

void Parser::ReadDirectives(MethodDeclaration& method, Place place, bool lenient) {
    for (;;) {
        if (!AtDirectiveWord(kRoutineDirectives) &&
            !(place != Place::Member && AtDirectiveWord(kOutsideClassDirectives))) {
            return;
        }
        const Token first = t_.Peek();
        std::string directive = lenient ? ReadText({";", {}}, "';'") : ReadText({";"}, "';'");
        // A directive chosen by a condition, as {$IFDEF WINDOWS}stdcall{$ELSE}cdecl{$ENDIF},
        // is kept as written, conditions and all, when they close inside it.
        const Token& after = t_.Peek();
        if (first.file == lastSemicolon_.file && after.file == first.file) {
            const std::string_view written = Trimmed(
                t_.SourceText(first.file)
                    .substr(lastSemicolon_.offset + 1, after.offset - lastSemicolon_.offset - 1));
            if (HoldsBalancedConditions(written)) {
                directive = written;
            }
        }
        method.directives.push_back(std::move(directive));
        if (lenient && t_.Peek().kind == TokenKind::End) {
            return;
        }
        ExpectSymbol(";");
    }
}

MethodDeclaration Parser::ReadLoneHeading() {
    while (
        OneOf(t_.Peek(), {"private", "protected", "public", "published", "strict", "automated"})) {
        t_.Next();
    }
    if (!AtHeading()) {
        Unexpected(t_.Peek(), "procedure, function, constructor, destructor or operator");
    }
    return ReadHeading(Place::Interface, true).method;
}

void Parser::ReadRoutine(bool topLevel) {
    const Nesting nesting(*this);
    const Heading heading = ReadHeading(Place::Implementation);
    const MethodDeclaration& method = heading.method;
    if (HasDirective(method, "forward") || HasDirective(method, "external")) {
        return;
    }
    for (;;) {
        if (ReadSharedSection(false)) {
            continue;
        }
        if (AtHeading()) {
            ReadRoutine(false);
            continue;
        }
        if (AtWord("begin") || AtWord("asm")) {
            SkipCompound();
            break;
        }
        Unexpected(t_.Peek(), "'begin'");
    }
    const Token end = ExpectSymbol(";");
    if (topLevel) {
        MethodBody body;
        body.ownerKey = OwnerKey(method.owner);
        body.nameKey = TextKey(method.name);
        body.parametersKey = ParametersKey(method.parameters);
        body.inUnit = end.file == 0;
        body.endOffset = end.offset + 1;
        unit_.bodies.push_back(std::move(body));
    }
}

void Parser::SkipCompound() {
    const Token start = t_.Next();
    const auto skipAssembler = [this, &start] {
        for (;;) {
            const Token token = t_.Next();
            if (token.kind == TokenKind::End) {
                t_.Fail(start, "'asm' is not closed by 'end'");
            }
            if (IsWord(token, "end")) {
                return;
            }
        }
    };
    if (IsWord(start, "asm")) {
        skipAssembler();
        return;
    }
    int depth = 1;
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End) {
            t_.Fail(start, "'begin' is not closed by 'end'");
        }
        if (IsWord(token, "asm")) {
            skipAssembler();
        } else if (OneOf(token, {"begin", "case", "try"})) {
            ++depth;
        } else if (IsWord(token, "end") && --depth == 0) {
            return;
        }
    }
}

}  // namespace stubwright::pascal
