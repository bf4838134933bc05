#pragma once

#include "domain/models/breeding_record.h"
#include "domain/models/cat.h"
#include "domain/models/litter.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class KitLabel;
class PregnancyTracker;
class QGridLayout;
class QPushButton;
class QStackedWidget;
class QToolButton;
struct AppContext;

// One breeding record: its stage and method, the pregnancy tracker, the recorded details
// and, once a litter names the record, a way to that litter. Follows the record; a record
// deleted while shown leaves only the title bar.
class BreedingRecordDetailScreen : public QWidget {
    Q_OBJECT
public:
    BreedingRecordDetailScreen(AppContext& context, QString breedingRecordId, QWidget* parent = nullptr);
    ~BreedingRecordDetailScreen() override;

    const std::optional<BreedingRecord>& record() const { return _record; }
    AppBar* appBar() const { return _bar; }
    QToolButton* editAction() const { return _edit; }
    KitLabel* stageLine() const { return _stage; }
    PregnancyTracker* tracker() const { return _tracker; }
    QPushButton* litterLink() const { return _litterLink; }
    // The progress indicator, the empty body or the record's page.
    QWidget* shownContent() const;
    // The details card's rows as label and value texts, in order.
    QList<std::pair<QString, QString>> detailRows() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showRecord(const std::optional<BreedingRecord>& record);
    void _readCats(const BreedingRecord& record);
    void _showTitle();
    void _showDetails();
    void _showLitterLink();
    void _retranslate();

    AppContext& _context;
    const QString _id;
    AppBar* _bar;
    QToolButton* _edit;
    QStackedWidget* _pages;
    BusyIndicator* _progress;
    QWidget* _empty;
    KitLabel* _stage;
    PregnancyTracker* _tracker;
    QGridLayout* _details;
    QPushButton* _litterLink;
    std::optional<BreedingRecord> _record;
    std::optional<Cat> _sire;
    std::optional<Cat> _dam;
    // The pair the cat reads answer; a read for another pair is dropped.
    quint64 _catsGeneration = 0;
    QString _readSireId;
    QString _readDamId;
    QList<Litter> _litters;
    std::optional<QString> _litterId;
    // Last: dropped before the widgets go.
    Subscription _recordSubscription;
    Subscription _littersSubscription;
};
