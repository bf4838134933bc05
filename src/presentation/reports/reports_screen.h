#pragma once

#include <QWidget>

class AppBar;
class ListTile;
struct AppContext;

// "/reports": the menu of reports in three titled groups; each entry opens its page over this one.
class ReportsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ReportsScreen(AppContext& context, QWidget* parent = nullptr);

    QList<ListTile*> tiles() const { return _tiles; }

protected:
    void changeEvent(QEvent* event) override;

private:
    AppContext& _context;
    AppBar* _bar;
    QList<ListTile*> _tiles;
};
