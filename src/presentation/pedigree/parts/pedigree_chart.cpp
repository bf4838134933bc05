/*
 * Draws a pedigree as columns of cards, one column for each generation, and reports taps on cats
 * and changes of zoom. Setting a tree flattens it into columns, from which the size, the painting
 * and the hit testing are computed. Geometry is kept in unzoomed chart units: painting scales the
 * painter by the zoom and hit testing divides the mouse position by it, so both work on the same
 * card rectangles. A new tree or zoom also resizes the widget, whose fixed size follows from them.
 */
#include "presentation/pedigree/parts/pedigree_chart.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/theme_roles.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kSideMargin = 4;
constexpr qreal kVerticalMargin = 2;
constexpr qreal kPadX = 10;
constexpr qreal kPadY = 6;
constexpr qreal kLineGap = 2;
constexpr qreal kSexGlyph = 14;
constexpr double kZoomStep = 1.25;

struct CardFonts {
    QFont name;
    QFont small;
    QFont tiny;
    QFont mark;
};

CardFonts cardFonts(const AppTheme& theme)
{
    CardFonts fonts;
    fonts.name = theme.textTheme().bodyMedium.font;
    fonts.name.setWeight(QFont::DemiBold);
    fonts.small = theme.textTheme().bodySmall.font;
    fonts.tiny = theme.textTheme().bodySmall.font;
    fonts.tiny.setPointSizeF(pointsFromPixels(10));
    fonts.mark = fonts.tiny;
    fonts.mark.setWeight(QFont::DemiBold);
    return fonts;
}

qreal lineHeight(const QFont& font)
{
    // Leading is left out, because the space between lines comes from kLineGap.
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

bool hasText(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty();
}

// The height of a node's card: its lines and the inner spacing, at most the slot's.
qreal cardHeight(const PedigreeNode* node, const CardFonts& fonts, qreal slotHeight)
{
    // Adds up the same lines, under the same conditions and with the same gaps, as _paintCard
    // draws; a line added in one place has to be added in the other, or the card won't fit its
    // content.
    qreal height = 2 * kPadY;
    if (!node) {
        height += lineHeight(fonts.small);
    } else {
        height += std::max(kSexGlyph, lineHeight(fonts.name));
        if (hasText(node->cat().titles))
            height += kLineGap + lineHeight(fonts.small);
        if (hasText(node->cat().registrationNumber))
            height += kLineGap + lineHeight(fonts.tiny);
        if (node->isDuplicate())
            height += kLineGap + lineHeight(fonts.mark);
    }
    return std::min(height, slotHeight - 2 * kVerticalMargin);
}

}  // namespace

PedigreeChart::PedigreeChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"pedigreeChart"_qs);
    // Hovering needs move events while no button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    _resize();
}

PedigreeChart::~PedigreeChart() = default;

void PedigreeChart::setTree(std::shared_ptr<const PedigreeTree> tree)
{
    _tree = std::move(tree);
    // The columns hold bare node pointers, so the tree they were built from is kept alongside
    // them. No tree gives no columns, and the chart shrinks to nothing.
    _columns = _tree ? flattenByGeneration(*_tree) : PedigreeColumns{};
    // Both refer to slots of the previous columns. Left as they were, a press begun on the old
    // tree could end as a tap on a cat of the new one.
    _pressed = {};
    _hovered = {};
    unsetCursor();
    _resize();
    update();
}

void PedigreeChart::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Compared after clamping, so zooming further at either limit does no work and emits no
    // signal.
    if (std::abs(zoom - _zoom) < 1e-9)
        return;
    _zoom = zoom;
    _resize();
    update();
    Q_EMIT zoomChanged(_zoom);
}

void PedigreeChart::zoomIn() { setZoom(_zoom * kZoomStep); }

void PedigreeChart::zoomOut() { setZoom(_zoom / kZoomStep); }

QSize PedigreeChart::chartSize() const
{
    if (_columns.isEmpty())
        return {0, 0};
    const int generations = static_cast<int>(_columns.size()) - 1;
    // The last column sets the height, as each generation doubles the slots: four columns make 3
    // generations of ancestors, so the chart is 4 columns wide and 1 << 3 = 8 slots high.
    return {kColumnWidth * (generations + 1), kSlotHeight * (1 << generations)};
}

QRectF PedigreeChart::slotRect(int column, int slot) const
{
    if (column < 0 || column >= _columns.size() || slot < 0 || slot >= _columns.at(column).size())
        return {};
    // Every column shares the full height among its own slots: in a chart 8 slots high, column 1
    // has two slots, each as high as four of the last column. This puts a cat midway between its
    // parents.
    const qreal height = qreal(chartSize().height()) / _columns.at(column).size();
    return {qreal(column * kColumnWidth), slot * height, qreal(kColumnWidth), height};
}

