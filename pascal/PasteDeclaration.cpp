#include "PasteDeclaration.h"

#include <optional>
#include <string>

#include "CreateAction.h"
#include "DeclarationReader.h"

namespace stubwright::pascal {

namespace {

const char* KindWord(RoutineKind kind) {
    switch (kind) {
        case RoutineKind::Procedure:
            return "procedure";
        case RoutineKind::Function:
            return "function";
        case RoutineKind::Constructor:
            return "constructor";
        case RoutineKind::Destructor:
            return "destructor";
        case RoutineKind::Operator:
            return "operator";
    }
    return "";
}

// Why the Create page cannot hold METHOD, or nothing when it can.
std::optional<std::string> Unfit(const MethodDeclaration& method) {
    const std::string kind = KindWord(method.kind);
    const std::string fits = "Only a procedure or a function fits here";
    if (method.kind != RoutineKind::Procedure && method.kind != RoutineKind::Function) {
        return fits + "; the clipboard holds " + (kind == "operator" ? "an " : "a ") + kind + ".";
    }
    if (method.classMethod) {
        return fits + "; the clipboard holds a class " + kind + ".";
    }
    if (method.generic || !method.typeParameters.empty()) {
        return fits + "; the clipboard holds a generic " + kind + ".";
    }
    for (const ParameterDeclaration& parameter : method.parameters) {
        if (parameter.type.empty()) {
            return "Parameter " + parameter.name + " has no type, which the parameter table needs.";
        }
    }
    return std::nullopt;
}

MethodInput InputOf(const MethodDeclaration& method) {
    MethodInput input;
    input.kind = KindWord(method.kind);
    input.name = method.name;
    if (!method.owner.empty()) {
        input.ownerClass = method.owner;
    }
    if (method.kind == RoutineKind::Function) {
        input.returnType = method.returnType;
    }
    for (const ParameterDeclaration& parameter : method.parameters) {
        // The modifier stays with the name, a default value with the type; both are written
        // back as they came.
        std::string name =
            parameter.modifier.empty() ? parameter.name : parameter.modifier + " " + parameter.name;
        std::string type = parameter.defaultValue.empty()
                               ? parameter.type
                               : parameter.type + " = " + parameter.defaultValue;
        input.parameters.push_back({std::move(name), std::move(type)});
    }
    return input;
}

}  // namespace

bool PasteDeclaration(Controls& controls, std::string_view text) {
    const DeclarationReading reading = ReadFirstDeclaration(text);
    if (!reading.method) {
        controls.ShowMessage("The clipboard holds no declaration of a procedure or function (" +
                                 reading.error + ").",
                             kPasteCaption, MessageIcon::Warning);
        return false;
    }
    if (const std::optional<std::string> why = Unfit(*reading.method)) {
        controls.ShowMessage(*why, kPasteCaption, MessageIcon::Warning);
        return false;
    }
    EnterDescription(controls, InputOf(*reading.method));
    return true;
}

}  // namespace stubwright::pascal
