#pragma once

#include "presentation/breeding/parts/cattery_counts.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

// One figure of the dashboard row: the count large in the accent ink, its label below
// on at most two lines, on a raised box with rounded corners.
class DashboardTile : public QWidget {
    Q_OBJECT
public:
    explicit DashboardTile(const UiText& label, QWidget* parent = nullptr);

    void setCount(int count);
    int count() const { return _count; }
    QString label() const { return _label.resolve(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    UiText _label;
    int _count = 0;
};

// The row of three counts above the breeding list, sharing the width equally.
class CatteryDashboard : public QWidget {
    Q_OBJECT
public:
    explicit CatteryDashboard(QWidget* parent = nullptr);

    void setCounts(const CatteryCounts& counts);
    CatteryCounts counts() const;

    DashboardTile* activeBreedings() const { return _breedings; }
    DashboardTile* activeLitters() const { return _litters; }
    DashboardTile* kittensAvailable() const { return _kittens; }

private:
    DashboardTile* _breedings;
    DashboardTile* _litters;
    DashboardTile* _kittens;
};
