/*
 * Shows one page at a time in a layout without margins, deleting the previous page before adding
 * the next.
 */
#include "core/app/bare_section_host.h"

#include <QVBoxLayout>

BareSectionHost::BareSectionHost(QWidget* parent) : SectionHost(parent), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
}

void BareSectionHost::showSection(const QString&, QWidget* page)
{
    delete _page;
    _page = page;
    _layout->addWidget(page);
}
