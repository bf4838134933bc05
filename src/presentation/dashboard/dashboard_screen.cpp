/*
 * Shows one of three pages in a stack: a waiting page, a welcome panel, or the body with figures,
 * upcoming tasks and quick actions. Two subscriptions, cat counts and tasks, each store their
 * latest value and call _draw(), which picks the page from the two together. For the body,
 * DashboardSummary works out the figures and the upcoming tasks, and _fillUpcoming() rebuilds the
 * task rows. The constructor builds every widget before it subscribes, because the listeners write
 * into them.
 */
#include "presentation/dashboard/dashboard_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/dashboard/dashboard_summary.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/card.h"
#include "presentation/parts/flow_layout.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/tasks/parts/overdue_color.h"
#include "repositories/cat_repository.h"
#include "repositories/task_repository.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Passed as a function, not as a colour, so the widgets can ask the theme for it whenever they
// need it.
QColor primary(const AppTheme& theme)
{
    return theme.scheme().primary;
}

// One figure: the glyph, the number and its label, centred.
Card* statCard(const QString& glyph, const UiText& label, KitLabel** figure)
{
    // The card has no parent until the caller's layout adopts it. The number's label goes back
    // through figure, so that _draw() can fill it in later.
    auto* card = new Card(nullptr, 12);
    // With the width hint ignored and equal stretch in the row, the cards come out equally wide
    // however long their labels are.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* icon = new GlyphView(glyph, 28, &primary);
    *figure = new KitLabel(themeTextFont(&TextTheme::headlineSmall), &AppTheme::onSurface);
    (*figure)->setFontRole([](const AppTheme& t) {
        // The weight is changed on a copy, which leaves the theme's own font as it is.
        QFont f = t.textTheme().headlineSmall.font;
        f.setWeight(QFont::Bold);
        return f;
    });
    (*figure)->setAlignment(Qt::AlignHCenter);
    auto* caption = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    caption->setText(label);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Two lines at most; a word too long for the card breaks, and what does not fit ends in "…".
    caption->setBreaking(true, 2);
    // Ignored here too, so that a long caption cannot force its card wider.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    card->contentLayout()->addWidget(icon, 0, Qt::AlignHCenter);
    card->contentLayout()->addWidget(*figure);
    card->contentLayout()->addWidget(caption);
    return card;
}

QFrame* divider()
{
    // Has no parent until a layout takes it; _fillUpcoming() keeps the pointer and deletes it on
    // the next rebuild.
    auto* line = new QFrame;
    line->setProperty("role", QStringLiteral("divider"));
    line->setFixedHeight(1);
    return line;
}

}  // namespace

