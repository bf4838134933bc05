#pragma once

#include "domain/models/cat.h"
#include "domain/models/genetic_test.h"

#include <QList>

#include <functional>
#include <QString>

#include <optional>

// Small pedigrees for the compatibility screen.
inline Cat familyCat(const QString& id, Sex sex, std::optional<QString> sire = std::nullopt,
                     std::optional<QString> dam = std::nullopt, std::optional<QString> callName = std::nullopt)
{
    return Cat{.id = id, .registeredName = u"Reg "_qs + id, .callName = std::move(callName), .sex = sex,
               .sireId = std::move(sire), .damId = std::move(dam)};
}

// Two unrelated cats without recorded parents.
inline QList<Cat> unrelatedPair()
{
    return {familyCat(u"tom"_qs, Sex::male, std::nullopt, std::nullopt, u"Tom"_qs),
            familyCat(u"queen"_qs, Sex::female, std::nullopt, std::nullopt, u"Queen"_qs)};
}

// A brother and a sister of one recorded father and mother, who have no recorded parents.
inline QList<Cat> fullSiblings()
{
    return {familyCat(u"father"_qs, Sex::male, std::nullopt, std::nullopt, u"Father"_qs),
            familyCat(u"mother"_qs, Sex::female, std::nullopt, std::nullopt, u"Mother"_qs),
            familyCat(u"brother"_qs, Sex::male, u"father"_qs, u"mother"_qs, u"Brother"_qs),
            familyCat(u"sister"_qs, Sex::female, u"father"_qs, u"mother"_qs, u"Sister"_qs)};
}

// A sire and a dam with twelve common ancestors, each four generations back on both sides
// and reached through no other common ancestor: twelve of the sixteen great-great-
// grandparents of each are the same cats, every cat between is a different one.
inline QList<Cat> pairWithTwelveCommonAncestors()
{
    QList<Cat> cats;
    for (int shared = 0; shared < 12; ++shared)
        cats << familyCat(u"a%1"_qs.arg(shared, 2, 10, QChar(u'0')), shared % 2 ? Sex::female : Sex::male);
    // Node `slot` of generation `depth` (0 = the root) in the tree of `side`.
    std::function<QString(const QString&, int, int)> add = [&](const QString& side, int depth, int slot) -> QString {
        if (depth == 4) {
            if (slot < 12)
                return u"a%1"_qs.arg(slot, 2, 10, QChar(u'0'));
            const QString id = side + u"-own%1"_qs.arg(slot);
            cats << familyCat(id, slot % 2 ? Sex::female : Sex::male);
            return id;
        }
        const QString id = depth == 0 ? side : side + u"-%1-%2"_qs.arg(depth).arg(slot);
        const QString sire = add(side, depth + 1, slot * 2);
        const QString dam = add(side, depth + 1, slot * 2 + 1);
        cats << familyCat(id, depth == 0 ? (side == u"sire" ? Sex::male : Sex::female) : (slot % 2 ? Sex::female : Sex::male),
                          sire, dam);
        return id;
    };
    add(u"sire"_qs, 0, 0);
    add(u"dam"_qs, 0, 0);
    return cats;
}

inline GeneticTest geneTest(const QString& id, const QString& catId, const QString& gene, const QString& trait,
                            GeneticInheritancePattern pattern, GeneticResultStatus result)
{
    return GeneticTest{.id = id, .catId = catId, .geneName = gene, .diseaseOrTraitName = trait,
                       .inheritancePattern = pattern, .result = result};
}
