#include "presentation/parts/avatar_photo.h"

#include "services/async/run_on_worker.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>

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

// A photo shown longer than this is read again in the background, so that a changed
// file shows.
constexpr qint64 kRecheckAfterMs = 2000;

// The pictures of avatarPhotoForPainting, by path and size; used on the UI thread only.
struct PaintedPhotos {
    struct Shown {
        QImage image;
        qint64 checkedAt = 0;
    };
    struct Waiter {
        QPointer<QObject> context;
        std::function<void()> repaint;
    };
    QCache<QString, Shown> shown{kCacheKiB};
    // The reads under way, with whom to tell.
    QHash<QString, QList<Waiter>> reading;
    QElapsedTimer clock;
    // Counts clearings, so that a read started before one is not kept.
    int generation = 0;
    // The background read; loadAvatarPhoto unless a test replaced it.
    std::function<QImage(const QString&, int)> read;
};

PaintedPhotos& painted()
{
    static PaintedPhotos instance;
    if (!instance.clock.isValid())
        instance.clock.start();
    return instance;
}

void keepPainted(const QString& key, int generation, const QImage& image);

void readForPainting(const QString& key, const QString& path, int pixels)
{
    PaintedPhotos& photos = painted();
    const int generation = photos.generation;
    const auto read = photos.read ? photos.read : loadAvatarPhoto;
    // Results always come from the event loop: a read that is over before its
    // continuation is attached would otherwise be delivered inside the paint that asked.
    runOnWorker([read, path, pixels] { return read(path, pixels); })
        .then(qApp,
              [key, generation](const QImage& image) {
                  QMetaObject::invokeMethod(qApp, [key, generation, image] { keepPainted(key, generation, image); },
                                            Qt::QueuedConnection);
              })
        .onFailed(qApp, [key, generation] {
            // A read that failed (short of memory, say) is forgotten, not kept as the
            // photo's answer: the next paint asks again.
            QMetaObject::invokeMethod(qApp, [key, generation] {
                    PaintedPhotos& photos = painted();
                    if (generation == photos.generation)
                        photos.reading.remove(key);
                }, Qt::QueuedConnection);
        });
}

void keepPainted(const QString& key, int generation, const QImage& image)
{
    PaintedPhotos& photos = painted();
    if (generation != photos.generation)
        return;
    const QList<PaintedPhotos::Waiter> waiters = photos.reading.take(key);
    const PaintedPhotos::Shown* before = photos.shown.object(key);
    const bool changed = !before || before->image.cacheKey() != image.cacheKey();
    const int cost = image.isNull() ? 1 : qMax<int>(1, int(image.sizeInBytes() / 1024));
    photos.shown.insert(key, new PaintedPhotos::Shown{image, photos.clock.elapsed()}, cost);
    if (!changed)
        return;
    for (const PaintedPhotos::Waiter& waiter : waiters) {
        if (waiter.context && waiter.repaint)
            waiter.repaint();
    }
}

} // namespace

PhotoForPainting avatarPhotoForPainting(const QString& path, int pixels, QObject* context,
                                        const std::function<void()>& repaint)
{
    if (path.isEmpty() || pixels <= 0)
        return {QImage(), true};
    PaintedPhotos& photos = painted();
    const QString key = path + QLatin1Char('\n') + QString::number(pixels);
    std::optional<PhotoForPainting> shown;
    if (const PaintedPhotos::Shown* known = photos.shown.object(key)) {
        shown = PhotoForPainting{known->image, true};
        if (photos.clock.elapsed() - known->checkedAt <= kRecheckAfterMs)
            return *shown;
    }
    auto reading = photos.reading.find(key);
    const bool start = reading == photos.reading.end();
    if (start)
        reading = photos.reading.insert(key, {});
    const bool told = std::any_of(reading->begin(), reading->end(),
                                  [context](const PaintedPhotos::Waiter& w) { return w.context == context; });
    if (!told)
        reading->append({context, repaint});
    if (start)
        readForPainting(key, path, pixels);
    return shown.value_or(PhotoForPainting{});
}

PhotoForPainting avatarPhotoForPainting(const QString& path, int pixels, QWidget* widget)
{
    QPointer<QWidget> shown = widget;
    return avatarPhotoForPainting(path, pixels, widget, [shown] {
        if (shown)
            shown->update();
    });
}

bool avatarPhotosPending()
{
    return !painted().reading.isEmpty();
}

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

void setAvatarPhotoReadForTests(std::function<QImage(const QString& path, int pixels)> read)
{
    painted().read = std::move(read);
}

void clearAvatarPhotoCache()
{
    {
        QMutexLocker lock(&cache().mutex);
        cache().images.clear();
    }
    PaintedPhotos& photos = painted();
    photos.shown.clear();
    photos.reading.clear();
    ++photos.generation;
}
