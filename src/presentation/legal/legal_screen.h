#pragma once

#include "presentation/parts/scroll_page.h"

#include <QList>

class ListTile;
struct AppContext;

// The legal documents: the not-legal-advice banner, then one row per built-in document,
// titled in the display language; a row opens its document.
class LegalScreen : public ScrollPage {
    Q_OBJECT
public:
    explicit LegalScreen(AppContext& context, QWidget* parent = nullptr);
    const QList<ListTile*>& rows() const { return _rows; }

private:
    AppContext& _context;
    QList<ListTile*> _rows;
};
