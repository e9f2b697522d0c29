// Whole files read as bytes, and paths kept as UTF-8 strings on every platform.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace stubwright::pascal {

inline std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Empty when the file cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace stubwright::pascal
