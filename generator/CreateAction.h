// The Create action, once for every front end: a description entered as a user would enter it,
// then the checks and the two texts of what the controls hold after them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Controls.h"
#include "ParameterTable.h"

namespace stubwright {

// What a user types and picks on the Create page; what is not given keeps the control's value.
struct MethodInput {
    std::string kind;  // the kind box's item text; anything else picks nothing
    std::string name;
    std::optional<std::string> ownerClass;
    std::optional<std::string> returnType;
    std::vector<Parameter> parameters;
};

struct CreatedTexts {
    std::string declaration;
    std::string skeleton;
};

// The kind box's item of a kind's text: kProcedureItem, kFunctionItem or kNoKind.
int KindItem(const std::string& kind);

// Picks the kind (the kind rule runs), writes name and owner, types the return type when the
// return box takes it (the return rule runs), and fills the table in order. Throws InvalidName
// for a parameter name with "=", leaving the table as it was.
void EnterDescription(Controls& controls, const MethodInput& input);

// The Create checks, then the declaration and skeleton of the description the controls then
// hold; empty when the checks stop Create, after their message.
std::optional<CreatedTexts> CreateTexts(Controls& controls);

}  // namespace stubwright
