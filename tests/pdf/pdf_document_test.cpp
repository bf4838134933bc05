/*
 * Builds small documents from text, pictures, tables and other elements, saves them, and mostly
 * judges the resulting bytes through PdfProbe, which reports text, word positions, fonts, images
 * and document information. A few checks search the raw bytes or expect an exception instead. The
 * helpers at the top make input pictures, and those further down turn the probe's output into
 * forms that can be compared. Positions are in points, and expected values follow from the A4
 * page, its margins and the font size.
 */
#include "european_names.h"
#include "pdf_probe.h"

#include "services/pdf/pdf_box.h"
#include "services/pdf/pdf_bullet.h"
#include "services/pdf/pdf_column.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_font_tables.h"
#include "services/pdf/pdf_heading.h"
#include "services/pdf/pdf_image.h"
#include "services/pdf/pdf_keep_together.h"
#include "services/pdf/pdf_paragraph.h"
#include "services/pdf/pdf_row.h"
#include "services/pdf/pdf_rule.h"
#include "services/pdf/pdf_spacer.h"
#include "services/pdf/pdf_table.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

// Handed to setFooter() as a callback. The total m depends on how the body breaks into pages, so
// it cannot be put into the text when the document is being filled.
static PdfElementPtr pageFooter(int n, int m)
{
    return pdfText(QStringLiteral("Page %1 of %2").arg(n).arg(m), {8});
}

static QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Rows of "pdfimages -list" of the given type ("image" or "smask").
static int imageRows(const QString& list, const QString& type)
{
    // The two numbers required before the type column keep the heading lines of the listing from
    // being counted, and the whitespace after it makes the type match as a whole word.
    return int(list.count(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+%1\\s").arg(type),
                                             QRegularExpression::MultilineOption)));
}

static QImage translucentPicture()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before painting. The corners stay
    // fully transparent around the opaque ellipse, which gives the PNG an alpha channel that
    // matters.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor(0xD4, 0xA5, 0x37));
    painter.drawEllipse(5, 5, 30, 20);
    return image;
}

TEST(PdfDocument, UsesTheThreeHelveticaType1FontsAndCompressesEveryStream)
{
    PdfDocument document;
    document.add(pdfText(QStringLiteral("Regular")));
    document.add(pdfText(QStringLiteral("Bold"), {12, PdfFont::bold}));
    document.add(pdfText(QStringLiteral("Oblique"), {12, PdfFont::italic}));
    // The picture adds streams that are not page text, so the compression check below covers image
    // data too.
    document.add(pdfImage(pngBytes(translucentPicture()), 40, 30));
    const PdfProbe probe(document.save());

    const QString fonts = probe.fonts();
    // The newline in the pattern ties a name to the start of its row and the type must follow
    // directly, so the row of Helvetica-Bold cannot stand in for Helvetica.
    for (const char* name : {"Helvetica ", "Helvetica-Bold ", "Helvetica-Oblique "}) {
        EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\n%1\\s+Type 1\\s+WinAnsi").arg(name))))
            << name << "\n" << fonts.toStdString();
    }
    EXPECT_TRUE(probe.allStreamsCompressed());
    EXPECT_TRUE(probe.info().contains(QStringLiteral("595.28 x 841.89 pts")));
}

TEST(PdfDocument, AccentedTextAndTypographicMarksComeBackUnchanged)
{
    // Each sample has to fit on one line, as a wrap would put a line break into the text searched
    // for. The last one holds unbalanced parentheses and a backslash, which delimit and escape PDF
    // strings and so must be escaped when written.
    const QStringList samples = {
        QStringLiteral("Deutsch: Größe, Übergabe, „Katze“ – straße"),
        QStringLiteral("Français : « chaton » à l’éleveur, œuvre, Noël"),
        QStringLiteral("Español: ¿Añadir señal? ¡Sí! — niño"),
        QStringLiteral("Italiano: perché è così… città"),
        QStringLiteral("Marks: – — ’ “ ” „ « » … € © ™"),
        QStringLiteral("Escapes: (a) \\ ) ( [b] <c> %d"),
    };
    PdfDocument document;
    for (const QString& sample : samples)
        document.add(pdfText(sample));
    const QString text = PdfProbe(document.save()).text();
    for (const QString& sample : samples)
        EXPECT_TRUE(text.contains(sample)) << sample.toStdString() << "\n---\n" << text.toStdString();
}

