// stubwright-cli: the window's declaration and skeleton from the command line.
#include <iostream>

#include "Arguments.h"
#include "Create.h"

int main(int argc, char** argv) {
    using namespace stubwright::cli;
    const ParseOutcome parsed = ParseArguments(argc, argv, std::cout, std::cerr);
    const int code =
        parsed.arguments ? Create(*parsed.arguments, std::cout, std::cerr) : parsed.exitCode;
    // A full disk must not pass for a written stub.
    if (!std::cout.flush()) {
        std::cerr << "stubwright-cli: cannot write to standard output\n";
        return 1;
    }
    return code;
}
