#include "CreateAction.h"

#include "EditingRules.h"
#include "Generate.h"

namespace stubwright {

int KindItem(const std::string& kind) {
    if (kind == "procedure") {
        return kProcedureItem;
    }
    if (kind == "function") {
        return kFunctionItem;
    }
    return kNoKind;
}

void EnterDescription(Controls& controls, const MethodInput& input) {
    // Built in one go rather than row by row: InsertRow would fill an empty entry instead of
    // appending after it, and the order would be lost.
    controls.Parameters() = ParameterTable(input.parameters);
    controls.SetText(Control::MethodName, input.name);
    if (input.ownerClass) {
        controls.SetText(Control::TForm, *input.ownerClass);
    }
    const int kind = KindItem(input.kind);
    if (kind == kNoKind) {
        return;
    }
    controls.SelectKind(kind);
    KindRule(controls);
    if (input.returnType && controls.ReturnEnabled()) {
        controls.SetText(Control::MethodReturn, *input.returnType);
        ReturnRule(controls);
    }
}

std::optional<CreatedTexts> CreateTexts(Controls& controls) {
    if (!CreateChecks(controls)) {
        return std::nullopt;
    }
    const MethodDescription method = ReadDescription(controls);
    return CreatedTexts{GenerateDeclaration(method), GenerateSkeleton(method)};
}

}  // namespace stubwright
