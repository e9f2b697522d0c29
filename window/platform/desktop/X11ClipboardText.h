// The clipboard's text on X11, asked of its owner from a connection of its own, so that Qt's
// connection never waits on a program that does not answer.
#pragma once

#include <QtGui/qtguiglobal.h>
#include <QByteArray>
#include <chrono>
#include <optional>

namespace platform {

// As ReadClipboardText, waiting at most bound for the owner.
std::optional<QByteArray> ReadX11ClipboardText(std::chrono::milliseconds bound);

}  // namespace platform
