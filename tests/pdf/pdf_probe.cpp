/*
 * Examines a PDF held in memory, mostly by handing it to command-line tools and parsing what they
 * print. Those methods go through run, which writes the bytes to a temporary file, starts the tool
 * and returns its standard output, throwing when anything fails. strokeColors and
 * allStreamsCompressed start no tool and scan the raw bytes instead. Nothing is cached, so each
 * query that needs a tool starts it again.
 */
#include "pdf_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

PdfProbe::PdfProbe(QByteArray pdf)
    : _pdf(std::move(pdf))
{
}

// The temporary directory and its file vanish when run returns, so a tool must send its result to
// standard output ("-") or to a path outside it. The arguments are taken by value because the
// {pdf} placeholder is replaced in place.
QString PdfProbe::run(const QString& program, QStringList arguments, QString* errors) const
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(_pdf) != _pdf.size())
        throw std::runtime_error("cannot write the PDF to a temporary file");
    // Closing flushes QFile's buffer; the tool could otherwise read a truncated file.
    file.close();

    for (QString& argument : arguments)
        argument.replace(QStringLiteral("{pdf}"), path);
    QProcess process;
    process.start(program, arguments);
    // The limit is 60 seconds. A tool that is not installed also ends here, since waiting fails
    // for a process that never started.
    if (!process.waitForFinished(60000))
        throw std::runtime_error(("tool did not finish: " + program).toStdString());
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + err + out).toStdString());
    // Appends, so that problems() can collect the messages of several tools in one string.
    if (errors)
        *errors += err;
    return out;
}

QString PdfProbe::text() const
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("{pdf}"),
                QStringLiteral("-")});
}

QString PdfProbe::pageText(int page) const
{
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), number,
                QStringLiteral("-l"), number, QStringLiteral("{pdf}"), QStringLiteral("-")});
}

QString PdfProbe::fonts() const
{
    return run(QStringLiteral("pdffonts"), {QStringLiteral("{pdf}")});
}

QString PdfProbe::problems() const
{
    QString problems;
    // The font table itself is dropped; only what the tool writes to standard error counts as a
    // problem.
    run(QStringLiteral("pdffonts"), {QStringLiteral("{pdf}")}, &problems);
    run(QStringLiteral("pdftotext"), {QStringLiteral("{pdf}"), QStringLiteral("-")}, &problems);
    // qpdf ends with a non-zero status on errors, which run reports by throwing.
    const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("{pdf}")}, &problems);
    if (!check.contains(QStringLiteral("No syntax or stream encoding errors found")))
        problems += check;
    return problems.trimmed();
}

QString PdfProbe::info() const
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("{pdf}")});
}

QString PdfProbe::infoField(const QString& name) const
{
    // With MultilineOption ^ and $ match at every line, so the name must begin its line. Without a
    // match captured(1) is empty, and so is the result.
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption);
    return line.match(info()).captured(1).trimmed();
}

QString PdfProbe::images() const
{
    return run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("{pdf}")});
}

int PdfProbe::pageCount() const
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<PdfWord> PdfProbe::words() const
{
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              QStringLiteral("{pdf}"), QStringLiteral("-")});
    // Page tags and words are matched by one pattern so that they arrive in document order: after
    // the second "<page " the counter is 2, and the words that follow get page 2.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        // &amp; must be decoded last. Text printed as "&lt;" arrives as "&amp;lt;" and must become
        // "&lt;" again; decoding &amp; first would turn it into "<".
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

QList<QRgb> PdfProbe::strokeColors() const
{
    static const QRegularExpression operation(QStringLiteral("([\\d.]+) ([\\d.]+) ([\\d.]+) RG"));
    // Scales the 0 to 1 operands of RG to 0 to 255 with rounding: 0.5 gives 127.5 and so 128. The
    // match is case-sensitive, so the fill operator rg is not picked up.
    const auto channel = [](const QString& value) { return qRound(value.toDouble() * 255); };
    QList<QRgb> colors;
    qsizetype from = 0;
    while (true) {
        const qsizetype keyword = _pdf.indexOf("stream", from);
        if (keyword < 0)
            break;
        from = keyword + 6;
        // The word is also the tail of "endstream", which opens no stream.
        if (keyword >= 3 && _pdf.mid(keyword - 3, 3) == "end")
            continue;
        qsizetype start = keyword + 6;
        // A line break must follow the keyword and is not part of the data; without one the word
        // is taken for something else and the search goes on.
        if (_pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (_pdf.mid(start, 1) == "\n")
            start += 1;
        else
            continue;
        const qsizetype end = _pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        from = end + 9;
        // qUncompress wants the expected size in front; it grows the buffer when the guess is short.
        const QByteArray inflated = qUncompress(QByteArray("\x00\x01\x00\x00", 4) + _pdf.mid(start, end - start));
        // Data that is not zlib inflates to an empty array and adds no colours. Latin-1 maps each
        // byte to one character, so binary content cannot upset the decoding.
        for (const QRegularExpressionMatch& match : operation.globalMatch(QString::fromLatin1(inflated)))
            colors.append(qRgb(channel(match.captured(1)), channel(match.captured(2)), channel(match.captured(3))));
    }
    return colors;
}

bool PdfProbe::allStreamsCompressed() const
{
    // Every object that holds a stream must name the Flate filter in its dictionary.
    int streams = 0;
    qsizetype from = 0;
    while (from < _pdf.size()) {
        qsizetype end = _pdf.indexOf("endobj", from);
        // Without a further "endobj" the rest of the file counts as the last object; from then
        // passes the end and the loop stops.
        if (end < 0)
            end = _pdf.size();
        const QByteArray object = _pdf.mid(from, end - from);
        from = end + 6;
        const qsizetype streamAt = object.indexOf("stream");
        if (streamAt < 0)
            continue;
        ++streams;
        if (!object.left(streamAt).contains("FlateDecode"))
            return false;
    }
    // A file without streams gives false, so the check cannot pass for want of anything to look
    // at.
    return streams > 0;
}

QString PdfProbe::renderFirstPage(const QString& name) const
{
    const QString base = QDir(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR)).filePath(name);
    QFile copy(base + QStringLiteral(".pdf"));
    if (copy.open(QIODevice::WriteOnly))
        copy.write(_pdf);
    // With -singlefile pdftoppm appends only ".png" and no page number, which is why it is given
    // the base path without a suffix.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("{pdf}"), base});
    return base + QStringLiteral(".png");
}
