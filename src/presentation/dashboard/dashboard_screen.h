#pragma once

#include "repositories/cat_repository.h"
#include "domain/models/task.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class KitLabel;
class ListTile;
class QStackedWidget;
class QVBoxLayout;
struct AppContext;

// The "/dashboard" section: three figures of the cattery, the next three open tasks and
// quick actions; a welcome panel while the cattery has no cat. Drawn from the cat and
// task lists of the repositories and from the clock at each drawing; it writes nothing.
class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(AppContext& context, QWidget* parent = nullptr);
    ~DashboardScreen() override;

    // The widget shown below the title bar: the progress indicator, the body or the welcome panel.
    QWidget* shownContent() const;
    QWidget* progress() const;
    QWidget* body() const { return _bodyPage; }
    QWidget* welcome() const { return _welcome; }
    // The three figures, left to right, as shown.
    QStringList statFigures() const;
    QList<ListTile*> upcomingTiles() const { return _upcomingTiles; }
    // True while the upcoming card shows that nothing is due.
    bool showsNoUpcomingTasks() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _draw();
    void _fillUpcoming(const QList<Task>& upcoming);
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    QStackedWidget* _content;
    QWidget* _waiting;
    QWidget* _bodyPage;
    QWidget* _welcome;
    QList<KitLabel*> _figures;
    QVBoxLayout* _upcomingColumn;
    KitLabel* _noUpcoming;
    QList<ListTile*> _upcomingTiles;
    QList<QWidget*> _upcomingDividers;
    std::optional<CatCounts> _cats;
    std::optional<QList<Task>> _tasks;
    Subscription _catSubscription;  // last: dropped before the widgets go
    Subscription _taskSubscription;
};
