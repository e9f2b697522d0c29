// Completes a unit: every method declared without a body gets its skeleton, and nothing else in
// the text changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "IncludeFinder.h"

namespace stubwright::pascal {

struct Insertion {
    size_t offset = 0;  // a line start in the unit, or its end
    std::string text;   // whole lines in the unit's own line ends
};

struct Completion {
    std::string text;                    // the unit with the insertions made
    std::vector<Insertion> insertions;   // by offset, in the order they were made
    std::vector<std::string> skeletons;  // each added body with its conditions around it
};

// name is what messages call the unit; includes may be null when include files are not to be
// read. Throws ReadError when the text cannot be read as a unit, or a body cannot be placed, and
// IncludeUnreadable when an include file is found but cannot be read.
Completion CompleteUnit(std::string_view text, const std::string& name, IncludeFinder* includes);

// The unit's first line break, CR LF, LF or CR; LF for a text without one.
std::string_view LineBreakOf(std::string_view text);

}  // namespace stubwright::pascal
