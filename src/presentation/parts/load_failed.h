#pragma once

#include "presentation/parts/ui_text.h"

#include <QList>

class QStackedWidget;
class QWidget;

// What a form shows when its record could not be read: in place of the fields, on a
// page of `pages` (added the first time, named "loadFailed"), an error glyph and
// `message`; the form's `actions` (save, delete) are hidden. The title bar keeps its way
// back, and nothing is left that a save could store as a second record.
void showLoadFailed(QStackedWidget* pages, const QList<QWidget*>& actions, const UiText& message);
// The same with the catalog's text for a record that could not be read.
void showLoadFailed(QStackedWidget* pages, const QList<QWidget*>& actions);
