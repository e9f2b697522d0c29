#include "Arguments.h"

#include <CLI/CLI.hpp>

#include "MethodDescription.h"

namespace stubwright::cli {

ParseOutcome ParseArguments(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err) {
    Arguments arguments;
    CLI::App app{
        "Writes the declaration line and the implementation skeleton of one Object Pascal "
        "method, as the Stubwright window does.",
        "stubwright-cli"};
    app.add_option("KIND", arguments.kind, "procedure or function")->required();
    app.add_option("NAME", arguments.name, "The method's name")->required();
    app.add_option(
        "--owner", arguments.owner,
        "The class the method belongs to (default " + MethodDescription{}.ownerClass + ")");
    app.add_option("--return", arguments.returnType,
                   "A function's return type; void or nothing make it a procedure");
    // One value per --param, so that a parameter list never swallows KIND or NAME.
    app.add_option("--param", arguments.parameters,
                   "A parameter as NAME:TYPE, split at the first colon; repeat it, in order")
        ->allow_extra_args(false);
    bool declarationOnly = false;
    bool skeletonOnly = false;
    app.add_flag("--declaration", declarationOnly, "Write only the declaration line")
        ->excludes(app.add_flag("--skeleton", skeletonOnly, "Write only the skeleton"));
    app.add_flag("--lf", arguments.lineFeeds, "End lines in LF instead of CR LF");
    app.set_version_flag("--version", "stubwright-cli " STUBWRIGHT_VERSION);
    app.footer(
        "Example:\n"
        "  stubwright-cli function Sum --return Integer --param A:Integer --param B:Integer");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error, out, err);
        return {std::nullopt, code == static_cast<int>(CLI::ExitCodes::Success) ? 0 : kUsageError};
    }
    if (declarationOnly) {
        arguments.output = Output::Declaration;
    } else if (skeletonOnly) {
        arguments.output = Output::Skeleton;
    }
    return {std::move(arguments), 0};
}

}  // namespace stubwright::cli
