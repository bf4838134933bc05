#pragma once

#include "presentation/breeding/parts/pregnancy_progress.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

#include <optional>

class KitLabel;

// The countdown to the due date: a large figure (the days, or a tick once kittened) and
// a short text below it, on a raised box with rounded corners.
class CountdownChip : public QWidget {
    Q_OBJECT
public:
    explicit CountdownChip(QWidget* parent = nullptr);

    void setProgress(const PregnancyProgress& progress);
    QString largeText() const;
    QString smallText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitLabel* _large;
    KitLabel* _small;
};

// The gestation's progress as a rounded bar on the theme's highest surface.
class GestationBar : public QWidget {
    Q_OBJECT
public:
    explicit GestationBar(QWidget* parent = nullptr);

    void setFraction(double fraction);
    double fraction() const { return _fraction; }

    QSize sizeHint() const override { return {120, 8}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _fraction = 0;
};

// One milestone: a dot coloured by its state, the label below and, when known, its date.
class MilestoneView : public QWidget {
    Q_OBJECT
public:
    MilestoneView(const UiText& label, QWidget* parent = nullptr);

    void setMilestone(MilestoneState state, const std::optional<QDateTime>& date);
    MilestoneState state() const { return _state; }
    QString label() const;
    QString dateText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _fitLabel();

    MilestoneState _state = MilestoneState::upcoming;
    QWidget* _dot;
    KitLabel* _label;
    KitLabel* _date;
};

// The tracker of one breeding record: heading, countdown chip and progress bar, then the
// four milestones (mated, confirmed, due date, kittened) side by side.
class PregnancyTracker : public QWidget {
    Q_OBJECT
public:
    explicit PregnancyTracker(QWidget* parent = nullptr);

    void setRecord(const BreedingRecord& record, const QDateTime& now = QDateTime::currentDateTime());
    const PregnancyProgress& progress() const { return _progress; }

    CountdownChip* countdown() const { return _countdown; }
    GestationBar* bar() const { return _bar; }
    MilestoneView* mated() const { return _mated; }
    MilestoneView* confirmed() const { return _confirmed; }
    MilestoneView* due() const { return _due; }
    MilestoneView* kittened() const { return _kittened; }

private:
    PregnancyProgress _progress;
    CountdownChip* _countdown;
    GestationBar* _bar;
    MilestoneView* _mated;
    MilestoneView* _confirmed;
    MilestoneView* _due;
    MilestoneView* _kittened;
};