DashboardScreen::DashboardScreen(AppContext& context, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _bar(new AppBar(context, this)),
      _content(new QStackedWidget(this)),
      _waiting(new QWidget(_content)),
      _bodyPage(nullptr),
      _welcome(new QWidget(_content)),
      _upcomingColumn(nullptr),
      _noUpcoming(nullptr)
{
    // Makes a click handler for one route. The handler outlives the constructor, so it holds its
    // own copy of the path, and it looks at the router on each click: without one the click does
    // nothing.
    const auto push = [this](const QString& path) {
        return [this, path] {
            if (_context.router)
                _context.router->push(path);
        };
    };

    // Waiting for the first lists.
    auto* waitingLayout = new QVBoxLayout(_waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    // The body.
    // The three states join the stack before they are filled: each widget is then
    // styled as it is added, not again with its whole page.
    auto* scroll = new QScrollArea(_content);
    // A stack shows the first page it is given, so the waiting page is current until _draw()
    // chooses another.
    _content->addWidget(_waiting);
    _content->addWidget(scroll);
    _content->addWidget(_welcome);
    scroll->setObjectName(u"dashboardBody"_qs);
    // Lets the column follow the width of the viewport, so wrapped text and cards adapt to the
    // window.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* column = new QWidget;
    // The column gets its layout before setWidget(), as QScrollArea requires; a layout added
    // afterwards could leave the column unseen.
    auto* body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(0);
    scroll->setWidget(column);
    _bodyPage = scroll;

    auto* subtitle = new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurfaceVariant);
    subtitle->setText(&L::dashboardSubtitle);
    subtitle->setWordWrap(true);
    body->addWidget(subtitle);
    body->addSpacing(16);

    auto* stats = new QHBoxLayout;
    stats->setSpacing(12);
    // The order here fixes the order of _figures, and _draw() fills them by position: cats,
    // favourites, tasks due. A change here needs the same change there.
    const struct {
        const char* glyph;
        QString (L::*label)() const;
    } figures[] = {
        {"pets_outlined", &L::dashboardStatCatsTotal},
        {"star_border", &L::dashboardStatFavourites},
        {"event_available_outlined", &L::dashboardStatTasksDue},
    };
    for (const auto& f : figures) {
        // Set by statCard() and kept in _figures; the label itself belongs to its card.
        KitLabel* figure = nullptr;
        stats->addWidget(statCard(QString::fromLatin1(f.glyph), f.label, &figure), 1);
        _figures.append(figure);
    }
    body->addLayout(stats);
    body->addSpacing(24);

    auto* header = new QHBoxLayout;
    auto* upcomingTitle = new KitLabel(
        [](const AppTheme& t) {
            QFont f = t.textTheme().titleMedium.font;
            f.setWeight(QFont::Bold);
            return f;
        },
        &primary);
    upcomingTitle->setText(&L::dashboardUpcomingTasksTitle);
    upcomingTitle->setElided(true);
    auto* seeAll = new GlyphButton(GlyphButton::Kind::text, QString(), &L::dashboardSeeAll);
    seeAll->setObjectName(u"dashboardSeeAll"_qs);
    connect(seeAll, &QPushButton::clicked, this, [this] {
        if (_context.router)
            _context.router->go(u"/tasks"_qs);
    });
    // The title takes all the stretch, which pushes the button to the end of the row.
    header->addWidget(upcomingTitle, 1);
    header->addWidget(seeAll);
    body->addLayout(header);
    body->addSpacing(8);

    auto* upcoming = new Card(nullptr, 0);
    upcoming->contentLayout()->setSpacing(0);
    // Kept because _fillUpcoming() adds its rows to this layout. The text for an empty list stays
    // in it as the first widget and is only shown or hidden, never rebuilt.
    _upcomingColumn = upcoming->contentLayout();
    _noUpcoming = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurfaceVariant);
    _noUpcoming->setText(&L::dashboardNoUpcomingTasks);
    _noUpcoming->setWordWrap(true);
    _noUpcoming->setContentsMargins(20, 20, 20, 20);
    _upcomingColumn->addWidget(_noUpcoming);
    body->addWidget(upcoming);
    body->addSpacing(24);

    auto* actionsTitle = new KitLabel(
        [](const AppTheme& t) {
            QFont f = t.textTheme().titleMedium.font;
            f.setWeight(QFont::Bold);
            return f;
        },
        &AppTheme::onSurface);
    actionsTitle->setText(&L::dashboardQuickActionsTitle);
    body->addWidget(actionsTitle);
    body->addSpacing(12);

    auto* actions = new QWidget;
    auto* flow = new FlowLayout(actions, 8, 8);
    auto* addCat = new GlyphButton(GlyphButton::Kind::filled, u"add"_qs, &L::catsAddCat);
    addCat->setObjectName(u"dashboardAddCat"_qs);
    auto* addTask = new GlyphButton(GlyphButton::Kind::outlined, u"add"_qs, &L::tasksAddTask);
    addTask->setObjectName(u"dashboardAddTask"_qs);
    auto* guides = new GlyphButton(GlyphButton::Kind::outlined, u"menu_book"_qs, &L::educationOpenGuides);
    guides->setObjectName(u"dashboardOpenGuides"_qs);
    connect(addCat, &QPushButton::clicked, this, push(u"/cats/new"_qs));
    connect(addTask, &QPushButton::clicked, this, push(u"/tasks/new"_qs));
    connect(guides, &QPushButton::clicked, this, push(u"/education"_qs));
    flow->addWidget(addCat);
    flow->addWidget(addTask);
    flow->addWidget(guides);
    body->addWidget(actions);
    // Takes up the spare height, so the content stays at the top of a tall window.
    body->addStretch(1);

    // The welcome panel.
    auto* welcome = new QVBoxLayout(_welcome);
    welcome->setContentsMargins(24, 24, 24, 24);
    welcome->setSpacing(0);
    auto* paw = new GlyphView(u"pets"_qs, 56, &primary);
    paw->setOpacity(0.4);
    auto* welcomeTitle = new KitLabel(themeTextFont(&TextTheme::titleMedium), &AppTheme::onSurface);
    welcomeTitle->setText(&L::dashboardWelcomeTitle);
    welcomeTitle->setAlignment(Qt::AlignHCenter);
    welcomeTitle->setWordWrap(true);
    auto* welcomeBody = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurface);
    welcomeBody->setText(&L::dashboardWelcomeBody);
    welcomeBody->setAlignment(Qt::AlignHCenter);
    welcomeBody->setWordWrap(true);
    auto* welcomeAdd = new GlyphButton(GlyphButton::Kind::filled, u"add"_qs, &L::catsAddCat);
    welcomeAdd->setObjectName(u"welcomeAddCat"_qs);
    auto* welcomeGuides = new GlyphButton(GlyphButton::Kind::text, u"menu_book"_qs, &L::educationOpenGuides);
    welcomeGuides->setObjectName(u"welcomeOpenGuides"_qs);
    connect(welcomeAdd, &QPushButton::clicked, this, push(u"/cats/new"_qs));
    connect(welcomeGuides, &QPushButton::clicked, this, push(u"/education"_qs));
    // This stretch and its equal at the end centre the panel vertically.
    welcome->addStretch(1);
    welcome->addWidget(paw, 0, Qt::AlignHCenter);
    welcome->addSpacing(16);
    welcome->addWidget(welcomeTitle);
    welcome->addSpacing(8);
    welcome->addWidget(welcomeBody);
    welcome->addSpacing(24);
    welcome->addWidget(welcomeAdd, 0, Qt::AlignHCenter);
    welcome->addSpacing(8);
    welcome->addWidget(welcomeGuides, 0, Qt::AlignHCenter);
    welcome->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_content, 1);

    // The bar's title is the only text set here as a finished string; the labels and buttons above
    // are given the localization's member functions instead.
    _retranslate();

    // A failed query leaves what was shown: the progress indicator, or the last lists.
    const AppDataScope& data = AppDataScope::of(_context);
    // A missing repository is not watched and its value stays unset, so _draw() keeps the waiting
    // page even when the other list arrives.
    if (data.catRepository)
        _catSubscription = data.catRepository->watchCounts().listen(this, [this](const CatCounts& cats) {
            _cats = cats;
            _draw();
        });
    // The whole list is kept, since the summary is worked out again from it whenever either side
    // changes.
    if (data.taskRepository)
        _taskSubscription = data.taskRepository->watchAll().listen(this, [this](const QList<Task>& tasks) {
            _tasks = tasks;
            _draw();
        });
}

