/*
 * Shows one cat's pedigree chart and inbreeding coefficient, kept in step with the cat's record.
 * The record's subscription leads to _showCat(), which starts _buildTree(); the finished future
 * leads to _showTree(), which fills the card and the chart and turns the stack to the scrolling
 * column. setGenerations() enters the same path at _buildTree(). The request counter ties these
 * steps together: a result is used only if no later request or removal of the cat has raised it.
 */
#include "presentation/pedigree/pedigree_view_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_theme.h"
#include "domain/genetics/build_pedigree_tree.h"
#include "domain/genetics/calculate_basic_coi.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/pedigree/parts/coi_card.h"
#include "presentation/pedigree/parts/pedigree_chart.h"
#include "repositories/cat_repository.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

KitLabel* centredText(const UiText& text)
{
    auto* label = new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurfaceVariant);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The layout makes the new page the child's parent. notFoundContent() and failedContent() find
// their stack page through parentWidget(), so another widget between label and page would break
// them.
QWidget* centred(QWidget* child)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(child, 0, Qt::AlignCenter);
    return page;
}

}  // namespace

// These values fill the menu and are also what setGenerations() accepts. The largest equals
// kMaxPedigreeGenerations, where flattenByGeneration() stops; a higher choice would build a tree
// whose last generations have no column.
const QList<int>& PedigreeViewScreen::generationChoices()
{
    static const QList<int> choices{3, 4, 5, 6};
    return choices;
}

PedigreeViewScreen::PedigreeViewScreen(AppContext& context, const QString& catId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _catId(catId),
      _bar(new AppBar(context, this)),
      _generationsButton(new QToolButton(_bar)),
      _menu(new QMenu(this)),
      _choices(new QActionGroup(this)),
      _body(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _notFound(centredText(&L::catProfileNotFound)),
      _failed(centredText(&L::pedigreeLoadFailed)),
      _scroll(new QScrollArea),
      _coi(new CoiCard),
      _sideways(new QScrollArea),
      _chart(new PedigreeChart)
{
    _generationsButton->setObjectName(u"pedigreeGenerations"_qs);
    _generationsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The arrow after the text.
    _generationsButton->setLayoutDirection(Qt::RightToLeft);
    _generationsButton->setIcon(kitGlyphIcon(u"arrow_drop_down"_qs, QColor(AppTheme::kNavigationUnselected)));
    _generationsButton->setIconSize(QSize(20, 20));
    _generationsButton->setMinimumHeight(40);
    _generationsButton->setCursor(Qt::PointingHandCursor);
    _generationsButton->setPopupMode(QToolButton::InstantPopup);
    _generationsButton->setMenu(_menu);
    // The button already carries its own arrow as the icon, so the style's menu indicator is taken
    // away.
    _generationsButton->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_qs);
    // Hidden until _showCat() has a cat to choose a depth for.
    _generationsButton->hide();
    _choices->setExclusive(true);
    for (int count : generationChoices()) {
        QAction* action = _menu->addAction(QString());
        action->setCheckable(true);
        action->setChecked(count == _generations);
        action->setData(count);
        _choices->addAction(action);
        // Connected to triggered, not toggled: setGenerations() calls setChecked() on these
        // actions, which emits toggled and would call back into it.
        connect(action, &QAction::triggered, this, [this, count] { setGenerations(count); });
    }
    _bar->addAction(_generationsButton);

    _chart->setFocusPolicy(Qt::NoFocus);
    connect(_chart, &PedigreeChart::catTapped, this, &PedigreeViewScreen::_openCat);

    _sideways->setObjectName(u"pedigreeChartArea"_qs);
    _sideways->setFrameShape(QFrame::NoFrame);
    // The chart sets its own size from depth and zoom. A resizable area would stretch it to the
    // viewport; this way a chart that is too wide scrolls sideways.
    _sideways->setWidgetResizable(false);
    _sideways->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _sideways->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _sideways->setWidget(_chart);
    _sideways->setAutoFillBackground(false);
    _sideways->viewport()->setAutoFillBackground(false);
    // The area never scrolls vertically, so it must be as tall as the chart plus room for the
    // horizontal scroll bar, which would otherwise cover the lowest cards. With 3 generations at
    // zoom 1.0 that is 72 x 8 = 576 pixels plus the bar.
    auto fitHeight = [this] {
        _sideways->setFixedHeight(_chart->height() + _sideways->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    };
    connect(_chart, &PedigreeChart::zoomChanged, this, fitHeight);

    auto* column = new QWidget;
    column->setObjectName(u"pedigreeColumn"_qs);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(16, 16, 16, 16);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(_coi);
    columnLayout->addSpacing(16);
    columnLayout->addWidget(_sideways);
    columnLayout->addStretch(1);

    _scroll->setObjectName(u"pedigreeScroll"_qs);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The column follows the viewport's width, which leaves sideways scrolling to the inner area
    // and vertical scrolling to this one.
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(column);

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    // Index 0 must stay the waiting page: _buildTree(), shownContent() and the read failure
    // handler refer to it by number.
    _body->addWidget(waiting);
    _body->addWidget(centred(_notFound));
    _body->addWidget(centred(_failed));
    _body->addWidget(_scroll);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_body, 1);

    // The chart takes no focus, so the shortcuts belong to the screen and work while the focus is
    // on it or on one of its children.
    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, _chart, slot);
    };
    shortcut(QKeySequence::ZoomIn, &PedigreeChart::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &PedigreeChart::zoomIn);
    shortcut(QKeySequence::ZoomOut, &PedigreeChart::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { _chart->setZoom(1.0); });

    _retranslate();

    CatRepository* cats = AppDataScope::of(_context).catRepository;
    // With no repository no answer will ever come, so the page says "not found" instead of
    // waiting.
    if (!cats) {
        _showCat(std::nullopt);
        return;
    }
    _watch = cats->watchById(_catId).listen(
        this, [this](const std::optional<Cat>& cat) { _showCat(cat); },
        [this](std::exception_ptr) {
            // A failed read before the first answer must not leave the page spinning.
            if (!_tree && _body->currentIndex() == 0)
                _body->setCurrentWidget(_failed->parentWidget());
        });
}

