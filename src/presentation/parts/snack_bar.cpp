/*
 * Shows a message bar near the bottom of a window. showMessage() dismisses the window's current
 * bar and adds the new one as a direct child of the window, which is where current() looks for it.
 * The timer, the action button and callers all end a bar through dismiss(), which marks it at once
 * but deletes it later, so lookups pass over marked bars. A bar places itself anew when the window
 * is resized or its texts change.
 */
#include "presentation/parts/snack_bar.h"

#include "core/theme/app_theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kBottomGap = 24;
constexpr int kSideGap = 16;
constexpr int kMinWidth = 320;
constexpr int kMaxWidth = 600;

} // namespace

SnackBar* SnackBar::showMessage(QWidget* anchor, const UiText& message, int durationMs)
{
    return showMessage(anchor, message, UiText(), {}, durationMs);
}

SnackBar* SnackBar::showMessage(QWidget* anchor, const UiText& message, const UiText& action,
                                std::function<void()> onAction, int durationMs)
{
    // Callers have to expect null when there is no anchor.
    if (!anchor)
        return nullptr;
    QWidget* window = anchor->window();
    if (SnackBar* previous = current(window))
        previous->dismiss();
    auto* bar = new SnackBar(window, message, action, std::move(onAction), durationMs);
    bar->show();
    // Lifts the bar above the window's other children, which would otherwise be able to cover it.
    bar->raise();
    return bar;
}

SnackBar* SnackBar::current(const QWidget* anchor)
{
    if (!anchor)
        return nullptr;
    // Only direct children count, so a bar that belongs to a dialog below this window is not taken
    // for the window's own.
    const QList<SnackBar*> bars = anchor->window()->findChildren<SnackBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = bars.crbegin(); it != bars.crend(); ++it) {
        if (!(*it)->_dismissed)
            return *it;
    }
    return nullptr;
}

void SnackBar::dismissOver(const QWidget* anchor)
{
    if (SnackBar* shown = current(anchor))
        shown->dismiss();
}

SnackBar::SnackBar(QWidget* window, const UiText& message, const UiText& action, std::function<void()> onAction,
                   int durationMs)
    : QFrame(window),
      _message(message),
      _actionText(action),
      _onAction(std::move(onAction)),
      _label(new QLabel(this)),
      _action(new QPushButton(this)),
      _timer(new QTimer(this))
{
    setProperty("role", QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground);
    // Markup in a message is shown as typed and not interpreted.
    _label->setTextFormat(Qt::PlainText);
    _label->setWordWrap(true);
    _action->setCursor(Qt::PointingHandCursor);
    // The bar is violet in both themes; its action is in the shell's gold.
    _action->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(QColor(AppTheme::kNavigationSelected).name()));
    _action->setVisible(!action.isEmpty());

    auto* row = new QHBoxLayout(this);
    // The right margin shrinks from 16 to 8 beside a button.
    row->setContentsMargins(16, 6, action.isEmpty() ? 16 : 8, 6);
    row->setSpacing(8);
    row->addWidget(_label, 1);
    row->addWidget(_action, 0, Qt::AlignVCenter);
    setMinimumHeight(48);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);

    connect(_action, &QPushButton::clicked, this, [this] {
        // The callback may show another snack bar, which dismisses this one.
        const auto callback = _onAction;
        // Gone before the callback runs, so current() no longer finds this bar there.
        dismiss();
        if (callback)
            callback();
    });
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, &SnackBar::dismiss);
    _timer->start(durationMs);

    // A child is not told when its window is resized, so the bar watches the window's events.
    window->installEventFilter(this);
    _retranslate();
}

QString SnackBar::text() const
{
    return _label->text();
}

QString SnackBar::actionText() const
{
    return _actionText.isEmpty() ? QString() : _action->text();
}

void SnackBar::dismiss()
{
    // A timeout, a click and a caller can all come before the deletion; dismissed() is still
    // emitted once.
    if (_dismissed)
        return;
    // Set before the signal, so a slot that shows a new message does not find this bar again.
    _dismissed = true;
    _timer->stop();
    hide();
    emit dismissed();
    // dismiss() may be running inside the button's clicked signal, where deleting the bar at once
    // would destroy the sender.
    deleteLater();
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    // The event is watched but passed on, so the window still handles its own resize.
    if (watched == parent() && event->type() == QEvent::Resize)
        _place();
    return QFrame::eventFilter(watched, event);
}

void SnackBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void SnackBar::_retranslate()
{
    // Both texts have to be set before _place(), which measures them.
    _label->setText(_message.resolve());
    _action->setText(_actionText.resolve());
    _place();
}

void SnackBar::_place()
{
    auto* window = parentWidget();
    if (!window)
        return;
    const int available = qMax(0, window->width() - 2 * kSideGap);
    // Polishing applies the style sheet's fonts; measured earlier, the text could get the wrong
    // width.
    ensurePolished();
    _label->ensurePolished();
    // As wide as the text on one line, within the bounds; longer texts wrap.
    const QMargins margins = layout()->contentsMargins();
    // Asks isHidden() because the first call comes before the bar is shown, when isVisible() is
    // false even for a button that will appear.
    const int oneLine = _label->fontMetrics().horizontalAdvance(_label->text()) + margins.left() + margins.right() +
                        (!_action->isHidden() ? _action->sizeHint().width() + layout()->spacing() : 0) + 4;
    // A text needing 250 gets 320, one needing 900 gets 600 and wraps. The window has the last
    // word: at 400 wide, 368 are available.
    const int wanted = qBound(kMinWidth, oneLine, kMaxWidth);
    const int width = qMin(wanted, available);
    // heightForWidth() gives the height of the wrapped text; when it has no answer the size hint
    // is used.
    const int height = qMax(minimumHeight(), heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    // Centred, 24 above the bottom: a 400 × 48 bar in a 1000 × 700 window stands at 300, 628.
    setGeometry((window->width() - width) / 2, window->height() - height - kBottomGap, width, height);
}
