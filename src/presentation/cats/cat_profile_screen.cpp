/*
 * Shows one cat's profile: an overview, its health records and its genetic tests in three tabs,
 * with buttons to favourite, edit, delete and add. The cat is watched by id, and each version that
 * arrives goes through _showCat, which picks the waiting, not-found or profile page and refreshes
 * what depends on the cat. Health records and genetic tests have watches of their own that fill
 * two list models, while the breed is read once per version under a generation number that drops
 * late answers. The overview is built once and updated in place. Deleting runs in steps (impact,
 * question, deletion), and _deleting stays set from the first step until one of them ends the run.
 */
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
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// The widest the overview gets. On a wider window its column stops growing here, so lines stay
// readable.
constexpr int kContentMaxWidth = 760;
// One width for the labels of every InfoRow, so the values start at the same x in each section.
constexpr int kLabelColumn = 160;

// The font of the section headings: the theme's medium title, made bold on a copy, so the theme's
// own style is not touched.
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

// KitLabel gets the two functions above rather than a font and a colour, so both are worked out
// from the theme it passes them.
KitLabel* heading(const UiText& text)
{
    auto* label = new KitLabel(&boldTitle, &primary);
    label->setText(text);
    label->setWordWrap(true);
    label->setContentsMargins(0, 16, 0, 4);
    return label;
}

// One label and value: the label in small type in a fixed column, the value as given.
// Hidden while it has no value.
class InfoRow : public QWidget {
public:
    explicit InfoRow(const UiText& label)
    {
        setObjectName(u"catProfileInfoRow"_qs);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 3, 0, 3);
        layout->setSpacing(12);
        auto* name = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
        name->setObjectName(u"catProfileInfoLabel"_qs);
        name->setText(label);
        name->setWordWrap(true);
        // A fixed width, not a minimum: a long label wraps inside its column instead of pushing
        // the value to the right.
        name->setFixedWidth(kLabelColumn);
        _value = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
        _value->setObjectName(u"catProfileInfoValue"_qs);
        // A value of one long word (a name, a number) breaks rather than widening the page.
        _value->setBreaking(true);
        _value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(name, 0, Qt::AlignTop);
        layout->addWidget(_value, 1);
    }

    // Shows the value; none or an empty text hides the row.
    void setValue(const std::optional<QString>& value)
    {
        // An absent value and an empty text count the same, so a cat saved with a blank field
        // shows no row with a bare label.
        const bool shown = value && !value->isEmpty();
        // The text is cleared when the row hides, because hasValue reads it. A former value left
        // here would keep an empty section on the page.
        _value->setText(UiText::plain(shown ? *value : QString()));
        setVisible(shown);
    }
    // Asks the text and not isVisible(), which is false for a row whose tab or page is not on
    // screen, even when the row has a value.
    bool hasValue() const { return !_value->text().isEmpty(); }

private:
    KitLabel* _value;
};

// One row to show. The label is used only when InfoRows makes the row; on later shows only the
// value is read.
struct InfoPair {
    UiText label;
    std::optional<QString> value;
};

// The rows of a list of pairs at the end of a column, made at the first show and set in
// place after; the pairs of every show name the same labels in the same order.
class InfoRows {
public:
    // The column may be missing at first, for a member that gets its real column later in the
    // owner's constructor. It must be set before the first setPairs with pairs, which adds rows to
    // it.
    explicit InfoRows(QVBoxLayout* column = nullptr) : _column(column) {}

    // True when at least one pair has a value.
    bool setPairs(const QList<InfoPair>& pairs)
    {
        // Row i belongs to pair i by position alone. With four pairs the first call makes rows 0
        // to 3, and the second makes none and only sets their values. So a pair without a value
        // must still be passed: leaving it out would shift each later value under the label before
        // it.
        bool any = false;
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            if (i == _rows.size()) {
                _rows.append(new InfoRow(pairs[i].label));
                // The row joins the column before setValue may show it, since a widget shown
                // without a parent opens as a window of its own.
                _column->addWidget(_rows.last());
            }
            _rows[i]->setValue(pairs[i].value);
            // The value is set in a statement of its own above, so the short cut of || skips only
            // the question and no row is left with an old value.
            any = any || _rows[i]->hasValue();
        }
        return any;
    }

private:
    QVBoxLayout* _column;
    QList<InfoRow*> _rows;
};

// A titled list of pairs; pairs without a value are left out, and without any the whole
// section is.
class InfoSection : public QWidget {
public:
    // The title goes into the column first, and the rows are added below it at the first setPairs.
    InfoSection(const UiText& title, const char* name) : _column(new QVBoxLayout(this)), _rows(_column)
    {
        setObjectName(QString::fromLatin1(name));
        _column->setContentsMargins(0, 0, 0, 0);
        _column->setSpacing(0);
        _column->addWidget(heading(title));
    }
    // Hides the whole section, title included, when no pair has a value, and brings it back when a
    // later version of the cat has one.
    void setPairs(const QList<InfoPair>& pairs) { setVisible(_rows.setPairs(pairs)); }

private:
    // Declared before _rows, which is built from it: members are initialised in the order of their
    // declaration.
    QVBoxLayout* _column;
    InfoRows _rows;
};

