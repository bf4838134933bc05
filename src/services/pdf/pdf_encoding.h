#pragma once

#include <array>

// The single-byte encodings of the document fonts, one font object each: WinAnsi
// with the standard Helvetica faces first, then the code pages of the other Latin
// letters, of Greek and of Cyrillic, drawn with the embedded faces.
enum class PdfEncoding : unsigned char {
    winAnsi,          // Western European
    centralEuropean,  // CP1250: Czech, Slovak, Polish, Hungarian, Croatian, Slovene
    baltic,           // CP1257: Lithuanian, Latvian
    turkish,          // CP1254
    romanian,         // ISO 8859-16: s and t with comma below
    southEuropean,    // ISO 8859-3: Maltese, Esperanto
    celtic,           // ISO 8859-14: Welsh
    greek,            // CP1253
    cyrillic,         // CP1251
};

inline constexpr int pdfEncodingCount = 9;

// The encoding's name in the PDF library.
inline const char* pdfEncodingName(PdfEncoding encoding)
{
    static constexpr std::array<const char*, pdfEncodingCount> names = {
        "WinAnsiEncoding", "CP1250", "CP1257", "CP1254", "ISO8859-16", "ISO8859-3", "ISO8859-14", "CP1253", "CP1251"};
    return names[static_cast<int>(encoding)];
}
