#pragma once

#include "presentation/parts/labelled_field.h"

#include <QList>

#include <optional>

class QComboBox;

// One entry of a drop-down: the id it stands for (none for an entry such as "Select
// cat") and its text.
struct DropDownItem {
    std::optional<QString> id;
    UiText text;
};

// A labelled drop-down that keeps the id it was given. Its value changes only when the
// user picks an entry (or setValue is called): giving it new entries never changes the
// value, also when the value is among none of them (a deleted cat, a breed not listed
// yet). Such a value shows as the entry without id when there is one, else as the
// placeholder. picked() is emitted on a user's pick only, also when the pick is the
// entry already shown.
class DropDown : public LabelledField {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);

    void setItems(const QList<DropDownItem>& items);
    const QList<DropDownItem>& items() const { return _items; }

    std::optional<QString> value() const { return _value; }
    void setValue(const std::optional<QString>& id);
    // True when the value is the id of one of the entries.
    bool showsValue() const;
    // The text shown in the closed drop-down.
    QString shownText() const;

    void setPlaceholder(const UiText& placeholder);

    QComboBox* comboBox() const { return _combo; }

signals:
    void picked(const std::optional<QString>& id);

protected:
    void retranslate() override;
    void changeEvent(QEvent* event) override;

private:
    void _applyTheme();
    void _show();
    qsizetype _indexOf(const std::optional<QString>& id) const;

    QComboBox* _combo;
    QList<DropDownItem> _items;
    std::optional<QString> _value;
    UiText _placeholder;
};
