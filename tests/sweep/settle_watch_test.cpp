#include "support/settle_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the layout requests it is sent.
class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int layoutRequests = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++layoutRequests;
        return QWidget::event(event);
    }
};

}  // namespace

TEST(SettleWatch, APassLongerThanTheQuietTimeIsNotQuietWhileALayoutIsStillQueued)
{
    QWidget root;
    auto* child = new CountingWidget(&root);
    root.show();
    SettleWatch watch(&root);
    ASSERT_TRUE(watch.waitQuiet(20, 2000));
    const int before = child->layoutRequests;
    // A handler that outlasts the quiet time, as on a loaded machine, and asks for a layout on the way.
    QMetaObject::invokeMethod(
        &root,
        [child] {
            QThread::msleep(40);
            QCoreApplication::postEvent(child, new QEvent(QEvent::LayoutRequest));
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(watch.waitQuiet(20, 2000));
    EXPECT_EQ(child->layoutRequests, before + 1);
}
