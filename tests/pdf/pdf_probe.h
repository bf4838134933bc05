#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a produced PDF back with the poppler command-line tools.
class PdfProbe {
public:
    explicit PdfProbe(QByteArray pdf);

    // pdftotext in content-stream order ("-raw"), all pages.
    QString text() const;
    // Text of one page, counted from 1.
    QString pageText(int page) const;
    QString fonts() const;
    QString info() const;
    QString images() const;
    int pageCount() const;
    // Whether every stream of the file names a Flate filter.
    bool allStreamsCompressed() const;
    // Renders page 1 at 60 dpi to <test output>/<name>.png, keeps the file
    // beside it as <name>.pdf, and gives the picture's path.
    QString renderFirstPage(const QString& name) const;

private:
    QString run(const QString& program, QStringList arguments) const;

    QByteArray _pdf;
};
