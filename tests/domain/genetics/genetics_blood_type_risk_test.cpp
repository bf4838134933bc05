/*
 * Checks neonatalIsoerythrolysisRisk against a table of dam and sire blood types. High risk
 * appears just for a type b dam with an a or ab sire.
 */
#include "domain/genetics/neonatal_isoerythrolysis_risk.h"

#include <gtest/gtest.h>

namespace {

TEST(NeonatalIsoerythrolysisRisk, FollowsTheDamAndSireTable)
{
    using B = BloodType;
    using N = NiRisk;
    // The order of the sires is the column order of bySire, so both must change together.
    const B sires[] = {B::unknown, B::a, B::b, B::ab};
    const struct {
        B dam;
        N bySire[4];
    } rows[] = {
        {B::unknown, {N::unknown, N::unknown, N::unknown, N::unknown}},
        {B::a, {N::none, N::none, N::none, N::none}},
        {B::b, {N::unknown, N::high, N::none, N::high}},
        {B::ab, {N::none, N::none, N::none, N::none}},
    };
    for (const auto& row : rows)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(neonatalIsoerythrolysisRisk(row.dam, sires[s]), row.bySire[s])
                << "dam " << enumNames<B>().at(int(row.dam)).toStdString() << ", sire "
                << enumNames<B>().at(int(sires[s])).toStdString();
}

} // namespace
