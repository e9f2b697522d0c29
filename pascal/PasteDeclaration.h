// A declaration pasted onto the Create page: its kind, name, owner, return type and parameters
// fill the controls, as a user would enter them.
#pragma once

#include <string_view>

#include "Controls.h"

namespace stubwright::pascal {

inline constexpr const char* kPasteCaption = "Paste Declaration";

// Reads the first declaration of TEXT into the controls. Only a plain procedure or function fits
// them; for anything else, or text that holds no declaration, it shows why and changes nothing.
// True when the controls were filled.
bool PasteDeclaration(Controls& controls, std::string_view text);

}  // namespace stubwright::pascal
