/*
 * Tests the settings page over a dashboard replaced by a small probe page, with fake stores behind
 * both. A test calls open first, since the fixture's pointers are empty until then, and clicks a
 * control. It then reads the controllers for the value in force, the store's recorded writes for
 * what was saved, and the probe for whether the page below was redrawn. Rows that lead to other
 * pages are checked through the app's router.
 */
#include "settings_test_support.h"

#include "core/config/app_info.h"
#include "core/settings/display_settings_change_event.h"
#include "core/settings/preference_keys.h"
#include "core/utils/format_currency.h"
#include "core/utils/format_weight_kg.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/drop_down.h"
#include "presentation/settings/parts/settings_row.h"
#include "presentation/settings/settings_screen.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// With this flag set the app skips the setup and starts on the dashboard, which is where the probe
// is created.
const QHash<QString, QVariant> kReady{{u"cattery_setup_prompted"_qs, true}};

// A page that shows a weight and an amount, redrawn on the display-settings event only.
class MoneyAndWeightPage : public QWidget {
public:
    MoneyAndWeightPage(AppContext& context) : _context(context), _label(new QLabel(this)) { _show(); }
    QString shown() const { return _label->text(); }
    int renders = 0;

protected:
    bool event(QEvent* event) override
    {
        // The event still goes on to QWidget afterwards, so the probe otherwise behaves like an
        // ordinary widget.
        if (event->type() == DisplaySettingsChangeEvent::eventType())
            _show();
        return QWidget::event(event);
    }

private:
    void _show()
    {
        ++renders;
        // Settings and profile are read afresh on each call, so the text shows the state at the
        // last redraw. Without a cattery name it ends in " / ", as in "4.5 kg / $1,250.00 / ".
        const AppSettingsController& settings = AppSettingsScope::of(_context);
        _label->setText(formatWeightKg(settings.weightUnit(), 4.5) + u" / "_qs +
                        formatCurrency(settings.currencyCode(), 1250) + u" / "_qs +
                        CatteryProfileScope::of(_context).catteryProfile().catteryName);
    }
    AppContext& _context;
    QLabel* _label;
};

class SettingsScreenFlow : public SettingsTest {
protected:
    // The settings page pushed over the dashboard, which is a MoneyAndWeightPage.
    void open(const QHash<QString, QVariant>& preferences)
    {
        QHash<QString, QVariant> all = kReady;
        // Inserting the test's preferences second lets them override the base ones where a key
        // occurs in both.
        all.insert(preferences);
        fakes = std::make_unique<FakeAppContext>(all);
        // The page factory swaps in the probe for the dashboard only; other routes get their real
        // page. It captures the fixture, which outlives the app.
        app = std::make_unique<KestovaApp>(
            fakes->context(),
            [this](const RouteMatch& match, AppContext& context) -> QWidget* {
                if (match.id == RouteId::dashboard) {
                    probe = new MoneyAndWeightPage(context);
                    return probe;
                }
                return createRoutePage(match, context);
            });
        app->resize(1280, 800);
        app->show();
        QCoreApplication::processEvents();
        // Built with the app's context, so its rows drive the router that the tests read. The
        // router does not know this widget and still regards the dashboard as the current page.
        screen = new SettingsScreen(app->context());
        // The app now owns the screen. setParent also hides a widget, and no layout manages it
        // here, so the size and show() must follow.
        screen->setParent(app.get());  // shown inside the window, over the dashboard
        screen->resize(1280, 800);
        screen->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The app was built on the context of the fakes, so it has to go first; the screen goes
        // with it as its child.
        app.reset();
        fakes.reset();
        SettingsTest::TearDown();
    }

    std::unique_ptr<FakeAppContext> fakes;
    std::unique_ptr<KestovaApp> app;
    // Becomes null by itself when the router destroys the page.
    QPointer<MoneyAndWeightPage> probe;
    SettingsScreen* screen = nullptr;
};

}  // namespace

TEST_F(SettingsScreenFlow, LanguageFollowsTheSystemUntilChosenAndBackAgain)
{
    open({});
    EXPECT_TRUE(screen->languageButton(0)->isChecked()) << "no stored language: the first row";
    QTest::mouseClick(screen->languageButton(0), Qt::LeftButton);
    EXPECT_TRUE(fakes->store.writes.isEmpty()) << "choosing it again does nothing";

    QTest::mouseClick(screen->languageButton(1), Qt::LeftButton);  // Deutsch
    EXPECT_EQ(fakes->locale.locale(), u"de"_qs);
    EXPECT_EQ(fakes->store.getString(PreferenceKeys::localeCode), u"de"_qs);
    // The choice and the stored value are there at once, but the title is waited for, as the texts
    // may follow only when events run.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<AppBar*>()->title() == u"Einstellungen"_qs; }));
    EXPECT_EQ(app->displayLanguage(), u"de"_qs);
    EXPECT_TRUE(screen->languageButton(1)->isChecked());
    EXPECT_EQ(screen->languageButton(4)->text(), u"Français"_qs) << "names are not translated";

    QTest::mouseClick(screen->languageButton(0), Qt::LeftButton);
    // No value means following the system. The key is removed rather than stored empty, so the
    // next start finds no choice.
    EXPECT_EQ(fakes->locale.locale(), std::nullopt);
    EXPECT_FALSE(fakes->store.values.contains(PreferenceKeys::localeCode));
    EXPECT_EQ(fakes->store.writes.last(), u"remove app_locale_code"_qs);
}

