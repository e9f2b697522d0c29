// A unit read for completion: in the branches its configuration takes, as the compiler reads it,
// and also in every branch of every condition, so that a method declared in a branch not taken
// gets its body inside the same conditions. The reading of every branch is used only where it
// agrees with the compiler's on every body and declaration the compiler sees.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Declarations.h"
#include "IncludeFinder.h"
#include "ReadConfiguration.h"
#include "TokenStream.h"

namespace stubwright::pascal {

struct UnitReading {
    std::unique_ptr<TokenStream> tokens;  // the stream the declarations were read from
    UnitDeclarations unit;
    bool everyBody = false;  // every body of every branch was read
    // Conditions that could not be evaluated, and branches whose methods were passed over, each
    // FILE:LINE:COLUMN: what.
    std::vector<std::string> notes;
};

// Throws ReadError or IncludeUnreadable when the configuration's branches cannot be read.
UnitReading ReadUnitForCompletion(std::string_view text, const std::string& name,
                                  IncludeFinder* includes, const ReadConfiguration& configuration);

}  // namespace stubwright::pascal
