/*
 * Judges the layout of a shown window and returns what it finds as sentences. Two checks walk the
 * widget tree and compare positions with the room a widget has; the text check compares recorded
 * text boxes with the clips they were drawn under. The helpers at the top climb the parent chain
 * to learn which scroll area, list or control a widget belongs to. pageFindings waits for the
 * layout to settle before it runs the checks, because they read positions as they stand at that
 * moment.
 */
#include "support/screen_checks.h"

#include "presentation/parts/avatar_photo.h"
#include "presentation/parts/list_tile.h"
#include "support/settle_watch.h"
#include "support/text_recording.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTextEdit>

namespace {

// The scroll area whose viewport the widget is, if any.
QAbstractScrollArea* areaOfViewport(const QWidget* widget)
{
    // A viewport is a child of its scroll area, but the area has other children too, so the
    // parent's type alone does not decide.
    auto* area = widget ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
    return area && area->viewport() == widget ? area : nullptr;
}

// The content widget of the nearest scroll area the widget lies in: the widget itself
// when it is one, else the nearest such ancestor.
QWidget* scrollContentOf(const QWidget* widget, const QWidget* top)
{
    // Climbs until a widget sits directly in a viewport as the content of a QScrollArea. The
    // viewport of a list or text edit does not match, so a widget inside a list is traced on to
    // the page that holds the list. Null means that no scroll content lies between the widget and
    // top.
    for (QWidget* w = const_cast<QWidget*>(widget); w && w != top; w = w->parentWidget()) {
        if (QAbstractScrollArea* area = areaOfViewport(w->parentWidget())) {
            auto* scroll = qobject_cast<QScrollArea*>(area);
            if (scroll && scroll->widget() == w)
                return w;
        }
    }
    return nullptr;
}

// The search begins with the widget itself, so a combo box encloses itself; callers that mean a
// real ancestor pass the parent.
template <class T>
const T* enclosing(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* found = qobject_cast<const T*>(w))
            return found;
    return nullptr;
}

// Looks upwards instead of casting the widget, because a text edit paints its text on its
// viewport, which is a plain child widget.
bool isTextEntry(const QWidget* widget)
{
    return enclosing<QLineEdit>(widget) || enclosing<QTextEdit>(widget) || enclosing<QPlainTextEdit>(widget) ||
           enclosing<QAbstractSpinBox>(widget);
}

// A strip or canvas that scrolls sideways by design. A page column (a resizable content that
// scrolls down) whose content grows wider than the window overflows, bar or no bar.
bool scrollsSideways(const QAbstractScrollArea* area)
{
    if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return false;
    auto* column = qobject_cast<const QScrollArea*>(area);
    return !column || !column->widgetResizable() || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
}

// The result is one past the last pixel: a widget at x 20 with width 80 gives 100, which still
// fits a window 100 wide. top must be an ancestor of the widget.
int rightEdgeIn(const QWidget* widget, const QWidget* top)
{
    return widget->mapTo(top, QPoint(widget->width(), 0)).x();
}

// Shortens long texts for the messages: 60 characters stay whole, 61 become the first 57 and an
// ellipsis.
QString quoted(const QString& text)
{
    return text.size() > 60 ? u'"' + text.left(57) + QStringLiteral("…\"") : u'"' + text + u'"';
}

}  // namespace

QStringList overflowingWidgets(QWidget& window)
{
    QStringList found;
    // Widgets already listed. Their descendants are left out, since one wide panel would otherwise
    // bring a finding for each child that it pushes over the edge.
    QSet<const QWidget*> reported;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        int limit = window.width();
        bool sideways = false;
        bool underReported = false;
        for (QWidget* w = widget->parentWidget(); w && w != &window; w = w->parentWidget()) {
            underReported = underReported || reported.contains(w);
            if (QAbstractScrollArea* area = areaOfViewport(w)) {
                // Only ancestors are looked at here, so the sideways strip itself is still
                // measured against its own surroundings.
                if (scrollsSideways(area)) {
                    sideways = true;
                    break;
                }
                // Each enclosing viewport can only narrow the room: in a window 400 wide, a
                // viewport ending at 380 sets the limit to 380, and one nested in it that ends at
                // 300 lowers it to 300.
                limit = qMin(limit, rightEdgeIn(w, &window));
            }
        }
        if (sideways || underReported)
            continue;
        const int right = rightEdgeIn(widget, &window);
        if (right > limit) {
            reported.insert(widget);
            found << QStringLiteral("%1 reaches to x=%2, past its room's right edge at %3")
                         .arg(SettleWatch::describe(widget))
                         .arg(right)
                         .arg(limit);
        }
    }
    return found;
}

