// Writes the declaration line and the seven-line implementation skeleton of one method.
#pragma once

#include <string>

#include "MethodDescription.h"
#include "ParameterTable.h"

namespace stubwright {

// Every line of generated code ends in CR LF, the last one included.
inline constexpr const char* kLineBreak = "\r\n";

std::string GenerateParameters(const MethodDescription& method);
std::string GenerateReturn(const MethodDescription& method);
std::string GenerateVar(const MethodDescription& method);
std::string GenerateResult(const MethodDescription& method);
std::string GenerateDeclaration(const MethodDescription& method);
std::string GenerateSkeleton(const MethodDescription& method);

}  // namespace stubwright
