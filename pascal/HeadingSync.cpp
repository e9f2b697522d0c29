#include "HeadingSync.h"

#include <algorithm>

namespace stubwright::pascal {

namespace {

bool ReadWhole(const MethodDeclaration& method) {
    return method.headingSpan.end != 0 && method.headingSpan.file == method.nameSpan.file;
}

std::string_view TextOf(const TokenStream& tokens, const SourceSpan& span) {
    return tokens.SourceText(span.file).substr(span.begin, span.end - span.begin);
}

// After the name up to the heading's semicolon, if it has one before its directives: type
// parameters, parameters and result.
SourceSpan AfterName(const TokenStream& tokens, const MethodDeclaration& method) {
    SourceSpan span{method.nameSpan.file, method.nameSpan.end, method.headingSpan.end};
    if (TextOf(tokens, span).ends_with(';')) {
        --span.end;
    }
    return span;
}

// The parameter list without its default values: "= value" up to the next ";" or ")" outside
// brackets and quotes, with the blanks before it.
std::string WithoutDefaults(std::string_view text) {
    std::string written;
    int depth = 0;
    bool quoted = false;
    bool inDefault = false;
    for (const char c : text) {
        if (c == '\'') {
            quoted = !quoted;
        }
        if (!quoted) {
            if (c == '(' || c == '[') {
                ++depth;
            } else if (c == ')' || c == ']') {
                --depth;
            }
            if (depth == 1 && c == '=' && !inDefault) {
                inDefault = true;
                while (!written.empty() && (written.back() == ' ' || written.back() == '\t')) {
                    written.pop_back();
                }
                continue;
            }
            if (inDefault && ((depth == 1 && c == ';') || depth == 0)) {
                inDefault = false;
            }
        }
        if (!inDefault) {
            written += c;
        }
    }
    return written;
}

// Writes or removes "class " before the kind word of to, as from has it.
std::vector<TextEdit> ClassWordEdits(const TokenStream& tokens, const MethodDeclaration& from,
                                     const MethodDeclaration& to) {
    if (from.classMethod == to.classMethod) {
        return {};
    }
    const SourceSpan start{to.headingSpan.file, to.headingSpan.begin, to.headingSpan.begin};
    if (from.classMethod) {
        return {{start, "class "}};
    }
    const std::string_view text = tokens.SourceText(to.headingSpan.file);
    size_t end = to.headingSpan.begin + 5;  // "class"
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) {
        ++end;
    }
    return {{{start.file, start.begin, end}, ""}};
}

}  // namespace

std::vector<TextEdit> BodyHeadingFromDeclaration(const TokenStream& tokens,
                                                 const MethodDeclaration& body,
                                                 const MethodDeclaration& declaration) {
    if (!ReadWhole(body) || !ReadWhole(declaration)) {
        return {};
    }
    std::vector<TextEdit> edits = ClassWordEdits(tokens, declaration, body);
    edits.push_back(
        {AfterName(tokens, body), WithoutDefaults(TextOf(tokens, AfterName(tokens, declaration)))});
    return edits;
}

std::vector<TextEdit> DeclarationFromBody(const TokenStream& tokens, const MethodDeclaration& body,
                                          const MethodDeclaration& declaration) {
    const bool defaults = std::any_of(
        declaration.parameters.begin(), declaration.parameters.end(),
        [](const ParameterDeclaration& parameter) { return !parameter.defaultValue.empty(); });
    if (defaults || !ReadWhole(body) || !ReadWhole(declaration)) {
        return {};
    }
    std::vector<TextEdit> edits = ClassWordEdits(tokens, body, declaration);
    edits.push_back(
        {AfterName(tokens, declaration), std::string(TextOf(tokens, AfterName(tokens, body)))});
    return edits;
}

}  // namespace stubwright::pascal
