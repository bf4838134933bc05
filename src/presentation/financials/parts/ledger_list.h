#pragma once

#include "presentation/financials/parts/ledger.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

// The ledger lines as rows: the label, the subtitle, the signed amount as money.
class LedgerModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SubtitleRole = Qt::UserRole + 1, AmountTextRole, PositiveRole };

    explicit LedgerModel(QObject* parent = nullptr);

    void setLines(const QList<LedgerLine>& lines, const QString& currencyCode);
    const QList<LedgerLine>& lines() const { return _lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<LedgerLine> _lines;
    QString _currency;
};

// Paints a ledger row as a card: a plus or minus in a circle in the money colour, the
// label and subtitle, and the amount in bold in the same colour at the end.
class LedgerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 80;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
