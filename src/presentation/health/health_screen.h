#pragma once

#include "domain/models/cat.h"
#include "domain/models/genetic_test.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <optional>

class AppBar;
class HealthRecordList;
class ListTile;
class QTabWidget;
class RecordListPane;
struct AppContext;

// The "/health" section: the screening records of all cats, and a genetics tab with the
// calculator, the compatibility tool and every genetic test. Only reads.
class HealthScreen : public QWidget {
    Q_OBJECT
public:
    explicit HealthScreen(AppContext& context, QWidget* parent = nullptr);
    ~HealthScreen() override;

    QTabWidget* tabs() const { return _tabs; }
    HealthRecordList* healthList() const { return _health; }
    RecordListPane* geneticTestsPane() const { return _tests; }
    ListTile* calculatorEntry() const { return _calculator; }
    ListTile* compatibilityEntry() const { return _compatibility; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showTests();
    void _retranslate();

    AppContext& _context;
    AppBar* _bar;
    QTabWidget* _tabs;
    HealthRecordList* _health;
    ListTile* _calculator;
    ListTile* _compatibility;
    RecordListPane* _tests;
    std::optional<QList<Cat>> _cats;
    std::optional<QList<GeneticTest>> _testList;
    Subscription _catsSubscription;
    Subscription _testsSubscription;
};