// The breed's health concerns in the error container colours, with a warning glyph.
class BreedWelfareNotice : public QWidget {
public:
    BreedWelfareNotice()
    {
        setObjectName(u"catProfileBreedWelfareNotice"_qs);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        // One function for the glyph and the text, so both keep the colour meant to be read on the
        // painted background.
        auto onContainer = [](const AppTheme& t) { return t.scheme().onErrorContainer; };
        row->addWidget(new GlyphView(u"warning_amber"_qs, 22, onContainer), 0, Qt::AlignTop);
        _text = new KitLabel(themeTextFont(&TextTheme::bodyMedium), onContainer);
        _text->setWordWrap(true);
        row->addWidget(_text, 1);
    }
    void setText(const QString& text) { _text->setText(UiText::plain(text)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The background is painted here from the theme current at each paint, so a repaint is
        // enough to follow a theme change. The children draw themselves on top afterwards.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(currentAppTheme().scheme().errorContainer);
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
    }

private:
    KitLabel* _text;
};

// Joins the parts that have text with a middle dot. For "A", an empty text and "B" it gives "A ·
// B", so a missing part leaves no double separator; with nothing to show the result is empty.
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
    // The card is returned without a parent; the layout the caller adds it to gives it one.
    auto* card = new Card(nullptr, 4);
    card->setObjectName(QString::fromLatin1(name));
    auto* tile = new ListTile;
    tile->setLeadingGlyph(glyph);
    tile->setTitle(title);
    tile->setSubtitle(subtitle);
    tile->setClickable(true);
    tile->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
    // The owner is the context of the connection, so the callback, which captures the owner, is
    // not called once the owner is destroyed.
    QObject::connect(tile, &ListTile::clicked, owner, std::move(onClick));
    card->addWidget(tile);
    return card;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// CatRecordListModel

CatRecordListModel::CatRecordListModel(QObject* parent) : QAbstractListModel(parent) {}

// Replaces the whole list. The kind and the records change between the begin and end of the reset,
// so a view cannot ask for rows of one list while the flag points at the other.
void CatRecordListModel::setHealthRecords(const QList<HealthRecord>& records)
{
    beginResetModel();
    _genetics = false;
    _health = records;
    _delivered = true;
    endResetModel();
}

// The same for genetic tests. The profile keeps two models, one for each kind, and the setter
// called last decides which list rowCount and data read.
void CatRecordListModel::setGeneticTests(const QList<GeneticTest>& tests)
{
    beginResetModel();
    _genetics = true;
    _tests = tests;
    _delivered = true;
    endResetModel();
}

// A list has no rows under a row, so a valid parent gets 0, as Qt expects of a flat model.
int CatRecordListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(_genetics ? _tests.size() : _health.size());
}

