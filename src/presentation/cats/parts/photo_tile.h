#pragma once

#include <QWidget>

// A stored photo cropped to fill the tile, with rounded corners. A path that names no
// readable picture shows an empty area with a broken-picture sign.
class PhotoTile : public QWidget {
    Q_OBJECT
public:
    // A side of 0 lets the tile take the width it is given (with the fixed height).
    PhotoTile(const QString& path, QSize size, int radius, QWidget* parent = nullptr);

    QString path() const { return _path; }
    void setPath(const QString& path);
    // True when the picture was read and is shown.
    bool showsPhoto() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture cut to the tile's shape, or a null image; ready is false while it is read.
    QImage _picture(QSize pixels, bool* ready);

    QString _path;
    QSize _size;
    int _radius;
};
