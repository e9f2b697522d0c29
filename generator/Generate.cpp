#include "Generate.h"

namespace stubwright {

namespace {

bool IsFunction(const MethodDescription& method) { return method.kind == "function"; }

// Row 1 alone decides whether a list is written at all.
bool HasParameterList(const ParameterTable& table) {
    return !table.Name(1).empty() && !table.Type(1).empty();
}

std::string Heading(const MethodDescription& method, const std::string& qualifiedName) {
    std::string text;
    text.reserve(method.kind.size() + qualifiedName.size() + 64);
    text += method.kind;
    text += ' ';
    text += qualifiedName;
    text += GenerateParameters(method);
    text += GenerateReturn(method);
    text += ';';
    return text;
}

}  // namespace

std::string GenerateParameters(const MethodDescription& method) {
    const ParameterTable& table = method.parameters;
    if (!HasParameterList(table)) {
        return {};
    }
    size_t size = 2;
    for (const Parameter& entry : table.Entries()) {
        size += entry.name.size() + entry.type.size() + 3;
    }
    std::string text;
    text.reserve(size);
    text += '(';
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
    return text;
}

std::string GenerateReturn(const MethodDescription& method) {
    return IsFunction(method) ? ":" + method.returnType : std::string();
}

std::string GenerateVar(const MethodDescription& method) {
    return IsFunction(method) ? "Variable:" + method.returnType + ";" : "i:Integer;";
}

std::string GenerateResult(const MethodDescription& method) {
    return IsFunction(method) ? "Result:=Variable;" : std::string();
}

std::string GenerateDeclaration(const MethodDescription& method) {
    return Heading(method, method.name);
}

std::string GenerateSkeleton(const MethodDescription& method) {
    const std::string lines[] = {
        Heading(method, method.ownerClass + "." + method.name),
        "var " + GenerateVar(method),
        "begin",
        "    // TODO add your handling code here:",
        "    ",
        "    " + GenerateResult(method),
        "end;",
    };
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += kLineBreak;
    }
    return text;
}

}  // namespace stubwright