TEST_F(SettingsScreenFlow, EachChoiceTakesEffectAtOnceIsStoredAndRedrawsWhatShowsIt)
{
    open({{u"app_locale_code"_qs, u"en"_qs}, {u"app_theme_mode"_qs, u"light"_qs}});
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->shown(), u"4.5 kg / $1,250.00 / "_qs);
    EXPECT_TRUE(screen->themeButton(1)->isChecked());
    EXPECT_TRUE(screen->unitButton(0)->isChecked());
    EXPECT_EQ(screen->currencyPicker()->value(), u"USD"_qs);

    struct Case {
        const char* what;
        std::function<void()> choose;
        QString write;
        std::function<bool()> inForce;
        QString probeShows;  // empty: the dashboard shows what it showed
    };
    // The cases run in this order on one screen and build on each other: the euro case still
    // expects pounds. 4.5 kg times 2.2046 is 9.92, shown as 9.9 lb, while the amount is not
    // converted and only its symbol changes.
    const Case cases[] = {
        {"dark theme", [&] { QTest::mouseClick(screen->themeButton(2), Qt::LeftButton); },
         u"set app_theme_mode=dark"_qs, [] { return currentAppTheme().isDark(); }, {}},
        {"pounds", [&] { QTest::mouseClick(screen->unitButton(1), Qt::LeftButton); },
         u"set app_weight_unit=pounds"_qs, [&] { return fakes->settings.weightUnit() == WeightUnit::pounds; },
         u"9.9 lb / $1,250.00 / "_qs},
        {"euro",
         [&] {
             // activated is emitted even when the index stays the same, so the second run really
             // repeats the choice and tests that nothing is written.
             QComboBox* combo = screen->currencyPicker()->comboBox();
             combo->setCurrentIndex(1);
             Q_EMIT combo->activated(1);
         },
         u"set app_currency_code=EUR"_qs, [&] { return fakes->settings.currencyCode() == u"EUR"; },
         u"9.9 lb / €1,250.00 / "_qs},
        {"system theme", [&] { QTest::mouseClick(screen->themeButton(0), Qt::LeftButton); },
         u"set app_theme_mode=system"_qs, [&] { return fakes->settings.themeMode() == AppThemeMode::system; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The theme cases leave the probe's text as it was, so it is noted before the choice.
        const QString before = probe->shown();
        c.choose();
        EXPECT_TRUE(c.inForce()) << "at once";
        ASSERT_FALSE(fakes->store.writes.isEmpty());
        EXPECT_EQ(fakes->store.writes.last(), c.write);
        EXPECT_EQ(probe->shown(), c.probeShows.isEmpty() ? before : c.probeShows) << "the page below redraws";
        // The same choice again writes nothing.
        const qsizetype writes = fakes->store.writes.size();
        c.choose();
        EXPECT_EQ(fakes->store.writes.size(), writes);
    }
}

TEST_F(SettingsScreenFlow, TheProfileRowShowsTheNameOnceSavedWithoutAReload)
{
    open({{u"app_locale_code"_qs, u"en"_qs}});
    EXPECT_EQ(screen->profileRow()->subtitle(), AppLocalizationsEn().catteryProfileNotSetYet());
    fakes->catteryProfile.save(CatteryProfile{.catteryName = u"Sunrise <b>Cats</b>"_qs});
    ASSERT_TRUE(waitUntil([&] { return screen->profileRow()->subtitle() == u"Sunrise <b>Cats</b>"_qs; }));
    EXPECT_EQ(probe->shown(), u"4.5 kg / $1,250.00 / Sunrise <b>Cats</b>"_qs) << "every shown page hears of it";
    // A QLabel detects rich text by default and would draw this name in bold without its tags;
    // plain text shows it as typed.
    for (QLabel* label : screen->profileRow()->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(SettingsScreenFlow, RowsOpenTheirPagesAndTheCreditLineFollowsTheYear)
{
    open({{u"app_locale_code"_qs, u"en"_qs}});
    const struct {
        const char* row;
        QString location;
    } cases[] = {
        {"settingsProfileRow", u"/settings/cattery-profile"_qs}, {"settingsDataRow", u"/settings/data"_qs},
        {"settingsGuidesRow", u"/education"_qs},                 {"settingsLegalRow", u"/legal"_qs},
        {"settingsAboutRow", u"/about"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SettingsRow* row = screen->row(QString::fromLatin1(c.row));
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
        EXPECT_EQ(app->router().currentLocation(), c.location);
        // Returns to the dashboard, so each row is tried from the same starting point and pages do
        // not pile up.
        app->router().pop();
    }
    EXPECT_EQ(screen->creditLine(), AppInfo::copyrightLine());
    // The comparison above would also pass with a fixed year in both strings, so the current year
    // is looked for separately.
    EXPECT_TRUE(screen->creditLine().contains(QString::number(QDate::currentDate().year())));
}
