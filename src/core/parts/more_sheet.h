#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class MoreSheetRow;
class QScrollArea;
class QVariantAnimation;

// The modal sheet of the phone layout that lists the secondary sections. It covers the
// window with a scrim and rises from its bottom edge; a tap outside it or Escape closes it
// without a choice, a tap on a row closes it and reports the row's section.
class MoreSheet : public QWidget {
    Q_OBJECT
public:
    // `currentRoute` marks the row of that section; the sheet does not follow later changes.
    MoreSheet(QWidget* window, const QString& currentRoute);
    ~MoreSheet() override;

    void open();
    // Closes without a choice.
    void dismiss();

    int rowCount() const { return int(_rows.size()); }
    MoreSheetRow* row(int index) const { return _rows.value(index); }
    // Index of the row marked selected, or -1.
    int selectedRow() const;
    QString title() const { return _title; }
    // The sheet itself, without the scrim.
    QWidget* panel() const { return _panel; }
    bool isOpening() const;

    static constexpr int kCornerRadius = 28;
    static constexpr int kMaxWidth = 640;

Q_SIGNALS:
    // A row was tapped: the index of its section in the full list. The sheet is closed.
    void picked(int sectionIndex);
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _close();
    void _place();
    int _panelHeight() const;

    QPointer<QWidget> _window;
    QWidget* _panel;
    QScrollArea* _scroll;
    QWidget* _titleRow;
    QList<MoreSheetRow*> _rows;
    QString _title;
    QVariantAnimation* _rise;
    qreal _progress = 1.0;
    bool _closed = false;
};
