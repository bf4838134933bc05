/*
 * Lays out a document's elements, splits them into pages and writes them with libharu.
 * PdfDocument::save() drives it all: it lays out the body once, paginates up to four times while
 * the header and footer heights grow, then draws each page through a HaruCanvas and returns the
 * file's bytes. One HaruDocument lives for the length of a save and holds what the pages share:
 * fonts, embedded images, the last top outline entry and the recorded error. Library errors are
 * only recorded when they happen, so check() has to follow the library calls to turn them into a
 * PdfError.
 */
#include "services/pdf/pdf_document.h"

#include "services/pdf/paginate_slices.h"
#include "services/pdf/pdf_canvas.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_font_metrics.h"
#include "services/pdf/pdf_encoded_text.h"
#include "services/pdf/pdf_font_tables.h"
#include "services/platform/app_identity.h"

#include <hpdf.h>

#include <QDateTime>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// What the library reported through its error callback. The callback is C code's
// caller: it only records, and the C++ side checks and throws afterwards.
struct HaruErrorRecord {
    HPDF_STATUS code = HPDF_OK;
    HPDF_STATUS detail = 0;
};

// Keeps the first error and ignores later ones, which are often just its consequences. userData is
// the HaruErrorRecord whose address was given to HPDF_New.
void recordHaruError(HPDF_STATUS code, HPDF_STATUS detail, void* userData) noexcept
{
    auto* record = static_cast<HaruErrorRecord*>(userData);
    if (record && record->code == HPDF_OK) {
        record->code = code;
        record->detail = detail;
    }
}

// Lets unique_ptr free the library document, also when the HaruDocument constructor throws after
// _doc has been made.
struct HaruDocFree {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using HaruDocHandle = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, HaruDocFree>;

// Owns one libharu document. The font, image, encoder and outline handles obtained from it belong
// to that document and must not be used once it is freed.
class HaruDocument {
public:
    HaruDocument()
        : _doc(HPDF_New(recordHaruError, &_error))
    {
        if (!_doc)
            throw PdfError(QStringLiteral("The PDF library could not start a document."));
        HPDF_SetCompressionMode(_doc.get(), HPDF_COMP_ALL);
        // Has to come before the encoder "UTF-8" is asked for, as setInfo() and utf8Encoder() do;
        // the library knows it only after this call.
        HPDF_UseUTFEncodings(_doc.get());
        // The WinAnsi fonts come first; the others only when some text needs them.
        for (int face = 0; face < 3; ++face)
            font(PdfFont(face), PdfEncoding::winAnsi);
        check();
    }

    HPDF_Doc doc() const { return _doc.get(); }

    // Text attributes read as the pages print them; the UTF-8 encoder writes them
    // as Unicode strings.
    void setInfo(HPDF_InfoType type, const QString& value)
    {
        HPDF_SetCurrentEncoder(_doc.get(), "UTF-8");
        HPDF_SetInfoAttr(_doc.get(), type, encodePdfText(value).printed().toUtf8().constData());
        check();
    }

    void setCreationDate(const QDateTime& moment)
    {
        const QDate day = moment.date();
        const QTime time = moment.time();
        // Qt gives the offset in seconds. An offset of -12600 gives -210 minutes, written as '-',
        // 3 hours and 30 minutes; the sign goes into ind, so the hours and minutes are taken from
        // the absolute value.
        const int offsetMinutes = moment.offsetFromUtc() / 60;
        HPDF_Date date{};
        date.year = day.year();
        date.month = day.month();
        date.day = day.day();
        date.hour = time.hour();
        date.minutes = time.minute();
        date.seconds = time.second();
        date.ind = offsetMinutes == 0 ? 'Z' : (offsetMinutes > 0 ? '+' : '-');
        date.off_hour = std::abs(offsetMinutes) / 60;
        date.off_minutes = std::abs(offsetMinutes) % 60;
        HPDF_SetInfoDateAttr(_doc.get(), HPDF_INFO_CREATION_DATE, date);
        check();
    }
    // The standard face for WinAnsi, the embedded one for the other encodings.
    HPDF_Font font(PdfFont face, PdfEncoding encoding)
    {
        // The order must match the values of PdfFont, which index this array, the font cache and
        // the embedded files alike.
        static constexpr const char* standard[] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique"};
        const int f = static_cast<int>(face);
        // A reference to the cache slot, so the assignment below fills it and later calls for the
        // same face and encoding return at once.
        HPDF_Font& font = _fonts[f][static_cast<int>(encoding)];
        if (!font) {
            const char* name = standard[f];
            if (encoding != PdfEncoding::winAnsi) {
                // The file is loaded once for each face, however many encodings use it; the
                // library returns the name under which HPDF_GetFont finds it.
                if (!_embedded[f]) {
                    _embedded[f] = HPDF_LoadTTFontFromFile(
                        _doc.get(), QFile::encodeName(embeddedFontFiles()[f]).constData(), HPDF_TRUE);
                    check();
                }
                name = _embedded[f];
            }
            font = HPDF_GetFont(_doc.get(), name, pdfEncodingName(encoding));
            check();
        }
        return font;
    }