TEST(PdfDocument, TextOutsideTheEncodingPrintsQuestionMarks)
{
    PdfDocument document;
    document.add(pdfHeading(QStringLiteral("Барсик 小雪"), 0));
    // Cyrillic is printed as typed, while each Chinese or Hebrew character becomes one question
    // mark. The emoji takes two UTF-16 units in the QString but must also give a single mark, so
    // substitution has to go by code point.
    document.add(pdfText(QStringLiteral("Name: Барсик, 小雪, שלום and 😺 here")));
    const PdfProbe probe(document.save());
    EXPECT_EQ(probe.pageCount(), 1);
    EXPECT_TRUE(probe.text().contains(QStringLiteral("Name: Барсик, ??, ???? and ? here")));
}

// Makes wrapped text comparable with its source: a line break counts the same as a space.
static QString flattened(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Words of one line as pdftotext places them, grouped by line from the top.
static QList<QList<PdfWord>> lines(QList<PdfWord> words)
{
    // A word is compared with the first word of the current line, not with its neighbour, so small
    // offsets cannot add up along a line. Only consecutive words are joined, so the input must
    // already be in reading order.
    QList<QList<PdfWord>> lines;
    for (const PdfWord& word : words) {
        // The faces place a word's box a little differently: a line is words less than 4 points apart.
        if (lines.isEmpty() || std::abs(lines.last().first().top - word.top) > 4 || lines.last().first().page != word.page)
            lines.append(QList<PdfWord>());
        lines.last().append(word);
    }
    return lines;
}

TEST(PdfDocument, EuropeanNamesPrintAsTypedInEveryFace)
{
    PdfDocument document;
    document.add(pdfHeading(allEuropeanLetters(), 0));
    for (const EuropeanName& name : europeanNames()) {
        document.add(pdfText(name.name));
        document.add(pdfText(name.name, {10, PdfFont::bold}));
        document.add(pdfText(name.name, {9, PdfFont::italic}));
    }
    const PdfProbe probe(document.save());
    // The count below compares whole lines, so a name must fit on one line in each of the three
    // faces. The heading may wrap and is therefore compared flattened.
    const QStringList printed = probe.text().split(u'\n');
    EXPECT_TRUE(flattened(probe.text()).startsWith(allEuropeanLetters()));
    for (const EuropeanName& name : europeanNames())
        EXPECT_EQ(printed.count(name.name), 3) << name.language;

    // WinAnsi text in the standard fonts, the rest in the embedded faces, each face
    // once per encoding it is used in.
    const QStringList fonts = probe.fonts().split(u'\n', Qt::SkipEmptyParts).mid(2);
    // Three standard and three embedded faces make six names, but an embedded face is listed again
    // for each further encoding, hence more than six rows.
    EXPECT_GT(fonts.size(), 6);
    QStringList seen;
    for (const QString& font : fonts) {
        const QRegularExpressionMatch match = QRegularExpression(
            QStringLiteral("^(Helvetica(-Bold|-Oblique)?\\s+Type 1\\s+WinAnsi\\s+no|"
                           "[A-Z]{6}\\+LiberationSans(-Bold,Bold|-Italic,Italic)?\\s+TrueType\\s+Custom\\s+yes)"))
                                                  .match(font);
        EXPECT_TRUE(match.hasMatch()) << font.toStdString();
        // Takes the name column and cuts the subset tag, so ABCDEF+LiberationSans and
        // GHIJKL+LiberationSans count as one face in the set below. A name without a plus sign
        // stays whole.
        seen.append(font.section(u' ', 0, 0).section(u'+', -1));
    }
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 6) << probe.fonts().toStdString();
    EXPECT_EQ(probe.problems(), QString());
    probe.renderFirstPage(QStringLiteral("pdf-european-names"));
}

