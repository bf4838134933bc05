#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class TaskListModel;

// Paints the rows of a TaskListModel: a heading in its group's colour, or a task as a
// card with its check box, its title (struck through when done), its subtitle and a
// chevron.
class TaskListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kTaskHeight = 80;
    static constexpr int kHorizontalMargin = 12;
    static constexpr int kCheckSide = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QRect cardRect(const QRect& row);
    // Where a click flips the task's completion.
    static QRect checkRect(const QRect& row);

    void setPressed(const QModelIndex& index) { _pressed = index; }

private:
    QPersistentModelIndex _pressed;
};

// A list of tasks: a click on a task's check box (or Space) asks to flip its completion,
// a click elsewhere on its card (or Enter) asks to open it. Rows are of two heights.
class TaskListView : public QListView {
    Q_OBJECT
public:
    explicit TaskListView(QWidget* parent = nullptr);

    // Shows every row without scrolling, for a list inside a scrolling page.
    void setFitToContents(bool fit);
    int contentsHeight() const;

signals:
    void toggleRequested(const QModelIndex& index);
    void openRequested(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool _isTask(const QModelIndex& index) const;
    void _fit();

    TaskListDelegate* _delegate;
    QPersistentModelIndex _pressed;
    bool _fitToContents = false;
};
