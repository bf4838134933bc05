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

QString PdfProbe::run(const QString& program, QStringList arguments) const
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("probe.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(_pdf) != _pdf.size())
        throw std::runtime_error("cannot write the PDF to a temporary file");
    file.close();

    for (QString& argument : arguments)
        argument.replace(QStringLiteral("{pdf}"), path);
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        throw std::runtime_error(("tool did not finish: " + program).toStdString());
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error(
            (program + " failed: " + QString::fromUtf8(process.readAllStandardError())).toStdString());
    }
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

QString PdfProbe::info() const
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("{pdf}")});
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

bool PdfProbe::allStreamsCompressed() const
{
    // Every object that holds a stream must name the Flate filter in its dictionary.
    int streams = 0;
    qsizetype from = 0;
    while (from < _pdf.size()) {
        qsizetype end = _pdf.indexOf("endobj", from);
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
    return streams > 0;
}

QString PdfProbe::renderFirstPage(const QString& name) const
{
    const QString base = QDir(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR)).filePath(name);
    QFile copy(base + QStringLiteral(".pdf"));
    if (copy.open(QIODevice::WriteOnly))
        copy.write(_pdf);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("{pdf}"), base});
    return base + QStringLiteral(".png");
}