PedigreeViewScreen::~PedigreeViewScreen() = default;

QWidget* PedigreeViewScreen::shownContent() const
{
    if (_body->currentIndex() == 0)
        return _progress;
    return _body->currentWidget();
}

QWidget* PedigreeViewScreen::notFoundContent() const { return _notFound->parentWidget(); }

QWidget* PedigreeViewScreen::failedContent() const { return _failed->parentWidget(); }

QWidget* PedigreeViewScreen::chartContent() const { return _scroll; }

const PedigreeTree* PedigreeViewScreen::tree() const { return _tree.get(); }

void PedigreeViewScreen::setGenerations(int generations)
{
    // Other depths are ignored, not clamped: 2 or 7 changes neither the ticks nor the tree.
    if (!generationChoices().contains(generations))
        return;
    // Ticks are set here as well because a call from code, unlike a menu click, has not moved
    // them.
    for (QAction* action : _choices->actions())
        action->setChecked(action->data().toInt() == generations);
    // Picking the current depth again must not read the ancestors anew.
    if (generations == _generations)
        return;
    _generations = generations;
    _retranslate();
    _buildTree();
}

void PedigreeViewScreen::_showCat(const std::optional<Cat>& cat)
{
    _cat = cat;
    if (!cat) {
        // The cat is gone (or never was): drop any tree still on its way.
        ++_request;
        // With no tree held, a cat that comes back starts on the waiting page again. The chart
        // shares ownership of the tree, so its node pointers stay valid until setTree(nullptr)
        // below.
        _tree.reset();
        _chart->setTree(nullptr);
        _bar->setTitle(QString());
        _generationsButton->hide();
        _body->setCurrentWidget(notFoundContent());
        return;
    }
    _bar->setTitle(catDisplayName(*cat));
    _generationsButton->show();
    _buildTree();
}

void PedigreeViewScreen::_buildTree()
{
    // A depth can be chosen before the record arrives; it is kept in _generations and used when
    // _showCat() calls again.
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats || !_cat)
        return;
    // If request 1 is still loading when another depth is chosen, _request becomes 2; the late
    // result of 1 then finds 1 != 2 and is dropped, whichever finishes first.
    const quint64 request = ++_request;
    // A tree already on screen stays there while its successor loads. After a failure there is
    // none, so the next attempt shows progress.
    if (!_tree)
        _body->setCurrentIndex(0);
    // Taking the future instead of its value lets the continuation run after a failed read too.
    // The context object keeps it from running once the screen is gone.
    buildPedigreeTree(*cats, *_cat, _generations).then(this, [this, request](QFuture<PedigreeTree> built) {
        if (request != _request)
            return;  // a newer request, or the cat is gone
        // A failed read (or a cancelled load) carries no tree.
        if (built.resultCount() > 0) {
            _showTree(std::make_shared<const PedigreeTree>(built.result()));
            return;
        }
        _tree.reset();
        _chart->setTree(nullptr);
        _body->setCurrentWidget(failedContent());
    });
}

void PedigreeViewScreen::_showTree(const std::shared_ptr<const PedigreeTree>& tree)
{
    // Must be compared before _tree is replaced. An edit to the cat at the same depth leaves the
    // user's scroll position alone; a first tree or another depth scrolls to the root.
    const bool newDepth = !_tree || _tree->generations() != tree->generations();
    _tree = tree;
    _coi->setCoefficient(calculateBasicCoi(tree->root()), tree->isIncomplete());
    _chart->setTree(tree);
    // zoomChanged reports zooming, but a tree of another depth also alters the chart's height, so
    // the area is fitted here as well.
    _sideways->setFixedHeight(_chart->height() + _sideways->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    _body->setCurrentWidget(_scroll);
    if (newDepth) {
        // The root stands half-way down a deep chart: bring it into view once the
        // column has taken the chart's new height.
        QTimer::singleShot(0, this, [this] {
            // The cat may have been removed, or a load may have failed, before the timer fired.
            if (!_tree)
                return;
            // The chart sits at the top of its area, so a height within the chart is also one
            // within the area. With the root at 900 and a viewport of 600, the bar goes to 600; a
            // root at 200 gives -100, which the scroll bar holds to its minimum.
            const int rootY = _sideways->mapTo(_scroll->widget(), QPoint(0, _chart->cardCentre(0, 0).y())).y();
            _scroll->verticalScrollBar()->setValue(rootY - _scroll->viewport()->height() / 2);
        });
    }
}

void PedigreeViewScreen::_openCat(const QString& catId)
{
    if (_context.router)
        _context.router->push(AppRoutes::catDetail(catId));
}

void PedigreeViewScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void PedigreeViewScreen::_retranslate()
{
    const L& l10n = L::of(this);
    _generationsButton->setText(l10n.pedigreeGenerationsCount(_generations));
    _generationsButton->setToolTip(l10n.pedigreeGenerations());
    // Each label is made from the depth stored in the action; the actions were added with empty
    // text.
    for (QAction* action : _choices->actions())
        action->setText(l10n.pedigreeGenerationsCount(action->data().toInt()));
    _chart->update();
}