    HPDF_Encoder utf8Encoder()
    {
        HPDF_Encoder encoder = HPDF_GetEncoder(_doc.get(), "UTF-8");
        check();
        return encoder;
    }

    // Throws if an error is on record and leaves the record in place, so later checks throw too.
    // The code is shown with at least four hexadecimal digits: 4133 appears as 0x1025.
    void check() const
    {
        if (_error.code != HPDF_OK) {
            throw PdfError(QStringLiteral("The PDF library failed with error 0x%1 (detail %2).")
                               .arg(uint(_error.code), 4, 16, QLatin1Char('0'))
                               .arg(uint(_error.detail)));
        }
    }

    // Writes the document to the library's memory stream and copies it out. The method can be
    // const because the error record it resets is mutable.
    QByteArray bytes() const
    {
        HPDF_SaveToStream(_doc.get());
        check();
        QByteArray out;
        out.resize(qsizetype(HPDF_GetStreamSize(_doc.get())));
        // Goes in as the room in the buffer and comes back as the number of bytes read, to which
        // the array is cut afterwards.
        HPDF_UINT32 read = HPDF_UINT32(out.size());
        const HPDF_STATUS status = HPDF_ReadFromStream(_doc.get(), reinterpret_cast<HPDF_BYTE*>(out.data()), &read);
        if (status != HPDF_OK && status != HPDF_STREAM_EOF)
            check();
        _error.code = HPDF_OK; // reaching the end of the stream is reported as an error
        out.resize(read);
        // A PDF file starts with this mark, so an empty or wrong result is caught even when no
        // error was recorded.
        if (!out.startsWith("%PDF-"))
            throw PdfError(QStringLiteral("The PDF library wrote no document."));
        return out;
    }

    // Last outline entry of level 0, the parent of the level-1 entries after it.
    HPDF_Outline lastTopOutline = nullptr;
    // Pictures already embedded, by QImage::cacheKey(), so a logo repeated on every page is stored
    // in the file once.
    QHash<qint64, HPDF_Image> images;

private:
    // Must stay declared before _doc: members are built in this order, and HPDF_New receives the
    // address of this record. It also outlives _doc, whose release could still report to it.
    mutable HaruErrorRecord _error;
    HaruDocHandle _doc;
    HPDF_Font _fonts[3][pdfEncodingCount] = {};
    const char* _embedded[3] = {};
};

// Draws on one page of a HaruDocument, which must outlive it. Callers measure from the top down
// while PDF measures from the bottom up, so vertical positions go through y().
class HaruCanvas : public PdfCanvas {
public:
    HaruCanvas(HaruDocument& document, HPDF_Page page, double pageHeight)
        : _document(document)
        , _page(page)
        , _pageHeight(pageHeight)
    {
    }

    void drawText(double x, double baseline, const PdfEncodedText& text, const PdfTextStyle& style) override
    {
        if (text.isEmpty())
            return;
        setFill(style.color);
        HPDF_Page_BeginText(_page);
        bool first = true;
        for (const PdfEncodedText::Run& run : text.runs()) {
            // Fonts of the other encodings are loaded here when a run first needs them, which can
            // throw if the font file cannot be read.
            HPDF_Page_SetFontAndSize(_page, _document.font(style.font, run.encoding), HPDF_REAL(style.size));
            // Each run goes on where the one before ended.
            if (first)
                HPDF_Page_TextOut(_page, HPDF_REAL(x), y(baseline), run.bytes.constData());
            else
                HPDF_Page_ShowText(_page, run.bytes.constData());
            first = false;
        }
        HPDF_Page_EndText(_page);
        _document.check();
    }

