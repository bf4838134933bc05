#pragma once

#include "core/theme/color_scheme.h"
#include "core/theme/text_theme.h"

#include <QColor>
#include <QPalette>
#include <QString>

// One of the application's two looks. Screens take their colours and text styles from
// the current theme (see apply_app_theme.h) and set only what differs.
//
// The style sheet styles Qt's widgets by the component rules below; the kit's parts pick
// a rule with a dynamic property set before the widget is first shown:
//   QPushButton: filled by default; kind = "elevated", "outlined", "text", "fab", "chip"
//     (chips are checkable; checked is selected)
//   QToolButton: icon button
//   QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, spin and date boxes: text field;
//     error = true draws the error border
//   QLabel role = "fieldLabel", "fieldHelper", "fieldError", "dialogTitle", "appBarTitle"
//   QFrame role = "card", "snackBar", "divider", "verticalDivider", "appBar",
//     "navigationRail", "bottomBar"
//   QToolButton role = "railDestination", "bottomBarDestination" (checked is selected)
// Plain QWidgets draw a style sheet background only with Qt::WA_StyledBackground set.
class AppTheme {
public:
    static AppTheme light();
    static AppTheme dark();

    bool isDark() const { return _scheme.dark; }
    const ColorScheme& scheme() const { return _scheme; }
    const TextTheme& textTheme() const { return _textTheme; }

    QColor accent() const { return _accent; }
    QColor accentInk() const { return _accentInk; }
    QColor accentContainer() const { return _accentContainer; }
    QColor outline() const { return _outline; }
    QColor outlineVariant() const { return _outlineVariant; }
    QColor onSurface() const { return _onSurface; }
    QColor onSurfaceVariant() const { return _onSurfaceVariant; }
    QColor cardColor() const { return _cardColor; }
    QColor pageBackground() const { return _pageBackground; }
    QColor dividerColor() const { return _outlineVariant; }

    // Colours of controls by state (selected: the selected destination, ticked, switched on).
    QColor bottomBarLabelColor(bool selected) const;
    QColor bottomBarGlyphColor(bool selected) const;
    QColor radioFill(bool selected) const;
    QColor checkboxFill(bool ticked) const;
    QColor checkboxCheckColor() const;
    QColor switchThumb(bool on) const;
    QColor switchTrack(bool on) const;
    QColor switchTrackOutline(bool on) const;

    // Fonts that are no text style of their own.
    QFont buttonFont() const;         // filled, elevated and floating buttons
    QFont outlinedButtonFont() const;
    QFont textButtonFont() const;
    QFont chipFont() const;
    QFont tabFont() const;
    QFont snackBarFont() const;
    QFont railLabelFont(bool selected) const;
    QFont bottomBarLabelFont() const;
    QFont appBarTitleFont() const;

    QPalette palette() const;
    QString styleSheet() const;

    // The shell, the app bar and the snack bars look the same in both themes.
    static constexpr QRgb kNavigationBackground = 0xFF1E0A36;
    static constexpr QRgb kNavigationSelected = 0xFFEBC466; // gold
    static constexpr QRgb kNavigationUnselected = 0xFFFFFFFF;
    static constexpr QRgb kBottomBarIndicator = 0x40946514;
    static constexpr QRgb kBrandGradientStart = 0xFF946514;
    static constexpr QRgb kBrandGradientEnd = 0xFF8F651B;
    static constexpr QRgb kOnAccent = 0xFF1E0A36; // text and glyphs on accent buttons
    static constexpr QRgb kSeed = 0xFF1E0A36;

    // Shapes, in logical pixels.
    static constexpr int kCardRadius = 14;
    static constexpr int kListRowRadius = 12;
    static constexpr int kFieldRadius = 10;
    static constexpr int kSnackBarRadius = 12;
    static constexpr int kRailIndicatorRadius = 12;
    static constexpr int kBottomBarIndicatorRadius = 14;
    static constexpr int kCheckboxRadius = 6;

private:
    static AppTheme _base(QColor accent, QColor accentInk, QColor accentContainer, QColor outline,
                          QColor outlineVariant, QColor onSurface, QColor onSurfaceVariant, ColorScheme scheme,
                          QColor cardColor);

    ColorScheme _scheme;
    TextTheme _textTheme;
    QColor _accent;
    QColor _accentInk;
    QColor _accentContainer;
    QColor _outline;
    QColor _outlineVariant;
    QColor _onSurface;
    QColor _onSurfaceVariant;
    QColor _cardColor;
    QColor _pageBackground;
};
