/*
 * Builds reports with buildSimpleReportPdf and reads the finished PDF back through PdfProbe, so
 * the tests judge what a reader would extract and not how the page was drawn. Each test starts
 * from its own copy of catReport, changes what it is about and passes it to build. Text tests
 * compare flattened output, where line breaks do not matter; layout tests look words up with
 * findWord and compare their boxes in points.
 */
#include "european_names.h"
#include "pdf_probe.h"

#include "services/reports/build_simple_report_pdf.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

// In points, like the boxes of PdfWord. It serves for both sides: values start 140 points after
// it, and no word may pass 595.28 - 56.69 = 538.59 on the right.
static constexpr double margin = 56.69;

// The future is expected to be finished on return, so no event loop has to run. EXPECT is used
// because ASSERT returns without a value and cannot stand in a function that gives one back.
static QByteArray build(const SimpleReportData& data)
{
    QFuture<QByteArray> future = buildSimpleReportPdf(data);
    EXPECT_TRUE(future.isFinished());
    return future.result();
}

// The exact strings are repeated in the expected texts of several tests, so a change here has to
// be made there too. The first section has only rows, the second only bullets and a note, and ’, —
// and © bring in characters beyond ASCII.
static SimpleReportData catReport()
{
    SimpleReportData data;
    data.title = QStringLiteral("Cat report");
    data.subtitle = QStringLiteral("Moonpaw’s Étoile");
    data.generatedOn = QStringLiteral("Generated on 2025-03-07");
    data.footer = QStringLiteral("© 2025 Kestova");
    ReportSection identity;
    identity.title = QStringLiteral("Identification");
    identity.rows = {{QStringLiteral("Registered name"), QStringLiteral("Moonpaw’s Étoile")},
                     {QStringLiteral("Breed"), QStringLiteral("Maine Coon")},
                     {QStringLiteral("Weight"), QStringLiteral("4.2 kg")}};
    ReportSection temperament;
    temperament.title = QStringLiteral("Temperament");
    temperament.bullets = {QStringLiteral("People: Excellent"), QStringLiteral("Handling: Reliable")};
    temperament.note = QStringLiteral("Observations by the breeder — not a behavioural assessment.");
    data.sections = {identity, temperament};
    return data;
}

// Every stretch of whitespace, line and page breaks included, becomes one space, so "Maine\nCoon"
// equals "Maine Coon" however the lines were wrapped.
static QString flattened(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Finds the first whole word equal to text at or after from, or null. The pointer refers into the
// list passed in, so the caller must keep that list alive and unchanged while using it.
static const PdfWord* findWord(const QList<PdfWord>& words, const QString& text, int from = 0)
{
    for (qsizetype i = from; i < words.size(); ++i) {
        if (words[i].text == text)
            return &words[i];
    }
    return nullptr;
}

TEST(SimpleReportPdf, PrintsTitleSubtitleSectionsAndFooterInOrder)
{
    const PdfProbe probe(build(catReport()));
    // Comparing the whole text, not fragments, also catches a piece that is printed twice, lost or
    // out of order.
    EXPECT_EQ(flattened(probe.text()),
              QStringLiteral("Cat report Moonpaw’s Étoile Generated on 2025-03-07 Identification Registered name "
                             "Moonpaw’s Étoile Breed Maine Coon Weight 4.2 kg Temperament People: Excellent "
                             "Handling: Reliable Observations by the breeder — not a behavioural assessment. © 2025 "
                             "Kestova"));
    EXPECT_TRUE(probe.allStreamsCompressed());
    // The line break before the name and the space after it keep out "Helvetica-Bold" and names
    // with a subset prefix such as "ABCDEF+Helvetica".
    EXPECT_TRUE(probe.fonts().contains(QRegularExpression(QStringLiteral("\\nHelvetica\\s+Type 1"))));
    // Headings are entered in the outline.
    probe.renderFirstPage(QStringLiteral("report-cat"));
}

TEST(SimpleReportPdf, RowsComeBeforeBulletsAndValuesStandInTheirColumn)
{
    SimpleReportData data = catReport();
    ReportSection mixed;
    mixed.title = QStringLiteral("Mixed");
    mixed.bullets = {QStringLiteral("Bulleted")};
    mixed.rows = {{QStringLiteral("A rather long label that cannot fit in its narrow column"), QStringLiteral("Value")}};
    data.sections = {mixed};
    const PdfProbe probe(build(data));
    const QString text = flattened(probe.text());
    // Bullets were assigned before rows above, which has no influence: they are separate lists,
    // and the rows are printed first.
    EXPECT_LT(text.indexOf(QStringLiteral("Value")), text.indexOf(QStringLiteral("Bulleted")));

    const QList<PdfWord> words = probe.words();
    const PdfWord* value = findWord(words, QStringLiteral("Value"));
    ASSERT_TRUE(value);
    // The value column begins at 56.69 + 140 = 196.69 points.
    EXPECT_NEAR(value->left, margin + 140, 0.5);
    for (const QString& labelWord : QStringLiteral("A rather long label that cannot fit in its narrow column").split(u' ')) {
        const PdfWord* word = findWord(words, labelWord);
        ASSERT_TRUE(word) << labelWord.toStdString();
        // Each label word must end before the value column, which shows that the long label wraps
        // instead of running into the value.
        EXPECT_LE(word->right, margin + 140 + 0.5) << labelWord.toStdString();
    }
    // The bullet's text follows its dot: 14.17 + 5.67 + 5.67 from the margin.
    const PdfWord* bullet = findWord(words, QStringLiteral("Bulleted"));
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->left, margin + 25.51, 0.5);
}