    void strokeLine(QPointF from, QPointF to, double width, QRgb color) override
    {
        // Colour and line width must be set before the path begins; the library rejects these
        // calls between MoveTo and Stroke.
        setStroke(color, width);
        HPDF_Page_MoveTo(_page, HPDF_REAL(from.x()), y(from.y()));
        HPDF_Page_LineTo(_page, HPDF_REAL(to.x()), y(to.y()));
        HPDF_Page_Stroke(_page);
        _document.check();
    }

    void strokeRect(const QRectF& rect, double width, QRgb color, double cornerRadius) override
    {
        setStroke(color, width);
        // Limits the radius to half the shorter side, so opposite corners cannot overlap: a radius
        // of 30 on a rectangle of 100 x 20 becomes 10.
        const double r = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
        if (r <= 0) {
            // The library wants the lower-left corner, hence the bottom edge; the height then
            // extends upwards.
            HPDF_Page_Rectangle(_page, HPDF_REAL(rect.left()), y(rect.bottom()), HPDF_REAL(rect.width()),
                                HPDF_REAL(rect.height()));
        } else {
            // Quarter circles as Bézier curves.
            const double k = 0.5522847498 * r;
            const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
            // Goes clockwise from the top edge, each side shortened by r at both ends. The control
            // points of a corner lie k from the ends of its arc, towards the corner; for r = 10
            // that is about 5.52.
            HPDF_Page_MoveTo(_page, HPDF_REAL(l + r), y(t));
            HPDF_Page_LineTo(_page, HPDF_REAL(rt - r), y(t));
            HPDF_Page_CurveTo(_page, HPDF_REAL(rt - r + k), y(t), HPDF_REAL(rt), y(t + r - k), HPDF_REAL(rt), y(t + r));
            HPDF_Page_LineTo(_page, HPDF_REAL(rt), y(b - r));
            HPDF_Page_CurveTo(_page, HPDF_REAL(rt), y(b - r + k), HPDF_REAL(rt - r + k), y(b), HPDF_REAL(rt - r), y(b));
            HPDF_Page_LineTo(_page, HPDF_REAL(l + r), y(b));
            HPDF_Page_CurveTo(_page, HPDF_REAL(l + r - k), y(b), HPDF_REAL(l), y(b - r + k), HPDF_REAL(l), y(b - r));
            HPDF_Page_LineTo(_page, HPDF_REAL(l), y(t + r));
            HPDF_Page_CurveTo(_page, HPDF_REAL(l), y(t + r - k), HPDF_REAL(l + r - k), y(t), HPDF_REAL(l + r), y(t));
            HPDF_Page_ClosePath(_page);
        }
        HPDF_Page_Stroke(_page);
        _document.check();
    }

    void fillCircle(QPointF centre, double radius, QRgb color) override
    {
        setFill(color);
        HPDF_Page_Circle(_page, HPDF_REAL(centre.x()), y(centre.y()), HPDF_REAL(radius));
        HPDF_Page_Fill(_page);
        _document.check();
    }

    void drawImage(const QImage& image, const QRectF& target) override
    {
        // Gives null for a null picture, which is then left out without an error.
        HPDF_Image pdfImage = loadImage(image);
        if (!pdfImage)
            return;
        // As for a rectangle, the position is the lower-left corner. The picture is stretched to
        // the target, so the caller keeps the proportions.
        HPDF_Page_DrawImage(_page, pdfImage, HPDF_REAL(target.left()), y(target.bottom()),
                            HPDF_REAL(target.width()), HPDF_REAL(target.height()));
        _document.check();
    }

    void addOutlineEntry(const QString& title, int level) override
    {
        // Outline titles are PDF strings, which the library limits in length.
        const QByteArray text = encodePdfText(title).printed().left(1000).toUtf8();
        // A null parent puts the entry at the root of the outline. This also happens to a level-1
        // entry that comes before the first entry of level 0.
        HPDF_Outline parent = level == 0 ? nullptr : _document.lastTopOutline;
        HPDF_Outline outline = HPDF_CreateOutline(_document.doc(), parent, text.constData(), _document.utf8Encoder());
        _document.check();
        HPDF_Outline_SetOpened(outline, HPDF_TRUE);
        HPDF_Outline_SetDestination(outline, HPDF_Page_CreateDestination(_page));
        _document.check();
        // Only level 0 moves the parent on, so successive level-1 entries become siblings under
        // the same one.
        if (level == 0)
            _document.lastTopOutline = outline;
    }

private:
    // Turns a distance from the top into one from the bottom: on a page 841.89 high, 56.69 becomes
    // 785.20.
    HPDF_REAL y(double top) const { return HPDF_REAL(_pageHeight - top); }

