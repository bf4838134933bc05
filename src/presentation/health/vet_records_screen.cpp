/*
 * Shows three HealthRecordLists in tabs. Each gets a test that compares a type's healthRecordPlace
 * with the tab's own place, so a type appears in one tab at most and the screening types in none.
 * The tabs are added without text; _retranslate fills in the labels once at the end of
 * construction and again after a language change.
 */
#include "presentation/health/vet_records_screen.h"

#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/health/parts/health_record_list.h"
#include "presentation/health/parts/health_record_place.h"

#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

VetRecordsScreen::VetRecordsScreen(AppContext& context, QWidget* parent)
    : QWidget(parent), _bar(new AppBar(context, this)), _tabs(new QTabWidget(this))
{
    const HealthRecordList::Look look{u"medical_services"_qs, HealthCardDetail::veterinarian, u"medical_services"_qs,
                                      &L::vetRecordsEmptyTitle, &L::vetRecordsEmptyBody};
    // This order sets the tab indexes that _retranslate and list() rely on.
    for (const HealthRecordPlace place :
         {HealthRecordPlace::vetVisits, HealthRecordPlace::vetVaccinations, HealthRecordPlace::vetDewormings}) {
        // The place is captured by value because the list keeps the test after this loop pass
        // ends.
        auto accepts = [place](HealthRecordType type) { return healthRecordPlace(type) == place; };
        _tabs->addTab(new HealthRecordList(context, accepts, look), QString());
    }
    _tabs->setDocumentMode(true);
    // On a narrow window the tabs share the width and cut their labels with "…".
    _tabs->setElideMode(Qt::ElideRight);
    _tabs->setUsesScrollButtons(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_tabs, 1);
    _retranslate();
}

HealthRecordList* VetRecordsScreen::list(int tab) const
{
    // Returns null for an index without a tab.
    return qobject_cast<HealthRecordList*>(_tabs->widget(tab));
}

void VetRecordsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void VetRecordsScreen::_retranslate()
{
    const L& l10n = L::of(this);
    _bar->setTitle(l10n.navVetRecords());
    _tabs->setTabText(0, l10n.vetRecordsTabVisits());
    _tabs->setTabText(1, l10n.vetRecordsTabVaccinations());
    _tabs->setTabText(2, l10n.vetRecordsTabDewormings());
}
