// stubwright-cli: the window's declaration and skeleton from the command line, a unit's missing
// bodies (complete), where declarations and bodies differ (check), and the texts of one written
// declaration (from).
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "Arguments.h"
#include "CheckCommand.h"
#include "CompleteCommand.h"
#include "Create.h"
#include "FromCommand.h"

int main(int argc, char** argv) {
    using namespace stubwright::cli;
#ifdef _WIN32
    // The unit's own line ends pass through unchanged, and CR LF is not doubled on the way out.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    int code = 0;
    if (argc > 1 && std::strcmp(argv[1], "complete") == 0) {
        code = RunComplete(argc - 1, argv + 1, std::cin, std::cout, std::cerr);
    } else if (argc > 1 && std::strcmp(argv[1], "check") == 0) {
        code = RunCheck(argc - 1, argv + 1, std::cout, std::cerr);
    } else if (argc > 1 && std::strcmp(argv[1], "from") == 0) {
        code = RunFrom(argc - 1, argv + 1, std::cout, std::cerr);
    } else {
        const ParseOutcome parsed = ParseArguments(argc, argv, std::cout, std::cerr);
        code = parsed.arguments ? Create(*parsed.arguments, std::cout, std::cerr) : parsed.exitCode;
    }
    // A full disk must not pass for a written stub.
    if (!std::cout.flush()) {
        std::cerr << "stubwright-cli: cannot write to standard output\n";
        return 1;
    }
    return code;
}
