#pragma once

#include "presentation/parts/ui_text.h"

#include <QMargins>
#include <QWidget>

class AppBar;
class QVBoxLayout;
struct AppContext;

// A page of a title bar over one column that scrolls, as wide as the page. The bar has
// the way back while a page lies below, and its title follows the language. What the page
// adds to `column()` stands at the top, within `margins`; the column scrolls when taller.
class ScrollPage : public QWidget {
    Q_OBJECT
public:
    ScrollPage(AppContext& context, UiText title, const QMargins& margins, QWidget* parent = nullptr);

    AppBar* appBar() const { return _bar; }
    QVBoxLayout* column() const { return _column; }
    void setTitle(UiText title);

protected:
    void changeEvent(QEvent* event) override;

private:
    AppBar* _bar;
    QVBoxLayout* _column;
    UiText _title;
};