TEST(PdfDocument, EmbeddedFacesRemovedWhileTheProgramRunsAreWrittenAgain)
{
    const auto print = [] {
        PdfDocument document;
        document.add(pdfText(QStringLiteral("Jiří Dvořák, Łódź")));
        return PdfProbe(document.save()).text();
    };
    // The first print must succeed before the folder is removed: the second then runs in a process
    // that has already used the faces, and whatever it remembers of them no longer matches the
    // disk.
    ASSERT_TRUE(print().contains(QStringLiteral("Jiří Dvořák, Łódź")));
    // As a cleaner of temporary files does with a program that stays open for days.
    const QString folder = QFileInfo(embeddedFontFiles()[0]).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(print().contains(QStringLiteral("Jiří Dvořák, Łódź")));
    EXPECT_TRUE(QFileInfo::exists(embeddedFontFiles()[2]));
}

TEST(PdfDocument, MixedRunKeepsCoveredLettersAndSubstitutesTheOthers)
{
    // WinAnsi, Latin Extended-A, Maltese, Welsh, Cyrillic; a Sami and a Vietnamese
    // letter no encoding holds, and Hebrew.
    const QString typed = QStringLiteral("Café Łódź Ħal Ğül ŵ Барсик Ŧ ử שלום Ærø");
    // Ŧ and ử fall back to their base letters, while the four Hebrew letters, which have none,
    // become four question marks. The result is ten words, the number each row must have below.
    const QString printed = QStringLiteral("Café Łódź Ħal Ğül ŵ Барсик T u ???? Ærø");
    PdfDocument document;
    document.add(pdfText(typed));
    document.add(pdfText(typed, {12, PdfFont::bold}, PdfAlign::right));
    const PdfProbe probe(document.save());
    EXPECT_EQ(probe.text().split(u'\n').mid(0, 2), QStringList({printed, printed}));

    // Each word starts where the one before ended and a space later; the right-aligned
    // line ends at the right margin.
    const QList<QList<PdfWord>> rows = lines(probe.words());
    ASSERT_EQ(rows.size(), 2);
    for (const QList<PdfWord>& row : rows) {
        ASSERT_EQ(row.size(), 10);
        // The expected gap of 3.336 is the width of a space, 0.278 of the font size, at 12 points.
        // A run that switches between fonts with a wrongly measured width would shift the next
        // word and miss it.
        for (qsizetype i = 1; i < row.size(); ++i)
            EXPECT_NEAR(row[i].left - row[i - 1].right, 3.336, 0.3) << row[i].text.toStdString();
    }
    EXPECT_NEAR(rows[0].first().left, 56.69, 0.3);
    EXPECT_NEAR(rows[1].last().right, 595.28 - 56.69, 0.3);
    EXPECT_EQ(probe.problems(), QString());
}