    static HPDF_REAL channel(int value) { return HPDF_REAL(value / 255.0); }

    // Only red, green and blue are used; the alpha part of the colour has no effect.
    void setFill(QRgb color)
    {
        HPDF_Page_SetRGBFill(_page, channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)));
    }

    void setStroke(QRgb color, double width)
    {
        HPDF_Page_SetRGBStroke(_page, channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)));
        HPDF_Page_SetLineWidth(_page, HPDF_REAL(width));
    }

    // The picture as raw RGB samples, its transparency as a grey soft mask.
    HPDF_Image loadImage(const QImage& image)
    {
        // Copies of a QImage that share their data have the same key, so they are found here
        // without converting the pixels again.
        const qint64 key = image.cacheKey();
        if (const auto found = _document.images.constFind(key); found != _document.images.constEnd())
            return found.value();
        if (image.isNull())
            return nullptr;

        // This format has the bytes in the order red, green, blue, alpha on every platform, with
        // the colours not multiplied by alpha, as the separate mask requires.
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        const int width = rgba.width();
        const int height = rgba.height();
        // Three bytes a pixel for colour and one for alpha: a picture of 100 x 50 takes 15,000 and
        // 5,000 bytes. The loop writes every byte, so they need no initial value.
        QByteArray rgb(qsizetype(width) * height * 3, Qt::Uninitialized);
        QByteArray alpha(qsizetype(width) * height, Qt::Uninitialized);
        bool translucent = false;
        char* rgbOut = rgb.data();
        char* alphaOut = alpha.data();
        for (int row = 0; row < height; ++row) {
            // Each row is fetched anew because QImage may pad its rows, while the output is packed
            // without gaps.
            const uchar* in = rgba.constScanLine(row);
            for (int column = 0; column < width; ++column, in += 4) {
                *rgbOut++ = char(in[0]);
                *rgbOut++ = char(in[1]);
                *rgbOut++ = char(in[2]);
                *alphaOut++ = char(in[3]);
                translucent = translucent || in[3] != 255;
            }
        }

        HPDF_Image pdfImage = HPDF_LoadRawImageFromMem(_document.doc(), reinterpret_cast<const HPDF_BYTE*>(rgb.constData()),
                                                       HPDF_UINT(width), HPDF_UINT(height), HPDF_CS_DEVICE_RGB, 8);
        _document.check();
        // A fully opaque picture gets no mask, which saves a second image in the file.
        if (translucent) {
            HPDF_Image mask =
                HPDF_LoadRawImageFromMem(_document.doc(), reinterpret_cast<const HPDF_BYTE*>(alpha.constData()),
                                         HPDF_UINT(width), HPDF_UINT(height), HPDF_CS_DEVICE_GRAY, 8);
            _document.check();
            HPDF_Image_AddSMask(pdfImage, mask);
            _document.check();
        }
        // Stored only once the mask is attached, so the cache never holds a half-finished picture.
        _document.images.insert(key, pdfImage);
        return pdfImage;
    }

    HaruDocument& _document;
    HPDF_Page _page;
    double _pageHeight;
};

// Lays a header or footer out just to measure it. A missing decoration, or one that returns null
// for this page, counts as 0.
double decorationHeight(const PdfPageDecoration& decoration, const PdfFontMetrics& metrics, double width,
                        int pageNumber, int pageCount)
{
    if (!decoration)
        return 0;
    const PdfElementPtr element = decoration(pageNumber, pageCount);
    return element ? slicesHeight(element->layout(metrics, width)) : 0;
}

} // namespace

PdfDocument::PdfDocument(PdfPageFormat format)
    : _format(format)
{
}

// Null elements are ignored, so save() can call layout() on the stored ones without a test.
void PdfDocument::add(PdfElementPtr element)
{
    if (element)
        _body.append(std::move(element));
}

