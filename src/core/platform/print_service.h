#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

class QWidget;

// Shows a finished PDF in a modal preview from which the user prints it or saves a copy.
// The future finishes when the preview closes; bytes that are no PDF fail it after the
// user was told so.
class PrintService {
public:
    virtual ~PrintService() = default;
    // An empty name means "document".
    virtual QFuture<void> printPdf(QWidget* parent, const QByteArray& pdf, const QString& documentName = {}) = 0;
};