// Makes the texts at each call instead of storing them, from the catalog current at that moment.
// This is why a language change needs only a repaint of the lists and no new records.
QVariant CatRecordListModel::data(const QModelIndex& index, int role) const
{
    // The bound comes from rowCount, which follows the same flag as the code below, so at() is not
    // called past the end of the chosen list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Held in a variable for the whole call, because l below is a reference to what it points at.
    const auto catalog = L::current();
    const L& l = *catalog;
    if (_genetics) {
        const GeneticTest& test = _tests.at(index.row());
        switch (role) {
        // Not for display: the id lets a click on the row open the record without looking it up by
        // row number.
        case RecordIdRole: return test.id;
        case CardListDelegate::TitleRole: return test.diseaseOrTraitName;
        case CardListDelegate::SubtitleRole:
            // The result label comes first, then the date and the laboratory if known. A test with
            // neither shows the result label alone.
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
        // The date comes first, and the veterinarian and the reason follow when they are set. The
        // type is already the title.
        return joinedSubtitle({formatDate(record.date), record.veterinarian.value_or(QString()),
                               record.reason.value_or(QString())});
    case CardListDelegate::AvatarGlyphRole: return u"event_note"_qs;
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------
// CatOverviewTab

// The overview's column: photos, identification, breed, physical data, notes, the
// temperament and welfare summaries and the pedigree link. Built once; each version of
// the cat sets its texts and shows or hides its parts in place.
class CatOverviewTab : public QWidget {
public:
    CatOverviewTab();

    QPushButton* pedigreeButton() const { return _pedigree; }
    void showCat(const Cat& cat, WeightUnit unit, const L& l);
    // The breed row and the breed's welfare notice; none while the breed is read, or when
    // no breed has the cat's id.
    void showBreed(const std::optional<Breed>& breed, const QString& language);
    void showPedigreeIcon();

private:
    void _showPhotos(const Cat& cat);

    QWidget* _gallery;
    PhotoTile* _mainPhoto;
    QScrollArea* _strip;
    QHBoxLayout* _stripRow;
    // In the order of the cat's additional photo paths, which is also their order in the strip:
    // tile i shows path i.
    QList<PhotoTile*> _thumbnails;
    InfoSection* _identification;
    // A holder around the breed row, because two conditions decide about it. The slot shows when
    // the cat names a breed, and the row inside shows only once the breed's name is there.
    QWidget* _breedSlot;
    InfoRow* _breed;
    InfoSection* _physical;
    QWidget* _notes;
    KitLabel* _notesText;
    QWidget* _temperament;
    InfoRows _temperamentRows;
    // The same split for the notice: the slot follows the cat's breed id in showCat, the notice
    // itself follows the breed that was read in showBreed.
    QWidget* _breedNoticeSlot;
    BreedWelfareNotice* _breedNotice;
    KitLabel* _welfareDisclaimer;
    InfoRows _welfareRows;
    QWidget* _pedigreeRow;
    QPushButton* _pedigree;
};

// The parts are made without a parent and get one through the layouts below. The order in which
// they join the column is their order on the page.
CatOverviewTab::CatOverviewTab()
    : _gallery(new QWidget),
      _mainPhoto(new PhotoTile(QString(), QSize(0, 200), 12)),
      _strip(new QScrollArea),
      _stripRow(nullptr),
      _identification(new InfoSection(&L::catFormSectionIdentification, "catProfileIdentification")),
      _breedSlot(new QWidget),
      _breed(new InfoRow(&L::catFormBreed)),
      _physical(new InfoSection(&L::catFormSectionPhysical, "catProfilePhysical")),
      _notes(new QWidget),
      _notesText(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface)),
      _temperament(new QWidget),
      _breedNoticeSlot(new QWidget),
      _breedNotice(new BreedWelfareNotice),
      _welfareDisclaimer(reviewDisclaimer(&L::welfareDisclaimer)),
      _pedigreeRow(new QWidget),
      _pedigree(new QPushButton)
{
    setObjectName(u"catProfileOverview"_qs);
    setMaximumWidth(kContentMaxWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // 1. Photos: the main one over a strip of the others.
    _gallery->setObjectName(u"catProfileGallery"_qs);
    auto* galleryColumn = new QVBoxLayout(_gallery);
    galleryColumn->setContentsMargins(0, 8, 0, 0);
    galleryColumn->setSpacing(8);
    _mainPhoto->setObjectName(u"catProfileMainPhoto"_qs);
    galleryColumn->addWidget(_mainPhoto);
    auto* strip = new QWidget;
    _stripRow = new QHBoxLayout(strip);
    _stripRow->setContentsMargins(0, 0, 0, 0);
    _stripRow->setSpacing(8);
    // The stretch stays the last item and takes the spare width. The thumbnails are inserted
    // before it, so they line up from the left.
    _stripRow->addStretch(1);
    _strip->setWidget(strip);
    // The scroll area then sizes its content, so the strip's row spans the full width when there
    // are few photos and scrolls sideways when there are many.
    _strip->setWidgetResizable(true);
    _strip->setFrameShape(QFrame::NoFrame);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setFixedHeight(72 + 14);
    galleryColumn->addWidget(_strip);
    column->addWidget(_gallery);

    // 2. Identification.
    column->addWidget(_identification);

    // 3. Breed, once its read answers.
    _breedSlot->setObjectName(u"catProfileBreedRow"_qs);
    auto* breedColumn = new QVBoxLayout(_breedSlot);
    breedColumn->setContentsMargins(0, 0, 0, 0);
    breedColumn->addWidget(_breed);
    // Starts the row hidden. It has no name to show until the breed's read answers.
    _breed->setValue(std::nullopt);
    column->addWidget(_breedSlot);

    // 4. Physical.
    column->addWidget(_physical);

    // 5. Notes.
    _notes->setObjectName(u"catProfileNotes"_qs);
    auto* notesColumn = new QVBoxLayout(_notes);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->addWidget(heading(&L::catFormNotes));
    _notesText->setWordWrap(true);
    _notesText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notesColumn->addWidget(_notesText);
    column->addWidget(_notes);

    // 6. Temperament.
    _temperament->setObjectName(u"catProfileTemperament"_qs);
    auto* temperamentColumn = new QVBoxLayout(_temperament);
    temperamentColumn->setContentsMargins(0, 0, 0, 0);
    temperamentColumn->setSpacing(2);
    temperamentColumn->addWidget(heading(&L::catFormSectionTemperament));
    temperamentColumn->addWidget(reviewDisclaimer(&L::temperamentDisclaimer));
    // The column exists only now, so the member made without one is replaced here. No rows are
    // lost, since the first showCat makes them.
    _temperamentRows = InfoRows(temperamentColumn);
    column->addWidget(_temperament);

    // 7. Welfare review, always.
    auto* welfare = new QWidget;
    welfare->setObjectName(u"catProfileWelfare"_qs);
    auto* welfareColumn = new QVBoxLayout(welfare);
    welfareColumn->setContentsMargins(0, 0, 0, 0);
    welfareColumn->setSpacing(6);
    welfareColumn->addWidget(heading(&L::catFormSectionWelfareReview));
    welfareColumn->addWidget(new EthicalBreedingPrinciplesCard);
    auto* noticeColumn = new QVBoxLayout(_breedNoticeSlot);
    noticeColumn->setContentsMargins(0, 0, 0, 0);
    noticeColumn->addWidget(_breedNotice);
    // Hidden explicitly, so showing the page or the slot does not bring up an empty coloured box
    // before a breed is read.
    _breedNotice->hide();
    welfareColumn->addWidget(_breedNoticeSlot);
    welfareColumn->addWidget(_welfareDisclaimer);
    // The rows get a layout of their own. They are closer together than the other parts of the
    // section, and those made at the first showCat land in this place.
    auto* welfareRows = new QVBoxLayout;
    welfareRows->setSpacing(2);
    welfareColumn->addLayout(welfareRows);
    _welfareRows = InfoRows(welfareRows);
    column->addWidget(welfare);

    // 8. Pedigree.
    auto* pedigreeColumn = new QVBoxLayout(_pedigreeRow);
    pedigreeColumn->setContentsMargins(0, 12, 0, 0);
    _pedigree->setObjectName(u"catProfileViewPedigree"_qs);
    _pedigree->setProperty("kind", u"outlined"_qs);
    showPedigreeIcon();
    pedigreeColumn->addWidget(_pedigree, 0, Qt::AlignLeft);
    column->addWidget(_pedigreeRow);
    // Takes the spare height at the bottom, so a cat with little data keeps its parts together at
    // the top.
    column->addStretch(1);
}

void CatOverviewTab::_showPhotos(const Cat& cat)
{
    // The gallery takes no space without photos. Either kind is enough: a cat with only additional
    // photos shows the strip without a main photo.
    _gallery->setVisible(cat.photoPath || !cat.additionalPhotoPaths.isEmpty());
    _mainPhoto->setPath(cat.photoPath.value_or(QString()));
    _mainPhoto->setVisible(cat.photoPath.has_value());
    // The strip keeps its tiles and makes or drops only those the count asks for.
    const QStringList& paths = cat.additionalPhotoPaths;
    // Tiles are dropped from the end. With 5 tiles and 3 paths the last 2 go, and the remaining 3
    // get their paths in the loop below. Deleting a widget also takes it out of its layout.
    while (_thumbnails.size() > paths.size())
        delete _thumbnails.takeLast();
    while (_thumbnails.size() < paths.size()) {
        auto* thumbnail = new PhotoTile(QString(), QSize(72, 72), 8);
        thumbnail->setObjectName(u"catProfileThumbnail"_qs);
        // The count of tiles is the index just behind the last tile and before the stretch, so
        // with 2 tiles the new one goes to index 2 and the stretch moves to 3.
        _stripRow->insertWidget(int(_thumbnails.size()), thumbnail);
        // The strip may already be on screen when a later version of the cat adds a photo, and a
        // child added to a visible widget does not show by itself.
        thumbnail->show();
        _thumbnails.append(thumbnail);
    }
    for (qsizetype i = 0; i < paths.size(); ++i)
        _thumbnails[i]->setPath(paths[i]);
    _strip->setVisible(!paths.isEmpty());
}

// Sets each part from this version of the cat, the absent values too, so nothing of an earlier
// version stays. It can be called again with the same cat when only the unit or the language has
// changed. The breed's texts are not set here but in showBreed.
void CatOverviewTab::showCat(const Cat& cat, WeightUnit unit, const L& l)
{
    _showPhotos(cat);

    const auto date = [](const std::optional<QDateTime>& value) {
        return value ? std::optional<QString>(formatDate(*value)) : std::nullopt;
    };
    // A fixed list in a fixed order, as InfoRows matches by position. An empty field is passed
    // without a value and its row hides itself.
    _identification->setPairs({{&L::catFormRegisteredName, cat.registeredName},
                           {&L::catFormCallName, cat.callName},
                           {&L::catFormVariety, cat.variety},
                           {&L::catFormSex, cat.sex == Sex::male ? l.catsSexMale() : l.catsSexFemale()},
                           {&L::catFormDateOfBirth, date(cat.dateOfBirth)},
                           {&L::catFormColor, cat.color},
                           {&L::catFormCoatType, cat.coatType},
                           {&L::catFormCoatLength, cat.coatLength},
                           {&L::catFormMarkings, cat.markings},
                           {&L::catFormRegistrationOrg, cat.registrationOrganization},
                           {&L::catFormRegistrationNumber, cat.registrationNumber},
                           {&L::catFormMicrochipNumber, cat.microchipNumber},
                           {&L::catFormTattoo, cat.tattoo},
                           {&L::catFormDnaProfileNumber, cat.dnaProfileNumber},
                           {&L::catFormBreederName, cat.breederName},
                           {&L::catFormOwnerName, cat.ownerName},
                           {&L::catFormCountry, cat.country},
                           {&L::catFormLocation, cat.location},
                           {&L::catFormTitles, cat.titles}});

    // Follows the cat's breed id and not the breed, which may still be on its way.
    _breedSlot->setVisible(cat.breedId.has_value());

    const std::optional<double> weight = cat.currentWeightKg();
    // The numbers become texts only when they are set; a plain 0 in place of a missing one would
    // show as a measurement. The height has at most six significant digits and no trailing zeros:
    // 25.50 shows as 25.5 and 30.0 as 30.
    _physical->setPairs(
        {{&L::catFormBloodType, bloodTypeLabel(l, cat.bloodType)},
         {&L::catFormBodyConditionScore,
          cat.bodyConditionScore ? std::optional<QString>(QString::number(*cat.bodyConditionScore)) : std::nullopt},
         {&L::catFormHeight, cat.heightCm ? std::optional<QString>(QString::number(*cat.heightCm, 'g', 6)) : std::nullopt},
         {&L::catFormWeight, weight ? std::optional<QString>(formatWeightKg(unit, *weight)) : std::nullopt}});

    // Notes that are set but empty count as none, so the heading does not stand over a blank text.
    const bool hasNotes = cat.notes && !cat.notes->isEmpty();
    _notesText->setText(UiText::plain(hasNotes ? *cat.notes : QString()));
    _notes->setVisible(hasNotes);

    // The rated axes and the general notes; an axis's own notes are not shown.
    {
        QList<InfoPair> rows;
        // Each axis adds a row, the unrated ones without a value, so every axis keeps its
        // position. If the first were skipped, the rating of the second would show under the label
        // of the first.
        for (const auto& [axis, observation] : cat.temperament.axes()) {
            // A plain copy for the label function to capture by value: the function stays in rows
            // after this turn of the loop has ended.
            const TemperamentAxis a = axis;
            rows.append({[a](const L& catalog) { return temperamentAxisLabel(catalog, a); },
                         observation.rating != TemperamentRating::notObserved
                             ? std::optional<QString>(temperamentRatingLabel(l, observation.rating))
                             : std::nullopt});
        }
        rows.append({&L::temperamentGeneralNotes, cat.temperament.generalNotes});
        // Hides the heading and the disclaimer together with the rows when no axis is rated and
        // there are no general notes.
        _temperament->setVisible(_temperamentRows.setPairs(rows));
    }

    // The assessed concerns, and the general notes only beside one.
    {
        _breedNoticeSlot->setVisible(cat.breedId.has_value());
        bool assessed = false;
        QList<InfoPair> rows;
        for (const auto& [concern, flag] : cat.welfareReview.flags()) {
            const WelfareConcern c = concern;
            // Any status other than not assessed is shown, also one that says there is no concern,
            // because an assessment was made.
            const bool shown = flag.status != WelfareFlagStatus::notAssessed;
            assessed = assessed || shown;
            rows.append({[c](const L& catalog) { return welfareConcernLabel(catalog, c); },
                         shown ? std::optional<QString>(welfareFlagStatusLabel(l, flag.status)) : std::nullopt});
        }
        // The row is added even when nothing is assessed, only without its value. By then the loop
        // has seen every flag, so assessed is final.
        rows.append({&L::welfareGeneralNotes, assessed ? cat.welfareReview.generalNotes : std::nullopt});
        _welfareRows.setPairs(rows);
        // The disclaimer speaks about assessments, so it goes when there are none. The rest of the
        // section stays.
        _welfareDisclaimer->setVisible(assessed);
    }

    _pedigree->setText(l.catProfileViewPedigree());
    // One known parent is enough for the pedigree to have something to show.
    _pedigreeRow->setVisible(cat.sireId || cat.damId);
}

void CatOverviewTab::showBreed(const std::optional<Breed>& breed, const QString& language)
{
    _breed->setValue(breed ? std::optional<QString>(breed->name.resolve(language)) : std::nullopt);
    // A breed without a summary of health concerns shows its name but no notice.
    const bool notice = breed && breed->commonHealthConcernsSummary;
    _breedNotice->setText(notice ? breed->commonHealthConcernsSummary->resolve(language) : QString());
    _breedNotice->setVisible(notice);
}

void CatOverviewTab::showPedigreeIcon()
{
    // The icon is an image drawn in the theme's ink colour, so it has to be made again after a
    // theme change; the screen calls this on StyleChange.
    _pedigree->setIcon(kitGlyphIcon(u"account_tree"_qs, currentAppTheme().accentInk()));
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
      _overview(new CatOverviewTab),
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
    // The key of the route on top while the screen is built, kept as this page's own. _isShown
    // asks the router about it later, when other pages may lie above.
    if (_context.router)
        _routeKey = _context.router->topKey();

    // The text is a function because it depends on the cat's state. It can be asked before a cat
    // has arrived, and then offers to add the favourite.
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
        // The click uses the cat held at that moment, so the handler needs no new connection when
        // another version arrives.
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
    auto* overviewPage = new QWidget;
    auto* centring = new QHBoxLayout(overviewPage);
    // The bottom margin lets the page scroll far enough to bring its last part clear of the
    // floating add button.
    centring->setContentsMargins(16, 8, 16, ExtendedFab::kFabClearance);
    centring->addWidget(_overview, 1);
    _overviewScroll->setWidget(overviewPage);
    connect(_overview->pedigreeButton(), &QPushButton::clicked, this, [this] {
        if (_cat && _context.router)
            _context.router->push(AppRoutes::catPedigree(_cat->id));
    });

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
        // The id comes from the clicked row itself, so it is right whatever the order of the list.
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
            // The route takes two cats, and the sex decides the place of this one: a male goes
            // first with the second left open, a female goes second with the first left open.
            if (_cat->sex == Sex::male)
                _context.router->push(AppRoutes::breedingCompatibility(_cat->id, std::nullopt));
            else
                _context.router->push(AppRoutes::breedingCompatibility(std::nullopt, _cat->id));
        },
        this);
    _breedTestsEntry = entryCard(
        u"checklist"_qs, &L::breedTestsEntryTitle, &L::breedTestsEntryBody, "catProfileBreedTestsEntry",
        [this] {
            // The card is hidden for a cat without a breed, but the id is still checked before it
            // is read, as an empty optional must not be dereferenced.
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

    // In the order of the tabs, because the tab's index is used directly as the page's index. A
    // new tab needs its page at the same position.
    _tabPages->addWidget(_overviewScroll);
    _tabPages->addWidget(_healthPages);
    _tabPages->addWidget(_geneticsPage);

    _tabs->setObjectName(u"catProfileTabs"_qs);
    _tabs->setExpanding(true);
    _tabs->setDrawBase(false);
    // The tabs are added without texts; _retranslate sets them, here and after each language
    // change.
    _tabs->addTab(QString());
    _tabs->addTab(QString());
    _tabs->addTab(QString());
    // Connected after the tabs are added. The first addTab makes that tab current and emits this
    // signal, and _showFab would then use _fab, which is still null at that point.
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

    // The order matters: _showCat selects the waiting page as 0 and the not-found page as 1, and
    // showsProgress compares with 0.
    _body->addWidget(waiting);
    _body->addWidget(_notFound);
    _body->addWidget(_profile);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_body, 1);

    // A child of the screen that is in none of its layouts, so it floats over the body instead of
    // taking a place in the column.
    _fab = new ExtendedFab(u"add"_qs, &L::catProfileAddHealthRecord, this);
    _fab->setObjectName(u"catProfileAdd"_qs);
    connect(_fab, &ExtendedFab::clicked, this, [this] {
        if (!_cat || !_context.router)
            return;
        // Only the genetics tab adds a genetic test. The overview has no records of its own, so
        // there the button adds a health record, as on the health tab.
        _context.router->push(_tabs->currentIndex() == geneticsTab ? AppRoutes::catGeneticsNew(_cat->id)
                                                                   : AppRoutes::catHealthNew(_cat->id));
    });

    _retranslate();
    // Puts the screen into its waiting state before the watch starts: _answered is not yet set, so
    // the progress page shows and the actions are hidden.
    _showCat(std::nullopt);

    // Comes last in the constructor, so the first answer finds every widget made. Without a
    // repository no answer can come, and the page says not found at once instead of waiting
    // forever.
    if (CatRepository* cats = AppDataScope::of(_context).catRepository) {
        _catSubscription = cats->watchById(_catId).listen(this, [this](const std::optional<Cat>& cat) {
            // Set before _showCat, which reads it to tell "no such cat" from "not read yet".
            _answered = true;
            _showCat(cat);
        });
    } else {
        _answered = true;
        _showCat(std::nullopt);
    }
}

CatProfileScreen::~CatProfileScreen() = default;

QWidget* CatProfileScreen::overview() const
{
    return _overview;
}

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
    // Goes through the tab bar, whose signal switches the page and the button's label, so a
    // selection from code and a click have the same effect.
    _tabs->setCurrentIndex(tab);
}

// Runs for each answer of the watch: the first one, every later version, and none when the cat is
// gone. _cat is replaced first, because everything called from here reads it.
void CatProfileScreen::_showCat(const std::optional<Cat>& cat)
{
    _cat = cat;
    const bool shown = _cat.has_value();
    _favorite->setVisible(shown);
    _edit->setVisible(shown);
    _delete->setVisible(shown);
    if (!shown) {
        // Page 0 waits and page 1 says not found. A cat deleted while its profile is open
        // therefore turns the page to not found, as the watch has already answered by then.
        _body->setCurrentIndex(_answered ? 1 : 0);
        _fab->hide();
        _retranslate();
        return;
    }
    _body->setCurrentWidget(_profile);
    _favorite->setIcon(kitGlyphIcon(_cat->isFavorite ? u"star"_qs : u"star_border"_qs,
                                    QColor(AppTheme::kNavigationUnselected)));
    // Called for each version but starts the watches only for a new id, so marking a favourite
    // does not restart the lists.
    _followRecords(_cat->id);
    _breedTestsEntry->setVisible(_cat->breedId.has_value());
    _showOverview();
    _readBreed();
    // Needed here too and not only on a language change: the title is the cat's name and the
    // star's tip depends on its state.
    _retranslate();
    _showFab();
}

void CatProfileScreen::_followRecords(const QString& catId)
{
    // The watches already follow this cat and deliver changes on their own, so another version of
    // the same cat needs nothing here.
    if (_recordsCatId == catId)
        return;
    _recordsCatId = catId;
    if (HealthRecordRepository* health = AppDataScope::of(_context).healthRecordRepository)
        _healthSubscription = health->watchForCat(catId).listen(this, [this](const QList<HealthRecord>& records) {
            // The model first, then the page: _showHealth decides by the model's row count.
            _healthModel->setHealthRecords(records);
            _showHealth();
        });
    if (GeneticTestRepository* tests = AppDataScope::of(_context).geneticTestRepository)
        _geneticsSubscription = tests->watchForCat(catId).listen(this, [this](const QList<GeneticTest>& list) {
            _geneticsModel->setGeneticTests(list);
            _showGenetics();
        });
    // Chooses the pages also before any answer, or when a repository is missing: with no rows the
    // empty state shows.
    _showHealth();
    _showGenetics();
}

void CatProfileScreen::_showHealth()
{
    // The cast gives both branches a common type, since the list and the empty state are different
    // widget classes. The same holds in _showGenetics.
    _healthPages->setCurrentWidget(_healthModel->rowCount() > 0 ? static_cast<QWidget*>(_healthList) : _healthEmpty);
}

void CatProfileScreen::_showGenetics()
{
    _geneticsPages->setCurrentWidget(_geneticsModel->rowCount() > 0 ? static_cast<QWidget*>(_geneticsList)
                                                                    : _geneticsEmpty);
}

void CatProfileScreen::_showFab()
{
    // A tab change can come here without a cat, and there is nothing to add a record to.
    if (!_cat) {
        _fab->hide();
        return;
    }
    _fab->setLabel(_tabs->currentIndex() == geneticsTab ? UiText(&L::catProfileAddGeneticTest)
                                                        : UiText(&L::catProfileAddHealthRecord));
    _fab->show();
    // Keeps the button above its sibling, the body, which covers the same area and would otherwise
    // be able to hide it.
    _fab->raise();
}

void CatProfileScreen::_showOverview()
{
    // Called on unit and language changes too, which can come while the cat is still awaited.
    if (!_cat)
        return;
    // Weights are kept in kilograms, so that is also the unit when there are no settings to ask.
    const WeightUnit unit = _context.settings ? _context.settings->weightUnit() : WeightUnit::kilograms;
    _overview->showCat(*_cat, unit, L::of(this));
}

void CatProfileScreen::_readBreed()
{
    const std::optional<QString> breedId = _cat ? _cat->breedId : std::nullopt;
    // Another breed shows nothing until its read answers; the same one stays while it is read again.
    if (!_breed || !breedId || _breed->id != *breedId) {
        // Forgets the breed along with its texts, or a language change would put the old breed's
        // name back from _breed.
        _breed.reset();
        _overview->showBreed(std::nullopt, QString());
    }
    // Counted up before the early return, so a read still running is outdated even when the cat no
    // longer names a breed. Say read 1 is for breed A and the cat changes to B, which starts read
    // 2: if A answers last, its 1 no longer equals 2 and it is dropped.
    const quint64 generation = ++_breedGeneration;
    BreedRepository* breeds = AppDataScope::of(_context).breedRepository;
    if (!breeds || !breedId)
        return;
    breeds->getById(*breedId)
        .then(this,
              [this, generation](const std::optional<Breed>& breed) {
                  if (generation != _breedGeneration)
                      return;
                  // May be none, when no breed has the id. showBreed then hides the name and the
                  // notice.
                  _breed = breed;
                  _overview->showBreed(_breed, L::of(this).localeName());
              })
        .onFailed(this, [this, generation] {
            // Only the latest read reports its failure. What was shown for the same breed stays on
            // the page.
            if (generation == _breedGeneration)
                SnackBar::showMessage(this, &L::commonReadFailed);
        });
}

// Writes a copy of the cat with the star turned over and a new change time. _cat itself is left
// alone, so a failed write shows a message and the star keeps its state.
void CatProfileScreen::toggleFavorite()
{
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!_cat || !cats)
        return;
    // The write re-runs the profile's query, which redraws the star.
    cats->upsert(_cat->copyWith({.updatedAt = QDateTime::currentDateTime(), .isFavorite = !_cat->isFavorite}))
        .onFailed(this, [this] { SnackBar::showMessage(this, &L::catFavoriteFailed); });
}

