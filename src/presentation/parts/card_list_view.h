#pragma once

#include <QListView>

class CardListDelegate;

// Sets a list view up for card rows lying on the page's background: no frame, selection or
// editing, hover looks, smooth pixel scrolling a third of a row at a step.
void setUpCardRows(QListView* view, int rowHeight);
// Gives a list view the slim scroll bar over the page, in the theme's content colour; again
// on each style change.
void applyPageScrollBar(QListView* view);

// A list of card rows painted by CardListDelegate, ready for long lists: uniform row
// heights, smooth pixel scrolling, hover and press looks. A click on a row's trailing
// glyph emits trailingClicked(), a click elsewhere on the card, Enter or Space emits
// rowClicked(). Room can be left below the last row for a floating button.
class CardListView : public QListView {
    Q_OBJECT
public:
    explicit CardListView(QWidget* parent = nullptr);

    CardListDelegate* cardDelegate() const { return _delegate; }

    // Free space below the last row, scrolled with the rows.
    void setBottomClearance(int pixels);
    int bottomClearance() const { return _bottomClearance; }

signals:
    void rowClicked(const QModelIndex& index);
    void trailingClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

private:
    bool _onTrailing(const QModelIndex& index, const QPoint& position) const;
    void _release();

    CardListDelegate* _delegate;
    QPersistentModelIndex _pressed;
    bool _pressedOnTrailing = false;
    int _bottomClearance = 0;
    // The vertical bar this view last chose; a policy set from outside is left alone.
    Qt::ScrollBarPolicy _decidedPolicy = Qt::ScrollBarAsNeeded;
};
