/*
 * Checks the documents that buildLegalDocuments makes for a year and an author, in the five
 * languages of a LocalizedText. The helpers take a text apart: versionOf picks a language,
 * paragraphs splits the body, and label names the document and language in a failure. The tests
 * then pin structure rather than full wording: order, paragraph counts, the closing credit line,
 * bullets, and where the author and other documents are named. A change to the set of documents or
 * their layout has to be carried into the tables here.
 */
#include "domain/models/enum_names.h"
#include "services/app_author.h"
#include "services/legal/build_legal_documents.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString author = u"Mira Hollander"_s;

// One language of a LocalizedText. The optional lets a language without a text be held as such;
// versionOf then turns the gap into an empty string, which the presence test reports.
struct Version {
    QString language;
    std::optional<QString> text;
};

QList<Version> versions(const LocalizedText& text)
{
    return {{u"en"_s, text.en}, {u"fr"_s, text.fr}, {u"es"_s, text.es}, {u"de"_s, text.de}, {u"it"_s, text.it}};
}

// An absent text and an unknown language both give an empty string, so callers need no check of
// their own. Splitting such a string still yields one paragraph, an empty one.
QString versionOf(const LocalizedText& text, const QString& language)
{
    for (const Version& v : versions(text))
        if (v.language == language)
            return v.text.value_or(QString());
    return {};
}

const QStringList languages = {u"en"_s, u"fr"_s, u"es"_s, u"de"_s, u"it"_s};

// Only a double line break separates paragraphs. A single one stays inside, so "a\nb\n\nc" gives
// "a\nb" and "c"; the bullet test relies on this when it splits a paragraph into lines again.
QStringList paragraphs(const QString& body) { return body.split(u"\n\n"_s); }

QString label(const LegalDocument& document, const QString& language)
{
    // The identifier's numeric value is used as the index, so the name list must follow the order
    // of those values.
    return enumNames<LegalDocumentId>()[static_cast<int>(document.id)] + u" ("_s + language + u")"_s;
}

} // namespace