TEST(PdfDocument, WrappedNamesFillTheirColumnWithoutOverflowOrOverlap)
{
    constexpr double column = 180;
    QStringList all;
    for (const EuropeanName& name : europeanNames())
        all.append(name.name);
    const QString paragraph = all.join(u' ');
    PdfDocument document;
    for (const PdfAlign align : {PdfAlign::left, PdfAlign::right}) {
        document.add(pdfRow({{pdfText(paragraph, {11, PdfFont::regular}, align), column}, {nullptr, 0, 1}}));
        document.add(pdfGap(20));
    }
    const PdfProbe probe(document.save());
    const QList<QList<PdfWord>> rows = lines(probe.words());
    ASSERT_GT(rows.size(), 10);
    // The column spans 56.69 to 236.69, and a space at 11 points is about 3.06 wide.
    const double left = 56.69, right = left + column, space = 0.278 * 11;
    int rightAligned = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<PdfWord>& row = rows[r];
        // A right-aligned line is recognised by its indented start. One that happens to fill the
        // column looks left-aligned here, so the test later asks for more than five such lines and
        // not for an exact half.
        const bool alignedRight = row.first().left > left + 0.3;
        EXPECT_GE(row.first().left, left - 0.3);
        EXPECT_LE(row.last().right, right + 0.3) << row.last().text.toStdString();
        for (qsizetype i = 1; i < row.size(); ++i)
            EXPECT_NEAR(row[i].left - row[i - 1].right, space, 0.3) << row[i].text.toStdString();
        if (alignedRight) {
            ++rightAligned;
            EXPECT_NEAR(row.last().right, right, 0.3) << row.last().text.toStdString();
        }
        // The next line's first word would not have fitted on this one.
        if (r + 1 < rows.size() && std::abs(rows[r + 1].first().top - row.first().top) < 20) {
            // Rows 20 points or more apart are skipped, which leaves out the step from the first
            // paragraph to the second. With 150 points used, a next word of 30 gives 183.06 and
            // the break was needed; one of 20 gives 173.06, below 179.7, and would fail as a line
            // broken too early.
            const PdfWord& next = rows[r + 1].first();
            const double used = row.last().right - row.first().left;
            EXPECT_GT(used + space + (next.right - next.left), column - 0.3) << next.text.toStdString();
        }
    }
    EXPECT_GT(rightAligned, 5);
    // The left-aligned and right-aligned copies follow each other, so any word lost, repeated or
    // split by wrapping breaks the equality.
    EXPECT_EQ(flattened(probe.text()), paragraph + u' ' + paragraph);
}

