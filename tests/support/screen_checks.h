#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a user would meet on a shown window, each finding naming the widget. An empty
// list means the check holds.

// Widgets that reach past the window's right edge, or past the right edge of the scroll
// area they lie in, unless that scroll area is built to scroll sideways.
QStringList overflowingWidgets(QWidget& window);

// Painted texts that are neither whole nor end in "…" inside their room. Texts inside a
// scroll area are drawn from its whole content, so those below the fold count too; a
// text field's own text and rows cut by a list's scrolling edge do not count.
QStringList cutTexts(QWidget& window);

// Enabled buttons, tiles and fields that have no size, or lie outside the content of
// their scroll area (outside the window where there is none).
QStringList unreachableControls(QWidget& window);

// Waits for the window to come to rest, then runs the three checks; each finding is led by
// its check's name: "settles", "fits", "cuts", "reaches".
QStringList pageFindings(QWidget& window);

// Writes the window's picture as `name`.png among the screen pictures when they are asked
// for (KESTOVA_SWEEP_PICTURES, set by scripts/screenshots); the suite only asserts.
void writePictureIfAsked(QWidget& window, const QString& name);
