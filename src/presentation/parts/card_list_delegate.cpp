/*
 * Draws a row from its model roles in one pass: card and state layers, avatar, trailing button,
 * chip, then the text in the width that is left. cardRect and trailingRect fix the geometry, which
 * painting and the tooltip test in helpEvent share. setPressed and setPointer just store what they
 * are given and paint reads it, so the caller has to repaint the view for a change to show. Photos
 * come from avatarPhotoForPainting, which answers at once and calls back when there is something
 * new to paint.
 */
#include "presentation/parts/card_list_delegate.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/avatar_photo.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/paint_avatar.h"
#include "presentation/parts/status_chip.h"
#include "presentation/parts/theme_roles.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>
#include <QtMath>

namespace {

constexpr int kPaddingLeft = 16;
constexpr int kPaddingRight = 8;
constexpr int kGap = 16;
constexpr int kTrailingSide = 40;
constexpr int kTrailingGlyph = 24;
constexpr int kMinimumTitleWidth = 96;

// An absent role and a value that makes no valid colour both give the fallback. RecordRowsModel
// supplies no colours, so its rows take the theme's.
QColor colorRole(const QModelIndex& index, int role, const QColor& fallback)
{
    const QVariant value = index.data(role);
    return value.canConvert<QColor>() && value.value<QColor>().isValid() ? value.value<QColor>() : fallback;
}

} // namespace

CardListDelegate::CardListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect CardListDelegate::cardRect(const QRect& row)
{
    return row.adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

QRect CardListDelegate::trailingRect(const QRect& row)
{
    const QRect card = cardRect(row);
    // QRect::right() is the last pixel inside, hence the + 1. A row of 300 by 88 at the origin has
    // its card at x 12 to 287, so the button covers 240 to 279 and leaves 8 pixels free.
    return {card.right() - kPaddingRight - kTrailingSide + 1, card.center().y() - kTrailingSide / 2 + 1, kTrailingSide,
            kTrailingSide};
}

void CardListDelegate::setPressed(const QModelIndex& index, bool onTrailing)
{
    // Kept as a persistent index, so the press follows its row when others are inserted or
    // removed, and is dropped when the model resets.
    _pressed = index;
    _pressedOnTrailing = onTrailing;
}

void CardListDelegate::setPointer(const QPoint& position)
{
    _pointer = position;
}

QSize CardListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {qMax(option.rect.width(), 200), kRowHeight};
}

void CardListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme& theme = currentAppTheme();
    const QRect row = option.rect;
    // Half a pixel inwards, so that the one-pixel border, centred on its path, covers whole
    // pixels.
    const QRectF card = QRectF(cardRect(row)).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool hovered = enabled && (option.state & QStyle::State_MouseOver);
    const bool pressed = enabled && _pressed.isValid() && _pressed == index;
    const QString trailingGlyph = index.data(TrailingGlyphRole).toString();
    const QRect trailing = trailingRect(row);
    // The pointer must be in the same coordinates as option.rect. A row without a glyph has no
    // button to hover, so its whole card takes the hover layer.
    const bool overTrailing = !trailingGlyph.isEmpty() && trailing.contains(_pointer);

    // The painter is shared with the other rows; the matching restore keeps this row's pen, brush
    // and font from reaching them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The card, with the hover and press layers over the row (not over its button).
    QPainterPath shape;
    shape.addRoundedRect(card, AppTheme::kCardRadius, AppTheme::kCardRadius);
    painter->fillPath(shape, (option.state & QStyle::State_Selected) ? theme.accentContainer() : theme.cardColor());
    if (pressed && !_pressedOnTrailing)
        painter->fillPath(shape, withOpacity(theme.onSurface(), 0.10));
    else if (hovered && !overTrailing)
        painter->fillPath(shape, withOpacity(theme.onSurface(), 0.05));
    const bool focused = (option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus();
    painter->setPen(focused ? QPen(theme.accentInk(), 2) : QPen(theme.outlineVariant(), 1));
    painter->setBrush(Qt::NoBrush);
    // The focus ring is two pixels wide and moved in by half a pixel, so its outer edge stays
    // where the thin border's is.
    painter->drawRoundedRect(focused ? card.adjusted(0.5, 0.5, -0.5, -0.5) : card, AppTheme::kCardRadius,
                             AppTheme::kCardRadius);

    // Avatar.
    const qreal avatarLeft = card.left() + kPaddingLeft;
    const QRectF avatar(avatarLeft, card.center().y() - kAvatarDiameter / 2.0, kAvatarDiameter, kAvatarDiameter);
    const QString photoPath = index.data(PhotoPathRole).toString();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Until its photo is read the row shows the avatar without it, and repaints then.
    QWidget* view = option.widget ? const_cast<QWidget*>(option.widget) : nullptr;
    // The read may finish after the view is gone; the guarded pointer is null then.
    QPointer<QWidget> repainted = view;
    const QImage photo =
        avatarPhotoForPainting(photoPath, qCeil(kAvatarDiameter * ratio), view, [repainted] {
            if (!repainted)
                return;
            // Item views paint their rows on the viewport, so updating the view itself would not
            // redraw them. All of it is updated because one callback is kept per view and photo,
            // while several rows may show that photo.
            if (auto* items = qobject_cast<QAbstractItemView*>(repainted.data()))
                items->viewport()->update();
            else
                repainted->update();
        }).image;
    paintAvatar(painter, avatar,
                AvatarLook{.photo = photo,
                           .text = index.data(AvatarTextRole).toString(),
                           .glyph = index.data(AvatarGlyphRole).toString(),
                           .background = colorRole(index, AvatarBackgroundRole, theme.accentContainer()),
                           .foreground = colorRole(index, AvatarForegroundRole, theme.accentInk())});

    // Trailing button and chip, from the right.
    qreal right = card.right() - kPaddingRight;
    if (!trailingGlyph.isEmpty()) {
        const QColor glyphColor = colorRole(index, TrailingColorRole, theme.onSurfaceVariant());
        if (pressed && _pressedOnTrailing)
            painter->setBrush(withOpacity(theme.onSurface(), 0.12));
        else if (overTrailing)
            painter->setBrush(withOpacity(theme.onSurface(), 0.08));
        else
            painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(QRectF(trailing));
        const QRectF glyph(trailing.center().x() - kTrailingGlyph / 2.0 + 0.5, trailing.center().y() - kTrailingGlyph / 2.0 + 0.5,
                           kTrailingGlyph, kTrailingGlyph);
        paintKitGlyph(painter, glyph, trailingGlyph, enabled ? glyphColor : withOpacity(glyphColor, 0.38));
        right = trailing.left() - 4;
    } else {
        right -= 8;
    }
    const QString chip = index.data(ChipTextRole).toString();
    if (!chip.isEmpty()) {
        // As wide as its text while the title keeps room for a few letters; in a row
        // without that room the chip narrows and its text ends in "…".
        const QSize size = StatusChip::sizeFor(chip, false);
        // In a 300-pixel row with a button, right is 236 and the text starts at 84.5, so the chip
        // is offered 236 - 84.5 - 96 = 55.5. The gap of 8 before the chip then leaves the title
        // 88.
        const qreal room = qMax<qreal>(0, right - (avatar.right() + kGap) - kMinimumTitleWidth);
        // The chip never gets narrower than one holding just "…", even where that takes from the
        // title's minimum.
        const qreal chipWidth =
            qMax<qreal>(qMin<qreal>(size.width(), room), StatusChip::sizeFor(QStringLiteral("…"), false).width());
        const QRectF chipRect(right - chipWidth, card.center().y() - size.height() / 2.0, chipWidth, size.height());
        StatusChip::paint(painter, chipRect, chip, QString(), StatusChip::Tone::Neutral, theme);
        right = chipRect.left() - 8;
    }

    // Title and subtitle, cut with an ellipsis where they do not fit.
    const qreal textLeft = avatar.right() + kGap;
    const qreal textWidth = qMax<qreal>(0, right - textLeft);
    const TextTheme& text = theme.textTheme();
    const QString title = index.data(TitleRole).toString();
    const QString subtitle = index.data(SubtitleRole).toString();
    const QFontMetricsF titleMetrics(text.bodyLarge.font);
    const QFontMetricsF subtitleMetrics(text.bodyMedium.font);
    const qreal titleHeight = titleMetrics.height();
    const qreal subtitleHeight = subtitle.isEmpty() ? 0 : subtitleMetrics.height() + 2;
    // Title and subtitle are centred as one block; without a subtitle the title is centred alone.
    qreal top = card.center().y() - (titleHeight + subtitleHeight) / 2;
    painter->setFont(text.bodyLarge.font);
    painter->setPen(enabled ? theme.onSurface() : withOpacity(theme.onSurface(), 0.38));
    painter->drawText(QRectF(textLeft, top, textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      titleMetrics.elidedText(title, Qt::ElideRight, textWidth));
    if (!subtitle.isEmpty()) {
        top += titleHeight + 2;
        painter->setFont(text.bodyMedium.font);
        painter->setPen(enabled ? theme.onSurfaceVariant() : withOpacity(theme.onSurfaceVariant(), 0.38));
        // A kept end stays whole; the text before it is cut.
        const int kept = qBound(0, index.data(SubtitleKeptEndRole).toInt(), int(subtitle.size()));
        QString shown = subtitleMetrics.elidedText(subtitle, Qt::ElideRight, textWidth);
        // With 7 characters kept, "Vaccines and check-up · 40 €" can become "Vaccines an… · 40 €".
        // A subtitle that fits is left alone.
        if (kept > 0 && shown != subtitle) {
            const QString end = subtitle.right(kept);
            const qreal room = qMax<qreal>(0, textWidth - subtitleMetrics.horizontalAdvance(end));
            shown = subtitleMetrics.elidedText(subtitle.chopped(kept), Qt::ElideRight, room) + end;
            // Where even the kept end is too wide, the rule is given up and the whole subtitle is
            // cut at its right.
            if (subtitleMetrics.horizontalAdvance(shown) > textWidth)
                shown = subtitleMetrics.elidedText(subtitle, Qt::ElideRight, textWidth);
        }
        painter->drawText(QRectF(textLeft, top, textWidth, subtitleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    painter->restore();
}

bool CardListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const QString tip = index.data(TrailingToolTipRole).toString();
        if (!tip.isEmpty() && !index.data(TrailingGlyphRole).toString().isEmpty() &&
            trailingRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), tip, view);
            return true;
        }
        // Elsewhere on the row an open tip is closed and the event counts as handled, so the base
        // class shows no tooltip of its own.
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
