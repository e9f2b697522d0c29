#include "UnitReader.h"

#include <optional>

#include "AsciiCase.h"
#include "Keys.h"
#include "Words.h"

namespace stubwright::pascal {

namespace {

// What a word among statements does to their nesting, told by its length before any comparison:
// a body holds thousands of words, and few of them are keywords.
enum class StatementWord { Other, Opening, End, Asm, Routine, Breaking };

StatementWord ClassifyStatementWord(const Token& token) {
    if (token.kind == TokenKind::End) {
        return StatementWord::Breaking;
    }
    const std::string_view word = token.text;
    switch (word.size()) {
        case 3:
            return SameWord(word, "end")   ? StatementWord::End
                   : SameWord(word, "try") ? StatementWord::Opening
                   : SameWord(word, "asm") ? StatementWord::Asm
                                           : StatementWord::Other;
        case 4:
            return SameWord(word, "case") ? StatementWord::Opening : StatementWord::Other;
        case 5:
            return SameWord(word, "begin") ? StatementWord::Opening : StatementWord::Other;
        case 8:
            return SameWord(word, "function") ? StatementWord::Routine : StatementWord::Other;
        case 9:
            return SameWord(word, "procedure") ? StatementWord::Routine : StatementWord::Other;
        case 10:
            return SameWord(word, "destructor") ? StatementWord::Routine : StatementWord::Other;
        case 11:
            return SameWord(word, "constructor") ? StatementWord::Routine : StatementWord::Other;
        case 12:
            return SameWord(word, "finalization") ? StatementWord::Breaking : StatementWord::Other;
        case 14:
            return SameWord(word, "implementation") || SameWord(word, "initialization")
                       ? StatementWord::Breaking
                       : StatementWord::Other;
        default:
            return StatementWord::Other;
    }
}

}  // namespace

// A uses clause may end once in each branch of a condition: uses A, {$IFDEF X} B; {$ELSE} C;
// {$ENDIF}. It ends at the semicolon not followed by another branch of a condition around it.
void UnitReader::SkipUsesClause() {
    t_.Next();
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End) {
            c_.Unexpected(token, "';'");
        }
        if (!IsSymbol(token, ";")) {
            continue;
        }
        const Conditions before = t_.ConditionsOf(token);
        const Conditions after = t_.ConditionsOf(t_.Peek());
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

void UnitReader::ReadUnit() {
    if (c_.AtWord("program") || c_.AtWord("library") || c_.AtWord("package")) {
        t_.Fail(t_.Peek(), "only a unit can be completed, this is a " +
                               AsciiLower(std::string(t_.Peek().text)));
    }
    c_.ExpectWord("unit");
    c_.ReadText({";"}, "the unit's name");
    c_.ExpectSymbol(";");
    c_.ExpectWord("interface");
    ReadInterface();
    c_.ExpectWord("implementation");
    ReadImplementation();
}

bool UnitReader::ReadSharedSection(bool collect) {
    if (c_.AtWord("uses")) {
        SkipUsesClause();
    } else if (c_.AtWord("label") || c_.AtWord("exports")) {
        t_.Next();
        c_.SkipToSemicolon();
    } else if (c_.AtWord("type")) {
        t_.Next();
        types_.ReadTypeSection(-1, collect);
    } else if (c_.AtWord("const") || c_.AtWord("resourcestring")) {
        t_.Next();
        types_.ReadConstSection(-1);
    } else if (c_.AtWord("var") || c_.AtWord("threadvar")) {
        t_.Next();
        types_.ReadVarSection(-1, false);
    } else {
        return false;
    }
    return true;
}

void UnitReader::ReadInterface() {
    for (;;) {
        c_.SkipAttributes();
        if (c_.AtWord("implementation")) {
            return;
        }
        if (ReadSharedSection(true)) {
            continue;
        }
        if (!headings_.AtHeading()) {
            c_.Unexpected(t_.Peek(), "a declaration or 'implementation'");
        }
        Heading heading = headings_.Read(HeadingPlace::Interface);
        if (!HasDirective(heading.method, "external")) {
            unit_.methods.push_back(std::move(heading.method));
        }
    }
}

void UnitReader::ReadImplementation() {
    for (;;) {
        c_.SkipAttributes();
        if (ReadSharedSection(true)) {
            continue;
        }
        if (headings_.AtHeading()) {
            ReadRoutine(true);
            continue;
        }
        const Token token = t_.Peek();
        if (IsWord(token, "begin")) {
            SkipCompound();
            // Another body of the last routine, in another branch of a condition:
            // {$IFDEF X} begin ... end; {$ELSE} begin ... end; {$ENDIF}
            if (c_.AtSymbol(";")) {
                t_.Next();
                continue;
            }
            unit_.closing = token;
            c_.ExpectSymbol(".");
            t_.RequireConditionsClosed();
            return;
        }
        if (IsWord(token, "initialization") || IsWord(token, "finalization") ||
            (IsWord(token, "end") && c_.AtSymbol(".", 1))) {
            unit_.closing = token;
            SkipToUnitEnd();
            return;
        }
        c_.Unexpected(token, "a declaration, a body or the unit's end");
    }
}

// Through the statements of initialization and finalization to "end." and no further: the
// compiler reads nothing after it.
void UnitReader::SkipToUnitEnd() {
    std::optional<TokenStream::TakenOnly> takenOnly;
    if (t_.Peek().taken) {
        takenOnly.emplace(t_);
    }
    int depth = 0;
    for (;;) {
        const Token token = t_.Peek();
        if (token.kind == TokenKind::End) {
            c_.Unexpected(token, "'end.'");
        }
        if (depth == 0 && IsWord(token, "end") && c_.AtSymbol(".", 1)) {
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
    c_.ExpectSymbol(".");
    t_.RequireConditionsClosed();
}

void UnitReader::ReadRoutine(bool topLevel) {
    const TokenCursor::Nesting nesting(c_);
    const Token start = t_.Peek();
    Heading heading = headings_.Read(HeadingPlace::Implementation);
    MethodDeclaration& method = heading.method;
    if (HasDirective(method, "forward")) {
        // Declared here, its body further on.
        if (topLevel) {
            unit_.methods.push_back(std::move(method));
        }
        return;
    }
    // An external routine's body is elsewhere: its heading here is all it has.
    const bool external = HasDirective(method, "external");
    if (!external) {
        for (;;) {
            c_.SkipAttributes();
            if (ReadSharedSection(false)) {
                continue;
            }
            if (headings_.AtHeading() && !headings_.AtMethodHeading()) {
                ReadRoutine(false);
                continue;
            }
            if (c_.AtWord("begin") || c_.AtWord("asm")) {
                SkipCompound();
                break;
            }
            if (headings_.AtHeading() || t_.Peek().kind == TokenKind::End ||
                OneOf(t_.Peek(), {"initialization", "finalization", "end"})) {
                t_.Fail(start, "no body follows this heading" + t_.TakenBranchesHint());
            }
            c_.Unexpected(t_.Peek(), "'begin'");
        }
    }
    const Token end = external ? c_.LastSemicolon() : c_.ExpectSymbol(";");
    if (topLevel) {
        MethodBody body;
        body.key = MethodKey(method);
        body.shapeKey = ShapeKey(method.parameters);
        if (start.conditions != 0) {
            body.conditions = t_.ConditionsOf(start);
        }
        body.inUnit = end.file == 0;
        body.span = SpanOf(start, end);
        body.endOffset = end.offset + 1;
        body.heading = std::move(method);
        unit_.bodies.push_back(std::move(body));
    }
}

// A statement block ends at the "end" that closes its "begin"; where a routine's heading or a
// section of the unit comes first, an opener was never closed, and the last one still open is
// named rather than the end of the unit.
void UnitReader::SkipCompound() {
    std::optional<TokenStream::TakenOnly> takenOnly;
    if (t_.Peek().taken) {
        takenOnly.emplace(t_);
    }
    std::vector<Token> open{t_.Next()};
    if (IsWord(open.back(), "asm")) {
        SkipAssembler(open.back());
        return;
    }
    for (;;) {
        const Token token = t_.NextWord();
        switch (ClassifyStatementWord(token)) {
            case StatementWord::Other:
                break;
            case StatementWord::Breaking:
                t_.Fail(open.back(), Quoted(open.back().text) + " is not closed by 'end'");
            case StatementWord::Routine:
                if (BreaksStatements(token)) {
                    t_.Fail(open.back(), Quoted(open.back().text) + " is not closed by 'end'");
                }
                break;
            case StatementWord::Asm:
                SkipAssembler(token);
                break;
            case StatementWord::Opening:
                open.push_back(token);
                break;
            case StatementWord::End:
                open.pop_back();
                if (open.empty()) {
                    return;
                }
                if (c_.AtSymbol(".")) {
                    t_.Fail(open.back(), Quoted(open.back().text) + " is not closed by 'end'");
                }
                break;
        }
    }
}

// Assembler is passed over to its "end"; @@end and @end are labels.
void UnitReader::SkipAssembler(const Token& start) {
    Token before = start;
    for (;;) {
        const Token token = t_.Next();
        if (token.kind == TokenKind::End || BreaksStatements(token)) {
            t_.Fail(start, "'asm' is not closed by 'end'");
        }
        if (IsWord(token, "end") && !(IsSymbol(before, "@") && before.file == token.file &&
                                      before.offset + 1 == token.offset)) {
            return;
        }
        before = token;
    }
}

// A word that cannot stand among statements: a section of the unit, or the heading of a named
// routine (an anonymous one has no name after its keyword).
bool UnitReader::BreaksStatements(const Token& token) {
    if (OneOf(token, {"implementation", "initialization", "finalization"})) {
        return true;
    }
    if (!OneOf(token, {"procedure", "function", "constructor", "destructor"})) {
        return false;
    }
    const Token& next = t_.Peek();
    return next.kind == TokenKind::Word && !IsReserved(next);
}

}  // namespace stubwright::pascal