// Starts the deletion: works out what depends on the cat, then either says that it cannot be
// deleted or asks. Everything after computeImpact runs later, when the page may have changed, so
// the state is checked again there.
void CatProfileScreen::confirmAndDelete()
{
    CatDeletionService* deletion = _context.services.catDeletion;
    // Either sign of a running deletion stops a second one: _deleting covers the waiting times,
    // _dialog an open question.
    if (!_cat || !deletion || _deleting || _dialog)
        return;
    _deleting = true;
    // Copied now, because _cat can be replaced before the answer comes. The copy names the cat the
    // user meant.
    const QString catId = _cat->id;
    deletion->computeImpact(catId)
        .then(this,
              [this, catId](const CatDeletionImpact& impact) {
                  // No question over a page opened meanwhile, nor about another cat.
                  if (!_cat || _cat->id != catId || !_isShown()) {
                      // Each way out has to clear the flag. If one forgot it, the delete button
                      // would do nothing from then on.
                      _deleting = false;
                      return;
                  }
                  if (impact.blocksDeletion()) {
                      _dialog = new ConfirmDialog(&L::catDeleteBlockedTitle, &L::catDeleteBlockedBody,
                                                  &L::catDeleteBlockedClose, this);
                      _dialog->setObjectName(u"catDeleteBlockedDialog"_qs);
                      // There is nothing to choose when the deletion is blocked, so only the
                      // closing button is left.
                      _dialog->cancelButton()->hide();
                      _dialog->setAttribute(Qt::WA_DeleteOnClose);
                      // Whatever the answer is, it only ends the run; nothing is deleted from this
                      // dialog.
                      connect(_dialog, &ConfirmDialog::answered, this, [this] { _deleting = false; });
                      _dialog->open();
                      return;
                  }
                  _dialog = ConfirmDialog::ask(this, &L::catDeleteConfirmTitle, &L::catDeleteConfirmBody,
                                               &L::commonDelete, true, [this, catId](bool yes) {
                                                   // After a yes the flag stays set, and
                                                   // _deleteConfirmed clears it when the deletion has
                                                   // ended. After a no it is cleared here.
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
    // Looked up again, as time has passed since the question was put. Without the service the run
    // ends here with the flag cleared.
    CatDeletionService* deletion = _context.services.catDeletion;
    if (!deletion) {
        _deleting = false;
        return;
    }
    deletion->deleteCat(catId)
        .then(this,
              [this] {
                  _deleting = false;
                  // Closes the profile only while the router still lets it close, so a page the
                  // user has opened or gone back to meanwhile is not popped instead. _isShown is
                  // false without a router, which also guards the call below.
                  if (_isShown())
                      _context.router->pop();
              })
        .onFailed(this, [this] {
            // The service deletes all or nothing: the profile stays as it was.
            _deleting = false;
            SnackBar::showMessage(this, &L::catDeleteFailed);
        });
}

// Whether the router can close the route noted in the constructor. Without a router the answer is
// no, and confirmAndDelete then stops before its question.
bool CatProfileScreen::_isShown() const
{
    return _context.router && _context.router->canClose(_routeKey);
}

bool CatProfileScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _showOverview();  // the weight in the chosen unit
    // The event is passed on in either case, so the base class still does its own handling.
    return QWidget::event(event);
}

// Texts that labels and buttons hold are set again after a language change, and the lists only
// repaint.
void CatProfileScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
        // Values that are catalog texts (sex, blood type, ratings) and the breed's names.
        _showOverview();
        // Uses the breed already held, which has its names in more than one language, so nothing
        // is read again. With no breed held the row stays hidden.
        _overview->showBreed(_breed, L::of(this).localeName());
        // The repaint asks the model for its texts again, and the model makes them in the new
        // language.
        _healthList->viewport()->update();
        _geneticsList->viewport()->update();
    } else if (event->type() == QEvent::StyleChange) {
        _overview->showPedigreeIcon();
    }
}

// Sets the texts that this screen gives out as finished strings. Parts that were given a catalog
// function instead are not touched here.
void CatProfileScreen::_retranslate()
{
    const L& l = L::of(this);
    // Before the cat is read, and when there is none, the bar shows the general title of the cats
    // section.
    _bar->setTitle(_cat ? catDisplayName(*_cat) : l.navCats());
    _tabs->setTabText(overviewTab, l.catProfileTabOverview());
    _tabs->setTabText(healthTab, l.catProfileTabHealth());
    _tabs->setTabText(geneticsTab, l.catProfileTabGenetics());
    // Without a cat the star is hidden, so its tip can wait until _showCat calls this again.
    if (_cat) {
        const QString tip = _cat->isFavorite ? l.catsUnfavorite() : l.catsFavorite();  // as the bar's own text
        _favorite->setToolTip(tip);
        // The button shows only a glyph, so a screen reader needs the same text as its name.
        _favorite->setAccessibleName(tip);
    }
}
