#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class BottomBarDestination;
class MoreSheet;
class QVBoxLayout;

// The narrow-window frame: the section page above a dark bottom bar with the primary
// sections and "More", which opens a sheet with the secondary ones.
class PhoneShell : public QWidget {
    Q_OBJECT
public:
    explicit PhoneShell(QWidget* parent = nullptr);

    // The selected section, by its index in the full list.
    void setSelectedIndex(int sectionIndex);
    int selectedIndex() const { return _section; }
    // The selected destination of the bar: a primary section's position, or the "More"
    // destination's (the number of primary sections) on a secondary section.
    int barSelectedIndex() const { return _barSelected; }
    static int barIndexFor(int sectionIndex);
    static int moreIndex();

    void setPage(QWidget* page);
    QWidget* page() const { return _page; }
    QWidget* takePage();

    BottomBarDestination* destination(int barIndex) const { return _destinations.value(barIndex); }
    int destinationCount() const { return int(_destinations.size()); }
    QWidget* bar() const { return _bar; }

    // Opens the "More" sheet over the window, marking the current section's row.
    void openMore();
    // The open "More" sheet, if any.
    MoreSheet* moreSheet() const;

Q_SIGNALS:
    // A section was picked on the bar or in the sheet: its index in the full list.
    void selected(int sectionIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _onTap(int barIndex);

    QWidget* _bar;
    QList<BottomBarDestination*> _destinations;
    QVBoxLayout* _column;
    QWidget* _page = nullptr;
    QPointer<MoreSheet> _sheet;
    int _section = 0;
    int _barSelected = 0;
};
