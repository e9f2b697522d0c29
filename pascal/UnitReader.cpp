#include "UnitReader.h"

#include "AsciiCase.h"
#include "Keys.h"
#include "Words.h"

namespace stubwright::pascal {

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
    while (!c_.AtWord("implementation")) {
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
    const Heading heading = headings_.Read(HeadingPlace::Implementation);
    const MethodDeclaration& method = heading.method;
    if (HasDirective(method, "forward") || HasDirective(method, "external")) {
        return;
    }
    for (;;) {
        if (ReadSharedSection(false)) {
            continue;
        }
        if (headings_.AtHeading()) {
            ReadRoutine(false);
            continue;
        }
        if (c_.AtWord("begin") || c_.AtWord("asm")) {
            SkipCompound();
            break;
        }
        c_.Unexpected(t_.Peek(), "'begin'");
    }
    const Token end = c_.ExpectSymbol(";");
    if (topLevel) {
        MethodBody body;
        body.ownerKey = OwnerKey(method.owner);
        body.nameKey = TextKey(method.name);
        body.parametersKey = ParametersKey(method.parameters);
        body.shapeKey = ShapeKey(method.parameters);
        body.inUnit = end.file == 0;
        body.endOffset = end.offset + 1;
        unit_.bodies.push_back(std::move(body));
    }
}

void UnitReader::SkipCompound() {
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
