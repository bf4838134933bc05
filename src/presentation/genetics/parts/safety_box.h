#pragma once

#include "presentation/parts/theme_roles.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

class GlyphView;
class KitLabel;

// The rounded box of a pairing warning: a glyph of 20 at the top, then a title (small
// title style, optional) above a text (small body style), in one fill and one ink of the
// theme. Announced to assistive technology as one group.
class SafetyBox : public QWidget {
    Q_OBJECT
public:
    SafetyBox(ThemeColor fill, ThemeColor ink, QWidget* parent = nullptr);

    void setColors(ThemeColor fill, ThemeColor ink);
    void setGlyph(const QString& glyph);
    void setTitle(const UiText& title);
    void setBody(const UiText& body);

    QString glyph() const;
    QString title() const;
    QString body() const;
    // The fill as it is painted now.
    QColor fillColor() const;
    QColor inkColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _announce();

    ThemeColor _fill;
    ThemeColor _ink;
    GlyphView* _glyph;
    KitLabel* _title;
    KitLabel* _body;
    UiText _titleText;
    UiText _bodyText;
};
