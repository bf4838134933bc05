/*
 * Starts the program by giving kestovaMain the decoded arguments and a callback that opens the
 * main window, then returns its exit code.
 */
#include "host_arguments.h"
#include "kestova_main.h"
#include "main_window_host.h"
#include "startup_guard.h"

#include "core/theme/system_color_scheme.h"

#include <QGuiApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    startup_guard::install();
    // Ties the windows to the installed desktop entry "kestova.desktop".
    QGuiApplication::setDesktopFileName(QStringLiteral("kestova"));
    KestovaHost host;
    host.entryArguments = entryArguments(argc, argv);
    host.openWindow = [](QWidget& window) {
        const bool opened = openMainWindow(window, new SystemColorScheme(&window));
        startup_guard::windowOpened();
        return opened;
    };
    const int code = kestovaMain(argc, argv, host);
    // Also reached when kestovaMain returns without having called openWindow, so the guard is told
    // either way.
    startup_guard::windowOpened();
    return code;
}