TEST(SimpleReportPdf, EmptyReportAndEmptySectionsStillPrint)
{
    SimpleReportData data = catReport();
    data.sections = {};
    EXPECT_EQ(flattened(PdfProbe(build(data)).text()),
              QStringLiteral("Cat report Moonpaw’s Étoile Generated on 2025-03-07 © 2025 Kestova"));

    // Only the heading is given; a section with no rows, bullets or note still prints it.
    data.sections = {ReportSection{QStringLiteral("Nothing here")}};
    EXPECT_EQ(flattened(PdfProbe(build(data)).text()),
              QStringLiteral("Cat report Moonpaw’s Étoile Generated on 2025-03-07 Nothing here © 2025 Kestova"));
}

TEST(SimpleReportPdf, EmptyNoteTakesItsLine)
{
    // The footer moves down by the 4-point gap and one line of 9-point text.
    const auto footerTop = [](std::optional<QString> note) {
        // An absent note (nullopt) and an empty one (QString()) differ: the first takes no space,
        // the second still takes a line. With the sections replaced, the word looked up below
        // occurs only in the footer.
        SimpleReportData data = catReport();
        data.sections = {ReportSection{QStringLiteral("Section"), {}, {}, note}};
        const QList<PdfWord> words = PdfProbe(build(data)).words();
        const PdfWord* footer = findWord(words, QStringLiteral("Kestova"));
        return footer ? footer->top : -1.0;
    };
    const double without = footerTop(std::nullopt);
    const double empty = footerTop(QString());
    // footerTop gives -1 when the footer is not found; this stops such a result from entering the
    // difference.
    ASSERT_GT(without, 0);
    // 4 + 9 * 1.156 is 14.404 points, the line height being 1.156 times the font size.
    EXPECT_NEAR(empty - without, 4 + 9 * 1.156, 0.5);
}