DashboardScreen::~DashboardScreen() = default;

QWidget* DashboardScreen::shownContent() const
{
    return _content->currentWidget();
}

// Returns the whole waiting page, not the indicator inside it.
QWidget* DashboardScreen::progress() const
{
    return _waiting;
}

// Reads the labels themselves, in card order. The texts keep their last values while the welcome
// or waiting page is shown, because _draw() changes them only on its way to the body.
QStringList DashboardScreen::statFigures() const
{
    QStringList out;
    for (const KitLabel* figure : _figures)
        out.append(figure->text());
    return out;
}

// Tests the label's own hidden state. isVisible() would also be false whenever the screen or the
// body page is not on show.
bool DashboardScreen::showsNoUpcomingTasks() const
{
    return !_noUpcoming->isHidden();
}

// Runs after every delivery from either subscription and works from the stored values, so it does
// not matter which list came first.
void DashboardScreen::_draw()
{
    // Tests whether the values have arrived, not whether they hold anything: an empty task list is
    // an answer and ends the wait.
    if (!_cats || !_tasks) {
        _content->setCurrentWidget(_waiting);
        return;
    }
    // Without cats the welcome panel wins even when there are tasks. The body keeps its old
    // figures and rows, which the next pass that reaches it replaces.
    if (_cats->total == 0) {
        _content->setCurrentWidget(_welcome);
        return;
    }
    const DashboardSummary summary = DashboardSummary::of(*_cats, *_tasks);
    // Same order and number as the cards built in the constructor: 5 cats, 2 favourites and 3
    // tasks due fill them as "5", "2" and "3".
    const int values[] = {summary.catsTotal, summary.favourites, summary.tasksDue};
    for (int i = 0; i < 3; ++i)
        _figures.at(i)->setText(UiText::plain(QString::number(values[i])));
    // Filled before the page is switched, so the body does not come up with rows from an earlier
    // list.
    _fillUpcoming(summary.upcoming);
    _content->setCurrentWidget(_bodyPage);
}

