// The system clipboard, as the Copy buttons use it.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

class ClipboardError : public std::runtime_error {
public:
    ClipboardError() : std::runtime_error("Cannot open clipboard") {}
};

// Replaces the clipboard's content with the text, as Unicode; throws ClipboardError when the
// clipboard cannot be had or another program keeps hold of it.
void PutOnClipboard(const QString& text);

}  // namespace platform
