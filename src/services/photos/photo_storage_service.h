#pragma once

#include <QFuture>
#include <QString>

class CatRepository;

// The application's own copies of the pictures picked for cats: one file per copy,
// directly in the photos folder, named by a new random UUID and the picked file's
// extension. File work runs on a worker thread.
class PhotoStorageService {
public:
    // Pictures larger than this are not copied.
    static constexpr qint64 kMaxPhotoBytes = qint64(100) * 1024 * 1024;

    // cats tells which copies stored cats still name; photosDirectory is made on first use.
    PhotoStorageService(CatRepository& cats, QString photosDirectory = defaultPhotosDirectory());

    // "photos" in the application's support folder.
    static QString defaultPhotosDirectory();

    const QString& photosDirectory() const { return _folder; }

    // Copies the picture at sourcePath byte for byte and gives the copy's full path. The
    // source must be a regular file of at most kMaxPhotoBytes that an image reader can
    // read. The extension is kept when it is a dot and one to ten ASCII letters or
    // digits; otherwise the copy is named by the bare UUID. Fails with PhotoStorageError.
    QFuture<QString> storePhoto(const QString& sourcePath);

    // Deletes the copy at path when it is a regular file directly in the photos folder
    // (compared as cleaned absolute paths) and no stored cat other than ownerCatId names
    // it as a photo; anything else is left alone. A missing file is no failure.
    QFuture<void> deletePhoto(const QString& path, const QString& ownerCatId = {});

    // Deletes every regular file directly in the photos folder; subfolders and links stay.
    QFuture<void> deleteAllPhotos();

private:
    CatRepository& _cats;
    QString _folder;
};
