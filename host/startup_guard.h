#pragma once

// Watches the start until the main window is open: when the window system cannot be
// reached (no display), Qt would abort; instead one clear line goes to stderr and the
// process ends with exit code 1. Qt's own messages of the start are held back until the
// window is open and then written as usual.
namespace startup_guard {

void install();
// The window is open: held messages are written and the guard steps aside.
void windowOpened();

}  // namespace startup_guard
