#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDialog>

#include <functional>

class PdfShareService;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QPushButton;
class QToolButton;

// The print preview of a finished PDF: the pages in a scrolled column with zoom and
// "Page n of m", and the buttons "Save as PDF…", Close and Print. Print asks for a
// printer and paints every page into it; whatever page format the user picks there, the
// same bytes are printed, each page fitted to the paper.
class PdfPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for the printer and its settings; true to print. The default shows the
    // system's print dialog.
    using PrinterChooser = std::function<bool(QWidget* parent, QPrinter& printer)>;

    // An empty name means "document". saver may be null: the save button is then hidden.
    PdfPreviewDialog(const QByteArray& pdf, const QString& documentName, PdfShareService* saver,
                     QWidget* parent = nullptr);
    ~PdfPreviewDialog() override;

    // False when the bytes are no readable PDF; such a dialog must not be shown.
    bool isValid() const;
    int pageCount() const;
    // The page the view mostly shows, counted from 1.
    int currentPage() const;
    const QString& documentName() const { return _name; }
    QString pageText() const;

    void setPrinterChooser(PrinterChooser chooser) { _chooser = std::move(chooser); }

    QPushButton* printButton() const { return _print; }
    QPushButton* saveButton() const { return _save; }
    QPushButton* closeButton() const { return _close; }
    QPdfView* view() const { return _view; }

    // Prints at once through the chooser; false when the user cancelled or printing failed
    // (the failure is then shown).
    bool print();

signals:
    // After a print or a save finished (success or not), for observers and tests.
    void printed(bool ok);
    void saveFinished();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _retranslate();
    void _restyle();
    void _zoomBy(int step);
    void _setFitWidth(bool fit);
    void _updatePage();
    void _updateZoomText();
    qreal _effectiveZoom() const;
    void _saveCopy();
    void _showProblem(const QString& text);

    QByteArray _bytes;
    QBuffer _buffer;
    QString _name;
    PdfShareService* _saver;
    PrinterChooser _chooser;
    QPdfDocument* _document;
    QPdfView* _view;
    QToolButton* _zoomOut;
    QToolButton* _zoomIn;
    QPushButton* _fitWidth;
    QLabel* _zoomLabel;
    QLabel* _pageLabel;
    QPushButton* _save;
    QPushButton* _close;
    QPushButton* _print;
    bool _saving = false;
};
