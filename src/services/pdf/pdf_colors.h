#pragma once

#include <QRgb>

// The colours shared by the documents.
inline constexpr QRgb pdfBlack = 0xFF000000;
inline constexpr QRgb pdfDarkGrey = 0xFF616161;
inline constexpr QRgb pdfMidGrey = 0xFF757575;
inline constexpr QRgb pdfLightGrey = 0xFFBDBDBD;
