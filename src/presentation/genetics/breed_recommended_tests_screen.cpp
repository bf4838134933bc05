/*
 * Loads one breed by id and lists its health tests as cards under category headings. The
 * constructor shows the waiting page and starts the read; whatever the outcome, it ends in
 * _show(), which turns to the list or to a message. Texts are mostly given to the widgets as
 * functions of the language, while the title is a plain string that _retranslate() builds again.
 * The list column doubles as the record of what is shown: shownTexts() and disclaimer() read it
 * back by object name and widget type.
 */
#include "presentation/genetics/breed_recommended_tests_screen.h"

#include "core/data/app_context.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "repositories/breed_repository.h"

#include <QEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Ties a category to its heading, kept as a member function so the text can be resolved per
// language, and to the glyph its cards carry.
struct CategoryLook {
    RecommendedTestCategory category;
    QString (L::*heading)() const;
    const char* glyph;
};

// The order here is the order of the groups on screen. A test whose category has no entry gets no
// card.
const CategoryLook kCategories[] = {
    {RecommendedTestCategory::registryRequired, &L::breedTestsCategoryRegistryRequired, "verified"},
    {RecommendedTestCategory::breedClubRecommended, &L::breedTestsCategoryBreedClubRecommended, "thumb_up"},
    {RecommendedTestCategory::additionalOptional, &L::breedTestsCategoryAdditionalOptional, "add_circle_outline"},
};

// Takes a pointer to the text style rather than a font, so the font is worked out from whichever
// theme is passed in.
ThemeFont styled(TextStyle TextTheme::*style, bool bold, bool italic)
{
    return [style, bold, italic](const AppTheme& t) {
        QFont font = (t.textTheme().*style).font;
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    };
}

// Captures a copy of the text, because the returned function outlives the breed it came from, and
// picks the wording for the locale it is called with.
UiText resolved(const LocalizedText& text)
{
    return [text](const L& l) { return text.resolve(l.localeName()); };
}

}  // namespace

BreedRecommendedTestsScreen::BreedRecommendedTestsScreen(AppContext& context, QString breedId, QWidget* parent)
    : QWidget(parent),
      _bar(new AppBar(context, this)),
      _body(new QStackedWidget(this)),
      _empty(new EmptyState),
      _list(new QWidget),
      _column(new QVBoxLayout(_list))
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);
    auto* scroll = new QScrollArea;
    scroll->setWidget(_list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _column->setContentsMargins(4, 12, 4, 24);
    _column->setSpacing(4);
    _empty->setGlyph(u"checklist"_qs);
    // The order matters: isLoading() tests for page 0 and _show() turns to the list as page 1.
    _body->addWidget(waiting);
    _body->addWidget(scroll);
    _body->addWidget(_empty);

    // The title names the breed and may be longer than a narrow window: it is cut there
    // rather than widening the page.
    _bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_bar);
    layout->addWidget(_body, 1);
    // Gives the bar its general title while no breed is known.
    _retranslate();

    // Without a repository there is nothing to wait for, so the not found message appears at once.
    BreedRepository* breeds = AppDataScope::of(context).breedRepository;
    if (!breeds) {
        _show(std::nullopt);
        return;
    }
    // A breed that is not found, or a failed read, ends the wait with a message.
    breeds->getById(breedId)
        .then(this, [this](const std::optional<Breed>& breed) { _show(breed); })
        .onFailed(this, [this] { _show(std::nullopt); });
}

bool BreedRecommendedTestsScreen::isLoading() const
{
    return _body->currentIndex() == 0;
}

bool BreedRecommendedTestsScreen::showsEmptyState() const
{
    return _body->currentWidget() == _empty;
}

QString BreedRecommendedTestsScreen::title() const
{
    return _bar->title();
}

// Ends the wait. It adds to the column without emptying it, so it must reach the list part only
// once per screen; the constructor's paths see to that.
void BreedRecommendedTestsScreen::_show(const std::optional<Breed>& breed)
{
    _breed = breed;
    // Runs before the early returns, so the title follows the stored breed in all three outcomes.
    _retranslate();
    if (!breed) {
        _empty->setTitle(&L::routeNotFoundTitle);
        _empty->setBody(UiText());
        _body->setCurrentWidget(_empty);
        return;
    }
    if (breed->recommendedHealthTests.isEmpty()) {
        _empty->setTitle(&L::breedTestsEmptyTitle);
        _empty->setBody(&L::breedTestsEmptyBody);
        _body->setCurrentWidget(_empty);
        return;
    }
    // One pass over the tests for each category keeps their given order within a group. With A
    // optional, B registry and C optional, the column shows the registry heading, B, the optional
    // heading, A, C.
    for (const CategoryLook& look : kCategories) {
        bool headed = false;
        for (const RecommendedHealthTest& test : breed->recommendedHealthTests) {
            if (test.category != look.category)
                continue;
            // The heading is added with the first match, so a category without tests leaves no
            // bare heading.
            if (!headed) {
                auto* heading = new KitLabel(styled(&TextTheme::titleSmall, true, false), &AppTheme::onSurface);
                heading->setText(look.heading);
                // shownTexts() recognises headings by this name and casts them to KitLabel, so no
                // other kind of widget in the column may carry it.
                heading->setObjectName(u"heading"_qs);
                heading->setContentsMargins(12, 12, 12, 4);
                _column->addWidget(heading);
                headed = true;
            }
            auto* card = new Card(nullptr, 0);
            auto* tile = new ListTile;
            tile->setLeadingGlyph(QString::fromLatin1(look.glyph));
            tile->setTitle(resolved(test.name));
            // Copied for the function below, which is kept by the tile after the breed reference
            // is gone.
            const QString source = test.source;
            tile->setSubtitle([source](const L& l) { return l.breedTestsSourceLabel() + u": "_qs + source; });
            card->addWidget(tile);
            _column->addWidget(card);
        }
    }
    _column->addSpacing(12);
    auto* disclaimer = new KitLabel(styled(&TextTheme::bodySmall, false, true), &AppTheme::onSurfaceVariant);
    disclaimer->setObjectName(u"disclaimer"_qs);
    disclaimer->setWordWrap(true);
    disclaimer->setContentsMargins(12, 0, 12, 0);
    disclaimer->setText(&L::breedTestsDisclaimer);
    _column->addWidget(disclaimer);
    // Takes up the spare height, so a short list stays at the top.
    _column->addStretch(1);
    _body->setCurrentIndex(1);
}

QStringList BreedRecommendedTestsScreen::shownTexts() const
{
    QStringList texts;
    for (int i = 0; i < _column->count(); ++i) {
        QWidget* widget = _column->itemAt(i)->widget();
        // The spacing and the stretch are layout items without a widget.
        if (!widget)
            continue;
        if (widget->objectName() == u"heading")
            texts << u"# "_qs + static_cast<KitLabel*>(widget)->text();
        else if (auto* tile = widget->findChild<ListTile*>())
            texts << tile->title();
    }
    return texts;
}

// Empty until the list has been built, since the label is created in _show().
QString BreedRecommendedTestsScreen::disclaimer() const
{
    auto* label = _list->findChild<KitLabel*>(u"disclaimer"_qs);
    return label ? label->text() : QString();
}

void BreedRecommendedTestsScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

// Without a breed the title is the general one; with a breed its name, in the current locale,
// follows after a dash.
void BreedRecommendedTestsScreen::_retranslate()
{
    const L& l10n = L::of(this);
    QString title = l10n.breedTestsScreenTitle();
    if (_breed)
        title += u" — "_qs + _breed->name.resolve(l10n.localeName());
    _bar->setTitle(title);
}
