#include "IncludeFinder.h"

#include <algorithm>
#include <filesystem>

#include "AsciiCase.h"
#include "FileText.h"

namespace stubwright::pascal {

namespace fs = std::filesystem;

FileIncludeFinder::FileIncludeFinder(std::string unitFolder, std::vector<std::string> searchFolders)
    : unitFolder_(std::move(unitFolder)), searchFolders_(std::move(searchFolders)) {}

std::optional<IncludedText> FileIncludeFinder::Find(const std::string& name,
                                                    const std::string& includingPath) {
    std::vector<fs::path> folders;
    const fs::path including = PathFromUtf8(includingPath);
    if (including.has_parent_path()) {
        folders.push_back(including.parent_path());
    }
    folders.push_back(PathFromUtf8(unitFolder_.empty() ? "." : unitFolder_));
    for (const std::string& folder : searchFolders_) {
        folders.push_back(PathFromUtf8(folder));
    }
    std::string written = name;
#ifndef _WIN32
    // Units written on Windows name their include files with backslashes.
    std::replace(written.begin(), written.end(), '\\', '/');
#endif
    std::vector<std::string> names{written};
    if (!PathFromUtf8(written).has_extension()) {
        for (const char* extension : {".inc", ".pp", ".pas"}) {
            names.push_back(written + extension);
        }
    }
    const size_t given = names.size();
    for (size_t i = 0; i < given; ++i) {
        const std::string lower = AsciiLower(names[i]);
        if (lower != names[i]) {
            names.push_back(lower);
        }
    }
    for (const fs::path& folder : folders) {
        for (const std::string& candidate : names) {
            const fs::path path = folder / PathFromUtf8(candidate);
            if (std::optional<std::string> text = TextOf(path)) {
                return IncludedText{Utf8FromPath(path), std::move(*text)};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> FileIncludeFinder::TextOf(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFileText(path);
    if (!text) {
        throw IncludeUnreadable("cannot read include file " + Utf8FromPath(path));
    }
    return text;
}

}  // namespace stubwright::pascal
