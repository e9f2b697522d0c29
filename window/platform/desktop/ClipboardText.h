// The clipboard's text, read for a paste without ever waiting long on the program that holds it.
#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

// The text as its owner gives it, in UTF-8 unchecked; empty when the clipboard holds no text.
// Nothing when the owner does not answer within a moment, meanwhile the window paints and
// answers, with the user's input held back.
std::optional<QByteArray> ReadClipboardText();

}  // namespace platform
