#pragma once

#include <QByteArray>
#include <QString>

// Converts text to the single-byte WinAnsi encoding of the standard PDF fonts.
// The text is NFC-normalised first; special spaces become spaces, the minus
// sign and the non-breaking hyphen become "-", invisible format characters are
// dropped. A Latin letter the encoding lacks prints as its base letter, keeping
// the marks the encoding has ("ř" gives "r", "ế" gives "ê", "Ł" gives "L"), and
// a stray combining accent is dropped; anything else the encoding lacks
// becomes "?". The result never holds a NUL byte, so every character of the
// input is safe to print.
QByteArray toWinAnsi(const QString& text);

