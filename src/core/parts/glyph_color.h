#pragma once

#include <QColor>
#include <QIcon>

#include <optional>

// The colour a glyph is drawn in: its own colour when it has one, else the colour of the
// glyphs around it, which is the application palette's button text colour at the time
// of painting (highlighted text for selected items, the disabled colour for disabled
// ones), else the window text colour, else black. A disabled glyph with its own colour
// takes that colour at 38 % opacity.
QColor resolveGlyphColor(const std::optional<QColor>& own, QIcon::Mode mode);
