// Finds the text of an include file; the file system's finder is the one the program uses.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stubwright::pascal {

struct IncludedText {
    std::string path;  // what messages call it
    std::string text;
};

class IncludeFinder {
public:
    virtual ~IncludeFinder() = default;
    // name as written in the directive; includingPath is the file that holds the directive.
    // Empty when no such file is found.
    virtual std::optional<IncludedText> Find(const std::string& name,
                                             const std::string& includingPath) = 0;
};

// Looks beside the including file, then in the unit's folder, then in each search folder, in
// order; a name without an extension is also tried with .inc, .pp and .pas, and in lower case.
class FileIncludeFinder : public IncludeFinder {
public:
    // unitFolder is the folder of the unit, or the current folder for standard input.
    FileIncludeFinder(std::string unitFolder, std::vector<std::string> searchFolders);
    std::optional<IncludedText> Find(const std::string& name,
                                     const std::string& includingPath) override;

protected:
    // The text of a file it tries; empty when there is no such file. Throws IncludeUnreadable
    // when the file is there but cannot be read.
    virtual std::optional<std::string> TextOf(const std::filesystem::path& path);

private:
    std::string unitFolder_;
    std::vector<std::string> searchFolders_;
};

// Thrown when an include file is found but cannot be read.
class IncludeUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace stubwright::pascal
