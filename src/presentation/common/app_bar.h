#pragma once

#include "presentation/parts/ui_text.h"

#include <QFrame>

class QLabel;
class QHBoxLayout;
class QToolButton;
struct AppContext;

// A page's title bar on the fixed violet: a back button while a page lies below, the
// title at the start, and actions at the end.
class AppBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;

    AppBar(AppContext& context, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const;
    // Actions at the trailing end.
    void addAction(QWidget* action);
    // An icon button with a white glyph and a tooltip, added at the trailing end.
    QToolButton* addGlyphAction(const QString& glyph, const UiText& toolTip);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct GlyphAction {
        QToolButton* button;
        UiText toolTip;
    };

    QLabel* _title;
    QHBoxLayout* _row;
    QList<GlyphAction> _glyphActions;
};
