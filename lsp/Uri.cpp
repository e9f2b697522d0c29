#include "Uri.h"

#include "AsciiCase.h"

namespace stubwright::lsp {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<std::string> PathOfUri(std::string_view uri) {
    if (AsciiLower(std::string(uri.substr(0, 7))) != "file://") {
        return std::nullopt;
    }
    uri.remove_prefix(7);
    // The authority: empty or localhost for a local file.
    const size_t slash = uri.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view authority = uri.substr(0, slash);
    if (!authority.empty() && authority != "localhost") {
        return std::nullopt;
    }
    uri.remove_prefix(slash);
    uri = uri.substr(0, uri.find_first_of("?#"));
    std::string path;
    path.reserve(uri.size());
    for (size_t at = 0; at < uri.size(); ++at) {
        if (uri[at] != '%') {
            path += uri[at];
            continue;
        }
        const int high = at + 2 < uri.size() ? HexValue(uri[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(uri[at + 2]) : -1;
        if (low < 0) {
            return std::nullopt;
        }
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    if (path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
#ifdef _WIN32
    // /C:/folder/unit.pas names C:/folder/unit.pas.
    if (path.size() >= 3 && path[0] == '/' && path[2] == ':') {
        path.erase(0, 1);
    }
#endif
    return path;
}

std::string UriOfPath(std::string_view path) {
    std::string uri = "file://";
    // C:/folder/unit.pas is file:///C:/folder/unit.pas.
    if (path.size() >= 2 && path[1] == ':') {
        uri += '/';
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '-' || c == '.' || c == '_' || c == '~' ||
            (c == ':' && uri.size() == 9)) {
            uri += c;
#ifdef _WIN32
        } else if (c == '\\') {
            uri += '/';
#endif
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

}  // namespace stubwright::lsp
