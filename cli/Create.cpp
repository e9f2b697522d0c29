#include "Create.h"

#include <vector>

#include "CreateAction.h"
#include "Generate.h"
#include "LineBreaks.h"
#include "MemoryControls.h"

namespace stubwright::cli {

namespace {

// Split at the first colon; the arguments have been checked to hold one.
Parameter SplitParameter(const std::string& text) {
    const size_t colon = text.find(':');
    return {text.substr(0, colon), text.substr(colon + 1)};
}

std::string Written(const CreatedTexts& texts, Output output) {
    std::string text;
    if (output != Output::Skeleton) {
        text += texts.declaration;
        text += kLineBreak;
    }
    if (output != Output::Declaration) {
        text += texts.skeleton;
    }
    return text;
}

}  // namespace

int Create(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    MethodInput input{arguments.kind, arguments.name, arguments.owner, arguments.returnType, {}};
    for (const std::string& parameter : arguments.parameters) {
        input.parameters.push_back(SplitParameter(parameter));
    }
    MemoryControls controls(err);
    try {
        EnterDescription(controls, input);
    } catch (const InvalidName& refusal) {
        err << refusal.what() << '\n';
        return kUsageError;
    }
    const std::optional<CreatedTexts> texts = CreateTexts(controls);
    if (!texts) {
        return kUsageError;
    }
    const std::string text = Written(*texts, arguments.output);
    out << (arguments.lineFeeds ? ReplaceLineBreaks(text, "\n") : text);
    return 0;
}

}  // namespace stubwright::cli
