#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace platform {
namespace {

#if QT_CONFIG(xcb)
// Whether the X server names a window of this connection as the clipboard's owner. The server
// answers this itself; Qt's own ownsClipboard() still says yes after the server refused us.
bool ServerNamesUsOwner(xcb_connection_t* connection) {
    const xcb_atom_t clipboard = [connection] {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 9, "CLIPBOARD"),
                                  nullptr),
            &std::free);
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard),
                                      nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_NONE) {
        return false;
    }
    // Every id a client creates lies in the range the server gave it at connection.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return (owner->owner & ~setup->resource_id_mask) == setup->resource_id_base;
}
#endif

// Whether the text we set is the clipboard's now, found without asking its former owner,
// which may never answer.
bool TextTaken(const QClipboard& clipboard, const QString& text) {
#if QT_CONFIG(xcb)
    // The offscreen platform offers the same interface, without a connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == "xcb" && x11 && x11->connection()) {
        return ServerNamesUsOwner(x11->connection());
    }
#endif
    // Elsewhere the platform either knows its owner or keeps the clipboard in this process
    // (offscreen), where reading it back asks no other program.
    return clipboard.ownsClipboard() || clipboard.text(QClipboard::Clipboard) == text;
}

}  // namespace

void PutOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        throw ClipboardError();
    }
    clipboard->setText(text, QClipboard::Clipboard);
    if (!TextTaken(*clipboard, text)) {
        throw ClipboardError();
    }
}

}  // namespace platform
