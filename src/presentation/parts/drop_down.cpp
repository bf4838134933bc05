#include "presentation/parts/drop_down.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/theme_roles.h"
#include "presentation/parts/wheel_guard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QStringList>
#include <QStylePainter>

namespace {

// The wheel never reaches it (see installWheelGuard()).
class ElidingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // The toolkit measures the list without the frame of its own box, so that the last
    // entry would be cut and scrolled: the box grows until every entry shows.
    void showPopup() override
    {
        QComboBox::showPopup();
        QAbstractItemView* list = view();
        QWidget* box = list->parentWidget();
        if (!box || !box->isWindow() || count() == 0 || count() > maxVisibleItems())
            return;
        // A list that opened above the drop-down grows upward, so that it stays against it.
        const bool above = box->geometry().bottom() < mapToGlobal(QPoint(0, height() / 2)).y();
        for (int round = 0; round < 3; ++round) {
            if (QLayout* layout = box->layout())
                layout->activate();
            const QRect last = list->visualRect(model()->index(count() - 1, modelColumn(), rootModelIndex()));
            const QRect first = list->visualRect(model()->index(0, modelColumn(), rootModelIndex()));
            const int missing = last.bottom() + 1 - first.top() - list->viewport()->height();
            if (missing <= 0 && first.top() >= 0)
                return;
            const int grow = qMax(missing, 1);
            box->setGeometry(box->x(), above ? box->y() - grow : box->y(), box->width(), box->height() + grow);
            list->scrollToTop();
        }
    }

    // As QComboBox paints itself, with the shown text cut by an ellipsis when it does
    // not fit.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

DropDown::DropDown(QWidget* parent) : LabelledField(parent), _combo(new ElidingComboBox(this))
{
    installWheelGuard();
    _combo->setFocusPolicy(Qt::StrongFocus);
    _combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _combo->setMinimumContentsLength(8);
    _combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Styled entries in the list (the default delegate ignores the style sheet's items).
    _combo->setItemDelegate(new QStyledItemDelegate(_combo));
    _combo->setMaxVisibleItems(12);
    setInput(_combo);
    _applyTheme();
    connect(_combo, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= _items.size())
            return;
        _value = _items.at(index).id;
        _show();
        emit picked(_value);
    });
}

void DropDown::setItems(const QList<DropDownItem>& items)
{
    _items = items;
    QStringList texts;
    texts.reserve(_items.size());
    for (const DropDownItem& item : _items)
        texts.append(item.text.resolve());
    const QSignalBlocker blocker(_combo);
    _combo->clear();
    // All at once: the combo box's model then tells its views of one insertion only.
    _combo->addItems(texts);
    _show();
}

void DropDown::setValue(const std::optional<QString>& id)
{
    _value = id;
    _show();
}

bool DropDown::showsValue() const
{
    return _indexOf(_value) >= 0;
}

QString DropDown::shownText() const
{
    return _combo->currentIndex() >= 0 ? _combo->currentText() : _combo->placeholderText();
}

void DropDown::setPlaceholder(const UiText& placeholder)
{
    _placeholder = placeholder;
    _combo->setPlaceholderText(_placeholder.resolve());
}

void DropDown::changeEvent(QEvent* event)
{
    LabelledField::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        _applyTheme();
}

void DropDown::_applyTheme()
{
    // The list opens below the field as a menu of the theme.
    const AppTheme& theme = currentAppTheme();
    const auto css = [](const QColor& color) { return color.name(QColor::HexArgb); };
    const QString sheet =
        QStringLiteral("QComboBox { combobox-popup: 0; }"
                       "QComboBox QAbstractItemView { background-color: %1; border: 1px solid %2; padding: 4px 0px;"
                       " outline: none; }"
                       "QComboBox QAbstractItemView::item { min-height: 40px; padding: 0px 14px; color: %3; border: none; }"
                       "QComboBox QAbstractItemView::item:hover { background-color: %4; }"
                       "QComboBox QAbstractItemView::item:selected { background-color: %5; color: %3; }")
            .arg(css(theme.cardColor()), css(theme.outline()), css(theme.onSurface()),
                 css(withOpacity(theme.onSurface(), 0.08)), css(theme.accentContainer()));
    // Setting the sheet sends a style change to the drop-down's control only.
    if (_combo->styleSheet() != sheet)
        _combo->setStyleSheet(sheet);
}

void DropDown::retranslate()
{
    const QSignalBlocker blocker(_combo);
    for (qsizetype i = 0; i < _items.size(); ++i) {
        if (_items.at(i).text.isCatalogText())
            _combo->setItemText(int(i), _items.at(i).text.resolve());
    }
    if (_placeholder.isCatalogText())
        _combo->setPlaceholderText(_placeholder.resolve());
}

void DropDown::_show()
{
    qsizetype index = _indexOf(_value);
    if (index < 0)
        index = _indexOf(std::nullopt);
    const QSignalBlocker blocker(_combo);
    _combo->setCurrentIndex(int(index));
}

qsizetype DropDown::_indexOf(const std::optional<QString>& id) const
{
    for (qsizetype i = 0; i < _items.size(); ++i) {
        if (_items.at(i).id == id)
            return i;
    }
    return -1;
}
