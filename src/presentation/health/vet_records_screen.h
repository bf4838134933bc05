#pragma once

#include <QWidget>

class AppBar;
class HealthRecordList;
class QTabWidget;
struct AppContext;

// The "/vet-records" section: the routine care records of all cats in three tabs
// (visits, vaccinations, dewormings). Only reads.
class VetRecordsScreen : public QWidget {
    Q_OBJECT
public:
    explicit VetRecordsScreen(AppContext& context, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return _tabs; }
    HealthRecordList* list(int tab) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    AppBar* _bar;
    QTabWidget* _tabs;
};
