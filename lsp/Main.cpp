// stubwright-lsp: the language server over standard input and output.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "Framing.h"
#include "Server.h"

namespace {

// What standard input holds now, at least one byte; empty at its end.
std::string ReadSome() {
    char buffer[64 * 1024];
#ifdef _WIN32
    const int count = _read(0, buffer, sizeof buffer);
#else
    ssize_t count;
    do {
        count = read(0, buffer, sizeof buffer);
    } while (count < 0 && errno == EINTR);
#endif
    return count > 0 ? std::string(buffer, static_cast<size_t>(count)) : std::string();
}

void Write(const std::string& content) {
    const std::string framed = stubwright::lsp::Framed(content);
    std::fwrite(framed.data(), 1, framed.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "A language server for Object Pascal units over standard input and output. It marks "
        "every method declared without a body with a hint, and offers code actions that write "
        "the bodies: one method's, a type's, or all that the unit lacks. Include files are read "
        "relative to the unit's folder; an include open in the editor is read as it stands "
        "there.",
        "stubwright-lsp"};
    app.set_version_flag("--version", "stubwright-lsp " STUBWRIGHT_VERSION);
    app.footer(
        "Exit status: 0 after the client's shutdown and exit, 1 when input ends or exit comes "
        "without shutdown, 2 a usage error.\n"
        "\n"
        "Start it from the editor's language client, for files ending in .pas, .pp, .lpr, .dpr "
        "and .inc. Only the protocol goes to standard output; messages for people go to "
        "standard error.");
    // Language clients name the transport they want; standard input and output is the only one.
    bool stdio = false;
    app.add_flag("--stdio", stdio, "Talk over standard input and output (the default)");
    const std::vector<std::string> refused = {"--pipe", "--socket", "--port", "--node-ipc"};
    std::string ignored;
    for (const std::string& transport : refused) {
        app.add_option(transport, ignored)->expected(0, 1)->group("");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    for (const std::string& transport : refused) {
        if (app.count(transport) > 0) {
            std::cerr << "stubwright-lsp: " << transport
                      << " is not supported: the server talks only over standard input and "
                         "output (--stdio)\n";
            return 2;
        }
    }
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif

    stubwright::lsp::Server server(Write, std::cerr, STUBWRIGHT_VERSION);
    stubwright::lsp::FrameReader frames;
    for (;;) {
        const std::string bytes = ReadSome();
        if (bytes.empty()) {
            std::cerr << "stubwright-lsp: input ended without exit\n";
            return 1;
        }
        frames.Feed(bytes);
        while (std::optional<stubwright::lsp::Frame> frame = frames.Next()) {
            if (!frame->error.empty()) {
                server.ReceiveHeaderError(frame->error);
            } else {
                server.Receive(frame->content);
            }
            if (server.Exited()) {
                return server.ExitStatus();
            }
        }
    }
}
