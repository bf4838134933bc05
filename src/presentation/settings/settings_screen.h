#pragma once

#include "presentation/parts/scroll_page.h"

class DropDown;
class KitLabel;
class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class SettingsRow;
struct AppContext;

// The "/settings" section: the cattery profile, the language, the theme, the weight
// unit, the currency, and the rows that open data management, the guides, the legal
// documents and about; a credit line closes the page. Every choice takes effect at once
// through its controller.
class SettingsScreen : public ScrollPage {
    Q_OBJECT
public:
    explicit SettingsScreen(AppContext& context, QWidget* parent = nullptr);

    SettingsRow* profileRow() const { return _profileRow; }
    // Row 0 follows the system, then de, en, es, fr, it.
    QRadioButton* languageButton(int row) const;
    // system, light, dark.
    QRadioButton* themeButton(int row) const;
    // kilograms, pounds.
    QRadioButton* unitButton(int row) const;
    DropDown* currencyPicker() const { return _currency; }
    SettingsRow* row(const QString& objectName) const;
    QString creditLine() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _showValues();
    void _push(const QString& location);

    AppContext& _context;
    SettingsRow* _profileRow;
    QButtonGroup* _languages;
    QButtonGroup* _themes;
    QButtonGroup* _units;
    DropDown* _currency;
    KitLabel* _credit;
};
