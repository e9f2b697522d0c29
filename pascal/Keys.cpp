#include "Keys.h"

namespace stubwright::pascal {

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string TextKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = true;
            continue;
        }
        if (blank && !key.empty() && IsNameCharacter(key.back()) && IsNameCharacter(c)) {
            key += ' ';
        }
        blank = false;
        key += Lower(c);
    }
    return key;
}

std::string OwnerKey(std::string_view owner) {
    std::string key;
    int depth = 0;
    for (const char c : TextKey(owner)) {
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            key += c;
        }
    }
    return key;
}

std::string ParametersKey(const std::vector<ParameterDeclaration>& parameters) {
    std::string key;
    for (const ParameterDeclaration& parameter : parameters) {
        if (!key.empty()) {
            key += ';';
        }
        key += parameter.modifier;
        key += ' ';
        key += TextKey(parameter.type);
    }
    return key;
}

std::string ShapeKey(const std::vector<ParameterDeclaration>& parameters) {
    std::string key;
    for (const ParameterDeclaration& parameter : parameters) {
        key += parameter.modifier;
        key += ';';
    }
    return key;
}

std::string MethodKey(const MethodDeclaration& method) {
    std::string key = OwnerKey(method.owner) + '.';
    // A class constructor or destructor is another method than the instance one of its name.
    if (method.classMethod &&
        (method.kind == RoutineKind::Constructor || method.kind == RoutineKind::Destructor)) {
        key += "class ";
    }
    key += TextKey(method.name) + '(' + ParametersKey(method.parameters) + ')';
    // Conversion operators are told apart by their result alone.
    if (method.kind == RoutineKind::Operator) {
        key += ':' + TextKey(method.returnType);
    }
    return key;
}

}  // namespace stubwright::pascal
