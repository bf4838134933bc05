#pragma once

#include "presentation/parts/ui_text.h"

#include <QAbstractListModel>
#include <QList>

#include <optional>

// One card of a record list: a glyph, a title and a subtitle (catalog texts are read at
// paint time, so a language switch only repaints) and the location a tap opens, if any.
struct RecordCard {
    QString glyph;
    UiText title;
    UiText subtitle;
    std::optional<QString> route;
};

// The rows of a record list for CardListView.
class RecordCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RouteRole = Qt::UserRole + 1 };

    explicit RecordCardModel(QObject* parent = nullptr);

    void setCards(QList<RecordCard> cards);
    const QList<RecordCard>& cards() const { return _cards; }
    std::optional<QString> routeAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<RecordCard> _cards;
};