TEST(SimpleReportPdf, LongSectionsContinueOnTheNextPageAndTheFooterComesOnce)
{
    SimpleReportData data = catReport();
    ReportSection events;
    events.title = QStringLiteral("Health events");
    // The month runs through 1 to 12 (i = 11 gives 12, i = 12 gives 1), while the number stays
    // unique and identifies each bullet.
    for (int i = 1; i <= 80; ++i)
        events.bullets.append(QStringLiteral("2024-%1 Vaccination number %2").arg(i % 12 + 1).arg(i));
    data.sections.append(events);
    const PdfProbe probe(build(data));
    const int pages = probe.pageCount();
    ASSERT_GE(pages, 2);
    const QString all = probe.text();
    // The title belongs to the first page alone and is not repeated as a page header.
    EXPECT_EQ(all.count(QStringLiteral("Cat report")), 1);
    EXPECT_EQ(all.count(QStringLiteral("© 2025 Kestova")), 1);
    EXPECT_TRUE(probe.pageText(pages).contains(QStringLiteral("© 2025 Kestova")));
    EXPECT_TRUE(probe.pageText(pages).contains(QStringLiteral("Vaccination number 80\n")));
    // The line break in the pattern ends the number; without it "number 1" would also count 10 to
    // 19. A count of 1 means no bullet was lost or doubled at a page break.
    for (int i = 1; i <= 80; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Vaccination number %1\\n").arg(i))), 1) << i;
}

TEST(SimpleReportPdf, TextOfEveryLanguageAndOtherScripts)
{
    SimpleReportData data = catReport();
    data.subtitle = QStringLiteral("Барсик 小雪");
    data.sections = {ReportSection{QStringLiteral("Notes"),
                                   {{QStringLiteral("Größe"), QStringLiteral("« très » grand… ¿qué? perché")}},
                                   {QStringLiteral("„Gut“ – “good” — ‘bene’ €5 ©")}}};
    const QString text = flattened(PdfProbe(build(data)).text());
    // Cyrillic survives, while each of the two Chinese characters becomes one question mark.
    EXPECT_TRUE(text.contains(QStringLiteral("Барсик ??")));
    EXPECT_TRUE(text.contains(QStringLiteral("Größe « très » grand… ¿qué? perché")));
    EXPECT_TRUE(text.contains(QStringLiteral("„Gut“ – “good” — ‘bene’ €5 ©")));
}

TEST(SimpleReportPdf, DocumentInformationNamesTitleCreatorAndCreationDate)
{
    SimpleReportData data = catReport();
    // Ł lies outside WinAnsi, so this also shows that the Title field is not limited to that
    // encoding.
    data.title = QStringLiteral("Rapport de santé – Łatka");
    const PdfProbe probe(build(data));
    EXPECT_EQ(probe.infoField(QStringLiteral("Title")), QStringLiteral("Rapport de santé – Łatka"));
    // Only the form of the version is checked, digits, a dot and digits, so a new release does not
    // break the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Kestova \\d+\\.\\d+")).match(probe.infoField(QStringLiteral("Creator"))).hasMatch())
        << probe.info().toStdString();
    EXPECT_TRUE(probe.infoField(QStringLiteral("CreationDate")).contains(QString::number(QDate::currentDate().year())))
        << probe.info().toStdString();
}

TEST(SimpleReportPdf, EuropeanLettersInTitleRowsAndBulletsReadBackWordForWord)
{
    const QString letters = allEuropeanLetters();
    SimpleReportData data = catReport();
    data.title = letters;
    data.subtitle = QStringLiteral("Kočičí Dvůr Łódź");
    ReportSection names;
    names.title = letters;
    for (const EuropeanName& name : europeanNames()) {
        names.rows.append({QString::fromLatin1(name.language), name.name});
        names.bullets.append(name.name);
    }
    names.rows.append({QStringLiteral("Łódź"), letters});
    names.bullets.append(letters);
    names.note = letters;
    data.sections = {names};
    const PdfProbe probe(build(data));

    // Follows the printing order: title, subtitle, date, heading, then all rows as label and
    // value, all bullets, the note and the footer.
    QStringList expected = {letters, QStringLiteral("Kočičí Dvůr Łódź"), QStringLiteral("Generated on 2025-03-07"), letters};
    for (const EuropeanName& name : europeanNames())
        expected.append(QString::fromLatin1(name.language) + u' ' + name.name);
    expected.append(QStringLiteral("Łódź ") + letters);
    for (const EuropeanName& name : europeanNames())
        expected.append(name.name);
    // The first letters is the last bullet, the second is the note.
    expected += {letters, letters, QStringLiteral("© 2025 Kestova")};
    // The pieces are joined by single spaces to match flattened(), so none of them may hold double
    // spaces or line breaks.
    EXPECT_EQ(flattened(probe.text()), expected.join(u' '));
    EXPECT_EQ(probe.infoField(QStringLiteral("Title")), letters);
    EXPECT_EQ(probe.problems(), QString());

    // Values wrap inside their column and never run past the right margin.
    for (const PdfWord& word : probe.words())
        EXPECT_LE(word.right, 595.28 - margin + 0.3) << word.text.toStdString();
    // run throws when the tool fails, so this also requires that the page can be rendered, besides
    // leaving a picture to look at.
    probe.renderFirstPage(QStringLiteral("report-european-letters"));
}