QRectF PedigreeChart::cardRect(int column, int slot) const
{
    const QRectF area = slotRect(column, slot);
    if (area.isNull())
        return {};
    // The cap is the height of a slot in the last column, not of this one, so a cat's card is as
    // high in an early, roomy column as in the last.
    const qreal height = cardHeight(_columns.at(column).at(slot), cardFonts(currentAppTheme()), kSlotHeight);
    const QRectF inner = area.adjusted(kSideMargin, 0, -kSideMargin, 0);
    return {inner.left(), area.center().y() - height / 2, inner.width(), height};
}

QPoint PedigreeChart::cardCentre(int column, int slot) const
{
    // Cards are measured in chart units; the result is in widget pixels.
    const QPointF centre = cardRect(column, slot).center() * _zoom;
    return centre.toPoint();
}

QSize PedigreeChart::sizeHint() const
{
    const QSize size = chartSize();
    // Rounded up, so a fractional zoomed size doesn't cut the right or bottom edge.
    return {int(std::ceil(size.width() * _zoom)), int(std::ceil(size.height() * _zoom))};
}

void PedigreeChart::_resize()
{
    setFixedSize(sizeHint());
    updateGeometry();
}

const PedigreeNode* PedigreeChart::_nodeAt(const SlotRef& ref) const
{
    // Slots kept from earlier events may be invalid or out of range; these give null, just as an
    // empty slot does.
    if (!ref.isValid() || ref.column >= _columns.size() || ref.slot >= _columns.at(ref.column).size())
        return nullptr;
    return _columns.at(ref.column).at(ref.slot);
}

PedigreeChart::SlotRef PedigreeChart::_catSlotAt(const QPointF& widgetPosition) const
{
    if (_columns.isEmpty() || _zoom <= 0)
        return {};
    const QPointF at = widgetPosition / _zoom;
    // Floored, not truncated: a position slightly left of the chart, say -0.1 columns, must become
    // -1 and be rejected instead of landing in column 0.
    const int column = int(std::floor(at.x() / kColumnWidth));
    if (column < 0 || column >= _columns.size())
        return {};
    const qreal height = qreal(chartSize().height()) / _columns.at(column).size();
    const int slot = int(std::floor(at.y() / height));
    if (slot < 0 || slot >= _columns.at(column).size())
        return {};
    const SlotRef ref{column, slot};
    // Slots without a cat and the space around a card count as nothing, so they neither react to
    // hovering nor can be tapped.
    if (!_nodeAt(ref) || !cardRect(column, slot).contains(at))
        return {};
    return ref;
}

void PedigreeChart::paintEvent(QPaintEvent*)
{
    if (_columns.isEmpty())
        return;
    const AppTheme& theme = currentAppTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(_zoom, _zoom);

    // Connectors first, from each cat's card to the slots of its sire and dam.
    QPen line(theme.outline());
    line.setWidthF(1.0);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    // The last column has no parents to connect to and is left out.
    for (int column = 0; column + 1 < _columns.size(); ++column) {
        for (int slot = 0; slot < _columns.at(column).size(); ++slot) {
            // No lines lead on from an unknown ancestor. An unknown parent of a known cat still
            // gets one, since its empty card is drawn.
            if (!_columns.at(column).at(slot))
                continue;
            const QRectF child = cardRect(column, slot);
            // The lines turn at the border between the two columns, in the gap that the side
            // margins leave between the cards.
            const qreal joint = (column + 1) * kColumnWidth;
            QPainterPath path;
            // The parents of slot s sit in slots 2s and 2s + 1 of the next column: slot 3 leads to
            // 6 and 7.
            for (int parent : {2 * slot, 2 * slot + 1}) {
                const QRectF card = cardRect(column + 1, parent);
                path.moveTo(child.right(), child.center().y());
                path.lineTo(joint, child.center().y());
                path.lineTo(joint, card.center().y());
                path.lineTo(card.left(), card.center().y());
            }
            painter.drawPath(path);
        }
    }

    for (int column = 0; column < _columns.size(); ++column)
        for (int slot = 0; slot < _columns.at(column).size(); ++slot)
            _paintCard(painter, _columns.at(column).at(slot), cardRect(column, slot), _hovered == SlotRef{column, slot});
}

