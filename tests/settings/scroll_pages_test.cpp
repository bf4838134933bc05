/*
 * Takes the pages built on ScrollPage through one phone-sized window, one after another. Each turn
 * opens a page, compares its title with the English catalog, wheels to the end, measures where the
 * last visible widget ends, switches to German and finally uses the back button. The window and
 * the fakes are shared by the turns, so each turn first sets the language back to English and
 * restarts the route.
 */
#include "settings_test_support.h"

#include "core/config/app_info.h"
#include "l10n/app_localizations_de.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/scroll_page.h"
#include "services/legal/build_legal_documents.h"

#include <QAbstractButton>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using L = AppLocalizations;

class ScrollPages : public SettingsTest {};

// The last shown widget of a page's column.
QWidget* lastWidget(QLayout* column)
{
    // Walks backwards and skips spacers and nested layouts, whose widget() is null, as well as
    // widgets hidden explicitly. A column of label, hidden label and stretch therefore gives the
    // first label.
    for (int i = column->count() - 1; i >= 0; --i)
        if (QWidget* widget = column->itemAt(i)->widget(); widget && !widget->isHidden())
            return widget;
    return nullptr;
}

// Turns the wheel over the area until it scrolls no further.
void wheelToTheEnd(QScrollArea* area)
{
    QWidget* viewport = area->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // One turn is a single wheel notch downwards. The loop stops when a notch no longer moves the
    // bar, and the limit of 500 ends it even if the bar never settles.
    for (int turns = 0; turns < 500; ++turns) {
        const int before = area->verticalScrollBar()->value();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        if (area->verticalScrollBar()->value() == before)
            return;
    }
}

}  // namespace

// Each page on the one scroll page, in the window at phone size: its title in the display
// language, the wheel brings the end of its last part into view, and its way back returns to the
// page below (a section has none).
TEST_F(ScrollPages, EachShowsItsTitleScrollsToItsEndAndGoesBack)
{
    // Kept outside the table because the lambda for the legal document captures it by reference.
    const LocalizedText privacy = buildLegalDocuments(AppInfo::currentYear()).at(1).title;
    const struct {
        QString location;
        QString below;
        // Called with a catalog, so a pointer to a catalog method fits directly. The document
        // title is no catalog text and is resolved from the catalog's locale name instead.
        std::function<QString(const L&)> title;
    } pages[] = {
        {u"/settings"_qs, QString(), &L::navSettings},
        {u"/settings/data"_qs, u"/settings"_qs, &L::settingsDataSectionTitle},
        {u"/about"_qs, u"/settings"_qs, &L::aboutTitle},
        {u"/about/licenses"_qs, u"/about"_qs, &L::aboutLicensesTitle},
        {u"/legal"_qs, u"/settings"_qs, &L::legalScreenTitle},
        {u"/legal/privacyPolicy"_qs, u"/legal"_qs, [&](const L& l10n) { return privacy.resolve(l10n.localeName()); }},
        {u"/education"_qs, u"/settings"_qs, &L::navEducation},
    };
    FakeAppContext fakes({{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}});
    auto app = openApp(fakes, 400);
    app->resize(400, 700);
    for (const auto& page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        fakes.locale.setLocale(u"en"_qs);
        // A section is opened directly; any other page is pushed over the one below it, so that
        // its back button has a place to return to.
        app->router().go(page.below.isEmpty() ? page.location : page.below);
        if (!page.below.isEmpty())
            app->router().push(page.location);
        ASSERT_EQ(app->router().currentLocation(), page.location);
        QCoreApplication::processEvents();
        ScrollPage* shown = shownPage<ScrollPage>(*app);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(waitUntil([&] { return shown->appBar()->title() == page.title(AppLocalizationsEn()); }))
            << shown->appBar()->title().toStdString();

        auto* area = shown->findChild<QScrollArea*>();
        QWidget* last = lastWidget(shown->column());
        ASSERT_NE(area, nullptr);
        ASSERT_NE(last, nullptr);
        wheelToTheEnd(area);
        QCoreApplication::processEvents();
        // The bottom edge of the last widget in viewport coordinates. With a viewport 600 high,
        // 640 would mean that scrolling stopped short, and -10 that the widget had left at the
        // top.
        const int end = last->mapTo(area->viewport(), QPoint(0, last->height())).y();
        EXPECT_GT(end, 0);
        EXPECT_LE(end, area->viewport()->height()) << "the last part ends below the view";

        fakes.locale.setLocale(u"de"_qs);
        EXPECT_TRUE(waitUntil([&] { return shown->appBar()->title() == page.title(AppLocalizationsDe()); }))
            << shown->appBar()->title().toStdString();

        auto* back = shown->findChild<QAbstractButton*>(u"appBarBack"_qs);
        if (page.below.isEmpty()) {
            EXPECT_EQ(back, nullptr);
            continue;
        }
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(app->router().currentLocation(), page.below);
    }
}
