/*
 * Feeds ledger lines to a list view and paints them as cards. The model turns a line into text and
 * a positive flag through its roles, and the delegate reads only those roles, so wording and sign
 * are decided on the model side and layout on the painting side.
 */
#include "presentation/financials/parts/ledger_list.h"

#include "core/theme/apply_app_theme.h"
#include "core/utils/format_currency.h"
#include "presentation/parts/kit_glyph.h"

#include <QPainter>
#include <QPainterPath>

LedgerModel::LedgerModel(QObject* parent) : QAbstractListModel(parent) {}

// Lines and currency change inside one reset, so the view fetches the amounts afresh even when
// only the currency differs.
void LedgerModel::setLines(const QList<LedgerLine>& lines, const QString& currencyCode)
{
    beginResetModel();
    _lines = lines;
    _currency = currencyCode;
    endResetModel();
}

// A flat list: rows have no children, so a valid parent counts zero.
int LedgerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_lines.size());
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const LedgerLine& line = _lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return line.label;
    case SubtitleRole: return line.subtitle();
    case AmountTextRole: return formatCurrency(_currency, line.signedAmount);
    case PositiveRole: return line.shownAsIncome();
    default: return {};
    }
}

// The height is fixed, which the list's uniform row sizes depend on; the width never falls below
// 200.
QSize LedgerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {qMax(option.rect.width(), 200), kRowHeight};
}

void LedgerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppTheme& theme = currentAppTheme();
    // The half pixels put the one pixel outline on pixel centres, so it is drawn sharp. An 80 high
    // row leaves a card 71 high.
    const QRectF card = QRectF(option.rect).adjusted(12.5, 4.5, -12.5, -4.5);
    const QColor money(index.data(LedgerModel::PositiveRole).toBool() ? kMoneyPositive : kMoneyNegative);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(card, AppTheme::kCardRadius, AppTheme::kCardRadius);
    painter->fillPath(shape, theme.cardColor());
    painter->setPen(QPen(theme.outlineVariant(), 1));
    painter->drawPath(shape);

    const QRectF glyph(card.left() + 16, card.center().y() - 12, 24, 24);
    paintKitGlyph(painter, glyph,
                  index.data(LedgerModel::PositiveRole).toBool() ? u"add_circle_outline"_qs : u"remove_circle_outline"_qs,
                  money);

    const TextTheme& text = theme.textTheme();
    QFont amountFont = text.bodyLarge.font;
    amountFont.setBold(true);
    const QString amount = index.data(LedgerModel::AmountTextRole).toString();
    // The amount is measured first and takes its full width; the label and subtitle share what is
    // left.
    const QFontMetricsF amountMetrics(amountFont);
    const qreal amountWidth = amountMetrics.horizontalAdvance(amount);
    const QRectF amountRect(card.right() - 16 - amountWidth, card.top(), amountWidth, card.height());
    painter->setFont(amountFont);
    painter->setPen(money);
    painter->drawText(amountRect, Qt::AlignRight | Qt::AlignVCenter, amount);

    const qreal left = glyph.right() + 16;
    // In a row 400 wide starting at 0, the text begins at 68.5; an amount 80 wide starts at 291.5,
    // leaving 291.5 - 12 - 68.5 = 211. The floor of 0 keeps a long amount from making the width
    // negative.
    const qreal width = qMax<qreal>(0, amountRect.left() - 12 - left);
    const QFontMetricsF titleMetrics(text.bodyLarge.font);
    const QFontMetricsF subtitleMetrics(text.bodyMedium.font);
    // Centres both text lines as one block with a gap of 2: heights of 20 and 16 make 38, so the
    // block starts 19 above the centre.
    qreal top = card.center().y() - (titleMetrics.height() + subtitleMetrics.height() + 2) / 2;
    painter->setFont(text.bodyLarge.font);
    painter->setPen(theme.onSurface());
    painter->drawText(QRectF(left, top, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, width));
    top += titleMetrics.height() + 2;
    painter->setFont(text.bodyMedium.font);
    painter->setPen(theme.onSurfaceVariant());
    painter->drawText(QRectF(left, top, width, subtitleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      subtitleMetrics.elidedText(index.data(LedgerModel::SubtitleRole).toString(), Qt::ElideRight, width));
    painter->restore();
}
