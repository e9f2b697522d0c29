// Include files by name, as the fake of the one interface the reader asks them through.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "IncludeFinder.h"

namespace stubwright::pascal {

class MemoryIncludes : public IncludeFinder {
public:
    explicit MemoryIncludes(std::map<std::string, std::string> files) : files_(std::move(files)) {}
    std::optional<IncludedText> Find(const std::string& name, const std::string&) override {
        const auto found = files_.find(name);
        if (found == files_.end()) {
            return std::nullopt;
        }
        return IncludedText{name, found->second};
    }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace stubwright::pascal
