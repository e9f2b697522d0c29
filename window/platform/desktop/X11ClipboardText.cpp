/*
 * Asks the clipboard's owner for its text and waits for the answer in a nested event loop with a
 * time limit. ReadX11ClipboardText finds the owner, creates a window to receive the data and
 * requests the conversion; Transfer then takes the connection's events until the text is complete,
 * in one piece or many. An empty result means there is no text to have, while nullopt means that
 * no complete answer came.
 */
#include "platform/desktop/X11ClipboardText.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// xcb allocates replies with malloc and leaves freeing them to the caller; a null reply is held
// without harm.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
    return {reply, &std::free};
}

// The 0 has the server create a missing atom, so XCB_ATOM_NONE here means the request failed.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t RootOf(xcb_connection_t* c, int screen) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; it.rem > 0 && screen > 0; --screen) {
        xcb_screen_next(&it);
    }
    return it.rem > 0 ? it.data->root : xcb_window_t(XCB_NONE);
}

// One conversion of the clipboard to UTF8_STRING into a property of a window of our own,
// whole or in the increments (INCR) an owner uses for large text.
class Transfer {
public:
    Transfer(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t incr)
        : c_(c), window_(window), property_(property), incr_(incr) {}

    // Takes every event that has come; true once the text is whole or cannot come.
    bool Take() {
        // Polling does not block; it returns null once no event is left.
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c_)) {
            const auto event = Owned(raw);
            if (Handle(*event)) {
                return true;
            }
        }
        // A broken connection ends the wait too, with whole still false.
        return xcb_connection_has_error(c_) != 0;
    }

    // Until this is true, text may hold only the first increments and must not be used.
    bool whole = false;
    QByteArray text;

private:
    bool Handle(const xcb_generic_event_t& event) {
        // The top bit marks events sent by another client, as the owner's selection notice is; it
        // is masked off to compare the type.
        switch (event.response_type & 0x7F) {
            case XCB_SELECTION_NOTIFY: {
                const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
                if (notify.requestor != window_) {
                    return false;
                }
                if (notify.property == XCB_ATOM_NONE) {  // no text on offer
                    whole = true;
                    return true;
                }
                QByteArray part;
                // Deleting the property starts an incremental transfer.
                if (ReadProperty(part) == incr_) {
                    incremental_ = true;
                    return false;
                }
                text = part;
                whole = true;
                return true;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                // Our own deletions are reported as well, with another state. Before the transfer
                // is known to be incremental, a new value is the owner's first answer, which the
                // selection notice handles.
                if (!incremental_ || change.window != window_ || change.atom != property_ ||
                    change.state != XCB_PROPERTY_NEW_VALUE) {
                    return false;
                }
                QByteArray part;
                // Deleting each increment as it is read tells the owner to send the next.
                ReadProperty(part);
                if (part.isEmpty()) {  // the empty increment ends the transfer
                    whole = true;
                    return true;
                }
                text += part;
                return false;
            }
            default:
                return false;
        }
    }

    // Reads and deletes the property; its type.
    xcb_atom_t ReadProperty(QByteArray& into) {
        // The 1 after the connection asks for deletion. The length is counted in 4-byte units, so
        // ~0u / 4 sets a limit beyond what a property will hold.
        const auto reply = Owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, ~0u / 4),
            nullptr));
        if (!reply) {
            return XCB_ATOM_NONE;
        }
        const int length = xcb_get_property_value_length(reply.get());
        into = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        return reply->type;
    }

    xcb_connection_t* c_;
    xcb_window_t window_;
    xcb_atom_t property_;
    xcb_atom_t incr_;
    bool incremental_ = false;
};

}  // namespace

std::optional<QByteArray> ReadX11ClipboardText(std::chrono::milliseconds bound) {
    const QByteArray display = qgetenv("DISPLAY");
    int screen = 0;
    // xcb_connect returns an object even on failure, so the error must be asked for, and the
    // object still needs disconnecting.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen), &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c)) {
        return std::nullopt;
    }
    const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
    const auto owner =
        Owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
    if (!owner) {
        return std::nullopt;
    }
    if (owner->owner == XCB_NONE) {
        return QByteArray();
    }
    const xcb_window_t window = xcb_generate_id(c);
    // Without this mask the server would not report the increments.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, RootOf(c, screen), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t property = Atom(c, "STUBWRIGHT_PASTE");
    xcb_convert_selection(c, window, clipboard, Atom(c, "UTF8_STRING"), property, XCB_CURRENT_TIME);
    xcb_flush(c);

    Transfer transfer(c, window, property, Atom(c, "INCR"));
    // Take must run before the wait: the replies awaited above may have pulled events into xcb's
    // queue already, and the notifier fires only for data still in the socket.
    if (!transfer.Take()) {
        QEventLoop answer;
        QSocketNotifier readable(xcb_get_file_descriptor(c), QSocketNotifier::Read);
        QObject::connect(&readable, &QSocketNotifier::activated, &answer, [&] {
            if (transfer.Take()) {
                answer.quit();
            }
        });
        // The bound covers the whole transfer, not each increment.
        QTimer::singleShot(bound, &answer, &QEventLoop::quit);
        answer.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!transfer.whole) {
        return std::nullopt;
    }
    return transfer.text;
}

}  // namespace platform

#endif
