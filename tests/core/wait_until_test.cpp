/*
 * Checks that waitUntil tells whether its condition came true in time, and that it also carries
 * out pending deleteLater calls.
 */
#include "support/wait_until.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

TEST(WaitUntil, DeliversDeferredDeletionsWhetherTheConditionHoldsAtOnceLaterOrNever)
{
    const struct {
        const char* name;
        int holdsAfterMs; // -1: never
    } cases[] = {{"at once", 0}, {"later", 30}, {"never", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QObject> helper = new QObject;
        helper->deleteLater();
        // With 0 the condition holds before the wait begins, which catches a waitUntil that
        // returns without handling any events.
        bool holds = c.holdsAfterMs == 0;
        if (c.holdsAfterMs > 0)
            QTimer::singleShot(c.holdsAfterMs, [&] { holds = true; });
        EXPECT_EQ(waitUntil([&] { return holds; }, 200), c.holdsAfterMs >= 0);
        EXPECT_TRUE(helper.isNull()) << "freed by the wait";
    }
}
