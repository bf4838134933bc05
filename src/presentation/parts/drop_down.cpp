#include "presentation/parts/drop_down.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// The wheel changes the entry only while the drop-down has the focus, so that scrolling a
// form past it changes nothing.
class FocusWheelComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (!hasFocus()) {
            event->ignore();
            return;
        }
        QComboBox::wheelEvent(event);
    }
};

} // namespace

DropDown::DropDown(QWidget* parent) : LabelledField(parent), _combo(new FocusWheelComboBox(this))
{
    _combo->setFocusPolicy(Qt::StrongFocus);
    _combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _combo->setMinimumContentsLength(8);
    _combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setInput(_combo);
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
    const QSignalBlocker blocker(_combo);
    _combo->clear();
    for (const DropDownItem& item : _items)
        _combo->addItem(item.text.resolve());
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
