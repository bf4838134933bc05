#pragma once

#include <QAbstractListModel>
#include <QStringList>

// Short lists of card rows built by the page that shows them (a litter's kittens and
// expenses): each row's title, subtitle, avatar glyph and the id it stands for.
class RecordRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        QString id;
        QString title;
        QString subtitle;
        QString glyph;
    };
    enum Role { IdRole = Qt::UserRole + 0x300 };

    explicit RecordRowsModel(QObject* parent = nullptr);

    void setRows(const QList<Row>& rows);
    const QList<Row>& rows() const { return _rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Row> _rows;
};
