#pragma once

#include <QList>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QScrollArea;
class RailBrandMark;
class RailDestination;

// The wide-window frame: a dark rail with the brand mark and all sections, a divider, and
// the section page taking the rest of the width. The rail scrolls when it does not fit,
// and scrolls itself, by whole entries, only when the selected destination would be out
// of view.
class RailShell : public QWidget {
    Q_OBJECT
public:
    explicit RailShell(QWidget* parent = nullptr);

    void setSelectedIndex(int index);
    int selectedIndex() const { return _selected; }
    void setExtended(bool extended);
    bool isExtended() const { return _extended; }

    // Takes the page into the frame; the caller keeps ownership through the widget tree.
    void setPage(QWidget* page);
    QWidget* page() const { return _page; }
    // Gives the page up without deleting it (it is left without a parent).
    QWidget* takePage();

    RailBrandMark* brandMark() const { return _brand; }
    RailDestination* destination(int index) const { return _destinations.value(index); }
    int destinationCount() const { return int(_destinations.size()); }
    // The width of the rail itself, without a scroll bar.
    int railWidth() const;

    static constexpr int kExtendedMinimumWidth = 220;

Q_SIGNALS:
    // A destination was tapped (the one selected included).
    void selected(int index);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _updateWidth();
    void _revealSelected(bool viewResized);

    QScrollArea* _scroll;
    QWidget* _rail;
    RailBrandMark* _brand;
    QList<RailDestination*> _destinations;
    QFrame* _divider;
    QHBoxLayout* _row;
    QWidget* _page = nullptr;
    int _selected = 0;
    bool _extended = false;
    // The scroll position this rail last chose itself, -1 when at the top or none.
    int _revealedAt = -1;
};
