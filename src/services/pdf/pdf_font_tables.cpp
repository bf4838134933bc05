/*
 * Builds, once per run, the tables that encoding and measuring text rest on: the byte of a
 * character in each encoding, the character of each byte, and the byte widths in each face. A
 * scratch library document loads the standard and the embedded faces, a loop over the encodings
 * fills the tables from them, and the document is then freed. The library reads the embedded faces
 * from files, so building the tables first has them written to a temporary folder, which stays in
 * use for later callers. Failures come out as PdfError.
 */
#include "services/pdf/pdf_font_tables.h"

#include "services/pdf/pdf_error.h"

#include <hpdf.h>
#include <hpdf_encoder.h>
#include <hpdf_fontdef.h>

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Both lists run regular, bold, slanted: one face index picks from either list and from the width
// tables.
constexpr std::array<const char*, 3> standardFaces = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique"};
constexpr std::array<const char*, 3> embeddedResources = {":/pdf/LiberationSans-Regular.ttf",
                                                          ":/pdf/LiberationSans-Bold.ttf",
                                                          ":/pdf/LiberationSans-Italic.ttf"};

struct DocFree {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};

// The document is created without an error handler, so the library only records a failure in it;
// each step is checked before its result is relied on.
void check(HPDF_Doc doc)
{
    if (HPDF_GetError(doc) != HPDF_OK) {
        throw PdfError(QStringLiteral("The PDF library failed with error 0x%1 reading its fonts.")
                           .arg(uint(HPDF_GetError(doc)), 4, 16, QLatin1Char('0')));
    }
}

// The characters a standard face has a glyph for, by the library's metrics of the face.
QSet<char32_t> standardGlyphs(HPDF_Doc doc, const char* face)
{
    HPDF_FontDef definition = HPDF_GetFontDef(doc, face);
    check(doc);
    // The cast holds only for Type 1 definitions, which the standard faces have; a TrueType
    // definition carries other attributes.
    const auto* attributes = definition ? static_cast<const HPDF_Type1FontDefAttr_Rec*>(definition->attr) : nullptr;
    if (!attributes || !attributes->widths)
        throw PdfError(QStringLiteral("The PDF library has no metrics of %1.").arg(QLatin1String(face)));
    QSet<char32_t> glyphs;
    for (HPDF_UINT i = 0; i < attributes->widths_count; ++i)
        glyphs.insert(attributes->widths[i].unicode);
    return glyphs;
}

void fillWidths(HPDF_Doc doc, HPDF_Font font, PdfFontMetrics::WidthTable& widths)
{
    // Starts at 1 because encoded text never holds a NUL byte; entry 0 keeps the zero the caller
    // initialised it with.
    for (int byte = 1; byte < 256; ++byte) {
        const HPDF_BYTE text[2] = {HPDF_BYTE(byte), 0};
        widths[byte] = HPDF_Font_TextWidth(font, text, 1).width;
    }
    check(doc);
}