// Rebuilds all rows from the given tasks, in the order given, instead of comparing them with the
// old ones.
void DashboardScreen::_fillUpcoming(const QList<Task>& upcoming)
{
    // Deleting a widget also takes it out of its layout, so the column is left with the text for
    // an empty list. The lists are cleared right after because their pointers no longer lead
    // anywhere.
    qDeleteAll(_upcomingTiles);
    qDeleteAll(_upcomingDividers);
    _upcomingTiles.clear();
    _upcomingDividers.clear();
    _noUpcoming->setVisible(upcoming.isEmpty());

    // Taken once, so all rows are judged overdue or not against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const Task& task : upcoming) {
        // A line goes before each tile but the first: three tasks give tile, line, tile, line,
        // tile, with no line at either end.
        if (!_upcomingTiles.isEmpty()) {
            QFrame* line = divider();
            _upcomingDividers.append(line);
            _upcomingColumn->addWidget(line);
        }
        auto* tile = new ListTile;
        if (task.isOverdue(now))
            tile->setLeading(new GlyphView(u"error_outlined"_qs, 24, [](const AppTheme&) { return overdueColor(); }));
        else
            tile->setLeading(new GlyphView(u"event"_qs, 24, &primary));
        // The title is the user's own text, so it is passed as plain text and not as a
        // localization entry.
        tile->setTitle(UiText::plain(task.title));
        // A task without a due date gets no subtitle. The date is the local one: a task due at
        // 23:30 UTC shows the next day where clocks run two hours ahead.
        if (task.dueDate)
            tile->setSubtitle(UiText::plain(formatDate(task.dueDate->toLocalTime())));
        tile->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
        tile->setClickable(true);
        // Copied for the handler: the task belongs to the summary in _draw(), which is gone by the
        // time of a click.
        const QString id = task.id;
        connect(tile, &ListTile::clicked, this, [this, id] {
            if (_context.router)
                _context.router->push(AppRoutes::taskEdit(id));
        });
        // Remembered for deletion on the next rebuild; a tile missing from this list would stay in
        // the column. The list also tells the next pass that a divider is needed.
        _upcomingTiles.append(tile);
        _upcomingColumn->addWidget(tile);
    }
}

void DashboardScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the title is set again here; the figures and task rows stay until the next _draw().
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void DashboardScreen::_retranslate()
{
    _bar->setTitle(L::of(this).navDashboard());
}
