#include "presentation/parts/avatar_photo.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>

namespace {

// Cost in KiB; failures cost 1.
constexpr int kCacheKiB = 48 * 1024;

struct PhotoCache {
    QMutex mutex;
    QCache<QString, QImage> images{kCacheKiB};
};

PhotoCache& cache()
{
    static PhotoCache instance;
    return instance;
}

// The regular file a path names, or an empty text.
QString regularLocalFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString normalized = QDir::fromNativeSeparators(path);
    // Resource paths, network shares and relative paths name no file of the user's here.
    if (normalized.startsWith(u':') || normalized.startsWith(QStringLiteral("//")) || !QDir::isAbsolutePath(normalized))
        return {};
    const QFileInfo info(normalized);
    if (!info.exists() || !info.isFile())
        return {};
    const QString target = info.canonicalFilePath();
    if (target.isEmpty() || target.startsWith(QStringLiteral("//")))
        return {};
    const QFileInfo resolved(target);
    return resolved.isFile() && !resolved.isSymLink() ? target : QString();
}

QImage decode(QFile& file, int pixels)
{
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (declared.isValid()) {
        if (declared.isEmpty() || declared.width() > kAvatarPhotoMaxSide || declared.height() > kAvatarPhotoMaxSide ||
            qint64(declared.width()) * declared.height() > kAvatarPhotoMaxPixels)
            return {};
        const int shorter = qMin(declared.width(), declared.height());
        if (shorter > pixels) {
            const qreal scale = qreal(pixels) / shorter;
            reader.setScaledSize(QSize(qMax(1, qRound(declared.width() * scale)), qMax(1, qRound(declared.height() * scale))));
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (!declared.isValid()) {
        // Formats that do not tell their size before decoding are scaled afterwards.
        const int shorter = qMin(image.width(), image.height());
        if (shorter > pixels)
            image = image.scaled(image.size() * (qreal(pixels) / shorter), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const int side = qMin(image.width(), image.height());
    if (image.width() != image.height())
        image = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage loadAvatarPhoto(const QString& path, int pixels)
{
    if (pixels <= 0)
        return {};
    const QString file = regularLocalFile(path);
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    if (info.size() > kAvatarPhotoMaxBytes)
        return {};
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(file)
                            .arg(pixels)
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size());
    PhotoCache& shared = cache();
    {
        QMutexLocker lock(&shared.mutex);
        if (const QImage* known = shared.images.object(key))
            return *known;
    }

    QImage image;
    QFile device(file);
    // The size is checked again on the opened file, which is what gets read.
    if (device.open(QIODevice::ReadOnly) && device.size() <= kAvatarPhotoMaxBytes)
        image = decode(device, pixels);

    QMutexLocker lock(&shared.mutex);
    const int cost = image.isNull() ? 1 : qMax<int>(1, int(image.sizeInBytes() / 1024));
    shared.images.insert(key, new QImage(image), cost);
    return image;
}

void clearAvatarPhotoCache()
{
    QMutexLocker lock(&cache().mutex);
    cache().images.clear();
}
