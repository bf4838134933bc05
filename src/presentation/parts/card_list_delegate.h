#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Paints each row of a long list as a card: a round avatar (photo or sign), a title, a
// subtitle, an optional status chip and an optional trailing glyph button, all in the
// colours of the theme applied at paint time. Every row has the same height, so that
// views can use uniform item sizes. Rows take their content from these model roles:
class CardListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::DisplayRole,         // QString, shown as plain text
        SubtitleRole = Qt::UserRole + 0x100, // QString
        PhotoPathRole,                       // QString: the avatar's photo file
        AvatarTextRole,                      // QString: the sign's text (initials)
        AvatarGlyphRole,                     // QString: the sign's glyph (a Material name or kKittenFaceGlyph)
        AvatarBackgroundRole,                // QColor; the accent container when absent
        AvatarForegroundRole,                // QColor; the accent ink when absent
        ChipTextRole,                        // QString: a neutral status chip before the trailing glyph
        TrailingGlyphRole,                   // QString: a glyph button at the end of the row
        TrailingColorRole,                   // QColor; the on-surface variant when absent
        TrailingToolTipRole,                 // QString: the tooltip of the trailing glyph
        SubtitleKeptEndRole,                 // int: characters at the subtitle's end kept whole when it is cut
    };

    static constexpr int kCardHeight = 72;
    static constexpr int kVerticalMargin = 8;
    static constexpr int kHorizontalMargin = 12;
    static constexpr int kRowHeight = kCardHeight + 2 * kVerticalMargin;
    static constexpr int kAvatarDiameter = 40;

    explicit CardListDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where a row's card and its trailing glyph button lie within the row's rectangle.
    static QRect cardRect(const QRect& row);
    static QRect trailingRect(const QRect& row);

    // The view tells which row is pressed (and whether on its trailing button) and where
    // the pointer is, for the press and hover looks.
    void setPressed(const QModelIndex& index, bool onTrailing);
    void setPointer(const QPoint& position);

private:
    QPersistentModelIndex _pressed;
    bool _pressedOnTrailing = false;
    QPoint _pointer{-1, -1};
};