QStringList cutTexts(QWidget& window)
{
    // The window, then the whole content of every shown scroll area; each text is judged in
    // the drawing of the content it belongs to.
    QList<QWidget*> roots = {&window};
    for (QScrollArea* area : window.findChildren<QScrollArea*>())
        if (area->isVisible() && area->widget() && area->widget()->isVisible())
            roots << area->widget();
    QStringList found;
    QSet<QString> seen;
    for (QWidget* root : roots) {
        // Null stands for the window, to match what scrollContentOf returns for a widget outside
        // scroll content.
        const QWidget* rootContent = root == &window ? nullptr : root;
        for (const DrawnLine& line : linesOf(renderTexts(*root))) {
            const QWidget* widget = line.widget;
            if (!widget || line.text.trimmed().isEmpty() || isTextEntry(widget))
                continue;
            // In the window's drawing, a text inside a scroll area is clipped by the viewport and
            // would look cut merely for being scrolled away. It is skipped there and judged once
            // the root is its own content.
            if (scrollContentOf(widget, &window) != rootContent)
                continue;
            // A clip rounded to whole pixels may take the last pixel of an ellipsis.
            constexpr qreal slack = 1;
            // With a visible bottom at 40, a text box ending at 42 passes and one ending at 42.5
            // counts as cut.
            constexpr qreal verticalSlack = 2;
            const bool across = line.box.left() < line.visible.left() - slack ||
                                line.box.right() > line.visible.right() + slack;
            // Rows of a list are cut by its scrolling edge on the way in and out of view.
            const bool scrolledRows = enclosing<QAbstractItemView>(widget) != nullptr;
            // List rows are excused only from the vertical test; a row cut at its left or right
            // side is still reported.
            const bool down = !scrolledRows && (line.box.top() < line.visible.top() - verticalSlack ||
                                                line.box.bottom() > line.visible.bottom() + verticalSlack);
            if (!across && !down)
                continue;
            const QString finding =
                QStringLiteral("%1 in %2 is cut: drawn over %3..%4 x %5..%6, shown only in %7..%8 x %9..%10")
                    .arg(quoted(line.text), SettleWatch::describe(widget))
                    .arg(line.box.left(), 0, 'f', 0)
                    .arg(line.box.right(), 0, 'f', 0)
                    .arg(line.box.top(), 0, 'f', 0)
                    .arg(line.box.bottom(), 0, 'f', 0)
                    .arg(line.visible.left(), 0, 'f', 0)
                    .arg(line.visible.right(), 0, 'f', 0)
                    .arg(line.visible.top(), 0, 'f', 0)
                    .arg(line.visible.bottom(), 0, 'f', 0);
            // The message holds whole-pixel numbers, so drawings that differ by less than the
            // rounding shows are listed once.
            if (!seen.contains(finding)) {
                seen.insert(finding);
                found << finding;
            }
        }
    }
    return found;
}

QStringList unreachableControls(QWidget& window)
{
    QStringList found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->isWindow())
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                             qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<ListTile*>(widget) ||
                             qobject_cast<QLineEdit*>(widget);
        if (!control)
            continue;
        // Parts of another control: a drop-down's or a spin box's own line, a tab bar's arrows.
        if (widget->parentWidget() && (enclosing<QComboBox>(widget->parentWidget()) ||
                                       enclosing<QAbstractSpinBox>(widget->parentWidget()) ||
                                       enclosing<QTabBar>(widget->parentWidget()) ||
                                       enclosing<QScrollBar>(widget->parentWidget())))
            continue;
        // A control without a size gets this one finding and skips the position test below.
        if (widget->width() <= 0 || widget->height() <= 0) {
            found << QStringLiteral("%1 has no size (%2 x %3)")
                         .arg(SettleWatch::describe(widget))
                         .arg(widget->width())
                         .arg(widget->height());
            continue;
        }
        // Starts at the parent, so that a control which is itself a scroll area's content is not
        // measured against itself.
        QWidget* content = widget->parentWidget() ? scrollContentOf(widget->parentWidget(), &window) : nullptr;
        QWidget* room = content ? content : &window;
        const QRect where(widget->mapTo(room, QPoint(0, 0)), widget->size());
        // The whole rectangle has to lie inside: in a room 400 wide, a control at x 300 with width
        // 120 covers 300 to 419 and is reported. Within scroll content the room is the full
        // content, so a button below the fold passes.
        if (!room->rect().contains(where))
            found << QStringLiteral("%1 lies at %2,%3 %4 x %5, outside %6 (%7 x %8)")
                         .arg(SettleWatch::describe(widget))
                         .arg(where.x())
                         .arg(where.y())
                         .arg(where.width())
                         .arg(where.height())
                         .arg(content ? QStringLiteral("its scroll area's content") : QStringLiteral("the window"))
                         .arg(room->width())
                         .arg(room->height());
    }
    return found;
}

QStringList pageFindings(QWidget& window)
{
    QStringList found;
    SettleWatch watch(&window);
    // A window still busy after 4000 ms adds a finding but does not stop the checks, so the
    // findings after it may describe a layout in motion.
    if (!watch.waitQuiet(60, 4000))
        found << QStringLiteral("settles: keeps laying out or painting: ") + watch.busiest();
    for (const QString& f : overflowingWidgets(window))
        found << QStringLiteral("fits: ") + f;
    for (const QString& f : cutTexts(window))
        found << QStringLiteral("cuts: ") + f;
    for (const QString& f : unreachableControls(window))
        found << QStringLiteral("reaches: ") + f;
    return found;
}

void writePictureIfAsked(QWidget& window, const QString& name)
{
    // Being set is enough; the variable's value is not read.
    if (!qEnvironmentVariableIsSet("KESTOVA_SWEEP_PICTURES"))
        return;
    const QString folder = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens");
    QDir().mkpath(folder);
    // The photos are read once painted.
    window.grab();
    waitUntil([] { return !avatarPhotosPending(); });
    window.grab().save(QStringLiteral("%1/%2.png").arg(folder, name));
}
