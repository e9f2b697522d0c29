// Labels size themselves to their text, as the designed widths were measured in another font.
#pragma once

class QLabel;

namespace platform {

// Widens a label whose text would be clipped; a right-aligned one keeps its right edge.
void WidenToText(QLabel* label);

}  // namespace platform
