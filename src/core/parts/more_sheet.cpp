/*
 * Slides a modal sheet up from the bottom of a window, listing the sections outside the primary
 * group. The constructor builds the rows and leaves the sheet hidden; open() places it over the
 * window and starts an animation whose progress sets both the panel's position and the darkness
 * behind it. A pick or a dismissal goes through _close, which hides the sheet and schedules its
 * deletion, so an instance serves for one opening.
 */
#include "core/parts/more_sheet.h"

#include "core/navigation/nav_section.h"
#include "core/parts/more_sheet_row.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"

#include <QEasingCurve>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr qreal kScrimOpacity = 0.54;
constexpr int kRiseMs = 220;
// The sheet takes at most this share of the window's height.
constexpr qreal kMaxHeightShare = 9.0 / 16.0;

constexpr int kTitleSide = 20;
constexpr int kTitleAbove = 4;
constexpr int kTitleBelow = 12;

// The sheet's surface with rounded top corners.
class SheetPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const qreal r = MoreSheet::kCornerRadius;
        const QRectF area(rect());
        QPainterPath shape;
        shape.moveTo(area.left(), area.bottom() + 1);
        shape.lineTo(area.left(), area.top() + r);
        // Angles count counter-clockwise from three o'clock: starting at 180 and sweeping by -90
        // goes from the left edge up to the top edge.
        shape.arcTo(QRectF(area.left(), area.top(), 2 * r, 2 * r), 180, -90);
        shape.lineTo(area.right() + 1 - r, area.top());
        shape.arcTo(QRectF(area.right() + 1 - 2 * r, area.top(), 2 * r, 2 * r), 90, -90);
        shape.lineTo(area.right() + 1, area.bottom() + 1);
        shape.closeSubpath();
        painter.fillPath(shape, currentAppTheme().scheme().surfaceContainerLow);
    }
};

// The title row: "More" in the title-medium style.
class SheetTitle : public QWidget {
public:
    // Keeps a pointer to the caller's string, so a new text needs just a repaint; the string has
    // to exist whenever the row paints.
    explicit SheetTitle(const QString* text, QWidget* parent = nullptr) : QWidget(parent), _text(text)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const TextStyle& style = currentAppTheme().textTheme().titleMedium;
        // With a line height of 23.5 the row is 4 + 24 + 12 = 40 pixels high.
        return {2 * kTitleSide, kTitleAbove + qCeil(style.lineHeight) + kTitleBelow};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TextStyle& style = currentAppTheme().textTheme().titleMedium;
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(style.font);
        painter.setPen(style.color);
        painter.drawText(QRectF(kTitleSide, kTitleAbove, width() - 2 * kTitleSide, style.lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, *_text);
    }

private:
    const QString* _text;
};

// A thin scroll bar in the theme's colours.
QString scrollSheet()
{
    QColor handle = currentAppTheme().onSurfaceVariant();
    handle.setAlphaF(0.4f);
    // The colour is written into the text, with its alpha as the leading hex pair (0.4 becomes
    // 66), so the style sheet must be built again when the theme changes.
    return QStringLiteral(
               "QScrollArea { background: transparent; border: none; }"
               "QScrollBar:vertical { background: transparent; width: 8px; margin: 0px; border: none; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px;"
               "  margin: 2px 2px 2px 0px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
        .arg(handle.name(QColor::HexArgb));
}

} // namespace

MoreSheet::MoreSheet(QWidget* window, const QString& currentRoute)
    : QWidget(window), _window(window), _panel(new SheetPanel(this)), _scroll(new QScrollArea(_panel)),
      _rise(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("moreSheet"));
    setFocusPolicy(Qt::StrongFocus);
    _panel->setObjectName(QStringLiteral("moreSheetPanel"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _title = AppLocalizations::of(this).navMore();
    _titleRow = new SheetTitle(&_title);
    column->addWidget(_titleRow);
    for (const NavSection& section : NavSection::secondarySections()) {
        auto* row = new MoreSheetRow(section, section.route == currentRoute);
        row->setObjectName(QStringLiteral("moreRow_") + section.route.mid(1));
        // Listeners get the position in NavSection::all(), not the row number: the first row,
        // pregnancy, reports 4.
        const int index = int(NavSection::indexOfRoute(section.route).value_or(0));
        connect(row, &QAbstractButton::clicked, this, [this, index] {
            // Closing first hides the sheet before the listener acts on the pick; deletion is
            // deferred, so the object is still alive for the signal.
            _close();
            Q_EMIT picked(index);
        });
        column->addWidget(row);
        _rows << row;
    }

    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidgetResizable(true);
    _scroll->setStyleSheet(scrollSheet());
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->setWidget(content);
    // The panel paints the surface; the scroll area would fill it with the palette's.
    content->setAutoFillBackground(false);
    auto* panelColumn = new QVBoxLayout(_panel);
    // The content stays clear of the rounded corners at the top.
    panelColumn->setContentsMargins(0, kCornerRadius / 2, 0, 0);
    panelColumn->addWidget(_scroll);

    _rise->setDuration(kRiseMs);
    _rise->setStartValue(0.0);
    _rise->setEndValue(1.0);
    _rise->setEasingCurve(QEasingCurve::OutCubic);
    connect(_rise, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _progress = value.toReal();
        _place();
        update();
    });

    // The sheet is a child with its own geometry, so it has to watch the window to keep covering
    // it.
    if (window)
        window->installEventFilter(this);
    hide();
}

