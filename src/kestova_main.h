#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class QWidget;

// What the host program hands the application.
struct KestovaHost {
    // The entry-point arguments as UTF-8 texts; the application ignores them.
    QList<QByteArray> entryArguments;
    // Opens the main window (place, size, showing it); false when it cannot be opened.
    // Without it the window is shown at its default size.
    std::function<bool(QWidget& window)> openWindow;
};

// The application's entry point; the host program hands it its arguments. 0 when the
// window was opened and closed, 1 when the start failed.
int kestovaMain(int argc, char** argv, const KestovaHost& host = {});
