#include "HeadingReader.h"

#include <algorithm>
#include <span>

#include "AsciiCase.h"
#include "Directive.h"
#include "Tokenizer.h"
#include "Words.h"

namespace stubwright::pascal {

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// Blanks, tabs and line breaks as one blank; none after "<" or before ">".
std::string CollapsedBlanks(std::string_view text) {
    std::string collapsed;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = true;
            continue;
        }
        if (blank && !collapsed.empty() && collapsed.back() != '<' && c != '>') {
            collapsed += ' ';
        }
        blank = false;
        collapsed += c;
    }
    return collapsed;
}

// Holds a conditional directive, and every one it opens closes inside it.
bool HoldsBalancedConditions(std::string_view text) {
    Tokenizer tokens(text, 0, "");
    NestedConditions nested;
    bool any = false;
    try {
        for (Token token = tokens.Next(); token.kind != TokenKind::End; token = tokens.Next()) {
            if (token.kind != TokenKind::Directive) {
                continue;
            }
            const DirectiveKind kind = ClassifyDirective(token.text).kind;
            any = any || kind == DirectiveKind::If;
            if (!nested.Follow(kind)) {
                return false;
            }
        }
    } catch (const ReadError&) {
        return false;
    }
    return any && nested.Depth() == 0;
}

// {$IFDEF X}{$ELSE} text {$ENDIF}, on one line.
std::string WithinConditions(const std::string& text, std::span<const ConditionFrame> frames) {
    std::string written;
    for (const ConditionFrame& frame : frames) {
        written += frame.opening;
        for (const std::string& branch : frame.branches) {
            written += branch;
        }
    }
    written += ' ' + text + ' ';
    for (size_t i = 0; i < frames.size(); ++i) {
        written += "{$ENDIF}";
    }
    return written;
}

}  // namespace

bool HasDirective(const MethodDeclaration& method, std::string_view word) {
    // Any word outside quotes: [external name 'x'] is the old form of a directive, and the
    // compiler takes several without semicolons between them (cdecl external 'c').
    return std::any_of(
        method.directives.begin(), method.directives.end(), [word](const std::string& directive) {
            bool quoted = false;
            size_t start = 0;
            for (size_t at = 0; at <= directive.size(); ++at) {
                const char c = at < directive.size() ? directive[at] : ' ';
                const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
                if (c == '\'') {
                    quoted = !quoted;
                }
                if (!letter || quoted) {
                    if (at > start &&
                        SameWord(std::string_view(directive).substr(start, at - start), word)) {
                        return true;
                    }
                    start = at + 1;
                }
            }
            return false;
        });
}

std::string DirectiveWithSemicolon(const std::string& directive) {
    return directive.find(';') == std::string::npos ? directive + ';' : directive;
}

