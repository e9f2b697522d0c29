// Include files as the document's editor has them: the unsaved text of an open include comes
// before the file's, and every include read is remembered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "IncludeFinder.h"

namespace stubwright::lsp {

class EditorIncludeFinder : public pascal::FileIncludeFinder {
public:
    // openText gives the text of an open document by its normal path, or null.
    using OpenText = std::function<const std::string*(const std::string& path)>;
    EditorIncludeFinder(std::string unitFolder, OpenText openText);

    // The normal paths of the include files found, in the order they were read.
    const std::vector<std::string>& Read() const { return read_; }

protected:
    std::optional<std::string> TextOf(const std::filesystem::path& path) override;

private:
    OpenText openText_;
    std::vector<std::string> read_;
};

// A path in one form, so that the same file compares equal however it was reached.
std::string NormalPath(const std::filesystem::path& path);

}  // namespace stubwright::lsp
