// The hints published for a document. While its text cannot be read, as it often cannot halfway
// through an edit, they stay where they were and move with the text around them.
#pragma once

#include <string>
#include <vector>

#include "TextPositions.h"

namespace stubwright::lsp {

struct Hint {
    std::size_t begin = 0;  // the method's name, in bytes of the document
    std::size_t end = 0;
    std::string message;  // No body for TMain.Sum
};

// Moves the hints after the replaced bytes by the change in length; drops those it touches.
void MoveHints(std::vector<Hint>& hints, const Replaced& replaced);

}  // namespace stubwright::lsp
