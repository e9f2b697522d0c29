// What must hold after every operation the fuzzer runs; a violation aborts at once.
#pragma once

#include <string>

#include "MethodDescription.h"
#include "ParameterTable.h"

namespace stubwright::fuzz {

// Prints what broke and aborts, so that libFuzzer keeps the input as a crash.
void Require(bool holds, const char* what);

// At least two rows, the current cell on a data row, and rowsSeen (a view's count) in step.
void CheckTable(const ParameterTable& table, int rowsSeen);

// One capital A to Z, one to five small a to z, not reserved; the type a catalogue type name.
void CheckRandomParameter(const std::string& name, const std::string& type);

// The skeleton's first line is the declaration with the owner class and a point put after the
// kind; without line breaks in the inputs, the declaration is one line and the skeleton seven.
void CheckGenerated(const MethodDescription& method, const std::string& declaration,
                    const std::string& skeleton);

}  // namespace stubwright::fuzz
