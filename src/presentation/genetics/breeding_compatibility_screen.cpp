/*
 * Lets the user pick a sire and a dam and shows figures for the pair, which can be exported as a
 * PDF. Picker changes and updates of the cat list all lead to _refresh(), which checks the pair,
 * starts the computation and hands its result to _showResults(). Two values guard the asynchronous
 * steps: _generation discards computations that a later refresh has overtaken, and _computedPair
 * names the pair the results area stands for, which exportPdf() compares before printing.
 * _clearResults() resets the data, that pair name and the cards together, so they do not drift
 * apart.
 */
#include "presentation/genetics/breeding_compatibility_screen.h"

#include "core/config/app_info.h"
#include "core/data/app_context.h"
#include "core/platform/print_service.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/genetics/parts/compatibility_texts.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/genetics/parts/outcome_rows.h"
#include "presentation/genetics/parts/pairing_safety_notices.h"
#include "presentation/genetics/parts/result_card.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "repositories/cat_repository.h"
#include "repositories/genetic_test_repository.h"
#include "services/reports/build_breeding_compatibility_pdf.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// A default-constructed QColor is invalid, so a scheme that leaves a role unset gets the fallback
// colour.
QColor roleOr(const QColor& role, const QColor& fallback)
{
    return role.isValid() ? role : fallback;
}

// The font is derived when the theme is applied, so it follows a change of theme.
ThemeFont semiBold(TextStyle TextTheme::*style)
{
    return [style](const AppTheme& t) {
        QFont font = (t.textTheme().*style).font;
        font.setWeight(QFont::DemiBold);
        return font;
    };
}

// One gene both cats were tested for: its name and the sons' outcome, in the error
// colours when some kittens may be affected.
ResultCard* geneBox(const GeneticMatch& match)
{
    const bool risk = isAtRisk(match);
    auto* box = new ResultCard(UiText());
    box->setFill(risk ? ThemeColor([](const AppTheme& t) { return roleOr(t.scheme().errorContainer, t.scheme().error); })
                      : ThemeColor([](const AppTheme& t) { return t.scheme().surface; }),
                 8, 10);
    // Matches the fill chosen above: text on the error container uses its own ink, or the error
    // ink if that role is unset.
    const ThemeColor ink = risk ? ThemeColor([](const AppTheme& t) {
        return roleOr(t.scheme().onErrorContainer, t.scheme().onError);
    })
                                : ThemeColor(&AppTheme::onSurface);
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    if (risk)
        row->addWidget(new GlyphView(u"warning_amber"_qs, 16, ink), 0, Qt::AlignVCenter);
    auto* name = new KitLabel(semiBold(&TextTheme::bodyMedium), ink);
    name->setText(UiText::plain(match.traitName()));
    name->setWordWrap(true);
    row->addWidget(name, 1);
    box->addContent(title);
    const GeneticCrossResult outcome = match.outcome();
    // Only the number of lines is fixed here. Each line's function holds a copy of the outcome and
    // its index, and works out the wording again for the language it is given.
    const int count = static_cast<int>(occurringRows(outcome.sons()).size());
    for (int i = 0; i < count; ++i) {
        KitLabel* line = box->addLine([outcome, i](const L& l) { return screenOutcomeLines(l, outcome).value(i); });
        line->setColorRole(ink);
    }
    box->setProperty("atRisk", risk);
    return box;
}

}  // namespace

