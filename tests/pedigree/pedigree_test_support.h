#pragma once

#include "domain/genetics/build_pedigree_tree.h"
#include "presentation/pedigree/parts/pedigree_columns.h"

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

// A cat by id with optional parents; "-" or null for none. Names are the ids.
inline Cat pedigreeCat(const char* id, const char* sire = nullptr, const char* dam = nullptr, Sex sex = Sex::female)
{
    auto link = [](const char* p) {
        return p && qstrcmp(p, "-") != 0 ? std::optional<QString>(QString::fromLatin1(p)) : std::nullopt;
    };
    Cat cat;
    cat.id = QString::fromLatin1(id);
    cat.registeredName = cat.id;
    cat.sex = sex;
    cat.sireId = link(sire);
    cat.damId = link(dam);
    return cat;
}

inline PedigreeTree loadTree(CatRepository& cats, const Cat& cat, int generations)
{
    QFuture<PedigreeTree> future = buildPedigreeTree(cats, cat, generations);
    if (!waitUntil([&] { return future.isFinished(); }, 5000) || future.resultCount() != 1)
        throw std::runtime_error("the pedigree did not load");
    return future.result();
}

// The columns as text: slots joined by spaces, columns by " | "; "-" is an empty slot
// and "*" marks a duplicate.
inline QString columnsText(const PedigreeColumns& columns)
{
    QStringList out;
    for (const auto& column : columns) {
        QStringList cells;
        for (const PedigreeNode* node : column)
            cells.append(node ? node->cat().id + (node->isDuplicate() ? u"*"_qs : QString()) : u"-"_qs);
        out.append(cells.join(u' '));
    }
    return out.join(u" | "_qs);
}

// Fake repositories, a router standing at "/pedigree", English texts and the light theme.
class PedigreeScreenTest : public ScreenFixture {
protected:
    PedigreeScreenTest() : ScreenFixture(u"/pedigree"_qs) {}
    FakeCatRepository& cats = fake.repositories.cats;
};
