#include "presentation/cats/cat_profile_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/format_weight_kg.h"
#include "l10n/app_localizations.h"
#include "presentation/cats/parts/ethical_breeding_principles_card.h"
#include "presentation/cats/parts/photo_tile.h"
#include "presentation/cats/parts/review_disclaimer.h"
#include "presentation/parts/kit_label.h"
#include "presentation/cats/parts/temperament_labels.h"
#include "presentation/cats/parts/welfare_labels.h"
#include "presentation/common/app_bar.h"
#include "presentation/genetics/parts/blood_type_label.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/health/parts/health_record_type_label.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/snack_bar.h"
#include "repositories/breed_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/genetic_test_repository.h"
#include "repositories/health_record_repository.h"
#include "services/cats/cat_deletion_service.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

constexpr int kContentMaxWidth = 760;
constexpr int kLabelColumn = 160;

QFont boldTitle(const AppTheme& theme)
{
    QFont font = theme.textTheme().titleMedium.font;
    font.setBold(true);
    return font;
}

QColor primary(const AppTheme& theme)
{
    return theme.scheme().primary;
}

KitLabel* heading(const UiText& text)
{
    auto* label = new KitLabel(&boldTitle, &primary);
    label->setText(text);
    label->setWordWrap(true);
    label->setContentsMargins(0, 16, 0, 4);
    return label;
}

// One label and value: the label in small type in a fixed column, the value as given.
QWidget* infoRow(const UiText& label, const QString& value)
{
    auto* row = new QWidget;
    row->setObjectName(u"catProfileInfoRow"_qs);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 3, 0, 3);
    layout->setSpacing(12);
    auto* name = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    name->setObjectName(u"catProfileInfoLabel"_qs);
    name->setText(label);
    name->setWordWrap(true);
    name->setFixedWidth(kLabelColumn);
    auto* text = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
    text->setObjectName(u"catProfileInfoValue"_qs);
    text->setText(UiText::plain(value));
    // A value of one long word (a name, a number) breaks rather than widening the page.
    text->setBreaking(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    return row;
}

struct InfoPair {
    UiText label;
    std::optional<QString> value;
};

// A titled list of pairs; pairs without a value are left out, and without any the whole
// section is.
void addInfoSection(QVBoxLayout* column, const UiText& title, const QList<InfoPair>& pairs, const char* name)
{
    QList<const InfoPair*> shown;
    for (const InfoPair& pair : pairs)
        if (pair.value && !pair.value->isEmpty())
            shown.append(&pair);
    if (shown.isEmpty())
        return;
    auto* section = new QWidget;
    section->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(heading(title));
    for (const InfoPair* pair : shown)
        layout->addWidget(infoRow(pair->label, *pair->value));
    column->addWidget(section);
}

