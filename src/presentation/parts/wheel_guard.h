#pragma once

// Keeps the mouse wheel from changing a value while the user scrolls a page: a wheel
// turned over a drop-down, a spin box or a date box inside a scrolled page scrolls the
// page and changes nothing, and a drop-down anywhere changes by the wheel only through
// its open list. Elsewhere (a spin box in a dialog) the wheel works as usual.
// Installs one event filter on the application, the first time it is called; the kit's
// drop-down calls it, so every page with one has it.
void installWheelGuard();
