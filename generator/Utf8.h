// UTF-8 as the core takes it: only valid sequences, and cuts that fall between characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace stubwright {

// The length of the valid UTF-8 sequence at text[at], or 0.
size_t Utf8Length(std::string_view text, size_t at);

bool IsValidUtf8(std::string_view text);

// At most maxBytes of text, ending before a character that would not fit whole.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes);

}  // namespace stubwright
