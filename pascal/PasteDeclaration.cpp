#include "PasteDeclaration.h"

#include <optional>
#include <string>

#include "CreateAction.h"
#include "DeclarationReader.h"
#include "Skeleton.h"
#include "Utf8.h"

namespace stubwright::pascal {

namespace {

// The reader's word for a text that holds no heading names kinds the page does not take.
constexpr std::string_view kReaderExpects =
    "expected procedure, function, constructor, destructor or operator";
constexpr std::string_view kPageExpects = "expected procedure or function";

// Text copied from web pages and chats puts no-break spaces where code has blanks; in a string
// they stay. Each becomes two blanks, so that a message's column is the column in the text.
std::string NoBreakSpacesAsBlanks(std::string_view text) {
    std::string read(text);
    // at moves past the last byte of each string, comment or other character.
    for (size_t at = 0; at < read.size(); ++at) {
        const std::string_view rest = std::string_view(read).substr(at);
        size_t last = at;
        if (rest[0] == '\'') {
            last = read.find('\'', at + 1);
        } else if (rest[0] == '{') {
            last = read.find('}', at + 1);
        } else if (rest.substr(0, 2) == "(*") {
            last = read.find("*)", at + 2);
            last = last == std::string::npos ? last : last + 1;
        } else if (rest.substr(0, 2) == "//") {
            last = read.find_first_of("\r\n", at + 2);
        } else if (rest.substr(0, 2) == "\xC2\xA0") {
            read.replace(at, 2, "  ");
            last = at + 1;
        }
        if (last == std::string::npos) {
            break;
        }
        at = last;
    }
    return read;
}

std::string InPageWords(std::string error) {
    if (const size_t at = error.find(kReaderExpects); at != std::string::npos) {
        error.replace(at, kReaderExpects.size(), kPageExpects);
    }
    return error;
}

// The directives the compiler wants on the body too, which the page has no place for.
std::string LeftOut(const MethodDeclaration& method) {
    std::string left;
    for (const std::string& directive : method.directives) {
        if (IsCallingConvention(directive)) {
            left += (left.empty() ? "" : "; ") + directive;
        }
    }
    return left;
}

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
    if (text.empty()) {
        controls.ShowMessage("The clipboard is empty.", kPasteCaption, MessageIcon::Warning);
        return false;
    }
    if (!IsValidUtf8(text)) {
        controls.ShowMessage("The clipboard holds text that is not valid UTF-8.", kPasteCaption,
                             MessageIcon::Warning);
        return false;
    }
    const DeclarationReading reading = ReadFirstDeclaration(NoBreakSpacesAsBlanks(text));
    if (!reading.method) {
        controls.ShowMessage("The clipboard holds no declaration of a procedure or function (" +
                                 InPageWords(reading.error) + ").",
                             kPasteCaption, MessageIcon::Warning);
        return false;
    }
    if (const std::optional<std::string> why = Unfit(*reading.method)) {
        controls.ShowMessage(*why, kPasteCaption, MessageIcon::Warning);
        return false;
    }
    EnterDescription(controls, InputOf(*reading.method));
    if (const std::string left = LeftOut(*reading.method); !left.empty()) {
        controls.ShowMessage("Left out: " + left +
                                 ". The page has no place for a calling convention, which Free "
                                 "Pascal wants on the body too; stubwright-cli from keeps it.",
                             kPasteCaption, MessageIcon::Information);
    }
    return true;
}

}  // namespace stubwright::pascal
