#pragma once

#include "core/routing/app_router.h"

#include <QPointer>
#include <QStackedWidget>

#include <functional>

class SectionHost;

// Shows the router's stack: keeps the widgets of entries that stay, builds pages for new
// entries, deletes those that were popped, and shows the top one.
class RouterView : public QStackedWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(const RouteMatch&)>;
    using ShellFactory = std::function<SectionHost*()>;

    RouterView(AppRouter* router, PageFactory pages, ShellFactory shells, QWidget* parent = nullptr);

    QWidget* topPage() const;

private:
    void _sync();
    QWidget* _build(const RouteMatch& match);

    struct Shown {
        quint64 key;
        QString location;
        QPointer<QWidget> widget;
    };
    AppRouter* _router;
    PageFactory _pages;
    ShellFactory _shells;
    QList<Shown> _shown;
};
