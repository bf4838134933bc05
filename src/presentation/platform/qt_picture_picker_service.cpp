/*
 * Asks for one picture file and hands back its path; the file itself is not read here.
 */
#include "presentation/platform/qt_picture_picker_service.h"

#include "core/platform/folder_service.h"
#include "l10n/app_localizations.h"

#include <QStandardPaths>

QtPicturePickerService::QtPicturePickerService(const FolderService& folders, FileDialogRunner runner)
    : _folders(folders), _runner(std::move(runner))
{
}

QStringList QtPicturePickerService::pictureExtensions()
{
    // Written without dots, the form in which the other services here also pass extensions to
    // fileDialogFilter.
    return {u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"bmp"_qs, u"webp"_qs, u"gif"_qs, u"tif"_qs, u"tiff"_qs, u"apng"_qs};
}

QFuture<std::optional<QString>> QtPicturePickerService::pickPicture(QWidget* parent)
{
    const auto texts = AppLocalizations::current();
    const QString label = texts->platformImagesFilter();
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // writableLocation is empty when the location cannot be determined; the documents folder then
    // serves as the start.
    if (start.isEmpty())
        start = _folders.documentsFolder();
    FileDialogRequest request{FileDialogRequest::Mode::open, texts->platformChoosePicture(),
                              start, fileDialogFilter(label, pictureExtensions()), {}};
    return _runner(parent, request);
}