TEST(PdfDocument, DocumentInformationHasCreatorAndCreationDateAndTheTitleWhenGiven)
{
    PdfDocument untitled;
    untitled.add(pdfText(QStringLiteral("Body")));
    {
        const PdfProbe probe(untitled.save());
        // A field that is not in the document reads as an empty string.
        EXPECT_EQ(probe.infoField(QStringLiteral("Title")), QString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Kestova \\d+\\.\\d+")).match(probe.infoField(QStringLiteral("Creator"))).hasMatch())
                << probe.info().toStdString();
        EXPECT_TRUE(probe.infoField(QStringLiteral("CreationDate")).contains(QString::number(QDate::currentDate().year())))
                << probe.info().toStdString();
    }

    // The first title stays within WinAnsi, while the other two have letters beyond it, such as č,
    // ů and ğ, so both kinds must survive in the document information.
    for (const QString& title : {QStringLiteral("Contrat « Étoile » – 2025"), QStringLiteral("Smlouva – Kočičí Dvůr"),
                                 QStringLiteral("Sözleşme Ğül")}) {
        PdfDocument titled;
        titled.setTitle(title);
        titled.add(pdfText(QStringLiteral("Body")));
        EXPECT_EQ(PdfProbe(titled.save()).infoField(QStringLiteral("Title")), title);
    }
}

TEST(PdfDocument, LongBodyFlowsOverPagesWithPageNumbersOfTheCount)
{
    PdfDocument document;
    document.setFooter(pageFooter);
    for (int i = 1; i <= 120; ++i)
        document.add(pdfText(QStringLiteral("Line %1").arg(i)));
    const PdfProbe probe(document.save());

    const int pages = probe.pageCount();
    ASSERT_GE(pages, 2);
    for (int n = 1; n <= pages; ++n)
        EXPECT_TRUE(probe.pageText(n).contains(QStringLiteral("Page %1 of %2").arg(n).arg(pages))) << n;
    EXPECT_TRUE(probe.pageText(1).contains(QStringLiteral("Line 1\n")));
    EXPECT_TRUE(probe.pageText(pages).contains(QStringLiteral("Line 120")));
    // Nothing is lost or repeated at the breaks.
    const QString all = probe.text();
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\bLine %1\\n").arg(i))), 1) << i;
}

TEST(PdfDocument, OverlongWordIsBrokenAndTheDocumentEnds)
{
    PdfDocument document;
    document.add(pdfText(QString(3000, QChar(u'W')), {12}));
    // A column one point wide cannot hold even one letter, so breaking must still move forward on
    // each line or save() would never return.
    document.add(pdfRow({{pdfText(QStringLiteral("narrow column text")), 1}, {nullptr, 480}}));
    const PdfProbe probe(document.save());
    // Removing whitespace undoes the line and page breaks. The count is case-sensitive, so the
    // small w in "narrow" does not add to the 3000.
    EXPECT_EQ(QString(probe.text()).remove(QRegularExpression(QStringLiteral("\\s"))).count(QChar(u'W')), 3000);
}

TEST(PdfDocument, KeptBlockStartsTheNextPageWhenItDoesNotFit)
{
    PdfDocument document;
    // The 48 lines must fit on page 1 and leave less room than the six kept lines need. If margins
    // or line height change, this number may have to change too: with too few fillers the block
    // would rightly stay on page 1.
    for (int i = 1; i <= 48; ++i)
        document.add(pdfText(QStringLiteral("Filler %1").arg(i)));
    QList<PdfElementPtr> block;
    for (int i = 1; i <= 6; ++i)
        block.append(pdfText(QStringLiteral("Kept %1").arg(i)));
    document.add(pdfKeepTogether(pdfColumn(block)));
    const PdfProbe probe(document.save());
    ASSERT_EQ(probe.pageCount(), 2);
    EXPECT_FALSE(probe.pageText(1).contains(QStringLiteral("Kept")));
    EXPECT_TRUE(probe.pageText(2).contains(QStringLiteral("Kept 1\nKept 2\nKept 3\nKept 4\nKept 5\nKept 6")));
}

TEST(PdfDocument, HeadingsEnterTheOutline)
{
    PdfDocument document;
    document.add(pdfHeading(QStringLiteral("Report"), 0));
    document.add(pdfHeading(QStringLiteral("Section Łódź"), 1));
    // The outline is searched for in the raw bytes, so its dictionaries must be written as plain
    // objects and not packed into a compressed stream. One destination is expected per heading.
    const QByteArray pdf = document.save();
    EXPECT_TRUE(pdf.contains("/Type /Outlines"));
    EXPECT_EQ(pdf.count("/Dest"), 2);
    // Outline titles are written as UTF-16 strings.
    const QString section = QStringLiteral("Section Łódź");
    // The string starts with the byte order mark FE FF, then has the high byte of each unit first:
    // Ł, U+0141, becomes 01 41. toHex() gives small letters, so the file is lowered before the
    // search.
    QByteArray utf16("\xFE\xFF");
    for (QChar c : section)
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
    EXPECT_TRUE(pdf.toLower().contains("<" + utf16.toHex() + ">")) << pdf.toStdString();
}

TEST(PdfDocument, TablesBoxesRulesAndBulletsDraw)
{
    PdfDocument document;
    document.add(pdfTable({1, 2},
                          {{pdfText(QStringLiteral("Label")), pdfText(QStringLiteral("Value"))},
                           {pdfText(QStringLiteral("Short")), pdfText(QString(40, QChar(u'x')) + QStringLiteral(" long value that wraps"))}},
                          {0.5, 0xFFBDBDBD, 4}));
    document.add(pdfRule(1, 0xFFBDBDBD, 20));
    document.add(pdfBullet(QStringLiteral("First bullet")));
    document.add(pdfBox(pdfText(QStringLiteral("Framed")),
                        {8, PdfBox::Border::all, 1, 0xFFE57373, 4}));
    const PdfProbe probe(document.save());
    // Each phrase comes from a different element. The rule has no text, so for it the test asks
    // only that the document can still be saved and read.
    const QString text = probe.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Label")) && text.contains(QStringLiteral("First bullet"))
                && text.contains(QStringLiteral("Framed")));
}

