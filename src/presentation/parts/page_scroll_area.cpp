/*
 * Puts the content into a centring row inside a scroll area that scrolls vertically.
 */
#include "presentation/parts/page_scroll_area.h"

#include <QHBoxLayout>

PageScrollArea::PageScrollArea(QWidget* content, int maxContentWidth, QWidget* parent)
    : QScrollArea(parent), _content(content)
{
    setFrameShape(QFrame::NoFrame);
    // The holder follows the viewport's width; at a fixed width it could be cut off, as there is
    // no horizontal bar.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // The side stretches get what the content cannot use: at 1000 wide and a maximum of 760, 120
    // on each side.
    row->addStretch(0);
    content->setMaximumWidth(maxContentWidth);
    row->addWidget(content, 1);
    row->addStretch(0);
    holder->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    setWidget(holder);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}
