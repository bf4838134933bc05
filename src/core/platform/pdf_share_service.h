#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

class QWidget;

// "Save a copy…" of a finished PDF under a proposed file name, then offers to open it.
// Gives the saved path, or none when the user cancelled; a failed write fails the future.
class PdfShareService {
public:
    virtual ~PdfShareService() = default;
    virtual QFuture<std::optional<QString>> sharePdf(QWidget* parent, const QByteArray& pdf,
                                                     const QString& fileName) = 0;
};
