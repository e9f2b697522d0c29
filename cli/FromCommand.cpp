#include "FromCommand.h"

#include "Arguments.h"
#include "CommandLine.h"
#include "CompleteCommand.h"
#include "DeclarationReader.h"
#include "Generate.h"
#include "HeadingReader.h"
#include "LineBreaks.h"
#include "MethodDescription.h"
#include "Skeleton.h"

namespace stubwright::cli {

int RunFrom(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // The declaration is code: its line breaks and tabs are blanks to the reader.
    if (const std::optional<std::string> refusal = RefuseArguments(argc, argv, 1, 1)) {
        return Refuse(err, *refusal);
    }
    std::string declaration;
    std::optional<std::string> owner;
    bool declarationOnly = false;
    bool skeletonOnly = false;
    bool lineFeeds = false;
    CLI::App app{
        "Writes the declaration line and the implementation skeleton of one Object Pascal "
        "declaration, in the form of the Stubwright window: the declaration with its default "
        "values and directives, the skeleton as complete would add it.",
        "stubwright-cli from"};
    app.add_option("DECLARATION", declaration,
                   "A procedure, function, constructor, destructor or operator heading")
        ->required();
    app.add_option("--owner", owner,
                   "The class, when the declaration does not name one as Owner.Name (default " +
                       MethodDescription{}.ownerClass + ")");
    app.add_flag("--declaration", declarationOnly, "Write only the declaration line")
        ->excludes(app.add_flag("--skeleton", skeletonOnly, "Write only the skeleton"));
    app.add_flag("--lf", lineFeeds, "End lines in LF instead of CR LF");
    app.footer(
        "Exit status: 0 done, 2 a usage error, 3 the text holds no declaration.\n"
        "\n"
        "Example:\n"
        "  stubwright-cli from 'function Sum(A, B: Integer): Integer; overload;'");
    if (const std::optional<int> code = Parse(app, argc, argv, out, err)) {
        return *code;
    }
    if (owner && owner->empty()) {
        return Refuse(err, "option --owner needs a value");
    }

    pascal::DeclarationReading reading = pascal::ReadFirstDeclaration(declaration);
    if (reading.method && reading.method->kind == pascal::RoutineKind::Function &&
        reading.method->returnType.empty()) {
        reading.error = "1:1: a function needs a return type";
        reading.method.reset();
    }
    if (!reading.method) {
        err << "DECLARATION:" << reading.error << '\n';
        return kNotAUnit;
    }
    const pascal::MethodDeclaration& method = *reading.method;
    const std::string ownerName =
        !method.owner.empty() ? method.owner : owner.value_or(MethodDescription{}.ownerClass);
    const std::string_view lineBreak = lineFeeds ? "\n" : kLineBreak;
    std::string text;
    if (!skeletonOnly) {
        text += pascal::DeclarationLine(method);
        text += lineBreak;
    }
    const char* const bodiless = pascal::HasDirective(method, "abstract")   ? "abstract"
                                 : pascal::HasDirective(method, "external") ? "external"
                                                                            : nullptr;
    if (bodiless != nullptr && !declarationOnly) {
        err << "stubwright-cli: the declaration is " << bodiless << ": it has no body to write\n";
    } else if (!declarationOnly) {
        text +=
            pascal::SkeletonText(method, ownerName, pascal::FreeLocalNames(method, {}), lineBreak);
    }
    out << text;
    return 0;
}

}  // namespace stubwright::cli
