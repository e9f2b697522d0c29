// Why a text cannot be read as Object Pascal, and where.
#pragma once

#include <stdexcept>
#include <string>

namespace stubwright::pascal {

struct SourcePosition {
    std::string file;  // the unit's name as given, or an include file's path
    int line = 1;
    int column = 1;
};

class ReadError : public std::runtime_error {
public:
    ReadError(SourcePosition where, const std::string& what)
        : std::runtime_error(what), where_(std::move(where)) {}
    const SourcePosition& Where() const { return where_; }
    // FILE:LINE:COLUMN: what
    std::string Message() const {
        return where_.file + ":" + std::to_string(where_.line) + ":" +
               std::to_string(where_.column) + ": " + what();
    }

private:
    SourcePosition where_;
};

}  // namespace stubwright::pascal
