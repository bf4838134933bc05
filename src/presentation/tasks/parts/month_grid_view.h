#pragma once

#include <QDate>
#include <QHash>
#include <QWidget>

#include <optional>

// The painted month grid of the task calendar: seven columns from Monday, empty cells
// before the first day only, each day a rounded cell with its number, a dot when tasks
// fall on it, a ring for today and a fill for the selected day. At most 420 logical
// pixels wide, cells 1.1 times as wide as high. A click on a day emits dayClicked().
class MonthGridView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 420;
    static constexpr int kColumns = 7;

    explicit MonthGridView(QWidget* parent = nullptr);

    void setMonth(QDate anyDayOfMonth);
    QDate month() const { return _month; }
    // The number of tasks on each day of the month on show.
    void setTaskCounts(const QHash<int, int>& countsByDay);
    void setSelectedDay(const std::optional<QDate>& day);
    void setToday(QDate today);

    // Where a day's cell lies; an empty rectangle for a day outside the month.
    QRect cellRect(int day) const;
    // The cell index (blanks first) of a day.
    int cellIndexOf(int day) const;
    int cellCount() const;
    bool hasDot(int day) const { return _counts.value(day) > 0; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void dayClicked(QDate day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF _gridRect() const;

    QDate _month;
    QHash<int, int> _counts;
    std::optional<QDate> _selected;
    QDate _today;
};