PdfFontTables readTables()
{
    // Owned from the start, so the document is also freed when a check below throws.
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree> owner(HPDF_New(nullptr, nullptr));
    HPDF_Doc doc = owner.get();
    if (!doc)
        throw PdfError(QStringLiteral("The PDF library could not start a document."));

    // Only characters that all three faces have are kept, so a change to bold or oblique cannot
    // lose a glyph.
    QSet<char32_t> standard = standardGlyphs(doc, standardFaces[0]);
    for (size_t face = 1; face < standardFaces.size(); ++face)
        standard.intersect(standardGlyphs(doc, standardFaces[face]));

    std::array<const char*, 3> embedded{};
    std::array<HPDF_FontDef, 3> embeddedDefinitions{};
    for (size_t face = 0; face < embedded.size(); ++face) {
        // HPDF_FALSE leaves the font data out of the document, which is enough here as it is only
        // measured, never saved.
        embedded[face] = HPDF_LoadTTFontFromFile(doc, QFile::encodeName(embeddedFontFiles()[face]).constData(), HPDF_FALSE);
        check(doc);
        embeddedDefinitions[face] = HPDF_GetFontDef(doc, embedded[face]);
        check(doc);
    }
    const auto embeddedHas = [&](char32_t unicode) {
        // Glyph 0 means the face lacks the character. The range test comes first because the
        // lookup takes 16 bits: U+10041 would be cut to U+0041 and pass for "A".
        return unicode <= 0xFFFF && std::all_of(embeddedDefinitions.begin(), embeddedDefinitions.end(), [&](HPDF_FontDef d) {
                   return HPDF_TTFontDef_GetGlyphid(d, HPDF_UINT16(unicode)) != 0;
               });
    };

    QHash<char32_t, std::array<unsigned char, pdfEncodingCount>> bytes;
    std::array<std::array<char16_t, 256>, pdfEncodingCount> characters{};
    std::array<PdfFontMetrics::FaceWidths, 3> widths{};
    for (int e = 0; e < pdfEncodingCount; ++e) {
        const bool isStandard = PdfEncoding(e) == PdfEncoding::winAnsi;
        const char* encodingName = pdfEncodingName(PdfEncoding(e));
        HPDF_Encoder encoder = HPDF_GetEncoder(doc, encodingName);
        check(doc);
        for (int byte = 0x20; byte < 256; ++byte) {
            const char32_t unicode = HPDF_Encoder_GetUnicode(encoder, HPDF_UINT16(byte));
            // Stored for each byte from 0x20 up, even if no face can draw it; only the reverse
            // table is filtered by glyph.
            characters[e][byte] = char16_t(unicode);
            // Readers find the glyph and the character by the glyph name the encoding
            // gives the byte; a name that stands for another character is of no use.
            const bool named = HPDF_GryphNameToUnicode(HPDF_UnicodeToGryphName(HPDF_UNICODE(unicode))) == unicode;
            // The first insert of a character zeroes its bytes for all encodings, and 0 then means
            // "not available", which no real entry can equal as bytes start at 0x20. Where two
            // bytes hold the same character, the higher one wins.
            if (unicode >= 0x20 && named && (isStandard ? standard.contains(unicode) : embeddedHas(unicode)))
                bytes[unicode][e] = static_cast<unsigned char>(byte);
        }
        for (size_t face = 0; face < 3; ++face) {
            HPDF_Font font = HPDF_GetFont(doc, isStandard ? standardFaces[face] : embedded[face], encodingName);
            check(doc);
            fillWidths(doc, font, widths[face][e]);
        }
    }
    // The bounding box of the regular standard face serves all faces and encodings, so line height
    // and baseline do not shift when the font changes within a line.
    HPDF_Font regular = HPDF_GetFont(doc, standardFaces[0], pdfEncodingName(PdfEncoding::winAnsi));
    const HPDF_Box box = HPDF_Font_GetBBox(regular);
    check(doc);
    return {std::move(bytes), characters, PdfFontMetrics(widths, box.top, box.bottom)};
}

} // namespace

const PdfFontTables& pdfFontTables()
{
    // Initialised by the first caller while concurrent ones wait; if reading throws, the next call
    // tries again.
    static const PdfFontTables tables = readTables();
    return tables;
}

std::array<QString, 3> embeddedFontFiles()
{
    static QMutex lock;
    static std::optional<QTemporaryDir> folder;
    static std::array<QString, 3> files;
    // Held to the end, so two threads cannot both replace the folder or read the paths half set.
    const QMutexLocker hold(&lock);
    // Written again when missing: a cleaner of temporary files may remove them while the program runs.
    if (folder && std::all_of(files.begin(), files.end(), [](const QString& file) { return QFileInfo::exists(file); }))
        return files;
    // Replacing the folder also deletes the previous one with whatever is left in it.
    folder.emplace();
    if (!folder->isValid())
        throw PdfError(QStringLiteral("No folder for the PDF fonts: %1").arg(folder->errorString()));
    std::array<QString, 3> paths;
    for (size_t face = 0; face < paths.size(); ++face) {
        const QString resource = QString::fromLatin1(embeddedResources[face]);
        // Keeps the part after the last slash: ":/pdf/LiberationSans-Bold.ttf" becomes
        // "LiberationSans-Bold.ttf" in the folder.
        paths[face] = folder->filePath(resource.section(u'/', -1));
        if (!QFile::copy(resource, paths[face]))
            throw PdfError(QStringLiteral("The PDF font %1 could not be written out.").arg(resource));
    }
    // Set only after all three copies succeeded, so the kept paths never mix two folders.
    files = paths;
    return files;
}
