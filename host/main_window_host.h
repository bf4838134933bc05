#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;
class SystemColorScheme;

// The main window's place at the start, in logical pixels (Qt scales them for the screen).
inline constexpr QPoint kMainWindowOrigin{10, 10};
inline constexpr QSize kMainWindowSize{1280, 720};

// Opens the main window as the host does: titled "Kestova" at kMainWindowOrigin with
// kMainWindowSize, its native window created hidden, and shown once its first frame is
// painted. Under X11 the title bar follows the desktop's light or dark setting. False when
// the native window cannot be made.
bool openMainWindow(QWidget& window, SystemColorScheme* scheme = nullptr);

// Keeps _GTK_THEME_VARIANT ("dark" or "light") on the X11 top-level window of `window`
// in step with the desktop's colour scheme. Does nothing on other window systems.
class X11TitleBarTheme : public QObject {
    Q_OBJECT
public:
    X11TitleBarTheme(QWidget& window, SystemColorScheme& scheme);

    // Writes the property now; false when there is no X11 window to write it on.
    bool apply(bool dark);

private:
    QWidget& _window;
};