BreedingCompatibilityScreen::BreedingCompatibilityScreen(AppContext& context, std::optional<QString> sireId,
                                                         std::optional<QString> damId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _sireId(std::move(sireId)),
      _damId(std::move(damId)),
      _page(new FormFrame(context, {.width = 720, .bottomMargin = 24}, this)),
      _sirePicker(new CatPicker(context, &L::catFormSire, Sex::male)),
      _damPicker(new CatPicker(context, &L::catFormDam, Sex::female)),
      _notices(new PairingSafetyNotices([&context](const QString& id) {
          if (CatRepository* cats = AppDataScope::of(context).catRepository)
              return cats->getById(id);
          // A default-constructed future is already finished and holds no result, so the caller is
          // not left waiting.
          return QFuture<std::optional<Cat>>();
      })),
      _progress(new BusyIndicator),
      _results(new QWidget),
      _resultsColumn(new QVBoxLayout(_results)),
      _export(new QPushButton)
{
    QVBoxLayout* column = _page->fields();
    column->addWidget(_sirePicker);
    column->addWidget(_damPicker);
    column->addWidget(_notices);
    column->addWidget(_progress, 0, Qt::AlignHCenter);
    column->addWidget(_results);
    _resultsColumn->setContentsMargins(0, 4, 0, 0);
    _resultsColumn->setSpacing(12);
    _export->setIcon(kitGlyphIcon(u"picture_as_pdf"_qs, QColor(AppTheme::kOnAccent)));
    connect(_export, &QPushButton::clicked, this, &BreedingCompatibilityScreen::exportPdf);
    _progress->hide();
    _results->hide();

    // Both ids are set before the signals are connected, so filling the pickers cannot start a
    // refresh; the constructor runs one itself at the end.
    _sirePicker->setSelectedCatId(_sireId);
    _damPicker->setSelectedCatId(_damId);
    connect(_sirePicker, &CatPicker::changed, this, [this](const std::optional<QString>& id) {
        _sireId = id;
        _refresh();
    });
    connect(_damPicker, &CatPicker::changed, this, [this](const std::optional<QString>& id) {
        _damId = id;
        _refresh();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_page);
    _page->showFields();
    _page->setTitle(&L::compatibilityScreenTitle);
    _export->setText(L::of(this).compatibilityExportPdf());

    // Each change to the cats refreshes the pair as well, so a chosen cat that is removed or
    // changes sex takes its figures with it.
    if (CatRepository* cats = AppDataScope::of(context).catRepository)
        _catsSubscription = cats->watchSummaries().listen(this, [this](const QList<CatSummary>& list) {
            _cats = list;
            _refresh();
        });
    _refresh();
}

// The button has no parent while no results are shown, so no other widget would delete it then.
// With results on screen it is a child and goes with them.
BreedingCompatibilityScreen::~BreedingCompatibilityScreen()
{
    if (!_export->parent())
        delete _export;
}

// Asks for the explicit hidden state, so the answer is right even while the screen itself is not
// visible.
bool BreedingCompatibilityScreen::isComputing() const
{
    return !_progress->isHidden();
}

// Gives the top-level cards in order. The export button is skipped by the cast, and gene boxes are
// not found because they sit inside the risk card.
QList<ResultCard*> BreedingCompatibilityScreen::resultCards() const
{
    QList<ResultCard*> cards;
    for (int i = 0; i < _resultsColumn->count(); ++i)
        if (auto* card = qobject_cast<ResultCard*>(_resultsColumn->itemAt(i)->widget()))
            cards.append(card);
    return cards;
}

// True only for a cat that is in the current list with the expected sex; before the list arrives
// nothing counts as listed.
bool BreedingCompatibilityScreen::_listed(const std::optional<QString>& id, Sex sex) const
{
    if (!id || !_cats)
        return false;
    return std::any_of(_cats->cbegin(), _cats->cend(), [&](const CatSummary& cat) { return cat.id == *id && cat.sex == sex; });
}

// Brings notices, progress and results in line with the current choice. It can run at any time,
// including while an earlier computation is still going.
void BreedingCompatibilityScreen::_refresh()
{
    // Raised before any early return, so even clearing a picker makes a running computation stale.
    const quint64 generation = ++_generation;
    // The same cat on both sides is no pair, so it ends like an incomplete choice.
    const bool pair = _sireId && _damId && *_sireId != *_damId;
    if (pair && !_cats) {
        // The cat list is on its way; nothing is decided before it arrives.
        _notices->showPair(std::nullopt, std::nullopt);
        _clearResults();
        _progress->show();
        return;
    }
    const bool valid = pair && _listed(_sireId, Sex::male) && _listed(_damId, Sex::female);
    _notices->showPair(valid ? _sireId : std::nullopt, valid ? _damId : std::nullopt);
    const AppDataScope& data = AppDataScope::of(_context);
    if (!valid || !data.catRepository || !data.geneticTestRepository) {
        _clearResults();
        return;
    }
    // Sire a1 and dam b2 give "a1|b2". The sire always comes first.
    const QString key = *_sireId + u'|' + *_damId;
    if (key != _computedPair) {
        _clearResults();  // figures of another pair never stay on screen
        // Set after the clearing, which empties it.
        _computedPair = key;
    }
    // When the same pair is computed again its old figures stay up until the new ones arrive, so
    // the indicator shows only if there are none yet.
    _progress->setVisible(!_data);
    // The continuation takes the future itself, so it also runs after a failure and can tell a
    // missing result from an error.
    loadCompatibility(this, *data.catRepository, *data.geneticTestRepository, *_sireId, *_damId)
        .then(this, [this, generation](QFuture<std::optional<CompatibilityData>> done) {
            if (generation != _generation)
                return;  // a later pairing or a newer computation is on its way
            _progress->hide();
            // The count is tested first because result() on a failed future would throw here.
            if (done.resultCount() > 0 && done.result()) {
                _showResults(*done.result());
                return;
            }
            _clearResults();  // a cat that is gone, or a failed read: no figures
            try {
                // A pair that merely yields no data passes through quietly; only a real failure
                // reaches the message.
                done.waitForFinished();  // finished: rethrows a failure at once
            } catch (...) {
                SnackBar::showMessage(this, &L::compatibilityFailed);
            }
        });
}

// Also forgets the pair, so a following refresh treats even the same two cats as new.
void BreedingCompatibilityScreen::_clearResults()
{
    _data.reset();
    _computedPair.clear();
    _progress->hide();
    _results->hide();
    // takeAt() hands over the layout item but not its widget, so the two are deleted separately.
    while (QLayoutItem* item = _resultsColumn->takeAt(0)) {
        if (item->widget() == _export)
            _export->setParent(nullptr);  // kept for the next results
        else
            delete item->widget();
        delete item;
    }
}

// Replaces whatever is shown with cards for the given data.
void BreedingCompatibilityScreen::_showResults(const CompatibilityData& data)
{
    // Saved across the clearing, which would otherwise leave the new figures without a pair name
    // and make exportPdf() drop its finished document.
    const QString pair = _computedPair;
    _clearResults();
    _computedPair = pair;
    _data = data;

    auto* coi = new ResultCard(&L::compatibilityCoiLabel);
    coi->setValue(coiText(data));
    coi->setDisclaimer(&L::pedigreeCoiDisclaimer);
    _resultsColumn->addWidget(coi);

    auto* relatedness = new ResultCard(&L::compatibilityRelatednessLabel);
    relatedness->setValue(relatednessText(data));
    const QList<CommonAncestor>& ancestors = data.relatedness.commonAncestors();
    if (ancestors.isEmpty()) {
        relatedness->addLine(&L::compatibilityNoCommonAncestors);
    } else {
        auto* heading = new KitLabel(themeTextFont(&TextTheme::labelSmall), &AppTheme::onSurfaceVariant);
        heading->setText(&L::pedigreeDuplicateAncestor);
        relatedness->addContent(heading);
        // Shows at most kShownCommonAncestors entries, or fewer if the list is shorter.
        for (qsizetype i = 0; i < std::min<qsizetype>(ancestors.size(), kShownCommonAncestors); ++i) {
            // Copied, because the line's function is kept by the card after this call returns.
            const CommonAncestor ancestor = ancestors.at(i);
            relatedness->addLine([ancestor](const L& l) { return u"• "_qs + commonAncestorText(l, ancestor); });
        }
    }
    _resultsColumn->addWidget(relatedness);

    auto* diversity = new ResultCard(&L::compatibilityDiversityLabel);
    diversity->addLine([data](const L& l) { return diversityLine(l, data.sire, data.sireDiversity); });
    diversity->addLine([data](const L& l) { return diversityLine(l, data.dam, data.damDiversity); });
    diversity->setDisclaimer(&L::compatibilityDiversityDisclaimer);
    _resultsColumn->addWidget(diversity);

    auto* risk = new ResultCard(&L::compatibilityGeneticRiskLabel);
    if (data.matches.isEmpty())
        risk->addLine(&L::compatibilityNoSharedGeneticTests);
    for (const GeneticMatch& match : data.matches)
        risk->addContent(geneBox(match));
    _resultsColumn->addWidget(risk);

    // Adding the button to this layout makes it a child of the results area again.
    _resultsColumn->addWidget(_export, 0, Qt::AlignLeft);
    // setParent() in _clearResults() hid the button, so it has to be shown explicitly.
    _export->show();
    _results->show();
}

// Builds the document and then prints it, one export at a time. Clicks are ignored while one is
// running, without figures, or without a print service.
void BreedingCompatibilityScreen::exportPdf()
{
    if (_exporting || !_data || !_context.platform.print)
        return;
    const QString pair = _computedPair;
    // Taken at the click, in the current language and with today's date, so later changes on
    // screen do not reach into the document.
    const BreedingCompatibilityReportData report =
        compatibilityReportData(L::of(this), *_data, QDate::currentDate(), AppInfo::copyrightLine());
    _exporting = true;
    QFuture<QByteArray> pdf = buildBreedingCompatibilityPdf(report);
    pdf.then(this, [this, pair](const QByteArray& bytes) {
           // The bytes answer the pair they were made for; another pair is not printed.
           if (pair != _computedPair || !_context.platform.print) {
               // Leaving early must release the flag too, or the button would stay without effect.
               // If a1|b2 was exported and the screen has moved to a1|c3, the run ends here.
               _exporting = false;
               return;
           }
           _context.platform.print->printPdf(this, bytes, u"Document"_qs)
               .then(this, [this] { _exporting = false; })
               .onFailed(this, [this] { _exporting = false; });
       })
        .onFailed(this, [this] {
            _exporting = false;
            SnackBar::showMessage(this, &L::compatibilityExportFailed);
        });
}

// The button holds a plain string rather than a function of the language, so it is set again even
// while it is out of the layout.
void BreedingCompatibilityScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        _export->setText(L::of(this).compatibilityExportPdf());
    }
}
