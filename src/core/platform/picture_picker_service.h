#pragma once

#include <QFuture>
#include <QString>

#include <optional>

class QWidget;

// The open-file dialog for one picture (jpg, jpeg, png, bmp, webp, gif, tif, tiff, apng).
class PicturePickerService {
public:
    virtual ~PicturePickerService() = default;
    // The chosen path, or none when cancelled.
    virtual QFuture<std::optional<QString>> pickPicture(QWidget* parent) = 0;
};
