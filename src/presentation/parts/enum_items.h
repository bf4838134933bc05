#pragma once

#include "domain/models/enum_names.h"
#include "presentation/parts/drop_down.h"

class AppLocalizations;

// One drop-down entry per member of E, in declaration order: the member's stored name as
// the id and `label` as its text.
template <DomainEnum E>
QList<DropDownItem> enumItems(QString (*label)(const AppLocalizations&, E))
{
    QList<DropDownItem> items;
    for (const E member : enumMembers<E>())
        items.append({enumName(member), [label, member](const AppLocalizations& l) { return label(l, member); }});
    return items;
}
