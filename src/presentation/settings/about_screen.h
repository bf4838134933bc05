#pragma once

#include "presentation/parts/scroll_page.h"

class KitLabel;
class SettingsRow;
struct AppContext;

// The "/about" page: the program's name and purpose, its version and build number, the
// developer, the rows to the legal documents and to the licences, and the credit line.
class AboutScreen : public ScrollPage {
    Q_OBJECT
public:
    explicit AboutScreen(AppContext& context, QWidget* parent = nullptr);

    QString versionText() const;
    QString buildText() const;
    QString developerText() const;
    QString creditLine() const;
    SettingsRow* legalRow() const { return _legalRow; }
    SettingsRow* licencesRow() const { return _licencesRow; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _readPackageInfo();
    void _showCredit();

    AppContext& _context;
    KitLabel* _version;
    KitLabel* _build;
    KitLabel* _developer;
    KitLabel* _credit;
    SettingsRow* _legalRow;
    SettingsRow* _licencesRow;
};
