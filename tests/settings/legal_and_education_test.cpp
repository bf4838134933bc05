/*
 * Checks how legal texts are split into paragraphs and bullets, how the router opens a document
 * from the legal list, and how the guides open and close. The parser test needs no widget; the
 * others show either one widget or a whole app opened over fakes whose stored preferences fix
 * English. Expected titles come from the same document builder and catalogs that the app uses, so
 * the tests compare wiring and order rather than wording. Where a test changes the language, it
 * does so last and on the page already open, which must update in place.
 */
#include "settings_test_support.h"

#include "core/config/app_info.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_fr.h"
#include "presentation/common/not_found_page.h"
#include "presentation/education/education_screen.h"
#include "presentation/legal/legal_document_screen.h"
#include "presentation/legal/legal_screen.h"
#include "presentation/legal/parts/legal_body_text.h"
#include "presentation/legal/parts/not_advice_banner.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "services/legal/build_legal_documents.h"

#include <QAbstractButton>
#include <QTest>

namespace {

class LegalAndEducation : public SettingsTest {
protected:
    FakeAppContext fakes{{{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}}};

    // The catalog is swapped before the event goes out, because a widget that handles
    // LanguageChange reads its new texts from the current catalog. sendEvent delivers
    // synchronously, so callers can check the new texts right after the call.
    static void retranslate(QWidget* top, std::shared_ptr<const AppLocalizations> catalog)
    {
        AppLocalizations::setCurrent(std::move(catalog));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(top, &change);
        for (QWidget* w : top->findChildren<QWidget*>())
            QCoreApplication::sendEvent(w, &change);
    }
};

using Line = LegalBodyLine;

}  // namespace

TEST(LegalBodyMarkup, ParagraphsAndBulletItems)
{
    // A blank line parts paragraphs, while a single newline stays inside one line. In the cases
    // with items the paragraph flag is true and each source line becomes its own entry without its
    // "- ": "It stores:\n- cats;\n- photos." gives one paragraph of three lines, flagged false,
    // true, true.
    const struct {
        const char* what;
        QString text;
        QList<LegalBodyParagraph> expected;
    } cases[] = {
        {"plain paragraphs keep their line breaks", u"One.\nStill one.\n\nTwo."_qs,
         {{false, {Line{false, u"One.\nStill one."_qs}}}, {false, {Line{false, u"Two."_qs}}}}},
        {"an introducing line, then items", u"It stores:\n- cats;\n- photos."_qs,
         {{true, {Line{false, u"It stores:"_qs}, Line{true, u"cats;"_qs}, Line{true, u"photos."_qs}}}}},
        {"a paragraph that starts with an item", u"- only item"_qs, {{true, {Line{true, u"only item"_qs}}}}},
        {"a hyphen without a space stays text", u"Text\n-not an item\n--nor this"_qs,
         {{false, {Line{false, u"Text\n-not an item\n--nor this"_qs}}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLegalBody(c.text), c.expected) << c.what;
}

TEST_F(LegalAndEducation, AWrappedBulletLineHangsUnderItsTextNotUnderTheBullet)
{
    LegalBodyText body;
    body.setText(u"It stores:\n- the records you enter about your cats, their litters, their buyers and their "
                 u"contracts, kept on this device only"_qs);
    // The narrow width forces the item to wrap; on a single line, the hanging position below would
    // prove little.
    body.resize(260, 400);
    body.show();
    QCoreApplication::processEvents();
    QWidget* row = body.findChild<QWidget*>(u"legalBulletRow"_qs);
    ASSERT_NE(row, nullptr);
    // findChildren lists children in the order they were added, so the row must hold the bullet
    // label before the text label.
    const QList<KitLabel*> parts = row->findChildren<KitLabel*>();
    ASSERT_EQ(parts.size(), 2);
    KitLabel* bullet = parts.at(0);
    KitLabel* text = parts.at(1);
    EXPECT_EQ(bullet->text(), u"•  "_qs);
    EXPECT_GT(text->height(), 2 * text->fontMetrics().height()) << "the item wraps at this width";
    EXPECT_GE(text->x(), bullet->x() + bullet->width()) << "every line of the item starts after the bullet";
    // Index 0 is the introducing line; the item at index 1 joins both labels of its row into one
    // string.
    EXPECT_EQ(body.shownTexts().at(1), u"•  "_qs + text->text());
}

TEST_F(LegalAndEducation, TheListShowsEveryDocumentAndARowOpensIt)
{
    auto app = openApp(fakes);
    app->router().go(u"/legal-documents"_qs);
    app->router().push(u"/legal"_qs);
    QCoreApplication::processEvents();
    auto* list = shownPage<LegalScreen>(*app);
    ASSERT_NE(list, nullptr);
    const QList<LegalDocument> documents = buildLegalDocuments(AppInfo::currentYear());
    // The count is asserted first because the loop indexes up to 14. Rows must keep the builder's
    // order, which also makes row 1 the privacy policy clicked below.
    ASSERT_EQ(list->rows().size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(list->rows().at(i)->title(), documents.at(i).title.en);
    EXPECT_EQ(list->findChild<NotAdviceBanner*>()->text(), AppLocalizationsEn().legalNotAdviceBanner());

    QTest::mouseClick(list->rows().at(1), Qt::LeftButton);
    // Read before events are processed, so the click itself must change the location.
    EXPECT_EQ(app->router().currentLocation(), u"/legal/privacyPolicy"_qs);
    QCoreApplication::processEvents();
    auto* document = shownPage<LegalDocumentScreen>(*app);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->title(), documents.at(1).title.en);
    const QStringList shown = document->body()->shownTexts();
    EXPECT_TRUE(shown.contains(u"The App stores the following on your device:"_qs));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& t) { return t.startsWith(u"•  the records you enter"_qs); }));
    // No raw hyphen may remain, which shows that the body went through the bullet parser.
    EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](const QString& t) { return t.startsWith(u"- "_qs); }));
    EXPECT_TRUE(shown.last().startsWith(AppInfo::copyrightLine())) << "the credit line closes every document";

    // In French, titles and body follow.
    retranslate(app.get(), std::make_shared<AppLocalizationsFr>());
    EXPECT_EQ(document->title(), documents.at(1).title.resolve(u"fr"_qs));
}

