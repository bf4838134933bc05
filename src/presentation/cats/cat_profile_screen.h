#pragma once

#include "domain/models/breed.h"
#include "domain/models/cat.h"
#include "domain/models/genetic_test.h"
#include "domain/models/health_record.h"
#include "presentation/parts/confirm_dialog.h"
#include "repositories/subscription.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class CatOverviewTab;
class CardListView;
class EmptyState;
class ExtendedFab;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;
struct AppContext;

// The rows of the profile's health or genetics list, in delivered order, with their texts
// read from the current catalog when painted.
class CatRecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RecordIdRole = Qt::UserRole + 1 };

    explicit CatRecordListModel(QObject* parent = nullptr);

    void setHealthRecords(const QList<HealthRecord>& records);
    void setGeneticTests(const QList<GeneticTest>& tests);
    bool hasList() const { return _delivered; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<HealthRecord> _health;
    QList<GeneticTest> _tests;
    bool _genetics = false;
    bool _delivered = false;
};

// "/cats/:catId": one cat with its overview, health records and genetic tests in three
// tabs, a floating button that adds a record of the shown tab, and favourite, edit and
// delete in the title bar. Follows the cat and its records; a cat that is not (or no
// longer) stored shows its title bar with a way back and a notice. Its widgets are built
// once: a new version of the cat, a language change or a change of the weight unit sets
// them in place, so the selected tab, the scroll positions and the focus stay.
class CatProfileScreen : public QWidget {
    Q_OBJECT
public:
    enum Tab { overviewTab = 0, healthTab = 1, geneticsTab = 2 };

    CatProfileScreen(AppContext& context, const QString& catId, QWidget* parent = nullptr);
    ~CatProfileScreen() override;

    const std::optional<Cat>& cat() const { return _cat; }
    // True once the first answer came and named no cat (or the cat was deleted).
    bool showsNotFound() const;
    bool showsProgress() const;

    AppBar* appBar() const { return _bar; }
    QToolButton* favoriteAction() const { return _favorite; }
    QToolButton* editAction() const { return _edit; }
    QToolButton* deleteAction() const { return _delete; }
    QTabBar* tabBar() const { return _tabs; }
    ExtendedFab* addButton() const { return _fab; }
    QWidget* overview() const;
    CardListView* healthList() const { return _healthList; }
    CardListView* geneticsList() const { return _geneticsList; }
    CatRecordListModel* healthModel() const { return _healthModel; }
    CatRecordListModel* geneticsModel() const { return _geneticsModel; }
    EmptyState* healthEmpty() const { return _healthEmpty; }
    EmptyState* geneticsEmpty() const { return _geneticsEmpty; }
    QWidget* compatibilityEntry() const { return _compatibilityEntry; }
    QWidget* breedTestsEntry() const { return _breedTestsEntry; }
    // The dialog of a delete in progress, if any.
    ConfirmDialog* deleteDialog() const { return _dialog; }
    bool isDeleting() const { return _deleting; }

    void selectTab(Tab tab);
    void toggleFavorite();
    void confirmAndDelete();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _showCat(const std::optional<Cat>& cat);
    void _followRecords(const QString& catId);
    void _showOverview();
    void _readBreed();
    void _showHealth();
    void _showGenetics();
    void _showFab();
    void _deleteConfirmed(const QString& catId);
    bool _isShown() const;
    void _retranslate();

    AppContext& _context;
    QString _catId;
    quint64 _routeKey = 0;
    std::optional<Cat> _cat;
    bool _answered = false;
    bool _deleting = false;
    // The cat's breed as last read; only the latest read is shown.
    std::optional<Breed> _breed;
    quint64 _breedGeneration = 0;

    AppBar* _bar;
    QToolButton* _favorite;
    QToolButton* _edit;
    QToolButton* _delete;
    QStackedWidget* _body;
    BusyIndicator* _progress;
    EmptyState* _notFound;
    QWidget* _profile;
    QTabBar* _tabs;
    QStackedWidget* _tabPages;
    QScrollArea* _overviewScroll;
    CatOverviewTab* _overview;
    QStackedWidget* _healthPages;
    CardListView* _healthList;
    EmptyState* _healthEmpty;
    CatRecordListModel* _healthModel;
    QWidget* _geneticsPage;
    QStackedWidget* _geneticsPages;
    CardListView* _geneticsList;
    EmptyState* _geneticsEmpty;
    CatRecordListModel* _geneticsModel;
    QWidget* _compatibilityEntry;
    QWidget* _breedTestsEntry;
    ExtendedFab* _fab;
    QPointer<ConfirmDialog> _dialog;

    Subscription _catSubscription;  // subscriptions last: dropped before the widgets go
    Subscription _healthSubscription;
    Subscription _geneticsSubscription;
    QString _recordsCatId;
};
