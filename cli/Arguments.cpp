#include "Arguments.h"

#include <CLI/CLI.hpp>

#include "ArgumentChecks.h"
#include "MethodDescription.h"

namespace stubwright::cli {

namespace {

// A parameter needs a name and a type; the window's grid may hold half rows, the command line
// has no use for them.
std::optional<std::string> ParameterRefusal(const std::string& parameter) {
    const size_t colon = parameter.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == parameter.size()) {
        return "--param \"" + Escaped(parameter) + "\" needs NAME:TYPE, both not empty";
    }
    return std::nullopt;
}

std::optional<std::string> Refusal(const Arguments& arguments) {
    if (arguments.kind != "procedure" && arguments.kind != "function") {
        return "KIND must be procedure or function";
    }
    if (arguments.owner && arguments.owner->empty()) {
        return "option --owner needs a value";
    }
    if (arguments.returnType && arguments.returnType->empty()) {
        return "option --return needs a value";
    }
    for (const std::string& parameter : arguments.parameters) {
        if (std::optional<std::string> refusal = ParameterRefusal(parameter)) {
            return refusal;
        }
    }
    return std::nullopt;
}

}  // namespace

ParseOutcome ParseArguments(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err) {
    if (const std::optional<std::string> refusal = RefuseArguments(argc, argv, 1)) {
        return {std::nullopt, Refuse(err, *refusal)};
    }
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
        "  stubwright-cli function Sum --return Integer --param A:Integer --param B:Integer\n"
        "\n"
        "Two more commands read Object Pascal (see their --help):\n"
        "  stubwright-cli complete [FILE|-] [-I DIR]... [--in-place] [--missing]\n"
        "      adds a skeleton for every method of a unit that has no body yet\n"
        "  stubwright-cli from DECLARATION [--owner CLASS] [--declaration|--skeleton] [--lf]\n"
        "      writes the declaration line and the skeleton of one declaration");

    if (const std::optional<int> code = Parse(app, argc, argv, out, err)) {
        return {std::nullopt, *code};
    }
    if (const std::optional<std::string> refusal = Refusal(arguments)) {
        return {std::nullopt, Refuse(err, *refusal)};
    }
    if (declarationOnly) {
        arguments.output = Output::Declaration;
    } else if (skeletonOnly) {
        arguments.output = Output::Skeleton;
    }
    return {std::move(arguments), 0};
}

}  // namespace stubwright::cli
