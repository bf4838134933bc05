/*
 * Shows one breeding record and keeps it current through two subscriptions, one to the record and
 * one to all litters. Each record that arrives goes through _showRecord, which starts the cat
 * reads when the parents changed, then fills the title, stage, tracker, details and litter link
 * and turns to the page. The cats arrive later and only refresh the title. The litter link depends
 * on both subscriptions, so either one updates it. A language change runs the same path again with
 * the record already held.
 */
#include "presentation/breeding/breeding_record_detail_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/breeding/parts/breeding_labels.h"
#include "presentation/parts/page_scroll_area.h"
#include "presentation/breeding/parts/pregnancy_tracker.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "repositories/breeding_record_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/litter_repository.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Used both for the grid's first column and for each label in it, so the values line up: with the
// spacing of 12 they start at 152.
constexpr int kDetailLabelWidth = 140;

}  // namespace

// Widgets and layouts made here without a parent get one when they are added to a layout, a card
// or the stack below.
BreedingRecordDetailScreen::BreedingRecordDetailScreen(AppContext& context, QString breedingRecordId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _id(std::move(breedingRecordId)),
      _bar(new AppBar(context, this)),
      _edit(nullptr),
      _pages(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _empty(new QWidget),
      _stage(new KitLabel(
          [](const AppTheme& t) {
              QFont font = t.textTheme().bodyMedium.font;
              font.setWeight(QFont::DemiBold);
              return font;
          },
          &AppTheme::accentInk)),
      _tracker(new PregnancyTracker),
      _details(new QGridLayout),
      _litterLink(new QPushButton)
{
    _edit = _bar->addGlyphAction(u"edit"_qs, &L::commonEdit);
    _edit->setObjectName(u"breedingDetailEdit"_qs);
    _edit->hide();
    // The button is hidden while there is no record, but the handler still checks for one and for
    // a router, which may be null.
    connect(_edit, &QToolButton::clicked, this, [this] {
        if (_context.router && _record)
            _context.router->push(AppRoutes::breedingEdit(_id));
    });

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Cards carry a margin of their own; the other rows line up with the cards' edges.
    column->setContentsMargins(4, 16, 4, 24);
    column->setSpacing(4);
    _stage->setWordWrap(true);
    // Together with the column's margin of 4 this puts the text 16 from the edge; the link row
    // below uses the same 12.
    _stage->setContentsMargins(12, 0, 12, 0);
    column->addWidget(_stage);
    auto* trackerCard = new Card;
    trackerCard->addWidget(_tracker);
    column->addWidget(trackerCard);
    auto* detailsCard = new Card;
    _details->setContentsMargins(0, 0, 0, 0);
    _details->setHorizontalSpacing(12);
    _details->setVerticalSpacing(8);
    _details->setColumnMinimumWidth(0, kDetailLabelWidth);
    _details->setColumnStretch(1, 1);
    detailsCard->contentLayout()->addLayout(_details);
    column->addWidget(detailsCard);
    _litterLink->setObjectName(u"breedingDetailViewLitter"_qs);
    _litterLink->setProperty("kind", u"outlined"_qs);
    _litterLink->setIcon(kitGlyphIcon(u"grass"_qs, currentAppTheme().accentInk()));
    _litterLink->setCursor(Qt::PointingHandCursor);
    _litterLink->hide();
    connect(_litterLink, &QPushButton::clicked, this, [this] {
        if (_context.router && _litterId)
            _context.router->push(AppRoutes::litterDetail(*_litterId));
    });
    auto* linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(12, 4, 12, 0);
    linkRow->addWidget(_litterLink);
    linkRow->addStretch(1);
    column->addLayout(linkRow);
    column->addStretch(1);

    // The order matters: shownContent() and _showRecord() address the pages by index, 0 for
    // waiting, 1 for empty and 2 for the record.
    _pages->addWidget(waiting);
    _pages->addWidget(_empty);
    _pages->addWidget(new PageScrollArea(page));
    _pages->setCurrentIndex(0);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(_bar);
    outer->addWidget(_pages, 1);

    // Sets the first title and the link's text; without a record yet, the title is the general
    // breeding one and the waiting page stays.
    _retranslate();

    // Listening starts only after the widgets are laid out, because the callbacks write to them.
    const AppDataScope& data = AppDataScope::of(_context);
    if (data.breedingRecordRepository) {
        _recordSubscription = data.breedingRecordRepository->watchById(_id).listen(
            this, [this](const std::optional<BreedingRecord>& record) { _showRecord(record); },
            [this](std::exception_ptr) {
                // A failed read before any answer: no record to show, and no endless spinner.
                if (!_record)
                    _showRecord(std::nullopt);
                SnackBar::showMessage(this, &L::breedingLoadFailed);
            });
    } else {
        // Without a repository no answer will come, so the empty body replaces the spinner at
        // once.
        _showRecord(std::nullopt);
    }
    if (data.litterRepository)
        _littersSubscription = data.litterRepository->watchAll().listen(
            this,
            [this](const QList<Litter>& litters) {
                // Kept because the litters may arrive before the record; _showRecord() then looks
                // through them again.
                _litters = litters;
                _showLitterLink();
            },
            [this](std::exception_ptr) { SnackBar::showMessage(this, &L::commonReadFailed); });
}

BreedingRecordDetailScreen::~BreedingRecordDetailScreen() = default;

QWidget* BreedingRecordDetailScreen::shownContent() const
{
    // For the waiting page this gives the spinner itself, not the widget that centres it.
    return _pages->currentIndex() == 0 ? _progress : _pages->currentWidget();
}

void BreedingRecordDetailScreen::_showRecord(const std::optional<BreedingRecord>& record)
{
    _record = record;
    _edit->setVisible(record.has_value());
    // Without a record the tracker and details are left as they were, hidden behind the empty
    // page.
    if (!record) {
        _pages->setCurrentWidget(_empty);
        _showTitle();
        return;
    }
    // Comes before the title, since a changed pair clears the old cats and the title must not show
    // them for the new record.
    _readCats(*record);
    _showTitle();
    _stage->setText(UiText::plain(breedingStageLabel(L::of(this), record->stage()) + u" · "_qs
                                  + matingMethodLabel(L::of(this), record->matingMethod)));
    _tracker->setRecord(*record);
    _showDetails();
    _showLitterLink();
    _pages->setCurrentIndex(2);
}

void BreedingRecordDetailScreen::_readCats(const BreedingRecord& record)
{
    // An update that leaves the parents alone, such as an edited note, keeps the cats already read
    // and starts no new reads.
    if (record.sireId == _readSireId && record.damId == _readDamId)
        return;
    _readSireId = record.sireId;
    _readDamId = record.damId;
    _sire.reset();
    _dam.reset();
    // Raised before the repository check, so answers still under way for the old pair are outdated
    // even if no new read starts.
    const quint64 generation = ++_catsGeneration;
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats)
        return;
    // Both are asked for at once; each answer shows when it comes, unless the pair changed.
    auto take = [this, generation](std::optional<Cat> BreedingRecordDetailScreen::*slot) {
        return [this, generation, slot](const std::optional<Cat>& cat) {
            // Example: the first pair reads with generation 1; if the parents change, the counter
            // becomes 2, and a late answer carrying 1 is dropped instead of overwriting the new
            // cat.
            if (generation != _catsGeneration)
                return;
            this->*slot = cat;
            _showTitle();
        };
    };
    // A failed read leaves its slot empty, so the title keeps what catDisplayName gives for no
    // cat. If both reads fail, the message is asked for twice.
    auto failed = [this, generation] {
        if (generation == _catsGeneration)
            SnackBar::showMessage(this, &L::commonReadFailed);
    };
    cats->getById(record.sireId).then(this, take(&BreedingRecordDetailScreen::_sire)).onFailed(this, failed);
    cats->getById(record.damId).then(this, take(&BreedingRecordDetailScreen::_dam)).onFailed(this, failed);
}

void BreedingRecordDetailScreen::_showTitle()
{
    const L& l = L::of(this);
    if (!_record) {
        _bar->setTitle(l.navBreeding());
        return;
    }
    // Runs up to three times for a new pair: once with both cats empty, then after each answer.
    _bar->setTitle(catDisplayName(_sire, l) + u" × "_qs + catDisplayName(_dam, l));
}

// Rebuilds the whole grid from _record, because which rows exist depends on which values are set.
void BreedingRecordDetailScreen::_showDetails()
{
    // takeAt() hands over the layout item but does not delete its label, so both are deleted here.
    // It returns null once the grid is empty, which ends the loop.
    while (QLayoutItem* item = _details->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!_record)
        return;
    const BreedingRecord& r = *_record;
    const L& l = L::of(this);
    int row = 0;
    // Adds one row and moves on, so skipped values leave no gap between rows.
    auto add = [&](const QString& label, const QString& value) {
        auto* name = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
        name->setText(UiText::plain(label));
        name->setWordWrap(true);
        name->setFixedWidth(kDetailLabelWidth);
        auto* text = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
        text->setText(UiText::plain(value));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        _details->addWidget(name, row, 0, Qt::AlignTop);
        _details->addWidget(text, row, 1, Qt::AlignTop);
        ++row;
    };
    // Texts count as present by their length, untrimmed.
    auto present = [](const std::optional<QString>& text) { return text && !text->isEmpty(); };

    // The mating date and the confirmation method are added for every record, so a record with
    // nothing else has two rows.
    add(l.breedingFormMatingDate(), formatDate(r.matingDate));
    if (present(r.progesteroneNotes))
        add(l.breedingFormProgesteroneNotes(), *r.progesteroneNotes);
    add(l.breedingFormPregnancyConfirmationMethod(), pregnancyConfirmationMethodLabel(l, r.pregnancyConfirmationMethod));
    if (r.estimatedDueDate)
        add(l.breedingFormEstimatedDueDate(), formatDate(*r.estimatedDueDate));
    // Birth counts and complications depend on the kittening date: without it they stay hidden
    // even if they are set.
    if (r.kitteningDate) {
        add(l.breedingFormKitteningDate(), formatDate(*r.kitteningDate));
        // Tests whether a count was recorded, not its value: a recorded 0 gets a row showing "0",
        // an unset count gets none.
        if (r.liveBirths)
            add(l.breedingFormLiveBirths(), QString::number(*r.liveBirths));
        if (r.stillbirths)
            add(l.breedingFormStillbirths(), QString::number(*r.stillbirths));
        if (present(r.kitteningComplicationsNotes))
            add(l.breedingFormKitteningComplicationsNotes(), *r.kitteningComplicationsNotes);
    }
    if (present(r.generalNotes))
        add(l.breedingFormGeneralNotes(), *r.generalNotes);
}

QList<std::pair<QString, QString>> BreedingRecordDetailScreen::detailRows() const
{
    QList<std::pair<QString, QString>> rows;
    for (int row = 0; row < _details->rowCount(); ++row) {
        QLayoutItem* name = _details->itemAtPosition(row, 0);
        QLayoutItem* value = _details->itemAtPosition(row, 1);
        // QGridLayout does not lower rowCount() when items are taken out. After a rebuild from
        // seven rows to two, the remaining five are still counted but empty, and are skipped here.
        if (!name || !value)
            continue;
        // The casts rely on _showDetails() putting nothing but KitLabel widgets into the grid.
        rows.append({static_cast<KitLabel*>(name->widget())->text(), static_cast<KitLabel*>(value->widget())->text()});
    }
    return rows;
}

void BreedingRecordDetailScreen::_showLitterLink()
{
    // The litters come newest kittening first; the first one made from this record wins.
    _litterId.reset();
    // std::as_const keeps the loop from detaching the list, which may still share its data with
    // the one the repository delivered.
    for (const Litter& litter : std::as_const(_litters)) {
        if (litter.breedingRecordId == _id) {
            _litterId = litter.id;
            break;
        }
    }
    // Needs both the record and a litter, whichever arrives first. If the litter is deleted later,
    // the next list clears the id and hides the button.
    _litterLink->setVisible(_record && _litterId);
}

void BreedingRecordDetailScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new language rewrites the texts. A new style only needs the icon made again, since its
    // accent colour is passed in when it is made.
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange)
        _litterLink->setIcon(kitGlyphIcon(u"grass"_qs, currentAppTheme().accentInk()));
}

void BreedingRecordDetailScreen::_retranslate()
{
    _litterLink->setText(L::of(this).breedingDetailViewLitter());
    // Passes _record by reference to a method that assigns to _record, so it is assigned to
    // itself. Clearing _record at the start of _showRecord() would also empty its argument. The
    // parents are unchanged here, so the cats are not read again.
    if (_record)
        _showRecord(_record);
    else
        _showTitle();
}
