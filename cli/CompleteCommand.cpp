#include "CompleteCommand.h"

#include <ios>
#include <iterator>

#include "AtomicFile.h"
#include "CommandLine.h"
#include "Completion.h"
#include "FileText.h"
#include "ReadError.h"
#include "ReadOptions.h"

namespace stubwright::cli {

namespace {

struct CompleteArguments {
    std::string file = "-";
    std::vector<std::string> includeFolders;
    bool inPlace = false;
    bool missing = false;
    ReadOptions read;
};

}  // namespace

int RunComplete(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err) {
    if (const std::optional<std::string> refusal = RefuseArguments(argc, argv, 1)) {
        return Refuse(err, *refusal);
    }
    CompleteArguments arguments;
    CLI::App app{
        "Adds a skeleton for every method of an Object Pascal unit that is declared without a "
        "body, and writes the whole unit. Every byte of the unit stays as it was; only whole "
        "lines are added, in the unit's own line ends. A second run adds nothing.",
        "stubwright-cli complete"};
    app.add_option("FILE", arguments.file, "The unit; standard input when - or not given");
    app.add_option("-I", arguments.includeFolders,
                   "A folder to look for include files in, after the unit's own; repeat it")
        ->allow_extra_args(false);
    app.add_flag("--in-place", arguments.inPlace,
                 "Rewrite FILE instead of writing standard output, only when bodies are added")
        ->excludes(app.add_flag("--missing", arguments.missing,
                                "Write only the skeletons that would be added"));
    arguments.read.AddTo(app);
    app.footer(
        "Exit status: 0 done, 1 a file cannot be read or written, 2 a usage error, 3 the input "
        "cannot be read as a unit (FILE:LINE:COLUMN: what on standard error; the unchanged unit "
        "on standard output, so an editor's filter keeps its text).\n"
        "\n"
        "Example, in Vim:  :%!stubwright-cli complete");
    if (const std::optional<int> code = Parse(app, argc, argv, out, err)) {
        return *code;
    }
    for (const std::string& folder : arguments.includeFolders) {
        if (folder.empty()) {
            return Refuse(err, "option -I needs a folder");
        }
    }
    if (const std::optional<std::string> refusal = arguments.read.Check()) {
        return Refuse(err, *refusal);
    }
    const bool fromInput = arguments.file == "-";
    if (arguments.inPlace && fromInput) {
        return Refuse(err, "--in-place needs a FILE");
    }

    std::string text;
    std::string unitFolder;
    if (fromInput) {
        try {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            in.setstate(std::ios::badbit);
        }
        if (in.bad()) {
            err << "stubwright-cli: cannot read standard input\n";
            return kCannotReadOrWrite;
        }
    } else {
        const std::filesystem::path path = pascal::PathFromUtf8(arguments.file);
        std::optional<std::string> read = pascal::ReadFileText(path);
        if (!read) {
            err << "stubwright-cli: cannot read " << arguments.file << '\n';
            return kCannotReadOrWrite;
        }
        text = std::move(*read);
        unitFolder = pascal::Utf8FromPath(path.parent_path());
    }

    pascal::Completion completion;
    try {
        pascal::FileIncludeFinder includes(unitFolder, arguments.includeFolders);
        completion = pascal::CompleteUnit(text, fromInput ? "<stdin>" : arguments.file, &includes,
                                          arguments.read.configuration);
    } catch (const pascal::ReadError& error) {
        err << error.Message() << '\n';
        if (!arguments.inPlace && !arguments.missing) {
            out << text;
        }
        return kNotAUnit;
    } catch (const pascal::IncludeUnreadable& error) {
        err << error.what() << '\n';
        if (!arguments.inPlace && !arguments.missing) {
            out << text;
        }
        return kCannotReadOrWrite;
    }

    for (const std::string& note : completion.notes) {
        err << note << '\n';
    }
    if (arguments.missing) {
        const std::string_view lineBreak = pascal::LineBreakOf(text);
        for (const std::string& skeleton : completion.skeletons) {
            out << skeleton << lineBreak;
        }
    } else if (arguments.inPlace) {
        if (!completion.insertions.empty()) {
            const std::string error =
                ReplaceFileContent(pascal::PathFromUtf8(arguments.file), completion.text);
            if (!error.empty()) {
                err << "stubwright-cli: " << error << '\n';
                return kCannotReadOrWrite;
            }
        }
    } else {
        out << completion.text;
    }
    return 0;
}

}  // namespace stubwright::cli
