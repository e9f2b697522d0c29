#include "Skeleton.h"

#include <algorithm>

#include "Generate.h"
#include "HeadingReader.h"
#include "Keys.h"
#include "Words.h"

namespace stubwright::pascal {

bool IsCallingConvention(const std::string& directive) {
    std::string word;
    for (size_t at = 0; at <= directive.size(); ++at) {
        const char c = at < directive.size() ? directive[at] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_') {
            word += c;
            continue;
        }
        if (std::find(std::begin(kCallingConventions), std::end(kCallingConventions),
                      TextKey(word)) != std::end(kCallingConventions)) {
            return true;
        }
        word.clear();
    }
    return false;
}

namespace {

std::string NameWithOwner(const MethodDeclaration& method, std::string_view owner) {
    std::string text;
    if (!owner.empty()) {
        text += owner;
        text += '.';
    }
    text += method.name;
    text += method.typeParameters;
    return text;
}

std::string ResultPart(const MethodDeclaration& method) {
    std::string text;
    if (!method.resultName.empty()) {
        text += ' ';
        text += method.resultName;
    }
    if (!method.returnType.empty()) {
        text += ':';
        text += method.returnType;
    }
    return text;
}

std::string FirstFree(const std::string& base, const std::vector<std::string>& taken) {
    std::string name = base;
    for (int number = 1; std::find(taken.begin(), taken.end(), TextKey(name)) != taken.end();
         ++number) {
        name = base + std::to_string(number);
    }
    return name;
}

}  // namespace

std::string KindWords(const MethodDeclaration& method) {
    std::string words;
    if (method.generic) {
        words += "generic ";
    }
    if (method.classMethod) {
        words += "class ";
    }
    switch (method.kind) {
        case RoutineKind::Procedure:
            return words + "procedure";
        case RoutineKind::Function:
            return words + "function";
        case RoutineKind::Constructor:
            return words + "constructor";
        case RoutineKind::Destructor:
            return words + "destructor";
        case RoutineKind::Operator:
            return words + "operator";
    }
    return words;
}

std::string ParameterListText(const MethodDeclaration& method, bool withDefaults) {
    if (method.parameters.empty()) {
        return {};
    }
    std::string text = "(";
    for (const ParameterDeclaration& parameter : method.parameters) {
        if (text.size() > 1) {
            text += "; ";
        }
        if (!parameter.modifier.empty()) {
            text += parameter.modifier;
            text += ' ';
        }
        text += parameter.name;
        if (!parameter.type.empty()) {
            text += ':';
            text += parameter.type;
        }
        if (withDefaults && !parameter.defaultValue.empty()) {
            text += " = ";
            text += parameter.defaultValue;
        }
    }
    return text + ")";
}

std::string DeclarationLine(const MethodDeclaration& method) {
    // The declaration keeps the constraints, which the body's heading may not repeat.
    const std::string name = method.writtenTypeParameters.empty()
                                 ? NameWithOwner(method, {})
                                 : method.name + method.writtenTypeParameters;
    std::string text =
        KindWords(method) + ' ' + name + ParameterListText(method, true) + ResultPart(method) + ';';
    for (const std::string& directive : method.directives) {
        text += ' ';
        text += DirectiveWithSemicolon(directive);
    }
    return text;
}

std::string HeadingLine(const MethodDeclaration& method, std::string_view owner) {
    std::string text = KindWords(method) + ' ' + NameWithOwner(method, owner) +
                       ParameterListText(method, false) + ResultPart(method) + ';';
    for (const std::string& directive : method.directives) {
        if (IsCallingConvention(directive)) {
            text += ' ';
            text += DirectiveWithSemicolon(directive);
        }
    }
    return text;
}

bool ReturnsValue(const MethodDeclaration& method) {
    return !method.returnType.empty() &&
           (method.kind == RoutineKind::Function || method.kind == RoutineKind::Operator);
}

LocalNames FreeLocalNames(const MethodDeclaration& method, std::vector<std::string> taken) {
    for (const ParameterDeclaration& parameter : method.parameters) {
        taken.push_back(TextKey(parameter.name));
    }
    taken.push_back(TextKey(method.name));
    taken.push_back(TextKey(method.resultName));
    std::string typeParameter;
    for (const char c : method.typeParameters) {
        if (c == '<' || c == ',' || c == '>') {
            taken.push_back(TextKey(typeParameter));
            typeParameter.clear();
        } else {
            typeParameter += c;
        }
    }
    return {FirstFree("i", taken), FirstFree("Variable", taken)};
}

std::string SkeletonText(const MethodDeclaration& method, std::string_view owner,
                         const LocalNames& locals, std::string_view lineBreak) {
    const bool value = ReturnsValue(method);
    const std::string var =
        value ? locals.result + ":" + method.returnType + ";" : locals.counter + ":Integer;";
    const std::string result = value ? "Result:=" + locals.result + ";" : std::string();
    return AssembleSkeleton(HeadingLine(method, owner), var, result, lineBreak);
}

}  // namespace stubwright::pascal
