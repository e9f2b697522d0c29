/*
 * Builds Pascal source text from a MethodDescription: a declaration, or a skeleton with a heading,
 * one local variable and a body. The Append functions add to a string that the caller has reserved
 * using the matching Size functions, so a change to the text they write calls for the same change
 * in the size. AssembleSkeleton puts the finished pieces into lines and knows nothing of methods.
 */
#include "Generate.h"

namespace stubwright {

namespace {

bool IsFunction(const MethodDescription& method) {
    return method.kind == "function";
}

// Row 1 alone decides whether a list is written at all.
bool HasParameterList(const ParameterTable& table) {
    return !table.Name(1).empty() && !table.Type(1).empty();
}

// An upper bound: two parentheses, then a colon and "; " per entry, though the last entry has no
// separator. For a:Integer it gives 2 + 1 + 7 + 3 = 13, while the text takes 11.
size_t ParameterListSize(const ParameterTable& table) {
    if (!HasParameterList(table)) {
        return 0;
    }
    size_t size = 2;
    for (const Parameter& entry : table.Entries()) {
        size += entry.name.size() + entry.type.size() + 3;
    }
    return size;
}

void AppendParameters(std::string& text, const ParameterTable& table) {
    if (!HasParameterList(table)) {
        return;
    }
    text += '(';
    // RowCount includes the title row, so the last data row is one less.
    const int last = table.RowCount() - 1;
    for (int row = 1; row <= last; ++row) {
        text += table.Name(row);
        text += ':';
        text += table.Type(row);
        if (row != last) {
            text += "; ";
        }
    }
    text += ')';
}

// The heading shared by the declaration and the skeleton's first line; the owner class, when
// given, goes before the name with a point.
void AppendHeading(std::string& text, const MethodDescription& method, bool withOwner) {
    text += method.kind;
    text += ' ';
    if (withOwner) {
        text += method.ownerClass;
        text += '.';
    }
    text += method.name;
    AppendParameters(text, method.parameters);
    if (IsFunction(method)) {
        text += ':';
        text += method.returnType;
    }
    text += ';';
}

// The 4 covers the blank, the point, the colon and the semicolon. "function TForm1.Go:Integer;"
// needs 8 + 6 + 2 + 7 + 4 = 27. Headings without an owner or return type fit within the same
// bound.
size_t HeadingSize(const MethodDescription& method) {
    return method.kind.size() + method.ownerClass.size() + method.name.size() +
           method.returnType.size() + ParameterListSize(method.parameters) + 4;
}

}  // namespace

std::string GenerateParameters(const MethodDescription& method) {
    std::string text;
    text.reserve(ParameterListSize(method.parameters));
    AppendParameters(text, method.parameters);
    return text;
}

std::string GenerateReturn(const MethodDescription& method) {
    return IsFunction(method) ? ":" + method.returnType : std::string();
}

// The local's name must match the one GenerateResult assigns from.
std::string GenerateVar(const MethodDescription& method) {
    return IsFunction(method) ? "Variable:" + method.returnType + ";" : "i:Integer;";
}

// A procedure gets an empty text, which leaves the skeleton's sixth line as four blanks.
std::string GenerateResult(const MethodDescription& method) {
    return IsFunction(method) ? "Result:=Variable;" : std::string();
}

std::string GenerateDeclaration(const MethodDescription& method) {
    std::string text;
    text.reserve(HeadingSize(method));
    AppendHeading(text, method, false);
    return text;
}

std::string GenerateSkeleton(const MethodDescription& method) {
    std::string heading;
    heading.reserve(HeadingSize(method));
    AppendHeading(heading, method, true);
    // The views point into heading and two temporaries, which live until the call returns; the
    // result is a string of its own.
    return AssembleSkeleton(heading, GenerateVar(method), GenerateResult(method));
}

// Written into one string sized up front: with many parameters the text is large, and every
// extra buffer costs fresh pages.
std::string AssembleSkeleton(std::string_view heading, std::string_view var,
                             std::string_view result, std::string_view lineBreak) {
    std::string text;
    // The fixed words and blanks of the seven lines take 61 characters, so 64 covers them. Raise
    // it if they grow, or the string may have to reallocate.
    text.reserve(heading.size() + var.size() + result.size() + 64 + 7 * lineBreak.size());
    const auto line = [&text, lineBreak](std::string_view start, std::string_view rest = {}) {
        text += start;
        text += rest;
        text += lineBreak;
    };
    line(heading);
    line("var ", var);
    line("begin");
    line("    // TODO add your handling code here:");
    line("    ");
    line("    ", result);
    line("end;");
    return text;
}

}  // namespace stubwright
