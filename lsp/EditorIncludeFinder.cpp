#include "EditorIncludeFinder.h"

#include "FileText.h"

namespace stubwright::lsp {

std::string NormalPath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return pascal::Utf8FromPath((error ? path : absolute).lexically_normal());
}

EditorIncludeFinder::EditorIncludeFinder(std::string unitFolder, OpenText openText)
    : FileIncludeFinder(std::move(unitFolder), {}), openText_(std::move(openText)) {}

std::optional<std::string> EditorIncludeFinder::TextOf(const std::filesystem::path& path) {
    const std::string normal = NormalPath(path);
    std::optional<std::string> text;
    if (const std::string* open = openText_(normal)) {
        text = *open;
    } else {
        text = FileIncludeFinder::TextOf(path);
    }
    if (text) {
        read_.push_back(normal);
    }
    return text;
}

}  // namespace stubwright::lsp
