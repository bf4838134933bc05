#pragma once

#include <QByteArray>
#include <QString>

// Converts text to the single-byte WinAnsi encoding of the standard PDF fonts.
// The text is NFC-normalised first; special spaces become spaces, the minus
// sign and the non-breaking hyphen become "-", invisible format characters are
// dropped and anything the encoding lacks becomes "?". The result never holds
// a NUL byte, so every character of the input is safe to print.
QByteArray toWinAnsi(const QString& text);

