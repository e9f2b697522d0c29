/*
 * Keeps the kind, the return type and the parameter table of the Create page consistent, acting
 * only through Controls. Selecting a kind from code runs no rule, so a function here that needs
 * the return box to follow calls KindRule itself. CreateChecks settles the controls first, and
 * ReadDescription then copies out what they hold.
 */
#include "EditingRules.h"

#include <random>

#include "AsciiCase.h"
#include "RandomParameter.h"

namespace stubwright {

// Enabling the box leaves its text alone, so "Nothing" can remain after a switch from procedure to
// function; CreateChecks catches that case.
void KindRule(Controls& controls) {
    if (controls.Text(Control::MethodType) == "procedure") {
        controls.SetReturnEnabled(false);
        controls.SetText(Control::MethodReturn, "Nothing");
    } else {
        controls.SetReturnEnabled(true);
    }
}

namespace {

// "void" or "nothing" in any case of A to Z: the words for no result.
bool SaysNoResult(const std::string& returnText) {
    const std::string word = AsciiLower(returnText);
    return word == "void" || word == "nothing";
}

}  // namespace

// Changes only the selected kind, not whether the return box is enabled. An empty text counts as a
// function here.
void ReturnRule(Controls& controls) {
    controls.SelectKind(SaysNoResult(controls.Text(Control::MethodReturn)) ? kProcedureItem
                                                                           : kFunctionItem);
}

bool CreateChecks(Controls& controls) {
    KindRule(controls);
    const std::string kind = controls.Text(Control::MethodType);
    if (kind.empty()) {
        controls.ShowMessage(kSelectTypeText, kSelectTypeCaption, MessageIcon::Warning);
        controls.DropDownKindList();
        return false;
    }
    // A function returning no result would not compile: it becomes a procedure.
    const std::string returnText = controls.Text(Control::MethodReturn);
    // A function returning "VOID" ends as a procedure with "Nothing" in the disabled return box;
    // Create then goes on, as the message is only information.
    if (kind == "function" && (returnText.empty() || SaysNoResult(returnText))) {
        controls.SelectKind(kProcedureItem);
        KindRule(controls);
        controls.ShowMessage(kChangedToProcedureText, kJustSayingCaption, MessageIcon::Information);
    }
    return true;
}

// A new engine on each call, started from one value of seed. InsertRow appends the pair unless the
// current row holds an empty entry, which it fills instead.
void AddRandomParameter(Controls& controls, const SeedSource& seed) {
    std::mt19937 engine(seed());
    const Parameter parameter = DrawParameter(engine);
    controls.Parameters().InsertRow(parameter.name, parameter.type, true);
}

void RemoveParameter(Controls& controls) {
    ParameterTable& table = controls.Parameters();
    // Two rows are the title and one data row, which is blanked rather than deleted. On a table
    // with no entries, SetName creates an empty entry.
    if (table.RowCount() == 2) {
        table.SetName(1, "");
        table.SetType(1, "");
    } else {
        table.DeleteRow(table.CurrentRow());
    }
}

// The owner class is not reset.
void NewDescription(Controls& controls) {
    controls.SelectKind(kNoKind);
    controls.SetText(Control::MethodName, "");
    controls.SetText(Control::MethodReturn, "");
    controls.Parameters().RemoveAll();
    controls.SetText(Control::MethodDeclaration, "");
    controls.SetText(Control::MethodCode, "");
    controls.ShowPage(Page::Create);
    controls.FocusName();
}

MethodDescription ReadDescription(const Controls& controls) {
    return {controls.Text(Control::MethodType), controls.Text(Control::MethodName),
            controls.Text(Control::TForm), controls.Text(Control::MethodReturn),
            controls.Parameters()};
}

}  // namespace stubwright
