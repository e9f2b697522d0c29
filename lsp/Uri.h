// file: URIs as clients send them, and the paths they name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stubwright::lsp {

// The UTF-8 path of a file: URI; empty for any other scheme or a malformed one.
std::optional<std::string> PathOfUri(std::string_view uri);
// The file: URI of an absolute UTF-8 path, its bytes escaped where a URI's path cannot hold them.
std::string UriOfPath(std::string_view path);

}  // namespace stubwright::lsp
