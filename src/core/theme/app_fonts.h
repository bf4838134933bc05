#pragma once

#include <QString>

// The bundled typefaces.
inline const QString kDisplayFontFamily = QStringLiteral("Fraunces");
inline const QString kTextFontFamily = QStringLiteral("Public Sans");
inline const QString kGlyphFontFamily = QStringLiteral("Material Icons");
inline const QString kOutlinedGlyphFontFamily = QStringLiteral("Material Icons Outlined");

// Adds the bundled fonts to Qt's font database. Runs once; later calls only return the
// first call's result, which is false when a font file could not be added.
bool registerAppFonts();

// Starts that work on a thread of its own, once the QGuiApplication exists, so that the
// start goes on meanwhile; registerAppFonts() then waits for it. Until it has returned,
// nothing may measure or draw text: a font looked up before its file is added would be
// remembered as its fallback.
void startRegisteringAppFonts();

// Reads the system's font configuration on a thread of its own, before the QGuiApplication
// exists; the registration above waits for it.
void startReadingFontConfiguration();
