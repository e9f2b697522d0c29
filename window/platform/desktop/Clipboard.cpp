#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace platform {
namespace {

// A compositor answers within a round trip, a millisecond or two on one machine.
constexpr int kCompositorAnswerMs = 100;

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

// Whether a Wayland compositor made our selection the clipboard's. It tells so by announcing the
// new selection to the client with the keyboard, ours among them; a request it refuses (one that
// came with an input serial older than another client's selection) goes unanswered, and Qt goes
// on saying it owns the clipboard. So the answer is awaited for a moment, with the user's input
// held back meanwhile; should the selection pass on to another client in that time, Qt hears of it
// too and owns it no longer.
bool CompositorAnnouncedOurs(QClipboard& clipboard) {
    QEventLoop answer;
    bool announced = false;
    QObject::connect(&clipboard, &QClipboard::dataChanged, &answer, [&] {
        announced = true;
        answer.quit();
    });
    QTimer::singleShot(kCompositorAnswerMs, &answer, &QEventLoop::quit);
    answer.exec(QEventLoop::ExcludeUserInputEvents);
    return announced && clipboard.ownsClipboard();
}

// Whether the text we set is the clipboard's now, found without asking its former owner,
// which may never answer.
bool TextTaken(QClipboard& clipboard, const QString& text) {
#if QT_CONFIG(xcb)
    // The offscreen platform offers the same interface, without a connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == "xcb" && x11 && x11->connection()) {
        return ServerNamesUsOwner(x11->connection());
    }
#endif
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return CompositorAnnouncedOurs(clipboard);
    }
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
