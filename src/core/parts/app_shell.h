#pragma once

#include "core/routing/section_host.h"

#include <QPointer>

struct AppContext;
class PhoneShell;
class QStackedLayout;
class RailShell;

// The frame around the section pages: finds the selected section from the location,
// draws the navigation that suits the width around the page (bottom bar below 600
// logical pixels, collapsed rail below 1024, extended rail from there) and goes to a
// section's route when one is picked. Across a change of layout the page is moved, never
// rebuilt.
class AppShell : public SectionHost {
    Q_OBJECT
public:
    enum class Layout { phone, collapsedRail, extendedRail };

    static constexpr qreal kRailFromWidth = 600;
    static constexpr qreal kExtendedRailFromWidth = 1024;
    static Layout layoutForWidth(qreal width);

    explicit AppShell(AppContext& context, QWidget* parent = nullptr);
    ~AppShell() override;

    void showSection(const QString& location, QWidget* page) override;

    QString location() const { return _location; }
    QWidget* page() const { return _page; }
    // The index of the section whose route is the location, else the dashboard's.
    int selectedIndex() const { return _selected; }
    Layout currentLayout() const { return _layout; }

    // The layout showing now; the other one is null.
    RailShell* railShell() const;
    PhoneShell* phoneShell() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _onSelect(int index);
    void _arrange();

    AppContext& _context;
    QStackedLayout* _stack;
    RailShell* _rail;
    PhoneShell* _phone;
    QPointer<QWidget> _page;
    QString _location;
    int _selected = 0;
    Layout _layout = Layout::phone;
    bool _arranged = false;
};
