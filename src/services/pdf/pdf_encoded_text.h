#pragma once

#include "services/pdf/pdf_encoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Text ready for the document fonts: one byte per printed character, each byte in
// one of the fonts' encodings. Never holds a NUL byte.
struct PdfEncodedText {
    QByteArray bytes;
    QByteArray encodings; // the PdfEncoding of each byte

    // Consecutive characters of one encoding, drawn with one font object.
    struct Run {
        PdfEncoding encoding;
        QByteArray bytes;
    };

    qsizetype size() const { return bytes.size(); }
    bool isEmpty() const { return bytes.isEmpty(); }
    unsigned char byteAt(qsizetype i) const { return static_cast<unsigned char>(bytes[i]); }
    PdfEncoding encodingAt(qsizetype i) const { return static_cast<PdfEncoding>(encodings[i]); }
    void append(unsigned char byte, PdfEncoding encoding);
    PdfEncodedText mid(qsizetype from, qsizetype length = -1) const;
    QList<Run> runs() const;
    // The characters the bytes stand for, as a reader of the document reads them.
    QString printed() const;

    friend bool operator==(const PdfEncodedText&, const PdfEncodedText&) = default;
};

// Converts text for the document fonts. The text is NFC-normalised first; special
// spaces become spaces, the minus sign and the non-breaking hyphen become "-",
// invisible format characters are dropped. Every character one of the encodings
// holds prints as itself. A word stays in the encoding of the word before when that
// holds it, else goes to WinAnsi when that holds it, else to the encoding that holds
// the longest stretch of the text from there; so text WinAnsi covers is WinAnsi
// throughout, and a word is drawn in one font wherever one can. A Latin letter no encoding
// holds prints as its base letter, keeping the marks there are glyphs for ("ŵ"
// gives "w", "ħ" gives "h"), and a stray combining accent is dropped; anything
// else becomes "?".
PdfEncodedText encodePdfText(const QString& text);

