/*
 * Stacks its content vertically inside a frame marked as a card by its "role" property.
 */
#include "presentation/parts/card.h"

#include <QVBoxLayout>

Card::Card(QWidget* parent, int padding) : QFrame(parent), _content(new QVBoxLayout(this))
{
    setProperty("role", QStringLiteral("card"));
    _content->setContentsMargins(padding, padding, padding, padding);
    _content->setSpacing(8);
}

void Card::addWidget(QWidget* widget)
{
    _content->addWidget(widget);
}
