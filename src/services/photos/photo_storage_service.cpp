/*
 * Copies picked pictures into one folder and deletes them again, with the file work on worker
 * threads. Storing checks and reads the whole source before a copy is created, so a refused
 * picture leaves no file behind. Deleting one photo first takes the stored cats from the
 * repository and goes to the disk only when no other cat names the file. File failures are thrown
 * as PhotoStorageError inside the worker.
 */
#include "services/photos/photo_storage_service.h"

#include "repositories/cat_repository.h"
#include "services/async/first_emission.h"
#include "services/async/run_on_worker.h"
#include "services/async/when_finished.h"
#include "services/photos/photo_storage_error.h"
#include "services/platform/app_folders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

namespace {

#ifdef Q_OS_WIN
// Path comparison follows the platform: on Windows "Photos/A.jpg" and "photos/a.jpg" are the same
// file, elsewhere they differ.
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// Resolves "." and ".." as text, without following links, so that different spellings of one path
// compare equal.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool samePath(const QString& a, const QString& b)
{
    return QString::compare(a, b, kPathCase) == 0;
}

// The picked file's extension, dot included, when it is one to ten ASCII letters or
// digits; else empty.
QString keptExtension(const QString& sourcePath)
{
    const QString name = QFileInfo(sourcePath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot, or with its only dot in front, such as ".png", has no extension.
    if (dot <= 0)
        return {};
    const QString extension = name.mid(dot);
    if (extension.size() < 2 || extension.size() > 11)
        return {};
    for (qsizetype i = 1; i < extension.size(); ++i) {
        const char16_t c = extension.at(i).unicode();
        const bool asciiLetterOrDigit = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!asciiLetterOrDigit)
            return {};
    }
    return extension;
}

QString _photosDirectory(const QString& directory)
{
    // Refused before mkpath, since defaultPhotosDirectory gives an empty path when there is no
    // support folder.
    if (directory.isEmpty())
        throw PhotoStorageError(QStringLiteral("no folder for photos"));
    if (!QDir().mkpath(directory))
        throw PhotoStorageError(QStringLiteral("cannot create the photos folder"));
    return directory;
}

QByteArray readPicture(const QString& sourcePath)
{
    const QFileInfo info(sourcePath);
    // A link to a regular file passes too, because isFile follows links.
    if (!info.isFile())
        throw PhotoStorageError(QStringLiteral("the picture is not a regular file"));
    if (info.size() > PhotoStorageService::kMaxPhotoBytes)
        throw PhotoStorageError(QStringLiteral("the picture is too large"));
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw PhotoStorageError(QStringLiteral("the picture cannot be opened"));
    // The file may have grown since it was measured.
    QByteArray bytes = file.read(PhotoStorageService::kMaxPhotoBytes + 1);
    // One byte more than the limit was asked for, so a longer result shows the file is too large
    // without reading all of it.
    if (bytes.size() > PhotoStorageService::kMaxPhotoBytes)
        throw PhotoStorageError(QStringLiteral("the picture is too large"));
    if (file.error() != QFileDevice::NoError)
        throw PhotoStorageError(QStringLiteral("the picture cannot be read"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks only for format and size, without decoding the pixels. A format whose reader cannot
    // tell the size beforehand is refused as well.
    if (!reader.canRead() || !reader.size().isValid())
        throw PhotoStorageError(QStringLiteral("the file is not a picture"));
    return bytes;
}

void writeCopy(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // NewOnly makes the open fail when the name is taken, so an existing file is never
    // overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw PhotoStorageError(QStringLiteral("cannot create the copy"));
    // The flush hands buffered bytes to the system now, so that a full disk is noticed before the
    // copy is reported as stored.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        // This call created the file, so removing the partial copy cannot take away an older one.
        QFile::remove(path);
        throw PhotoStorageError(QStringLiteral("cannot write the copy"));
    }
}

// Expects cleanedPath to have gone through cleanAbsolute already; the stored paths are cleaned
// here.
bool namesPhoto(const Cat& cat, const QString& cleanedPath)
{
    if (cat.photoPath && samePath(cleanAbsolute(*cat.photoPath), cleanedPath))
        return true;
    for (const QString& p : cat.additionalPhotoPaths)
        if (samePath(cleanAbsolute(p), cleanedPath))
            return true;
    return false;
}

} // namespace

// Keeps a reference to the repository, which must therefore outlive the service.
PhotoStorageService::PhotoStorageService(CatRepository& cats, QString photosDirectory)
    : _cats(cats), _folder(std::move(photosDirectory))
{
}

QString PhotoStorageService::defaultPhotosDirectory()
{
    const QString support = applicationSupportFolder();
    // Passed on empty, so that storing fails and deleting does nothing, instead of both working in
    // a relative "photos" folder.
    if (support.isEmpty())
        return {};
    return QDir(support).filePath(QStringLiteral("photos"));
}

QFuture<QString> PhotoStorageService::storePhoto(const QString& sourcePath)
{
    // Captures copies rather than this, so the work does not depend on the service still existing.
    return runOnWorker([directory = _folder, sourcePath] {
        const QDir folder(_photosDirectory(directory));
        const QByteArray bytes = readPicture(sourcePath);
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + keptExtension(sourcePath);
        const QString path = QDir::toNativeSeparators(folder.absoluteFilePath(name));
        writeCopy(path, bytes);
        return path;
    });
}

QFuture<void> PhotoStorageService::deletePhoto(const QString& path, const QString& ownerCatId)
{
    auto operation = AsyncOperation<void>::start();
    const QString directory = _folder;
    // The first emission serves as a snapshot of the stored cats. The cat with ownerCatId is
    // skipped, so its own record does not keep the file.
    whenFinished(firstEmission(_cats.watchAll()), operation, [operation, directory, path, ownerCatId](QList<Cat> cats) {
        const QString cleaned = cleanAbsolute(path);
        for (const Cat& cat : cats)
            if (cat.id != ownerCatId && namesPhoto(cat, cleaned)) {
                // A photo still in use is left in place, and that counts as success.
                operation->succeed();
                return;
            }
        whenFinished(runOnWorker([directory, cleaned] {
                         // The parent must be the photos folder itself: for /data/photos, a.jpg
                         // directly inside passes, while /data/photos/old/a.jpg and
                         // /data/photos/../a.jpg do not.
                         if (directory.isEmpty() || !samePath(QFileInfo(cleaned).absolutePath(), cleanAbsolute(directory)))
                             return;
                         const QFileInfo info(cleaned);
                         if (!info.exists() || info.isSymLink() || !info.isFile())
                             return;
                         // If the file vanished in the meantime, the failed removal is no error.
                         if (!QFile::remove(cleaned) && QFileInfo::exists(cleaned))
                             throw PhotoStorageError(QStringLiteral("cannot delete the copy"));
                     }),
                     operation, [operation] { operation->succeed(); });
    });
    return operation->future();
}

QFuture<void> PhotoStorageService::deleteAllPhotos()
{
    return runOnWorker([directory = _folder] {
        if (directory.isEmpty())
            return;
        const QDir folder(directory);
        if (!folder.exists())
            return;
        // A failure does not stop the loop: the other files are still deleted and one error is
        // thrown at the end.
        bool failed = false;
        const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& entry : entries)
            if (entry.isFile() && !entry.isSymLink() && !QFile::remove(entry.absoluteFilePath()))
                failed = true;
        if (failed)
            throw PhotoStorageError(QStringLiteral("cannot delete every copy"));
    });
}
