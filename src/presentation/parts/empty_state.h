#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class GlyphView;
class KitLabel;
class QPushButton;

// What an empty list shows, centred in its area: the section's glyph at 56 in the
// primary colour at 40 % opacity, a title in the medium title style, a body text in the
// small body style and, when given, one action button.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    explicit EmptyState(QWidget* parent = nullptr);

    void setGlyph(const QString& glyph);
    void setTitle(const UiText& title);
    void setBody(const UiText& body);
    // Shows the action button with that label; an empty text hides it.
    void setAction(const UiText& label);

    QString title() const;
    QString body() const;
    QPushButton* actionButton() const { return _action; }

signals:
    void actionClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    GlyphView* _glyph;
    KitLabel* _title;
    KitLabel* _body;
    QPushButton* _action;
    UiText _actionText;
};
