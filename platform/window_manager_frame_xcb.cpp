#include "platform/window_manager_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// How long the start may wait for the window manager's answer.
constexpr int AnswerTimeoutMs = 300;

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The CARDINAL list of a property, empty when the property is not there.
std::vector<uint32_t> Cardinals(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 1024), nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool WindowManagerSupports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t hint)
{
    bool supported = false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        supported = std::find(atoms, atoms + count, hint) != atoms + count;
    }
    std::free(reply);
    return supported;
}

}

QMargins AskWindowManagerForFrame(const QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return {};
    // Created as show() creates it: winId() alone would make the parent's other children
    // native windows too.
    const_cast<QWidget *>(window)->createWinId();
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !WindowManagerSupports(c, root, request))
        return {};

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    // The answer is a property on the window; Qt's own event reader sees its notification,
    // so the property is read until it is there.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < AnswerTimeoutMs) {
        const std::vector<uint32_t> e = Cardinals(c, id, extents);
        if (e.size() >= 4) {
            // Device pixels, in the order left, right, top, bottom.
            const qreal ratio = window->devicePixelRatioF();
            const auto logical = [ratio](uint32_t v) { return int(std::lround(v / ratio)); };
            return QMargins(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
        }
        QThread::msleep(2);
    }
    return {};
}