TEST_F(LegalAndEducation, AnUnknownDocumentNameShowsNotFoundWithAWayBack)
{
    auto app = openApp(fakes);
    // The second name differs from a valid one only in its capital P, so names must match by case.
    for (const QString& location : {u"/legal/noSuchDocument"_qs, u"/legal/PrivacyPolicy"_qs}) {
        SCOPED_TRACE(location.toStdString());
        // Starting from the settings again drops the page of the previous turn and gives the
        // pushed page something to go back to.
        app->router().go(u"/settings"_qs);
        app->router().push(location);
        QCoreApplication::processEvents();
        EXPECT_NE(shownPage<NotFoundPage>(*app), nullptr);
        EXPECT_EQ(shownPage<LegalDocumentScreen>(*app), nullptr);
        EXPECT_NE(shownPage<NotFoundPage>(*app)->findChild<QWidget*>(u"appBarBack"_qs), nullptr);
    }
}

TEST_F(LegalAndEducation, GuidesOpenOneByOneAndFollowTheLanguage)
{
    AppContext context = fakes.context();
    EducationScreen page(context);
    page.resize(800, 900);
    page.show();
    ASSERT_EQ(page.topicCount(), 9);
    // Dividers stand only between topics, so 9 topics give 8.
    EXPECT_EQ(page.findChildren<QFrame*>(u"educationDivider"_qs).size(), 8);
    const AppLocalizationsEn en;
    EXPECT_EQ(page.topicTitle(0), en.eduEthicsTitle());
    EXPECT_EQ(page.topicTitle(8), en.eduDominantTraitsTitle());
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(page.isTopicOpen(i)) << "all closed at first";

    // Opening topic 2 after topic 5 must not close topic 5: the topics are independent of each
    // other.
    QTest::mouseClick(page.topicHeader(5), Qt::LeftButton);
    QTest::mouseClick(page.topicHeader(2), Qt::LeftButton);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(page.isTopicOpen(i), i == 5 || i == 2) << i;
    QTest::mouseClick(page.topicHeader(5), Qt::LeftButton);
    EXPECT_FALSE(page.isTopicOpen(5));
    EXPECT_TRUE(page.isTopicOpen(2)) << "the other stays open";

    retranslate(&page, std::make_shared<AppLocalizationsDe>());
    const AppLocalizationsDe de;
    EXPECT_EQ(page.topicTitle(2), de.eduCoiTitle());
    EXPECT_EQ(page.topicBody(2), de.eduCoiBody());
    EXPECT_TRUE(page.isTopicOpen(2)) << "a language change keeps what is open";
}
