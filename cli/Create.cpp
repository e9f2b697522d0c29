#include "Create.h"

#include <vector>

#include "EditingRules.h"
#include "Generate.h"
#include "LineBreaks.h"
#include "MemoryControls.h"

namespace stubwright::cli {

namespace {

// A text without a colon is a name with an empty type, as a grid row whose type was never typed.
Parameter SplitParameter(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// Built in one go rather than row by row: InsertRow would fill an empty entry instead of
// appending after it, and the order would be lost.
ParameterTable TableOf(const std::vector<std::string>& texts) {
    std::vector<Parameter> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts) {
        entries.push_back(SplitParameter(text));
    }
    return ParameterTable(std::move(entries));
}

std::string Generated(const MethodDescription& method, Output output) {
    std::string text;
    if (output != Output::Skeleton) {
        text += GenerateDeclaration(method);
        text += kLineBreak;
    }
    if (output != Output::Declaration) {
        text += GenerateSkeleton(method);
    }
    return text;
}

}  // namespace

int Create(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    MemoryControls controls(err);
    controls.SetText(Control::MethodName, arguments.name);
    if (arguments.owner) {
        controls.SetText(Control::TForm, *arguments.owner);
    }
    try {
        controls.Parameters() = TableOf(arguments.parameters);
    } catch (const InvalidName& refusal) {
        err << refusal.what() << '\n';
        return kUsageError;
    }

    // An unknown kind picks nothing, so no return type is typed and Create asks for a type.
    const int kind = MemoryControls::KindItem(arguments.kind);
    if (kind != kNoKind) {
        controls.SelectKind(kind);
        KindRule(controls);
        if (arguments.returnType && controls.ReturnEnabled()) {
            controls.SetText(Control::MethodReturn, *arguments.returnType);
            ReturnRule(controls);
        }
    }
    if (!CreateChecks(controls)) {
        return kUsageError;
    }

    const std::string text = Generated(ReadDescription(controls), arguments.output);
    out << (arguments.lineFeeds ? ReplaceLineBreaks(text, "\n") : text);
    return 0;
}

}  // namespace stubwright::cli
