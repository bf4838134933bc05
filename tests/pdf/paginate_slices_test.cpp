/*
 * Checks how paginateSlices() spreads slices over pages of a given height. The two builders differ
 * only in the collapsible flag, and either can link a slice to the one after it. The tests compare
 * the heights left on each page, so a dropped slice shows as a missing number; tops are compared
 * in one test only.
 */
#include "services/pdf/paginate_slices.h"

#include <gtest/gtest.h>

static PdfSlice content(double height, bool keepWithNext = false)
{
    PdfSlice slice;
    slice.height = height;
    slice.keepWithNext = keepWithNext;
    return slice;
}

static PdfSlice gap(double height, bool keepWithNext = false)
{
    PdfSlice slice = content(height, keepWithNext);
    slice.collapsible = true;
    return slice;
}

// Heights of the slices on each page.
static QList<QList<double>> heightsByPage(const QList<PdfPageContent>& pages)
{
    QList<QList<double>> out;
    for (const PdfPageContent& page : pages) {
        QList<double> heights;
        for (const PdfPlacedSlice& placed : page)
            heights.append(placed.slice.height);
        out.append(heights);
    }
    return out;
}

TEST(PaginateSlices, EmptyBodyIsOneEmptyPage)
{
    EXPECT_EQ(heightsByPage(paginateSlices({}, 100)), (QList<QList<double>>{{}}));
}

TEST(PaginateSlices, OverflowStartsTheNextPageWithTopsFromZero)
{
    const QList<PdfPageContent> pages = paginateSlices({content(40), content(40), content(40)}, 100);
    EXPECT_EQ(heightsByPage(pages), (QList<QList<double>>{{40, 40}, {40}}));
    EXPECT_DOUBLE_EQ(pages[0][1].top, 40);
    EXPECT_DOUBLE_EQ(pages[1][0].top, 0);
}

TEST(PaginateSlices, CollapsibleSpaceVanishesAtBreaksAndPageTops)
{
    // The leading gap is dropped. After 60 the gap of 50 would reach 110, so the break falls
    // there: 30 opens page 2 although 60 + 30 would have fitted.
    EXPECT_EQ(heightsByPage(paginateSlices({gap(10), content(60), gap(50), content(30)}, 100)),
              (QList<QList<double>>{{60}, {30}}));
    EXPECT_EQ(heightsByPage(paginateSlices({content(60), content(40), gap(10), content(30)}, 100)),
              (QList<QList<double>>{{60, 40}, {30}}));
}

TEST(PaginateSlices, LinkedRunMovesWholeToTheNextPage)
{
    // 50 + (20 + 20 + 20) does not fit on 100: the run starts page 2.
    EXPECT_EQ(heightsByPage(paginateSlices({content(50), content(20, true), gap(20, true), content(20)}, 100)),
              (QList<QList<double>>{{50}, {20, 20, 20}}));
}

TEST(PaginateSlices, LinkedRunTallerThanAPageFlowsOn)
{
    // The run is 180 high and fits on no page, so it is not moved: it starts below the 30 and
    // breaks where 90 + 60 and 60 + 60 pass 100.
    EXPECT_EQ(heightsByPage(paginateSlices({content(30), content(60, true), content(60, true), content(60)}, 100)),
              (QList<QList<double>>{{30, 60}, {60}, {60}}));
}

TEST(PaginateSlices, SliceTallerThanAPageGetsAPageOfItsOwn)
{
    EXPECT_EQ(heightsByPage(paginateSlices({content(10), content(250), content(10)}, 100)),
              (QList<QList<double>>{{10}, {250}, {10}}));
}
