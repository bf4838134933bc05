#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Photos are read only from a regular local file (a link to one counts) of at most this
// many bytes.
inline constexpr qint64 kAvatarPhotoMaxBytes = 20 * 1024 * 1024;
// Pictures that claim more pixels than this are not decoded.
inline constexpr int kAvatarPhotoMaxSide = 20000;
inline constexpr qint64 kAvatarPhotoMaxPixels = 120'000'000;

// The photo at `path` as a square of `pixels` device pixels (centre-cropped; smaller
// pictures are not enlarged), or a null image when the path names no readable picture:
// empty, relative, a resource or network path, missing, a directory, a device, a link to
// anything but a regular file, bigger than the cap, claiming an absurd size, or not
// decodable. Results, failures included, are cached by file, size and modification time,
// so a changed file is read again.
QImage loadAvatarPhoto(const QString& path, int pixels);

// The photo for painting, on the user-interface thread: what loadAvatarPhoto gives,
// from a cache that is looked up first and touches no file. A photo not in it is read
// on a thread of its own; `ready` is false until then, and `repaint` runs on the
// thread of `context` (when it still exists) once it is there. A photo shown for a
// while is read again in the background, and `repaint` runs when it changed.
struct PhotoForPainting {
    QImage image;
    bool ready = false;
};
PhotoForPainting avatarPhotoForPainting(const QString& path, int pixels, QObject* context,
                                        const std::function<void()>& repaint);
// The same for a widget that paints the photo: it is updated once the photo is there.
PhotoForPainting avatarPhotoForPainting(const QString& path, int pixels, QWidget* widget);
// True while a photo asked for by avatarPhotoForPainting is being read.
bool avatarPhotosPending();

// Empties the caches (for tests; on the user-interface thread).
void clearAvatarPhotoCache();
// Replaces the read that avatarPhotoForPainting runs in the background (for tests; on
// the user-interface thread); an empty function restores loadAvatarPhoto.
void setAvatarPhotoReadForTests(std::function<QImage(const QString& path, int pixels)> read);
