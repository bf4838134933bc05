/*
 * Centres a frame vertically in a band of fixed height; the "role" property is there for style
 * rules to match.
 */
#include "presentation/settings/parts/section_divider.h"

#include <QFrame>
#include <QVBoxLayout>

SectionDivider::SectionDivider(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(32);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame;
    line->setProperty("role", u"divider"_qs);
    layout->addWidget(line, 0, Qt::AlignVCenter);
}
