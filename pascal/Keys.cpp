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

void AppendTextKey(std::string& key, std::string_view text) {
    // Written in place: the key is never longer than the text, since one blank stands for one
    // or more.
    const size_t keyStart = key.size();
    key.resize(keyStart + text.size());
    size_t out = keyStart;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = true;
            continue;
        }
        if (blank && out > keyStart && IsNameCharacter(key[out - 1]) && IsNameCharacter(c)) {
            key[out++] = ' ';
        }
        blank = false;
        key[out++] = Lower(c);
    }
    key.resize(out);
}

std::string TextKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    AppendTextKey(key, text);
    return key;
}

namespace {

void AppendOwnerKey(std::string& key, std::string_view owner) {
    const size_t keyStart = key.size();
    AppendTextKey(key, owner);
    // Type parameters do not count: TBox<T>.Get and TBox.Get are one method.
    int depth = 0;
    size_t kept = keyStart;
    for (size_t at = keyStart; at < key.size(); ++at) {
        const char c = key[at];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            key[kept++] = c;
        }
    }
    key.resize(kept);
}

void AppendParametersKey(std::string& key, const std::vector<ParameterDeclaration>& parameters) {
    bool first = true;
    for (const ParameterDeclaration& parameter : parameters) {
        if (!first) {
            key += ';';
        }
        first = false;
        key += parameter.modifier;
        key += ' ';
        AppendTextKey(key, parameter.type);
    }
}

}  // namespace

std::string OwnerKey(std::string_view owner) {
    std::string key;
    AppendOwnerKey(key, owner);
    return key;
}

std::string ParametersKey(const std::vector<ParameterDeclaration>& parameters) {
    std::string key;
    AppendParametersKey(key, parameters);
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
    std::string key;
    key.reserve(method.owner.size() + method.name.size() + 16 * method.parameters.size() + 8);
    AppendOwnerKey(key, method.owner);
    key += '.';
    // A class constructor or destructor is another method than the instance one of its name.
    if (method.classMethod &&
        (method.kind == RoutineKind::Constructor || method.kind == RoutineKind::Destructor)) {
        key += "class ";
    }
    AppendTextKey(key, method.name);
    key += '(';
    AppendParametersKey(key, method.parameters);
    key += ')';
    // Conversion operators are told apart by their result alone.
    if (method.kind == RoutineKind::Operator) {
        key += ':';
        AppendTextKey(key, method.returnType);
    }
    return key;
}

}  // namespace stubwright::pascal
