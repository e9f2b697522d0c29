#include "AtomicFile.h"

#include <fstream>
#include <random>

#include "FileText.h"

namespace stubwright::cli {

namespace fs = std::filesystem;

std::string ReplaceFileContent(const fs::path& path, std::string_view text) {
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (error) {
        return "cannot write " + pascal::Utf8FromPath(path) + ": " + error.message();
    }
    std::random_device random;
    const fs::path temporary =
        target.parent_path() /
        (target.filename().native() +
         fs::path(".stubwright-" + std::to_string(random() % 1000000000u)).native());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return "cannot write " + pascal::Utf8FromPath(temporary);
        }
    }
    fs::permissions(temporary, fs::status(target, error).permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        const std::string message = error.message();
        fs::remove(temporary, error);
        return "cannot replace " + pascal::Utf8FromPath(target) + ": " + message;
    }
    return {};
}

}  // namespace stubwright::cli