void PedigreeChart::_paintCard(QPainter& painter, const PedigreeNode* node, const QRectF& card, bool hovered) const
{
    const AppTheme& theme = currentAppTheme();
    const ColorScheme& scheme = theme.scheme();
    const CardFonts fonts = cardFonts(theme);
    // Half a unit inwards, so the 1 wide outline stays within the card's rectangle.
    const QRectF box = card.adjusted(0.5, 0.5, -0.5, -0.5);
    const auto l10n = AppLocalizations::current();

    if (!node) {
        painter.setPen(QPen(theme.outlineVariant(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, kCardRadius, kCardRadius);
        painter.setFont(fonts.small);
        painter.setPen(theme.onSurfaceVariant());
        painter.drawText(card, Qt::AlignCenter, l10n->pedigreeNodeUnknown());
        return;
    }

    const bool duplicate = node->isDuplicate();
    painter.setPen(QPen(duplicate ? scheme.tertiary : theme.outlineVariant(), 1));
    painter.setBrush(duplicate ? scheme.tertiaryContainer : scheme.surface);
    painter.drawRoundedRect(box, kCardRadius, kCardRadius);
    // A translucent layer over the fill, below the text, so hovering tints both kinds of card
    // without a colour of its own for each.
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(theme.onSurface(), 0.08));
        painter.drawRoundedRect(box, kCardRadius, kCardRadius);
    }

    painter.save();
    // A card whose height was capped may have more lines than fit; the clip keeps them inside the
    // outline. The restore at the end lifts it before the next card is painted.
    painter.setClipRect(card.adjusted(1, 1, -1, -1));
    const QColor ink = duplicate ? scheme.onTertiaryContainer : theme.onSurface();
    const QColor mutedInk = duplicate ? scheme.onTertiaryContainer : theme.onSurfaceVariant();
    const QRectF content = card.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    qreal y = content.top();

    const qreal nameHeight = std::max(kSexGlyph, lineHeight(fonts.name));
    const Cat& cat = node->cat();
    paintKitGlyph(&painter, QRectF(content.left(), y + (nameHeight - kSexGlyph) / 2, kSexGlyph, kSexGlyph),
                  cat.sex == Sex::male ? u"male"_qs : u"female"_qs, mutedInk);
    const QRectF nameRect(content.left() + kSexGlyph + 4, y, content.width() - kSexGlyph - 4, nameHeight);
    painter.setFont(fonts.name);
    painter.setPen(ink);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(fonts.name).elidedText(catDisplayName(cat), Qt::ElideRight, nameRect.width()));
    y += nameHeight;

    // Draws one line and moves y past it. The gap comes before the line, so a missing line leaves
    // no empty space behind.
    auto line = [&](const QString& text, const QFont& font, const QColor& color) {
        y += kLineGap;
        const qreal height = lineHeight(font);
        const QRectF rect(content.left(), y, content.width(), height);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
        y += height;
    };
    if (hasText(cat.titles))
        line(*cat.titles, fonts.small, mutedInk);
    if (hasText(cat.registrationNumber))
        line(*cat.registrationNumber, fonts.tiny, mutedInk);
    if (duplicate && l10n)
        line(l10n->pedigreeDuplicateAncestor(), fonts.mark, scheme.tertiary);
    painter.restore();
}

void PedigreeChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    _pressed = _catSlotAt(event->position());
    event->accept();
}

void PedigreeChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const SlotRef released = _catSlotAt(event->position());
    // Cleared on every left release, tap or not, so that an old press can't pair with a later
    // release.
    const SlotRef pressed = std::exchange(_pressed, SlotRef{});
    event->accept();
    // A tap needs press and release on the same card; dragging off a card before letting go
    // cancels it.
    if (released.isValid() && released == pressed)
        if (const PedigreeNode* node = _nodeAt(released))
            Q_EMIT catTapped(node->cat().id);
}

void PedigreeChart::mouseMoveEvent(QMouseEvent* event)
{
    const SlotRef hovered = _catSlotAt(event->position());
    // Moves within one card end here, which spares a repaint of the whole chart for each mouse
    // event.
    if (hovered == _hovered)
        return;
    _hovered = hovered;
    if (hovered.isValid())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void PedigreeChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (_hovered.isValid()) {
        _hovered = {};
        update();
    }
}

void PedigreeChart::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Left unhandled, a plain wheel turn goes on to the parent, where a surrounding scroll
        // area can use it.
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    // Only the direction counts: each event is one zoom step, whether its delta is 15 or 120.
    if (delta > 0)
        zoomIn();
    else if (delta < 0)
        zoomOut();
    event->accept();
}

bool PedigreeChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Cards aren't widgets, so the cat under the pointer is looked up here. The tooltip gives
        // the full name, which the card may have cut.
        const PedigreeNode* node = _nodeAt(_catSlotAt(help->pos()));
        if (node)
            // Escaped inside rich text, so a name is always shown as typed.
            QToolTip::showText(help->globalPos(), u"<qt>"_qs + catDisplayName(node->cat()).toHtmlEscaped() + u"</qt>"_qs,
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    // A repaint is enough: texts, colours and card heights are read anew while painting, and the
    // chart's size depends only on the columns and the zoom.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        update();
    return QWidget::event(event);
}