// The breed's health concerns in the error container colours, with a warning glyph.
class BreedWelfareNotice : public QWidget {
public:
    explicit BreedWelfareNotice(const QString& text)
    {
        setObjectName(u"catProfileBreedWelfareNotice"_qs);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        auto onContainer = [](const AppTheme& t) { return t.scheme().onErrorContainer; };
        row->addWidget(new GlyphView(u"warning_amber"_qs, 22, onContainer), 0, Qt::AlignTop);
        auto* label = new KitLabel(themeTextFont(&TextTheme::bodyMedium), onContainer);
        label->setText(UiText::plain(text));
        label->setWordWrap(true);
        row->addWidget(label, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(currentAppTheme().scheme().errorContainer);
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

QString joinedSubtitle(const QStringList& parts)
{
    QStringList shown;
    for (const QString& part : parts)
        if (!part.isEmpty())
            shown.append(part);
    return shown.join(u" · "_qs);
}

// A card that opens a tool: a glyph, a title, a subtitle and a chevron.
QWidget* entryCard(const QString& glyph, const UiText& title, const UiText& subtitle, const char* name,
                   std::function<void()> onClick, QObject* owner)
{
    auto* card = new Card(nullptr, 4);
    card->setObjectName(QString::fromLatin1(name));
    auto* tile = new ListTile;
    tile->setLeadingGlyph(glyph);
    tile->setTitle(title);
    tile->setSubtitle(subtitle);
    tile->setClickable(true);
    tile->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
    QObject::connect(tile, &ListTile::clicked, owner, std::move(onClick));
    card->addWidget(tile);
    return card;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// CatRecordListModel

CatRecordListModel::CatRecordListModel(QObject* parent) : QAbstractListModel(parent) {}

void CatRecordListModel::setHealthRecords(const QList<HealthRecord>& records)
{
    beginResetModel();
    _genetics = false;
    _health = records;
    _delivered = true;
    endResetModel();
}

void CatRecordListModel::setGeneticTests(const QList<GeneticTest>& tests)
{
    beginResetModel();
    _genetics = true;
    _tests = tests;
    _delivered = true;
    endResetModel();
}

int CatRecordListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(_genetics ? _tests.size() : _health.size());
}

QVariant CatRecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto catalog = L::current();
    const L& l = *catalog;
    if (_genetics) {
        const GeneticTest& test = _tests.at(index.row());
        switch (role) {
        case RecordIdRole: return test.id;
        case CardListDelegate::TitleRole: return test.diseaseOrTraitName;
        case CardListDelegate::SubtitleRole:
            return joinedSubtitle({geneticResultStatusLabel(l, test.result),
                                   test.testDate ? formatDate(*test.testDate) : QString(),
                                   test.laboratory.value_or(QString())});
        case CardListDelegate::AvatarGlyphRole: return u"science"_qs;
        default: return {};
        }
    }
    const HealthRecord& record = _health.at(index.row());
    switch (role) {
    case RecordIdRole: return record.id;
    case CardListDelegate::TitleRole: return healthRecordTypeLabel(l, record.type);
    case CardListDelegate::SubtitleRole:
        return joinedSubtitle({formatDate(record.date), record.veterinarian.value_or(QString()),
                               record.reason.value_or(QString())});
    case CardListDelegate::AvatarGlyphRole: return u"event_note"_qs;
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------
// CatProfileScreen

CatProfileScreen::CatProfileScreen(AppContext& context, const QString& catId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _catId(catId),
      _bar(new AppBar(context, this)),
      _favorite(nullptr),
      _edit(nullptr),
      _delete(nullptr),
      _body(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _notFound(new EmptyState),
      _profile(new QWidget),
      _tabs(new QTabBar),
      _tabPages(new QStackedWidget),
      _overviewScroll(new QScrollArea),
      _healthPages(new QStackedWidget),
      _healthList(new CardListView),
      _healthEmpty(new EmptyState),
      _healthModel(new CatRecordListModel(this)),
      _geneticsPage(new QWidget),
      _geneticsPages(new QStackedWidget),
      _geneticsList(new CardListView),
      _geneticsEmpty(new EmptyState),
      _geneticsModel(new CatRecordListModel(this)),
      _compatibilityEntry(nullptr),
      _breedTestsEntry(nullptr),
      _fab(nullptr)
{
    setObjectName(u"catProfileScreen"_qs);
    if (_context.router)
        _routeKey = _context.router->topKey();

    _favorite = _bar->addGlyphAction(u"star_border"_qs, [this](const L& l) {
        return _cat && _cat->isFavorite ? l.catsUnfavorite() : l.catsFavorite();
    });
    _favorite->setObjectName(u"catProfileFavorite"_qs);
    _edit = _bar->addGlyphAction(u"edit"_qs, &L::commonEdit);
    _edit->setObjectName(u"catProfileEdit"_qs);
    _delete = _bar->addGlyphAction(u"delete"_qs, &L::commonDelete);
    _delete->setObjectName(u"catProfileDelete"_qs);
    connect(_favorite, &QToolButton::clicked, this, &CatProfileScreen::toggleFavorite);
    connect(_edit, &QToolButton::clicked, this, [this] {
        if (_cat && _context.router)
            _context.router->push(AppRoutes::catEdit(_cat->id));
    });
    connect(_delete, &QToolButton::clicked, this, &CatProfileScreen::confirmAndDelete);

    // Waiting and not found.
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    _notFound->setGlyph(u"pets"_qs);
    _notFound->setTitle(&L::catProfileNotFound);

    // Overview.
    _overviewScroll->setObjectName(u"catProfileOverviewScroll"_qs);
    _overviewScroll->setWidgetResizable(true);
    _overviewScroll->setFrameShape(QFrame::NoFrame);
    _overviewScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Health.
    _healthList->setObjectName(u"catProfileHealthList"_qs);
    _healthList->setModel(_healthModel);
    _healthList->setBottomClearance(ExtendedFab::kFabClearance);
    _healthEmpty->setGlyph(u"health_and_safety"_qs);
    _healthEmpty->setTitle(&L::catProfileHealthEmptyTitle);
    _healthEmpty->setBody(&L::catProfileHealthEmptyBody);
    _healthPages->addWidget(_healthEmpty);
    _healthPages->addWidget(_healthList);
    connect(_healthList, &CardListView::rowClicked, this, [this](const QModelIndex& index) {
        if (_cat && _context.router)
            _context.router->push(AppRoutes::catHealthEdit(_cat->id, index.data(CatRecordListModel::RecordIdRole).toString()));
    });

    // Genetics: the two tool cards, then the tests or the empty state.
    _geneticsList->setObjectName(u"catProfileGeneticsList"_qs);
    _geneticsList->setModel(_geneticsModel);
    _geneticsList->setBottomClearance(ExtendedFab::kFabClearance);
    _geneticsEmpty->setGlyph(u"science"_qs);
    _geneticsEmpty->setTitle(&L::catProfileGeneticsEmptyTitle);
    _geneticsEmpty->setBody(&L::catProfileGeneticsEmptyBody);
    _geneticsPages->addWidget(_geneticsEmpty);
    _geneticsPages->addWidget(_geneticsList);
    connect(_geneticsList, &CardListView::rowClicked, this, [this](const QModelIndex& index) {
        if (_cat && _context.router)
            _context.router->push(
                AppRoutes::catGeneticsEdit(_cat->id, index.data(CatRecordListModel::RecordIdRole).toString()));
    });
    _compatibilityEntry = entryCard(
        u"science"_qs, &L::compatibilityScreenTitle, &L::compatibilityEntryBody, "catProfileCompatibilityEntry",
        [this] {
            if (!_cat || !_context.router)
                return;
            if (_cat->sex == Sex::male)
                _context.router->push(AppRoutes::breedingCompatibility(_cat->id, std::nullopt));
            else
                _context.router->push(AppRoutes::breedingCompatibility(std::nullopt, _cat->id));
        },
        this);
    _breedTestsEntry = entryCard(
        u"checklist"_qs, &L::breedTestsEntryTitle, &L::breedTestsEntryBody, "catProfileBreedTestsEntry",
        [this] {
            if (_cat && _cat->breedId && _context.router)
                _context.router->push(AppRoutes::breedRecommendedTests(*_cat->breedId));
        },
        this);
    auto* geneticsColumn = new QVBoxLayout(_geneticsPage);
    geneticsColumn->setContentsMargins(4, 8, 4, 0);
    geneticsColumn->setSpacing(0);
    geneticsColumn->addWidget(_compatibilityEntry);
    geneticsColumn->addWidget(_breedTestsEntry);
    geneticsColumn->addWidget(_geneticsPages, 1);

    _tabPages->addWidget(_overviewScroll);
    _tabPages->addWidget(_healthPages);
    _tabPages->addWidget(_geneticsPage);

    _tabs->setObjectName(u"catProfileTabs"_qs);
    _tabs->setExpanding(true);
    _tabs->setDrawBase(false);
    _tabs->addTab(QString());
    _tabs->addTab(QString());
    _tabs->addTab(QString());
    connect(_tabs, &QTabBar::currentChanged, this, [this](int index) {
        _tabPages->setCurrentIndex(index);
        _showFab();
    });

    auto* profileColumn = new QVBoxLayout(_profile);
    profileColumn->setContentsMargins(0, 0, 0, 0);
    profileColumn->setSpacing(0);
    profileColumn->addWidget(_tabs);
    auto* divider = new QFrame;
    divider->setProperty("role", u"divider"_qs);
    profileColumn->addWidget(divider);
    profileColumn->addWidget(_tabPages, 1);

    _body->addWidget(waiting);
    _body->addWidget(_notFound);
    _body->addWidget(_profile);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_body, 1);

    _fab = new ExtendedFab(u"add"_qs, &L::catProfileAddHealthRecord, this);
    _fab->setObjectName(u"catProfileAdd"_qs);
    connect(_fab, &ExtendedFab::clicked, this, [this] {
        if (!_cat || !_context.router)
            return;
        _context.router->push(_tabs->currentIndex() == geneticsTab ? AppRoutes::catGeneticsNew(_cat->id)
                                                                   : AppRoutes::catHealthNew(_cat->id));
    });

    _retranslate();
    _showCat(std::nullopt);

    if (CatRepository* cats = AppDataScope::of(_context).catRepository) {
        _catSubscription = cats->watchById(_catId).listen(this, [this](const std::optional<Cat>& cat) {
            _answered = true;
            _showCat(cat);
        });
    } else {
        _answered = true;
        _showCat(std::nullopt);
    }
}

CatProfileScreen::~CatProfileScreen() = default;

bool CatProfileScreen::showsNotFound() const
{
    return _body->currentWidget() == _notFound;
}

bool CatProfileScreen::showsProgress() const
{
    return _body->currentIndex() == 0;
}

void CatProfileScreen::selectTab(Tab tab)
{
    _tabs->setCurrentIndex(tab);
}

void CatProfileScreen::_showCat(const std::optional<Cat>& cat)
{
    _cat = cat;
    const bool shown = _cat.has_value();
    _favorite->setVisible(shown);
    _edit->setVisible(shown);
    _delete->setVisible(shown);
    if (!shown) {
        _body->setCurrentIndex(_answered ? 1 : 0);
        _fab->hide();
        _retranslate();
        return;
    }
    _body->setCurrentWidget(_profile);
    _favorite->setIcon(kitGlyphIcon(_cat->isFavorite ? u"star"_qs : u"star_border"_qs,
                                    QColor(AppTheme::kNavigationUnselected)));
    _followRecords(_cat->id);
    _breedTestsEntry->setVisible(_cat->breedId.has_value());
    _buildOverview();
    _retranslate();
    _showFab();
}

void CatProfileScreen::_followRecords(const QString& catId)
{
    if (_recordsCatId == catId)
        return;
    _recordsCatId = catId;
    if (HealthRecordRepository* health = AppDataScope::of(_context).healthRecordRepository)
        _healthSubscription = health->watchForCat(catId).listen(this, [this](const QList<HealthRecord>& records) {
            _healthModel->setHealthRecords(records);
            _showHealth();
        });
    if (GeneticTestRepository* tests = AppDataScope::of(_context).geneticTestRepository)
        _geneticsSubscription = tests->watchForCat(catId).listen(this, [this](const QList<GeneticTest>& list) {
            _geneticsModel->setGeneticTests(list);
            _showGenetics();
        });
    _showHealth();
    _showGenetics();
}

void CatProfileScreen::_showHealth()
{
    _healthPages->setCurrentWidget(_healthModel->rowCount() > 0 ? static_cast<QWidget*>(_healthList) : _healthEmpty);
}

void CatProfileScreen::_showGenetics()
{
    _geneticsPages->setCurrentWidget(_geneticsModel->rowCount() > 0 ? static_cast<QWidget*>(_geneticsList)
                                                                    : _geneticsEmpty);
}

void CatProfileScreen::_showFab()
{
    if (!_cat) {
        _fab->hide();
        return;
    }
    _fab->setLabel(_tabs->currentIndex() == geneticsTab ? UiText(&L::catProfileAddGeneticTest)
                                                        : UiText(&L::catProfileAddHealthRecord));
    _fab->show();
    _fab->raise();
}

void CatProfileScreen::_buildOverview()
{
    if (!_cat)
        return;
    const Cat cat = *_cat;
    const int scrolled = _overviewScroll->verticalScrollBar()->value();
    const quint64 generation = ++_overviewGeneration;

    auto* outer = new QWidget;
    auto* centring = new QHBoxLayout(outer);
    centring->setContentsMargins(16, 8, 16, ExtendedFab::kFabClearance);
    auto* content = new QWidget;
    content->setObjectName(u"catProfileOverview"_qs);
    content->setMaximumWidth(kContentMaxWidth);
    centring->addWidget(content, 1);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // 1. Photos.
    if (cat.photoPath || !cat.additionalPhotoPaths.isEmpty()) {
        auto* gallery = new QWidget;
        gallery->setObjectName(u"catProfileGallery"_qs);
        auto* galleryColumn = new QVBoxLayout(gallery);
        galleryColumn->setContentsMargins(0, 8, 0, 0);
        galleryColumn->setSpacing(8);
        if (cat.photoPath) {
            auto* main = new PhotoTile(*cat.photoPath, QSize(0, 200), 12);
            main->setObjectName(u"catProfileMainPhoto"_qs);
            galleryColumn->addWidget(main);
        }
        if (!cat.additionalPhotoPaths.isEmpty()) {
            auto* strip = new QWidget;
            auto* stripRow = new QHBoxLayout(strip);
            stripRow->setContentsMargins(0, 0, 0, 0);
            stripRow->setSpacing(8);
            for (const QString& path : cat.additionalPhotoPaths) {
                auto* thumbnail = new PhotoTile(path, QSize(72, 72), 8);
                thumbnail->setObjectName(u"catProfileThumbnail"_qs);
                stripRow->addWidget(thumbnail);
            }
            stripRow->addStretch(1);
            auto* scroller = new QScrollArea;
            scroller->setWidget(strip);
            scroller->setWidgetResizable(true);
            scroller->setFrameShape(QFrame::NoFrame);
            scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroller->setFixedHeight(72 + 14);
            galleryColumn->addWidget(scroller);
        }
        column->addWidget(gallery);
    }

    // 2. Identification.
    const auto text = [](const std::optional<QString>& value) { return value; };
    addInfoSection(column, &L::catFormSectionIdentification,
                   {{&L::catFormRegisteredName, cat.registeredName},
                    {&L::catFormCallName, text(cat.callName)},
                    {&L::catFormVariety, text(cat.variety)},
                    {&L::catFormSex, cat.sex == Sex::male ? L::of(this).catsSexMale() : L::of(this).catsSexFemale()},
                    {&L::catFormDateOfBirth,
                     cat.dateOfBirth ? std::optional<QString>(formatDate(*cat.dateOfBirth)) : std::nullopt},
                    {&L::catFormColor, text(cat.color)},
                    {&L::catFormCoatType, text(cat.coatType)},
                    {&L::catFormCoatLength, text(cat.coatLength)},
                    {&L::catFormMarkings, text(cat.markings)},
                    {&L::catFormRegistrationOrg, text(cat.registrationOrganization)},
                    {&L::catFormRegistrationNumber, text(cat.registrationNumber)},
                    {&L::catFormMicrochipNumber, text(cat.microchipNumber)},
                    {&L::catFormTattoo, text(cat.tattoo)},
                    {&L::catFormDnaProfileNumber, text(cat.dnaProfileNumber)},
                    {&L::catFormBreederName, text(cat.breederName)},
                    {&L::catFormOwnerName, text(cat.ownerName)},
                    {&L::catFormCountry, text(cat.country)},
                    {&L::catFormLocation, text(cat.location)},
                    {&L::catFormTitles, text(cat.titles)}},
                   "catProfileIdentification");

    // 3. Breed, once its read answers this build.
    BreedRepository* breeds = AppDataScope::of(_context).breedRepository;
    QVBoxLayout* breedSlot = nullptr;
    QVBoxLayout* noticeSlot = nullptr;
    if (cat.breedId) {
        auto* slot = new QWidget;
        slot->setObjectName(u"catProfileBreedRow"_qs);
        breedSlot = new QVBoxLayout(slot);
        breedSlot->setContentsMargins(0, 0, 0, 0);
        column->addWidget(slot);
    }

    // 4. Physical.
    const WeightUnit unit = _context.settings ? _context.settings->weightUnit() : WeightUnit::kilograms;
    const std::optional<double> weight = cat.currentWeightKg();
    addInfoSection(column, &L::catFormSectionPhysical,
                   {{&L::catFormBloodType, bloodTypeLabel(L::of(this), cat.bloodType)},
                    {&L::catFormBodyConditionScore,
                     cat.bodyConditionScore ? std::optional<QString>(QString::number(*cat.bodyConditionScore))
                                            : std::nullopt},
                    {&L::catFormHeight,
                     cat.heightCm ? std::optional<QString>(QString::number(*cat.heightCm, 'g', 6)) : std::nullopt},
                    {&L::catFormWeight, weight ? std::optional<QString>(formatWeightKg(unit, *weight)) : std::nullopt}},
                   "catProfilePhysical");

    // 5. Notes.
    if (cat.notes && !cat.notes->isEmpty()) {
        auto* notes = new QWidget;
        notes->setObjectName(u"catProfileNotes"_qs);
        auto* notesColumn = new QVBoxLayout(notes);
        notesColumn->setContentsMargins(0, 0, 0, 0);
        notesColumn->addWidget(heading(&L::catFormNotes));
        auto* body = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
        body->setText(UiText::plain(*cat.notes));
        body->setWordWrap(true);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notesColumn->addWidget(body);
        column->addWidget(notes);
    }

    // 6. Temperament.
    {
        QList<std::pair<TemperamentAxis, TemperamentObservation>> rated;
        for (const auto& pair : cat.temperament.axes())
            if (pair.second.rating != TemperamentRating::notObserved)
                rated.append(pair);
        const std::optional<QString>& general = cat.temperament.generalNotes;
        const bool hasGeneral = general && !general->isEmpty();
        if (!rated.isEmpty() || hasGeneral) {
            auto* summary = new QWidget;
            summary->setObjectName(u"catProfileTemperament"_qs);
            auto* summaryColumn = new QVBoxLayout(summary);
            summaryColumn->setContentsMargins(0, 0, 0, 0);
            summaryColumn->setSpacing(2);
            summaryColumn->addWidget(heading(&L::catFormSectionTemperament));
            summaryColumn->addWidget(reviewDisclaimer(&L::temperamentDisclaimer));
            for (const auto& [axis, observation] : rated) {
                const TemperamentAxis a = axis;
                const TemperamentRating r = observation.rating;
                summaryColumn->addWidget(infoRow([a](const L& l) { return temperamentAxisLabel(l, a); },
                                                 temperamentRatingLabel(L::of(this), r)));
            }
            if (hasGeneral)
                summaryColumn->addWidget(infoRow(&L::temperamentGeneralNotes, *general));
            column->addWidget(summary);
        }
    }

    // 7. Welfare review, always.
    {
        auto* summary = new QWidget;
        summary->setObjectName(u"catProfileWelfare"_qs);
        auto* summaryColumn = new QVBoxLayout(summary);
        summaryColumn->setContentsMargins(0, 0, 0, 0);
        summaryColumn->setSpacing(6);
        summaryColumn->addWidget(heading(&L::catFormSectionWelfareReview));
        summaryColumn->addWidget(new EthicalBreedingPrinciplesCard);
        if (cat.breedId) {
            auto* slot = new QWidget;
            noticeSlot = new QVBoxLayout(slot);
            noticeSlot->setContentsMargins(0, 0, 0, 0);
            summaryColumn->addWidget(slot);
        }
        QList<std::pair<WelfareConcern, WelfareFlag>> assessed;
        for (const auto& pair : cat.welfareReview.flags())
            if (pair.second.status != WelfareFlagStatus::notAssessed)
                assessed.append(pair);
        if (!assessed.isEmpty()) {
            summaryColumn->addWidget(reviewDisclaimer(&L::welfareDisclaimer));
            auto* rows = new QVBoxLayout;
            rows->setSpacing(2);
            for (const auto& [concern, flag] : assessed) {
                const WelfareConcern c = concern;
                rows->addWidget(infoRow([c](const L& l) { return welfareConcernLabel(l, c); },
                                        welfareFlagStatusLabel(L::of(this), flag.status)));
            }
            const std::optional<QString>& general = cat.welfareReview.generalNotes;
            if (general && !general->isEmpty())
                rows->addWidget(infoRow(&L::welfareGeneralNotes, *general));
            summaryColumn->addLayout(rows);
        }
        column->addWidget(summary);
    }

    // 8. Pedigree.
    if (cat.sireId || cat.damId) {
        auto* pedigree = new QPushButton;
        pedigree->setObjectName(u"catProfileViewPedigree"_qs);
        pedigree->setProperty("kind", u"outlined"_qs);
        pedigree->setText(L::of(this).catProfileViewPedigree());
        pedigree->setIcon(kitGlyphIcon(u"account_tree"_qs, currentAppTheme().accentInk()));
        connect(pedigree, &QPushButton::clicked, this, [this] {
            if (_cat && _context.router)
                _context.router->push(AppRoutes::catPedigree(_cat->id));
        });
        column->addSpacing(12);
        column->addWidget(pedigree, 0, Qt::AlignLeft);
    }
    column->addStretch(1);

    _overviewScroll->setWidget(outer);  // deletes the previous build
    _overviewContent = content;
    _overviewScroll->verticalScrollBar()->setValue(scrolled);

    if (breeds && cat.breedId) {
        QPointer<QWidget> breedHost = breedSlot->parentWidget();
        QPointer<QWidget> noticeHost = noticeSlot ? noticeSlot->parentWidget() : nullptr;
        breeds->getById(*cat.breedId)
            .then(this,
                  [this, generation, breedHost, noticeHost](const std::optional<Breed>& breed) {
                      if (generation != _overviewGeneration || !breed)
                          return;
                      const Breed b = *breed;
                      const QString language = L::of(this).localeName();
                      if (breedHost)
                          breedHost->layout()->addWidget(infoRow(&L::catFormBreed, b.name.resolve(language)));
                      if (noticeHost && b.commonHealthConcernsSummary)
                          noticeHost->layout()->addWidget(
                              new BreedWelfareNotice(b.commonHealthConcernsSummary->resolve(language)));
                  })
            .onFailed(this, [this, generation] {
                if (generation == _overviewGeneration)
                    SnackBar::showMessage(this, &L::commonReadFailed);
            });
    }
}

void CatProfileScreen::toggleFavorite()
{
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!_cat || !cats)
        return;
    // The write re-runs the profile's query, which redraws the star.
    cats->upsert(_cat->copyWith({.updatedAt = QDateTime::currentDateTime(), .isFavorite = !_cat->isFavorite}))
        .onFailed(this, [this] { SnackBar::showMessage(this, &L::catFavoriteFailed); });
}

void CatProfileScreen::confirmAndDelete()
{
    CatDeletionService* deletion = _context.services.catDeletion;
    if (!_cat || !deletion || _deleting || _dialog)
        return;
    _deleting = true;
    const QString catId = _cat->id;
    deletion->computeImpact(catId)
        .then(this,
              [this, catId](const CatDeletionImpact& impact) {
                  // No question over a page opened meanwhile, nor about another cat.
                  if (!_cat || _cat->id != catId || !_isShown()) {
                      _deleting = false;
                      return;
                  }
                  if (impact.blocksDeletion()) {
                      _dialog = new ConfirmDialog(&L::catDeleteBlockedTitle, &L::catDeleteBlockedBody,
                                                  &L::catDeleteBlockedClose, this);
                      _dialog->setObjectName(u"catDeleteBlockedDialog"_qs);
                      _dialog->cancelButton()->hide();
                      _dialog->setAttribute(Qt::WA_DeleteOnClose);
                      connect(_dialog, &ConfirmDialog::answered, this, [this] { _deleting = false; });
                      _dialog->open();
                      return;
                  }
                  _dialog = ConfirmDialog::ask(this, &L::catDeleteConfirmTitle, &L::catDeleteConfirmBody,
                                               &L::commonDelete, true, [this, catId](bool yes) {
                                                   if (yes)
                                                       _deleteConfirmed(catId);
                                                   else
                                                       _deleting = false;
                                               });
                  if (_dialog)
                      _dialog->setObjectName(u"catDeleteConfirmDialog"_qs);
              })
        .onFailed(this, [this] {
            _deleting = false;
            SnackBar::showMessage(this, &L::catDeleteFailed);
        });
}

void CatProfileScreen::_deleteConfirmed(const QString& catId)
{
    CatDeletionService* deletion = _context.services.catDeletion;
    if (!deletion) {
        _deleting = false;
        return;
    }
    deletion->deleteCat(catId)
        .then(this,
              [this] {
                  _deleting = false;
                  if (_isShown())
                      _context.router->pop();
              })
        .onFailed(this, [this] {
            // The service deletes all or nothing: the profile stays as it was.
            _deleting = false;
            SnackBar::showMessage(this, &L::catDeleteFailed);
        });
}

bool CatProfileScreen::_isShown() const
{
    return _context.router && _context.router->isOnTop(_routeKey) && _context.router->canPop();
}

bool CatProfileScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType() && _cat)
        _buildOverview();
    return QWidget::event(event);
}

void CatProfileScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
        // Values that are catalog texts (sex, blood type, ratings) are set again.
        if (_cat)
            _buildOverview();
        _healthList->viewport()->update();
        _geneticsList->viewport()->update();
    }
}

void CatProfileScreen::_retranslate()
{
    const L& l = L::of(this);
    _bar->setTitle(_cat ? catDisplayName(*_cat) : l.navCats());
    _tabs->setTabText(overviewTab, l.catProfileTabOverview());
    _tabs->setTabText(healthTab, l.catProfileTabHealth());
    _tabs->setTabText(geneticsTab, l.catProfileTabGenetics());
    if (_cat) {
        const QString tip = _cat->isFavorite ? l.catsUnfavorite() : l.catsFavorite();  // as the bar's own text
        _favorite->setToolTip(tip);
        _favorite->setAccessibleName(tip);
    }
}