void PdfDocument::setTitle(const QString& title)
{
    _title = title;
}

// The function is called for measuring as well as drawing, so it must give the same element for
// the same numbers. With three pages that settle in the first pass, save() calls it seven times:
// once at the start, three times to measure and three to draw.
void PdfDocument::setHeader(PdfPageDecoration header)
{
    _header = std::move(header);
}

void PdfDocument::setFooter(PdfPageDecoration footer)
{
    _footer = std::move(footer);
}

QByteArray PdfDocument::save() const
{
    HaruDocument document;
    if (!_title.isEmpty())
        document.setInfo(HPDF_INFO_TITLE, _title);
    document.setInfo(HPDF_INFO_CREATOR, QStringLiteral("Kestova ") + appProductVersion());
    document.setCreationDate(QDateTime::currentDateTime());
    const PdfFontMetrics& metrics = pdfFontTables().metrics;
    // With the default format this is 595.28 - 113.38 = 481.90 points. The lower bound keeps the
    // width positive when the margins use up the page.
    const double contentWidth = std::max(_format.width - 2 * _format.margin, 1.0);
    const double contentHeight = std::max(_format.height - 2 * _format.margin, 1.0);

    // One layout is enough for the body, since its width does not depend on the header, the footer
    // or the page count.
    QList<PdfSlice> body;
    for (const PdfElementPtr& element : _body)
        body.append(element->layout(metrics, contentWidth));

    // The header and footer may depend on the page count, which is known only
    // once the body is laid out: lay out again until their heights settle.
    double headerHeight = decorationHeight(_header, metrics, contentWidth, 1, 1);
    double footerHeight = decorationHeight(_footer, metrics, contentWidth, 1, 1);
    QList<PdfPageContent> pages;
    // Heights only grow from pass to pass, so the loop cannot swing between two layouts. If the
    // footer measures 20 at first but 32 once there are several pages, the body shrinks from
    // 708.51 to 696.51 in the next pass, given no header and the default format.
    for (int pass = 0; pass < 4; ++pass) {
        pages = paginateSlices(body, std::max(contentHeight - headerHeight - footerHeight, 1.0));
        const int count = int(pages.size());
        double neededHeader = headerHeight;
        double neededFooter = footerHeight;
        for (int n = 1; n <= count; ++n) {
            neededHeader = std::max(neededHeader, decorationHeight(_header, metrics, contentWidth, n, count));
            neededFooter = std::max(neededFooter, decorationHeight(_footer, metrics, contentWidth, n, count));
        }
        // The pages were made with heights that suffice for every header and footer, so they can
        // be drawn as they are.
        if (neededHeader <= headerHeight && neededFooter <= footerHeight)
            break;
        headerHeight = neededHeader;
        footerHeight = neededFooter;
    }

    const int pageCount = int(pages.size());
    for (int n = 1; n <= pageCount; ++n) {
        HPDF_Page page = HPDF_AddPage(document.doc());
        // Checked before the page is used, because HPDF_AddPage gives null when it fails.
        document.check();
        HPDF_Page_SetWidth(page, HPDF_REAL(_format.width));
        HPDF_Page_SetHeight(page, HPDF_REAL(_format.height));
        document.check();
        HaruCanvas canvas(document, page, _format.height);

        // Uses the tallest header's height, so the body starts at the same place on every page,
        // even below a shorter header.
        const double bodyTop = _format.margin + headerHeight;
        if (_header) {
            if (const PdfElementPtr header = _header(n, pageCount))
                paintSlices(header->layout(metrics, contentWidth), canvas, _format.margin, _format.margin);
        }
        for (const PdfPlacedSlice& placed : pages[n - 1]) {
            if (placed.slice.paint)
                placed.slice.paint(canvas, _format.margin, bodyTop + placed.top);
        }
        if (_footer) {
            if (const PdfElementPtr footer = _footer(n, pageCount)) {
                const QList<PdfSlice> slices = footer->layout(metrics, contentWidth);
                // The footer is aligned to the bottom margin by its own height: one 20 points tall
                // starts at 841.89 - 56.69 - 20 = 765.20.
                paintSlices(slices, canvas, _format.margin, _format.height - _format.margin - slicesHeight(slices));
            }
        }
    }
    // The bytes are copied out before the local HaruDocument frees the library's document on
    // return.
    return document.bytes();
}
