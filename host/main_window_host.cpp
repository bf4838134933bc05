/*
 * Opens the program's main window in a fixed order: title, place and size first, then the hidden
 * native window, then the title bar theme, and last a posted step that paints and shows it. The
 * theme object needs the native window to exist, because it writes an X11 property on it at once
 * and again on every change of the colour scheme.
 */
#include "main_window_host.h"

#include "core/theme/system_color_scheme.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace {

// Passes 0 for only-if-exists, so the server creates a missing atom. XCB_ATOM_NONE then means that
// no reply came.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // The reply is allocated by xcb and belongs to the caller, so the atom is copied out first.
    free(reply);
    return atom;
}

}  // namespace

// The window is the QObject parent and deletes this object, so the reference it keeps does not
// outlive it.
X11TitleBarTheme::X11TitleBarTheme(QWidget& window, SystemColorScheme& scheme) : QObject(&window), _window(window)
{
    connect(&scheme, &SystemColorScheme::prefersDarkChanged, this, &X11TitleBarTheme::apply);
    apply(scheme.prefersDark());
}

bool X11TitleBarTheme::apply(bool dark)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !_window.windowHandle())
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t property = internAtom(connection, "_GTK_THEME_VARIANT");
    const xcb_atom_t type = internAtom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return false;
    const char* variant = dark ? "dark" : "light";
    // Format 8 makes the length a count of bytes without the terminator: 4 for "dark", 5 for
    // "light".
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(_window.windowHandle()->winId()), property,
                        type, 8, uint32_t(std::strlen(variant)), variant);
    // xcb only queues the request, so without the flush the change could wait in the buffer.
    xcb_flush(connection);
    return true;
}

bool openMainWindow(QWidget& window, SystemColorScheme* scheme)
{
    window.setWindowTitle(QStringLiteral("Kestova"));
    window.move(kMainWindowOrigin);
    window.resize(kMainWindowSize);
    // The native window, still hidden.
    window.setAttribute(Qt::WA_NativeWindow);
    // Asking for winId() creates the native window, which also gives the widget its
    // windowHandle().
    if (window.winId() == 0 || !window.windowHandle())
        return false;
    if (scheme)
        new X11TitleBarTheme(window, *scheme);
    // The first frame is painted before the window is mapped, so it never shows empty.
    QPointer<QWidget> guarded(&window);
    // Runs when control is back in the event loop, after the caller has finished its own setup.
    QTimer::singleShot(0, &window, [guarded] {
        if (!guarded)
            return;
        // The pixmap is sized in device pixels: 1280x720 at a ratio of 1.5 needs 1920x1080.
        QPixmap frame(guarded->size() * guarded->devicePixelRatioF());
        frame.setDevicePixelRatio(guarded->devicePixelRatioF());
        guarded->render(&frame);
        guarded->show();
    });
    return true;
}
