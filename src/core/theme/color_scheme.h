#pragma once

#include <QColor>
#include <QList>
#include <QRgb>

#include <utility>

// The Material 3 colour roles of one brightness.
struct ColorScheme {
    bool dark = false;
    QColor seed;

    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor surfaceDim;
    QColor surfaceBright;
    QColor outline;
    QColor outlineVariant;
    QColor inverseSurface;
    QColor inverseOnSurface;
    QColor inversePrimary;
    QColor shadow;
    QColor scrim;
    QColor surfaceTint;

    // Every role derived from the seed by the tonal-spot variant at standard contrast.
    static ColorScheme tonalSpot(QRgb seed, bool dark);

    // The roles by their names, in declaration order.
    using RoleMember = QColor ColorScheme::*;
    static const QList<std::pair<const char*, RoleMember>>& roles();
};
