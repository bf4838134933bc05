/*
 * Checks how RouterView turns the router's stack into widgets. Sections are shown inside one
 * lasting host, while a pushed location becomes a page of its own that is deleted after the pop.
 * The two factories given to the view record their calls, which shows what was built and how
 * often.
 */
#include "core/routing/router_view.h"
#include "core/routing/section_host.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class TestHost : public SectionHost {
public:
    QPointer<QWidget> page;
    int shown = 0;
    void showSection(const QString&, QWidget* p) override
    {
        // The host holds one page at a time. The pointer is null at first, or once the page was
        // deleted elsewhere, and the delete then does nothing.
        delete page;
        page = p;
        p->setParent(this);
        ++shown;
    }
};

}  // namespace

TEST(RouterView, KeepsTheShellAcrossSectionsAndBuildsPushedPagesOnce)
{
    AppRouter router([] { return false; });
    router.start();
    QStringList built;
    int shells = 0;
    RouterView view(
        &router,
        [&](const RouteMatch& m) {
            built << m.location;
            auto* l = new QLabel(m.location);
            return l;
        },
        [&] {
            ++shells;
            return new TestHost;
        });
    EXPECT_EQ(built, QStringList{u"/dashboard"_qs});
    auto* shell = dynamic_cast<TestHost*>(view.topPage());
    ASSERT_NE(shell, nullptr);

    router.push(u"/cats/new"_qs);
    QPointer<QWidget> form = view.topPage();
    EXPECT_EQ(qobject_cast<QLabel*>(form.data())->text(), u"/cats/new"_qs);
    router.pop();
    // Carries out pending deleteLater requests by hand, as no event loop is running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "a popped page is deleted";
    EXPECT_EQ(view.topPage(), shell);

    router.go(u"/cats"_qs);
    EXPECT_EQ(view.topPage(), shell) << "switching sections keeps the shell";
    // The two are /dashboard at the start and /cats now; popping the form did not show the section
    // again.
    EXPECT_EQ(shell->shown, 2);
    EXPECT_EQ(shells, 1);
    EXPECT_EQ(built, (QStringList{u"/dashboard"_qs, u"/cats/new"_qs, u"/cats"_qs}));
}
