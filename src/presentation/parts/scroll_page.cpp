/*
 * Stacks an app bar over a scrolling column and keeps the title in its translatable form, so that
 * it can be resolved again when the language changes.
 */
#include "presentation/parts/scroll_page.h"

#include "presentation/common/app_bar.h"
#include "presentation/parts/page_scroll_area.h"

#include <QEvent>
#include <QVBoxLayout>

ScrollPage::ScrollPage(AppContext& context, UiText title, const QMargins& margins, QWidget* parent)
    : QWidget(parent), _bar(new AppBar(context, this)), _column(new QVBoxLayout)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    // The column is nested so that the stretch after it stays below whatever a page adds later,
    // which keeps the content at the top.
    layout->addLayout(_column);
    layout->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    // Lifts the default width limit of the scroll area, so the content fills the page.
    page->addWidget(new PageScrollArea(content, QWIDGETSIZE_MAX), 1);
    setTitle(std::move(title));
}

void ScrollPage::setTitle(UiText title)
{
    _title = std::move(title);
    _bar->setTitle(_title.resolve());
}

void ScrollPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _bar->setTitle(_title.resolve());
}
