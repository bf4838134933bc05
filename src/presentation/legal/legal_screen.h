#pragma once

#include <QList>
#include <QWidget>

class ListTile;
struct AppContext;

// The legal documents: the not-legal-advice banner, then one row per built-in document,
// titled in the display language; a row opens its document.
class LegalScreen : public QWidget {
    Q_OBJECT
public:
    explicit LegalScreen(AppContext& context, QWidget* parent = nullptr);
    const QList<ListTile*>& rows() const { return _rows; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    AppContext& _context;
    QList<ListTile*> _rows;
};