struct DamagedPicture {
    const char* name;
    QByteArray bytes;
};

static QList<DamagedPicture> damagedPictures()
{
    const QByteArray good = pngBytes(translucentPicture());
    QByteArray garbage("\x89PNG\r\n\x1A\n");
    // The filler is computed, so each run gets the same bytes. As 37 is odd, the first 256 steps
    // go through all byte values.
    for (int i = 0; i < 500; ++i)
        garbage.append(char((i * 37 + 11) % 256));
    QByteArray badChunk = good;
    // The signature takes bytes 0 to 7, the chunk's length and type 8 to 15 and the width 16 to
    // 19, so index 20 is the top byte of the height: 30 turns into 0x7F00001E. The array detaches
    // on this write, leaving good intact for the other cases.
    badChunk[20] = char(0x7F); // the header's width, its checksum now wrong
    return {
        {"truncated", good.left(good.size() / 2)},
        {"onlySignature", good.left(8)},
        {"garbageAfterSignature", garbage},
        {"corruptHeader", badChunk},
        {"unknownFormat", QByteArray("GIF89a-not-really-a-picture")},
        {"empty", QByteArray()},
    };
}

TEST(PdfDocument, DamagedPicturesAreLeftOutAndTheDocumentStands)
{
    for (const DamagedPicture& picture : damagedPictures()) {
        SCOPED_TRACE(picture.name);
        PdfDocument document;
        document.add(pdfText(QStringLiteral("Before")));
        document.add(pdfImage(picture.bytes, 56, 56));
        document.add(pdfText(QStringLiteral("After")));
        const PdfProbe probe(document.save());
        EXPECT_EQ(probe.pageCount(), 1);
        // The two texts must be direct neighbours, so a picture that cannot be read leaves no
        // replacement text between them.
        EXPECT_TRUE(probe.text().contains(QStringLiteral("Before\nAfter")));
        EXPECT_EQ(imageRows(probe.images(), QStringLiteral("image")), 0);
    }
}

TEST(PdfDocument, PicturesAreDrawnWithTheirTransparencyAsSoftMask)
{
    QImage deep(20, 10, QImage::Format_RGBA64);
    deep.fill(QColor(30, 10, 54, 128));
    // Byte 24 follows the width and height in a PNG header and holds the bit depth. Should the
    // encoder write 8 bits, the test stops here, as the loop would no longer cover 16-bit input.
    ASSERT_TRUE(pngBytes(deep).mid(24, 1) == QByteArray(1, char(16))); // a 16-bit PNG

    for (const QByteArray& bytes : {pngBytes(translucentPicture()), pngBytes(deep)}) {
        PdfDocument document;
        document.add(pdfImage(bytes, 56, 56));
        const QString list = PdfProbe(document.save()).images();
        EXPECT_EQ(imageRows(list, QStringLiteral("image")), 1) << list.toStdString();
        EXPECT_EQ(imageRows(list, QStringLiteral("smask")), 1) << list.toStdString();
    }
}

TEST(PdfDocument, LibraryFailureIsReportedAsPdfError)
{
    // Pages over 14400 points are refused by the PDF library.
    PdfDocument document(PdfPageFormat{20000, 20000, 10});
    document.add(pdfText(QStringLiteral("x")));
    // Only save() is expected to throw, so creating the document and adding text must pass even
    // with this page size. An exception of a type not derived from PdfError fails the test.
    EXPECT_THROW(document.save(), PdfError);
}