MoreSheet::~MoreSheet() = default;

void MoreSheet::open()
{
    // At progress 0 the panel lies wholly below the window's edge and the scrim is transparent, so
    // the sheet does not flash up before it rises.
    _progress = 0.0;
    _place();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    const int selected = selectedRow();
    // Brings the current section's row into view, or the title when no row is selected.
    _scroll->ensureWidgetVisible(selected >= 0 ? static_cast<QWidget*>(_rows[selected]) : _titleRow, 0, 0);
    _rise->start();
}

bool MoreSheet::isOpening() const
{
    return _rise->state() == QAbstractAnimation::Running;
}

int MoreSheet::selectedRow() const
{
    for (int i = 0; i < _rows.size(); ++i)
        if (_rows[i]->isSelected())
            return i;
    return -1;
}

int MoreSheet::_panelHeight() const
{
    // The added half radius matches the top margin of the panel's layout.
    const int content = _scroll->widget()->sizeHint().height() + kCornerRadius / 2;
    // In a window 800 high the limit is 450; taller content scrolls.
    return qMin(content, qFloor(height() * kMaxHeightShare));
}

void MoreSheet::_place()
{
    if (_window)
        setGeometry(_window->rect());
    const int panelWidth = qMin(width(), kMaxWidth);
    const int panelHeight = _panelHeight();
    // With height 800 and a panel of 450, half progress puts the top at 800 - 225 = 575.
    const int top = height() - qRound(panelHeight * _progress);
    _panel->setGeometry((width() - panelWidth) / 2, top, panelWidth, panelHeight);
}

void MoreSheet::_close()
{
    if (_closed)
        return;
    // Set first, so that further calls arriving before the deferred deletion do nothing.
    _closed = true;
    _rise->stop();
    if (_window)
        _window->removeEventFilter(this);
    hide();
    deleteLater();
}

void MoreSheet::dismiss()
{
    // Keeps dismissed from being sent twice or after a pick.
    if (_closed)
        return;
    _close();
    Q_EMIT dismissed();
}

bool MoreSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && event->type() == QEvent::Resize)
        _place();
    // The resize is only observed and still reaches the window.
    return QWidget::eventFilter(watched, event);
}

void MoreSheet::paintEvent(QPaintEvent*)
{
    QColor scrim(Qt::black);
    // The scrim darkens as the panel rises: 0.27 opacity at half progress, 0.54 at the end.
    scrim.setAlphaF(static_cast<float>(kScrimOpacity * _progress));
    QPainter(this).fillRect(rect(), scrim);
}

void MoreSheet::mousePressEvent(QMouseEvent* event)
{
    if (!_panel->geometry().contains(event->position().toPoint()))
        dismiss();
    // Accepted on the panel and outside it, so that the press does not travel on to the window
    // behind the sheet.
    event->accept();
}

void MoreSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MoreSheet::focusNextPrevChild(bool next)
{
    // Modal: the focus moves among the rows only.
    if (_rows.isEmpty())
        return true;
    int current = -1;
    for (int i = 0; i < _rows.size(); ++i)
        if (_rows[i]->hasFocus())
            current = i;
    const int count = int(_rows.size());
    // Wraps round: with 13 rows, forward from 12 gives 0 and backward from 0 gives (0 + 12) % 13 =
    // 12. With no row focused, forward starts at the first and backward at the last.
    const int target = current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
    _rows[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    _scroll->ensureWidgetVisible(_rows[target], 0, 0);
    // True tells Qt that the focus move was handled, which keeps Tab from leaving the sheet.
    return true;
}

void MoreSheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _title = AppLocalizations::of(this).navMore();
        _titleRow->update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // The scroll bar's style text holds a fixed colour and has to be rebuilt; the panel looks
        // its colour up while painting, so a repaint is enough there.
        _scroll->setStyleSheet(scrollSheet());
        _panel->update();
        update();
    }
    QWidget::changeEvent(event);
}
