/*
 * Joins two watched lists, cats and health records, into the cards of a RecordListPane. Each
 * subscription stores its latest list and calls _show, which waits until both are there, keeps the
 * records whose type passes the test and builds the cards anew. A change in either list therefore
 * refreshes names, routes and rows together.
 */
#include "presentation/health/parts/health_record_list.h"

#include "core/data/app_context.h"
#include "presentation/health/parts/record_list_pane.h"
#include "presentation/parts/empty_state.h"
#include "repositories/cat_repository.h"
#include "repositories/health_record_repository.h"

#include <QVBoxLayout>

HealthRecordList::HealthRecordList(AppContext& context, std::function<bool(HealthRecordType)> accepts, Look look,
                                   QWidget* parent)
    : QWidget(parent), _accepts(std::move(accepts)), _look(std::move(look)), _pane(new RecordListPane(context, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_pane);
    _pane->emptyState()->setGlyph(_look.emptyGlyph);
    _pane->emptyState()->setTitle(_look.emptyTitle);
    _pane->emptyState()->setBody(_look.emptyBody);

    const AppDataScope& data = AppDataScope::of(context);
    if (data.catRepository)
        _catsSubscription = data.catRepository->watchAll().listen(this, [this](const QList<Cat>& cats) {
            _cats = cats;
            _show();
        });
    if (data.healthRecordRepository)
        _recordsSubscription =
            data.healthRecordRepository->watchAll().listen(this, [this](const QList<HealthRecord>& records) {
                _records = records;
                _show();
            });
}

HealthRecordList::~HealthRecordList() = default;

void HealthRecordList::_show()
{
    // An unset optional means "not delivered yet", which is not the same as a delivered empty
    // list: the first leaves the busy indicator up, the second leads to the empty state.
    if (!_cats || !_records)
        return;
    const CatsById cats = catsById(*_cats);
    QList<RecordCard> cards;
    for (const HealthRecord& record : *_records)
        if (_accepts(record.type))
            cards.append(healthRecordCard(record, cats, _look.detail, _look.glyph));
    _pane->showCards(std::move(cards));
}