TEST(LegalDocuments, OneEntryPerIdentifierInDeclarationOrder)
{
    const QList<LegalDocument> documents = buildLegalDocuments(2030, author);
    // Both sizes are asserted, not merely expected, because the loop reads 15 entries from each
    // list and would run past the end of a shorter one.
    ASSERT_EQ(documents.size(), 15);
    const QList<LegalDocumentId>& ids = enumMembers<LegalDocumentId>();
    ASSERT_EQ(ids.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(documents[i].id, ids[i]) << i;
}

TEST(LegalDocuments, EveryTitleAndBodyIsPresentInAllLanguagesAndTitlesAreDistinct)
{
    const QList<LegalDocument> documents = buildLegalDocuments(2030, author);
    for (const QString& language : languages) {
        // A set keeps duplicates out, so two documents with the same title in one language leave
        // fewer than 15 entries.
        QSet<QString> titles;
        for (const LegalDocument& document : documents) {
            const QString title = versionOf(document.title, language);
            EXPECT_FALSE(title.trimmed().isEmpty()) << qPrintable(label(document, language));
            EXPECT_FALSE(versionOf(document.body, language).trimmed().isEmpty())
                << qPrintable(label(document, language));
            titles.insert(title);
        }
        EXPECT_EQ(titles.size(), 15) << qPrintable(language);
    }
}

TEST(LegalDocuments, ParagraphCountsPerDocumentInEveryLanguage)
{
    // Counts by position in the document list, with the credit line included as the last
    // paragraph. Inserting or moving a document shifts the positions, so the array has to be
    // changed with it.
    const int expected[15] = {6, 8, 5, 3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const QList<LegalDocument> documents = buildLegalDocuments(2030, author);
    ASSERT_EQ(documents.size(), 15);
    for (int i = 0; i < 15; ++i) {
        for (const QString& language : languages) {
            const QString body = versionOf(documents[i].body, language);
            const QStringList parts = paragraphs(body);
            EXPECT_EQ(parts.size(), expected[i]) << qPrintable(label(documents[i], language));
            // A stray third line break or surrounding space would shift paragraphs.
            for (const QString& part : parts) {
                EXPECT_FALSE(part.trimmed().isEmpty()) << qPrintable(label(documents[i], language));
                EXPECT_EQ(part, part.trimmed()) << qPrintable(label(documents[i], language));
            }
        }
    }
}

TEST(LegalDocuments, EveryBodyEndsWithTheCreditLineAsItsOwnParagraph)
{
    const struct {
        QString author;
        int year;
    } cases[] = {{author, 2030}, {u"Chatterie du Val"_s, 1999}, {appAuthorName(), 2024}};
    for (const auto& c : cases) {
        const QString credit = u"© "_s + c.author + u" "_s + QString::number(c.year) + u"."_s;
        // For the app's own author the name is left out of the call, which checks that the
        // builder's default leads to the same credit line as appAuthorName().
        const QList<LegalDocument> documents = c.author == appAuthorName()
                                                   ? buildLegalDocuments(c.year)
                                                   : buildLegalDocuments(c.year, c.author);
        for (const LegalDocument& document : documents) {
            for (const QString& language : languages) {
                const QString body = versionOf(document.body, language);
                EXPECT_TRUE(body.endsWith(u"\n\n"_s + credit)) << qPrintable(label(document, language));
                // Stricter than the line above: with three line breaks before the credit, endsWith
                // would still hold, but the last paragraph would begin with a line break and
                // differ.
                EXPECT_EQ(paragraphs(body).last(), credit) << qPrintable(label(document, language));
            }
        }
    }
}

TEST(LegalDocuments, BodiesOfTwoYearsDifferOnlyInTheYear)
{
    const QList<LegalDocument> early = buildLegalDocuments(2024, author);
    const QList<LegalDocument> late = buildLegalDocuments(2031, author);
    ASSERT_EQ(early.size(), late.size());
    for (int i = 0; i < early.size(); ++i) {
        const bool isCopyrightNotice = early[i].id == LegalDocumentId::copyrightNotice;
        for (const QString& language : languages) {
            const QStringList a = paragraphs(versionOf(early[i].body, language));
            const QStringList b = paragraphs(versionOf(late[i].body, language));
            // The loop indexes b by the positions of a, so the sizes must agree before it starts.
            ASSERT_EQ(a.size(), b.size()) << qPrintable(label(early[i], language));
            for (int p = 0; p < a.size(); ++p) {
                const bool carriesYear = p == a.size() - 1 || (isCopyrightNotice && p == 0);
                if (carriesYear) {
                    EXPECT_NE(a[p], b[p]) << qPrintable(label(early[i], language)) << " paragraph " << p;
                    EXPECT_TRUE(a[p].contains(u"2024"_s)) << qPrintable(label(early[i], language));
                    // Being different is not enough. Putting 2031 in place of 2024 in the early
                    // paragraph must give the late one exactly, so nothing besides the year may
                    // vary.
                    EXPECT_EQ(QString(a[p]).replace(u"2024"_s, u"2031"_s), b[p])
                        << qPrintable(label(early[i], language)) << " paragraph " << p;
                } else {
                    EXPECT_EQ(a[p], b[p]) << qPrintable(label(early[i], language)) << " paragraph " << p;
                }
            }
        }
    }
}

TEST(LegalDocuments, OnlyPrivacyAndAcceptableUseHaveBulletsEachIntroducedByAColonLine)
{
    const QList<LegalDocument> documents = buildLegalDocuments(2030, author);
    for (const LegalDocument& document : documents) {
        const bool bulleted = document.id == LegalDocumentId::privacyPolicy
                              || document.id == LegalDocumentId::acceptableUsePolicy;
        for (const QString& language : languages) {
            // Counts bullet lines over the whole body in one language, so the four items may stand
            // in one paragraph or be spread over several.
            int items = 0;
            for (const QString& paragraph : paragraphs(versionOf(document.body, language))) {
                const QStringList lines = paragraph.split(u'\n');
                if (lines.size() == 1) {
                    // A bullet alone in its paragraph would be an item cut off from its
                    // introducing line by a blank line.
                    EXPECT_FALSE(paragraph.startsWith(u"- "_s)) << qPrintable(label(document, language));
                    continue;
                }
                // A multi-line paragraph is an introducing line and its items.
                EXPECT_TRUE(lines.first().endsWith(u':')) << qPrintable(label(document, language));
                EXPECT_FALSE(lines.first().startsWith(u"- "_s)) << qPrintable(label(document, language));
                for (int l = 1; l < lines.size(); ++l) {
                    EXPECT_TRUE(lines[l].startsWith(u"- "_s)) << qPrintable(label(document, language));
                    ++items;
                }
            }
            EXPECT_EQ(items, bulleted ? 4 : 0) << qPrintable(label(document, language));
        }
    }
}

TEST(LegalDocuments, AuthorIsNamedWhereverTheTextNamesThePublisher)
{
    const QSet<LegalDocumentId> naming = {
        LegalDocumentId::termsOfUse,          LegalDocumentId::privacyPolicy,
        LegalDocumentId::eula,                LegalDocumentId::copyrightNotice,
        LegalDocumentId::dataBackupDisclaimer, LegalDocumentId::limitationOfLiability,
        LegalDocumentId::warrantyDisclaimer,  LegalDocumentId::appStoreDisclaimer,
    };
    const QList<LegalDocument> documents = buildLegalDocuments(2030, author);
    for (const LegalDocument& document : documents) {
        for (const QString& language : languages) {
            QStringList parts = paragraphs(versionOf(document.body, language));
            // The credit line names the author in each document. If it stayed, the comparison
            // below would find the author everywhere and could not tell the documents apart.
            parts.removeLast();
            const QString text = parts.join(u"\n\n"_s);
            // Comparing the two booleans works in both directions: a document in the set must name
            // the author, and one outside it must not.
            EXPECT_EQ(text.contains(author), naming.contains(document.id))
                << qPrintable(label(document, language));
            // Every placeholder was filled in.
            EXPECT_FALSE(text.contains(u'{') || text.contains(u'}')) << qPrintable(label(document, language));
            EXPECT_TRUE(text.contains(u"Kestova"_s)) << qPrintable(label(document, language));
        }
    }
}

TEST(LegalDocuments, AuthorNameIsInsertedLiterally)
{
    // Contains a placeholder, an ampersand and a QString::arg marker. If the author were filled in
    // before the year, "{year}" would turn into 2030; if arg ran over the result, "%1" would be
    // replaced. The credit line must read "© {year} & %1 Studio 2030."
    const QString tricky = u"{year} & %1 Studio"_s;
    for (const LegalDocument& document : buildLegalDocuments(2030, tricky)) {
        const QString body = document.body.en;
        EXPECT_TRUE(body.endsWith(u"© "_s + tricky + u" 2030."_s)) << qPrintable(label(document, u"en"_s));
        if (document.id == LegalDocumentId::eula) {
            // This body opens with the author, so insertion is checked at the start of a text as
            // well as at its end.
            EXPECT_TRUE(body.startsWith(tricky + u" grants you"_s));
        }
    }
}

TEST(LegalDocuments, CrossReferencesUseTheTitlesOfTheSameLanguage)
{
    using Id = LegalDocumentId;
    // Each row names a document and the documents whose titles its body must quote. Titles are
    // read from the built list, so retitling a document in one language without updating the texts
    // that mention it fails for that language.
    const struct {
        Id document;
        QList<Id> refersTo;
    } cases[] = {
        {Id::termsOfUse, {Id::welfareDisclaimer, Id::geneticsDisclaimer, Id::breedingDecisionDisclaimer,
                          Id::acceptableUsePolicy}},
        {Id::privacyPolicy, {Id::dataBackupDisclaimer, Id::dataDeletionPolicy}},
        {Id::eula, {Id::privacyPolicy, Id::dataDeletionPolicy}},
        {Id::welfareDisclaimer, {Id::emergencyDisclaimer}},
        {Id::copyrightNotice, {Id::eula, Id::thirdPartyNotice}},
        {Id::dataBackupDisclaimer, {Id::dataDeletionPolicy}},
        {Id::warrantyDisclaimer, {Id::geneticsDisclaimer, Id::thirdPartyNotice}},
    };
    const QList<LegalDocument> documents = buildLegalDocuments(2030, author);
    for (const auto& c : cases) {
        // Using the identifier's value as an index needs the list to follow the identifiers'
        // order; the test of declaration order covers this.
        const LegalDocument& document = documents[static_cast<int>(c.document)];
        for (const QString& language : languages) {
            const QString body = versionOf(document.body, language);
            for (Id target : c.refersTo) {
                const QString title = versionOf(documents[static_cast<int>(target)].title, language);
                EXPECT_TRUE(body.contains(title))
                    << qPrintable(label(document, language)) << " should name " << qPrintable(title);
            }
        }
    }
}