bool HeadingReader::AtHeading(size_t ahead) {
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

bool HeadingReader::AtMethodHeading() {
    size_t ahead = 0;
    while (OneOf(t_.Peek(ahead), {"class", "generic"})) {
        ++ahead;
    }
    if (!OneOf(t_.Peek(ahead), kRoutineWords)) {
        return false;
    }
    const Token& afterName = t_.Peek(ahead + 2);
    return t_.Peek(ahead + 1).kind == TokenKind::Word &&
           (IsSymbol(afterName, ".") || IsSymbol(afterName, "<"));
}

std::string HeadingReader::ReadTypeParameters(std::string* written) {
    const Token opening = c_.ExpectSymbol("<");
    std::string names;
    int depth = 1;
    bool expectName = true;
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End) {
            c_.Unexpected(token, "'>'");
        }
        if (IsSymbol(token, "<")) {
            ++depth;
        } else if (IsSymbol(token, ">")) {
            if (--depth == 0) {
                if (written != nullptr && token.file == opening.file) {
                    *written = CollapsedBlanks(
                        t_.SourceText(token.file)
                            .substr(opening.offset, token.offset + 1 - opening.offset));
                }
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

void HeadingReader::ReadParameters(MethodDeclaration& method) {
    c_.ExpectSymbol("(");
    method.hasParameterList = true;
    if (c_.AtSymbol(")")) {
        t_.Next();
        return;
    }
    method.parameters.reserve(4);
    for (;;) {
        c_.SkipAttributes();
        std::string modifier;
        if (OneOf(t_.Peek(), {"const", "var", "out", "constref"}) &&
            (t_.Peek(1).kind == TokenKind::Word || c_.AtSymbol("[", 1))) {
            modifier = AsciiLower(std::string(t_.Next().text));
            if (c_.AtSymbol("[")) {
                t_.Next();
                c_.ReadText({"]"}, "']'");
                t_.Next();
            }
        }
        // A, B: Integer declares two parameters of the same type.
        const size_t group = method.parameters.size();
        method.parameters.push_back(
            {modifier, std::string(c_.ExpectName("a parameter name").text), {}, {}});
        while (c_.AtSymbol(",")) {
            t_.Next();
            method.parameters.push_back(
                {modifier, std::string(c_.ExpectName("a parameter name").text), {}, {}});
        }
        std::string type;
        std::string defaultValue;
        if (c_.AtSymbol(":")) {
            t_.Next();
            type = c_.ReadTypeName("a parameter type");
        }
        if (c_.AtSymbol("=")) {
            t_.Next();
            defaultValue = c_.ReadText({";", ")"}, "a default value");
        }
        for (size_t at = group; at < method.parameters.size(); ++at) {
            method.parameters[at].type = type;
            method.parameters[at].defaultValue = defaultValue;
        }
        if (c_.AtSymbol(";")) {
            t_.Next();
            continue;
        }
        c_.ExpectSymbol(")");
        return;
    }
}

Heading HeadingReader::Read(HeadingPlace place, bool lenient) {
    Heading heading;
    MethodDeclaration& method = heading.method;
    const Token start = t_.Peek();
    if (start.conditions != 0) {
        method.conditions = t_.ConditionsOf(start);
    }
    method.mode = t_.CurrentMode();
    for (;;) {
        if (c_.AtWord("class")) {
            method.classMethod = true;
        } else if (c_.AtWord("generic")) {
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
        c_.Unexpected(kind, "procedure, function, constructor, destructor or operator");
    }

    // Name, or Owner.Name, each part with its own type parameters.
    std::string owner;
    for (;;) {
        const Token token = t_.Peek();
        std::string part;
        if (method.kind == RoutineKind::Operator && IsReserved(token)) {
            // and, or, xor, not, in, div, mod, shl, shr...
            method.name = t_.Next().text;
            method.nameSpan = SpanOf(token, token);
            break;
        }
        if (method.kind == RoutineKind::Operator && token.kind == TokenKind::Symbol) {
            part = t_.Next().text;
            // <= >= <> >< are read as two symbols, since generic lists need < and > alone.
            const Token& second = t_.Peek();
            method.nameSpan = SpanOf(token, token);
            if (second.kind == TokenKind::Symbol && second.file == token.file &&
                second.offset == token.offset + 1 && (part == "<" || part == ">") &&
                (second.text == "=" || second.text == ">" || second.text == "<")) {
                method.nameSpan = SpanOf(token, second);
                part += t_.Next().text;
            }
            method.name = part;
            break;
        }
        const Token name = c_.ExpectName("a name");
        part = name.text;
        std::string written;
        const std::string typeParameters =
            c_.AtSymbol("<") ? ReadTypeParameters(&written) : std::string();
        if (!c_.AtSymbol(".")) {
            method.name = part;
            method.nameSpan = SpanOf(name, name);
            method.typeParameters = typeParameters;
            method.writtenTypeParameters = written;
            break;
        }
        t_.Next();
        owner += owner.empty() ? "" : ".";
        owner += part + typeParameters;
    }
    method.owner = owner;
    if (place == HeadingPlace::Member && !owner.empty()) {
        // A method resolution clause: function IFoo.Bar = Baz;
        c_.SkipToSemicolon();
        heading.resolution = true;
        return heading;
    }
    if (c_.AtSymbol("(")) {
        ReadParameters(method);
    }
    if (method.kind == RoutineKind::Operator && t_.Peek().kind == TokenKind::Word &&
        c_.AtSymbol(":", 1)) {
        method.resultName = t_.Next().text;
    }
    if (c_.AtSymbol(":")) {
        t_.Next();
        method.returnType = c_.ReadTypeName("a return type");
    }
    if (lenient && t_.Peek().kind == TokenKind::End) {
        return heading;
    }
    // The compiler takes a directive without the semicolon before it: P(A: Integer) cdecl;
    const bool directiveFollows = !c_.AtSymbol(";") && AtDirective(place);
    const Token last = directiveFollows ? t_.Previous() : c_.ExpectSymbol(";");
    if (last.file == start.file) {
        method.headingSpan = SpanOf(start, last);
    }
    ReadDirectives(method, place, lenient, !directiveFollows);
    return heading;
}

bool HeadingReader::AtDirective(HeadingPlace place) {
    if (c_.AtDirectiveWord(kRoutineDirectives) ||
        (place != HeadingPlace::Member && c_.AtDirectiveWord(kOutsideClassDirectives))) {
        return true;
    }
    // [public, alias: 'x']; is the old form of a directive; a bracket not followed by a
    // semicolon is an attribute of what comes next.
    return place != HeadingPlace::Member && c_.AtSymbol("[") &&
           IsSymbol(t_.Peek(c_.BracketsAhead()), ";");
}

void HeadingReader::ReadDirectives(MethodDeclaration& method, HeadingPlace place, bool lenient,
                                   bool afterSemicolon) {
    while (AtDirective(place)) {
        const Token first = t_.Peek();
        const Conditions conditions = first.conditions == 0 ? Conditions() : t_.ConditionsOf(first);
        std::string directive = lenient ? c_.ReadText({";", {}}, "';'") : c_.ReadText({";"}, "';'");
        // A directive chosen by a condition, as {$IFDEF WINDOWS}stdcall{$ELSE}cdecl{$ENDIF},
        // is kept as written, conditions and all, when they close inside it.
        const Token& after = t_.Peek();
        if (afterSemicolon && first.file == c_.LastSemicolon().file && after.file == first.file) {
            const std::string_view written =
                Trimmed(t_.SourceText(first.file)
                            .substr(c_.LastSemicolon().offset + 1,
                                    after.offset - c_.LastSemicolon().offset - 1));
            if (HoldsBalancedConditions(written)) {
                directive = written;
            } else if (conditions.size() > method.conditions.size() &&
                       std::equal(method.conditions.begin(), method.conditions.end(),
                                  conditions.begin())) {
                // {$IFDEF X} cdecl; {$ELSE} register; {$ENDIF}: each directive keeps the
                // conditions it stands in, with its semicolon inside them.
                directive = WithinConditions(
                    directive + ";", std::span(conditions).subspan(method.conditions.size()));
            }
        }
        method.directives.push_back(std::move(directive));
        if (lenient && t_.Peek().kind == TokenKind::End) {
            return;
        }
        c_.ExpectSymbol(";");
        afterSemicolon = true;
    }
}

MethodDeclaration HeadingReader::ReadLone() {
    for (;;) {
        if (OneOf(t_.Peek(),
                  {"private", "protected", "public", "published", "strict", "automated"})) {
            t_.Next();
        } else if (c_.AtSymbol("[")) {
            c_.SkipAttributes();
        } else {
            break;
        }
    }
    if (!AtHeading()) {
        c_.Unexpected(t_.Peek(), "procedure, function, constructor, destructor or operator");
    }
    return Read(HeadingPlace::Interface, true).method;
}

}  // namespace stubwright::pascal
