/*
 * Checks how an observable value reaches its listener: the current value and later ones arrive
 * through the event loop, and cancelling the subscription or destroying the context object ends
 * delivery.
 */
#include "repositories/observable.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

TEST(ObservableValue, DeliversQueuedCurrentAndLaterValuesUntilCancelled)
{
    auto source = ObservableValue<int>::create(1);
    QObject context;
    std::vector<int> seen;
    Subscription sub = source->observable().listen(&context, [&](const int& v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty()) << "delivery is never synchronous";
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    source->set(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    sub.cancel();
    source->set(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(source->listenerCount(), 0);
}

TEST(ObservableValue, StopsWhenContextIsDestroyed)
{
    auto source = ObservableValue<int>::create();
    int calls = 0;
    Subscription sub;
    {
        QObject context;
        sub = source->observable().listen(&context, [&](const int&) { ++calls; });
        // No events run between this set and the end of the context, so a delivery still waiting
        // in the queue must be dropped.
        source->set(5);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}
