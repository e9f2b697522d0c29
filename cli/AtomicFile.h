// Replaces a file's content all at once: a reader sees the old text or the new, never a part.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace stubwright::cli {

// Writes a new file beside the target (a symbolic link is followed), with the target's
// permissions, and renames it over the target. Returns an error text, empty on success.
std::string ReplaceFileContent(const std::filesystem::path& path, std::string_view text);

}  // namespace stubwright::cli
