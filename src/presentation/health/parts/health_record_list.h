#pragma once

#include "domain/models/cat.h"
#include "domain/models/health_record.h"
#include "presentation/health/parts/record_cards.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class RecordListPane;
struct AppContext;

// The health records of all cats that pass a test on their type, newest first, as
// cards; follows the cat and record lists of the repositories.
class HealthRecordList : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString glyph;
        HealthCardDetail detail;
        QString emptyGlyph;
        UiText emptyTitle;
        UiText emptyBody;
    };

    HealthRecordList(AppContext& context, std::function<bool(HealthRecordType)> accepts, Look look,
                     QWidget* parent = nullptr);
    ~HealthRecordList() override;

    RecordListPane* pane() const { return _pane; }

private:
    void _show();

    std::function<bool(HealthRecordType)> _accepts;
    Look _look;
    RecordListPane* _pane;
    std::optional<QList<Cat>> _cats;
    std::optional<QList<HealthRecord>> _records;
    Subscription _catsSubscription;
    Subscription _recordsSubscription;
};
