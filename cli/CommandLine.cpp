#include "CommandLine.h"

#include "ArgumentChecks.h"

namespace stubwright::cli {

std::optional<std::string> RefuseArguments(int argc, const char* const* argv, int first,
                                           int blanksAllowed) {
    for (int i = first; i < argc; ++i) {
        if (std::optional<std::string> refusal = RefusalOf(argv[i], i == blanksAllowed)) {
            return refusal;
        }
        if (std::optional<std::string> refusal = EmptyValueRefusal(argv[i])) {
            return refusal;
        }
    }
    return std::nullopt;
}

std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                         std::ostream& err) {
    // On Windows CLI11 would read /path as an option; a path is a path on every platform.
    app.allow_windows_style_options(false);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help, out, err);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version, out, err);
    } catch (const CLI::ParseError& error) {
        return Refuse(err, error.what());
    }
    return std::nullopt;
}

int Refuse(std::ostream& err, const std::string& what) {
    std::string line;
    for (const char c : what) {
        line += c == '\n' || c == '\r' ? ' ' : c;
    }
    err << "stubwright-cli: " << line << '\n';
    return kUsageError;
}

}  // namespace stubwright::cli
