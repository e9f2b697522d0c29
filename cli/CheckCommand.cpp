#include "CheckCommand.h"

#include "CommandLine.h"
#include "CompleteCommand.h"
#include "Completion.h"
#include "FileText.h"
#include "Findings.h"
#include "ReadError.h"
#include "ReadOptions.h"

namespace stubwright::cli {

namespace {

const char* FlagOf(pascal::FindingKind kind) {
    switch (kind) {
        case pascal::FindingKind::NoBody:
            return "no-body";
        case pascal::FindingKind::HeadingDiffers:
            return "heading-differs";
        case pascal::FindingKind::NoDeclaration:
            return "no-declaration";
    }
    return "";
}

// 1-based line and byte column of offset in text.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t at = 0; at < offset && at < text.size(); ++at) {
        if (text[at] == '\n' ||
            (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))) {
            ++line;
            lineStart = at + 1;
        }
    }
    return {line, offset - lineStart + 1};
}

}  // namespace

int RunCheck(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    if (const std::optional<std::string> refusal = RefuseArguments(argc, argv, 1)) {
        return Refuse(err, *refusal);
    }
    std::vector<std::string> files;
    std::vector<std::string> includeFolders;
    ReadOptions read;
    CLI::App app{
        "Reports where units' declarations and bodies are not in step: a method declared without "
        "a body, a body whose heading differs from its declaration, and a body whose type declares "
        "no such method. One line each: FILE:LINE:COLUMN: warning: message [kind].",
        "stubwright-cli check"};
    app.add_option("FILE", files, "The units")->required();
    app.add_option("-I", includeFolders,
                   "A folder to look for include files in, after the unit's own; repeat it")
        ->allow_extra_args(false);
    read.AddTo(app);
    app.footer(
        "Exit status: 0 nothing found, 1 something found, 2 a usage error, 3 a unit cannot be "
        "read (FILE:LINE:COLUMN: what on standard error; the other units are still checked).\n"
        "\n"
        "Example, before a commit:  stubwright-cli check src/*.pas");
    if (const std::optional<int> code = Parse(app, argc, argv, out, err)) {
        return *code;
    }
    for (const std::string& folder : includeFolders) {
        if (folder.empty()) {
            return Refuse(err, "option -I needs a folder");
        }
    }
    if (const std::optional<std::string> refusal = read.Check()) {
        return Refuse(err, *refusal);
    }

    bool found = false;
    bool unreadable = false;
    for (const std::string& file : files) {
        const std::filesystem::path path = pascal::PathFromUtf8(file);
        const std::optional<std::string> text = pascal::ReadFileText(path);
        if (!text) {
            err << "stubwright-cli: cannot read " << file << '\n';
            unreadable = true;
            continue;
        }
        try {
            pascal::FileIncludeFinder includes(pascal::Utf8FromPath(path.parent_path()),
                                               includeFolders);
            const pascal::CompletionPlan plan(*text, file, &includes, read.configuration);
            for (const std::string& note : plan.Notes()) {
                err << note << '\n';
            }
            for (const pascal::Finding& finding :
                 pascal::FindingsOf(plan, pascal::LinkBodies(plan.Unit()))) {
                const auto [line, column] =
                    LineAndColumn(plan.Tokens().SourceText(finding.name.file), finding.name.begin);
                out << plan.Tokens().FileName(finding.name.file) << ':' << line << ':' << column
                    << ": warning: " << finding.message << " [" << FlagOf(finding.kind) << "]\n";
                found = true;
            }
        } catch (const pascal::ReadError& error) {
            err << error.Message() << '\n';
            unreadable = true;
        } catch (const pascal::IncludeUnreadable& error) {
            err << error.what() << '\n';
            unreadable = true;
        }
    }
    return unreadable ? kNotAUnit : found ? kFindings : 0;
}

}  // namespace stubwright::cli
