// Writes the declaration line and the seven-line implementation skeleton of one method.
#pragma once

#include <string>
#include <string_view>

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

// The seven lines of a skeleton around its heading: "var " and the local, begin, the TODO line, a
// line of four blanks, four blanks and the result assignment, end. Each line ends in lineBreak.
std::string AssembleSkeleton(std::string_view heading, std::string_view var,
                             std::string_view result, std::string_view lineBreak = kLineBreak);

}  // namespace stubwright
