#pragma once

#include "presentation/parts/ui_text.h"

#include <QAbstractButton>

class GlyphView;
class KitLabel;

// One action of the data page: a leading glyph, a title and a description that wraps;
// the whole row is the button. A destructive row draws its glyph and title in the error
// colour.
class DataActionRow : public QAbstractButton {
    Q_OBJECT
public:
    DataActionRow(const QString& glyph, const UiText& title, const UiText& description, bool destructive,
                  QWidget* parent = nullptr);

    QString titleText() const;
    QString descriptionText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    GlyphView* _glyph;
    KitLabel* _title;
    KitLabel* _description;
    bool _hovered = false;
};
