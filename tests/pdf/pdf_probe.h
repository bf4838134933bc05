#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

// One word as pdftotext places it, in points from the top-left corner of its page.
struct PdfWord {
    QString text;
    int page = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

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
    // One field of the document information as pdfinfo shows it ("Title", "Creator"); empty when absent.
    QString infoField(const QString& name) const;
    QString images() const;
    int pageCount() const;
    // Every word with its page and box.
    QList<PdfWord> words() const;
    // The stroke colours set in the page content, in drawing order.
    QList<QRgb> strokeColors() const;
    // Whether every stream of the file names a Flate filter.
    bool allStreamsCompressed() const;
    // What pdffonts, pdftotext and qpdf --check report as wrong with the file, one
    // message a line; empty when every tool reads it cleanly.
    QString problems() const;
    // Renders page 1 at 60 dpi to <test output>/<name>.png, keeps the file
    // beside it as <name>.pdf, and gives the picture's path.
    QString renderFirstPage(const QString& name) const;

private:
    QString run(const QString& program, QStringList arguments, QString* errors = nullptr) const;

    QByteArray _pdf;
};
