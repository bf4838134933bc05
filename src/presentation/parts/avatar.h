#pragma once

#include "presentation/parts/theme_roles.h"

#include <QWidget>

// A round avatar: a photo read safely from a file (see avatar_photo.h) or, when there is
// none or it cannot be read, a sign: short text such as initials, or a glyph.
class Avatar : public QWidget {
    Q_OBJECT
public:
    explicit Avatar(int diameter = 40, QWidget* parent = nullptr);

    void setPhotoPath(const QString& path);
    QString photoPath() const { return _photoPath; }
    // The sign: text (shown as given, at most a few letters) or else a glyph.
    void setInitials(const QString& text);
    void setGlyph(const QString& glyph);
    // Colours of the sign; the accent container and accent ink by default.
    void setColors(ThemeColor background, ThemeColor foreground);
    void setDiameter(int diameter);
    int diameter() const { return _diameter; }

    // True when the photo is readable, so that it shows (once read) instead of the sign.
    bool showsPhoto() const;

    // Initials of a name: the first letters of its first two words, in upper case.
    static QString initialsOf(const QString& name);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _diameter;
    QString _photoPath;
    QString _initials;
    QString _glyph;
    ThemeColor _background;
    ThemeColor _foreground;
};
