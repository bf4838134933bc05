#pragma once

#include "presentation/parts/list_tile.h"

// A settings row that opens a page: a leading glyph, a title, an optional subtitle and a
// chevron pointing to the end.
class SettingsRow : public ListTile {
    Q_OBJECT
public:
    SettingsRow(const QString& glyph, const UiText& title, QWidget* parent = nullptr);
};
