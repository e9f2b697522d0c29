// The rules behind the Create page: kind and return type kept consistent, the checks before
// Create, the random parameter, the removal and New.
#pragma once

#include <cstdint>
#include <functional>

#include "Controls.h"
#include "MethodDescription.h"

namespace stubwright {

inline constexpr const char* kSelectTypeText = "Select a type";
inline constexpr const char* kSelectTypeCaption = "You forget?";
inline constexpr const char* kChangedToProcedureText =
    "This function does not return Nothing!\r\nIt was changed to a \"procedure\".";
inline constexpr const char* kJustSayingCaption = "Just saying...";

using SeedSource = std::function<std::uint32_t()>;

// "procedure" disables the return box and writes "Nothing"; anything else enables it.
void KindRule(Controls& controls);
// "void" or "nothing" in any case of A to Z selects procedure, every other text function.
void ReturnRule(Controls& controls);
// False when Create must stop; turns a function without a return type, or returning Nothing or
// Void, into a procedure.
bool CreateChecks(Controls& controls);
void AddRandomParameter(Controls& controls, const SeedSource& seed);
void RemoveParameter(Controls& controls);
void NewDescription(Controls& controls);

// The description as the controls hold it now.
MethodDescription ReadDescription(const Controls& controls);

}  // namespace stubwright
