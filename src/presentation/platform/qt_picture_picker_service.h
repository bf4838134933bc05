#pragma once

#include "core/platform/picture_picker_service.h"
#include "presentation/platform/file_dialog_runner.h"

class FolderService;

// The open dialog for one picture, with one filter for the picture types the program reads.
class QtPicturePickerService : public PicturePickerService {
public:
    explicit QtPicturePickerService(const FolderService& folders, FileDialogRunner runner = runFileDialog);

    QFuture<std::optional<QString>> pickPicture(QWidget* parent) override;

    // jpg, jpeg, png, bmp, webp, gif, tif, tiff, apng.
    static QStringList pictureExtensions();

private:
    const FolderService& _folders;
    FileDialogRunner _runner;
};
