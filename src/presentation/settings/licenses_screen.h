#pragma once

#include "presentation/parts/scroll_page.h"

#include <QList>

class KitLabel;
class ListTile;
class QPlainTextEdit;
struct AppContext;

// The licences of the software the program ships or links: the program's name, version
// and credit line as its notice, then one row per library or font; a row opens its
// licence text below it.
class LicensesScreen : public ScrollPage {
    Q_OBJECT
public:
    explicit LicensesScreen(AppContext& context, QWidget* parent = nullptr);

    // The names of the listed software, in order.
    QStringList listedNames() const;
    ListTile* row(int index) const { return _rows.value(index).tile; }
    QPlainTextEdit* licenceView(int index) const { return _rows.value(index).text; }
    QString legalNotice() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        ListTile* tile = nullptr;
        QPlainTextEdit* text = nullptr;
    };
    void _toggle(int index);
    void _showNotice();

    KitLabel* _notice;
    QList<Row> _rows;
};
