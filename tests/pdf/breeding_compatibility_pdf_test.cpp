/*
 * Builds breeding compatibility reports and reads the finished PDF back through PdfProbe: its
 * text, its stroke colours, its page count and its document information. Each test starts from the
 * same filled-in report, changes the part it is about and builds it. Text is mostly compared after
 * line breaks are reduced to spaces, so where the layout wraps does not matter. The frames around
 * genetic sections are checked by counting strokes in two colours.
 */
#include "european_names.h"
#include "pdf_probe.h"

#include "services/reports/build_breeding_compatibility_pdf.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The future must already be finished when the call returns; result() would otherwise wait and
// hide the difference. It also rethrows an error from the build, which then fails the test.
static QByteArray build(const BreedingCompatibilityReportData& data)
{
    QFuture<QByteArray> future = buildBreedingCompatibilityPdf(data);
    EXPECT_TRUE(future.isFinished());
    return future.result();
}

// A complete report that tests take as their own copy and alter. It holds one genetic section with
// a warning and one without, so its PDF has one red and one grey frame; the counts in the tests
// below rest on that.
static BreedingCompatibilityReportData pairing()
{
    BreedingCompatibilityReportData data;
    data.title = QStringLiteral("Breeding compatibility");
    data.generatedOn = QStringLiteral("Generated on 2025-03-07");
    data.sireLabel = QStringLiteral("Sire");
    data.sireName = QStringLiteral("Moonpaw Orion");
    data.damLabel = QStringLiteral("Dam");
    data.damName = QStringLiteral("Moonpaw Luna");
    data.coiLabel = QStringLiteral("Coefficient of inbreeding");
    data.coiValue = QStringLiteral("3.13%");
    data.coiDisclaimer = QStringLiteral("Based on the recorded pedigree only.");
    data.relatednessLabel = QStringLiteral("Relatedness");
    data.relatednessValue = QStringLiteral("12.50%");
    data.commonAncestorsLabel = QStringLiteral("Common ancestors");
    data.commonAncestors = {QStringLiteral("Moonpaw Atlas (1 / 2)"), QStringLiteral("Moonpaw Vega (2 / 2)")};
    data.diversityLabel = QStringLiteral("Pedigree diversity");
    data.sireDiversity = QStringLiteral("Moonpaw Orion: 93%");
    data.damDiversity = QStringLiteral("Moonpaw Luna: 87%");
    data.diversityDisclaimer = QStringLiteral("Share of distinct ancestors.");
    data.geneticRiskLabel = QStringLiteral("Shared genetic tests");
    // The last value of a section is its warning flag, which decides the colour of the frame.
    data.geneticSections = {
        GeneticMatchSection{QStringLiteral("Polycystic kidney disease"),
                            {QStringLiteral("Clear: 50%"), QStringLiteral("Affected: 50%")}, true},
        GeneticMatchSection{QStringLiteral("Hypertrophic cardiomyopathy"),
                            {QStringLiteral("Clear: 100%")}, false},
    };
    data.calculatorDisclaimer = QStringLiteral("Outcomes are statistical expectations.");
    data.footer = QStringLiteral("© 2025 Kestova");
    return data;
}

// The text is taken by value because replace works in place. Trimming lets the result be compared
// as a whole, without a leading or trailing space.
static QString flattened(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Stroke colours with the alpha byte first, here fully opaque: red for a section with a warning,
// grey for one without. They must match the drawn colours exactly, as the probe's list is searched
// for equal values.
static const QRgb red = 0xFFE57373;
static const QRgb grey = 0xFFE0E0E0;

TEST(BreedingCompatibilityPdf, PrintsEveryBlockInOrder)
{
    const PdfProbe probe(build(pairing()));
    // The whole text is compared for equality, so an added, missing or moved piece fails, not just
    // a wrong one.
    EXPECT_EQ(flattened(probe.text()),
              QStringLiteral("Breeding compatibility Generated on 2025-03-07 Sire: Moonpaw Orion Dam: Moonpaw Luna "
                             "Coefficient of inbreeding 3.13% Based on the recorded pedigree only. Relatedness "
                             "12.50% Common ancestors Moonpaw Atlas (1 / 2) Moonpaw Vega (2 / 2) Pedigree diversity "
                             "Moonpaw Orion: 93% Moonpaw Luna: 87% Share of distinct ancestors. Shared genetic tests "
                             "Polycystic kidney disease Clear: 50% Affected: 50% Hypertrophic cardiomyopathy Clear: "
                             "100% Outcomes are statistical expectations. © 2025 Kestova"));
    EXPECT_TRUE(probe.allStreamsCompressed());
    // A count of exactly one also means that nothing else in the report is stroked in these
    // colours.
    EXPECT_EQ(probe.strokeColors().count(red), 1);
    EXPECT_EQ(probe.strokeColors().count(grey), 1);
    probe.renderFirstPage(QStringLiteral("report-compatibility"));
}

// Each expected string runs from one heading over the dash to what follows, which shows that the
// heading stays and that nothing but the dash stands beneath it. Without sections there is no
// frame in either colour.
TEST(BreedingCompatibilityPdf, EmptyListsPrintADash)
{
    BreedingCompatibilityReportData data = pairing();
    data.commonAncestors = {};
    data.geneticSections = {};
    const PdfProbe probe(build(data));
    const QString text = flattened(probe.text());
    EXPECT_TRUE(text.contains(QStringLiteral("Common ancestors - Pedigree diversity")));
    EXPECT_TRUE(text.contains(QStringLiteral("Shared genetic tests - Outcomes are statistical expectations.")));
    EXPECT_FALSE(probe.strokeColors().contains(red));
    EXPECT_FALSE(probe.strokeColors().contains(grey));
}

// With a single section, one colour must occur once and the other not at all, whichever way the
// flag is set.
TEST(BreedingCompatibilityPdf, EachBlockIsFramedInTheColourOfItsWarning)
{
    for (bool warning : {false, true}) {
        BreedingCompatibilityReportData data = pairing();
        data.geneticSections = {GeneticMatchSection{QStringLiteral("Blood type"), {}, warning}};
        const PdfProbe probe(build(data));
        EXPECT_EQ(probe.strokeColors().count(red), warning ? 1 : 0);
        EXPECT_EQ(probe.strokeColors().count(grey), warning ? 0 : 1);
        // A block without lines shows its title alone.
        EXPECT_TRUE(flattened(probe.text()).contains(
            QStringLiteral("Shared genetic tests Blood type Outcomes are statistical expectations.")));
    }
}

// Adds 30 sections to the two of the base report to force a page break. Every third one has a
// warning: 10 of the 30, which leaves 20 without.
TEST(BreedingCompatibilityPdf, LongReportContinuesWithoutRepeating)
{
    BreedingCompatibilityReportData data = pairing();
    for (int i = 1; i <= 30; ++i) {
        data.geneticSections.append(GeneticMatchSection{QStringLiteral("Gene %1").arg(i),
                                                        {QStringLiteral("Clear: 75%"), QStringLiteral("Carrier: 25%")},
                                                        i % 3 == 0});
    }
    const PdfProbe probe(build(data));
    ASSERT_GE(probe.pageCount(), 2);
    // The text stays unflattened because the search for gene titles below needs the line breaks.
    const QString all = probe.text();
    EXPECT_EQ(all.count(QStringLiteral("Breeding compatibility")), 1);
    EXPECT_EQ(all.count(QStringLiteral("Shared genetic tests")), 1);
    EXPECT_EQ(all.count(QStringLiteral("© 2025 Kestova")), 1);
    // The line break in the pattern ends the title; without it "Gene 1" would also be found in
    // "Gene 10" to "Gene 19".
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Gene %1\\n").arg(i))), 1) << i;
    // The base report adds one frame of each colour, giving 11 red and 21 grey. A section framed a
    // second time, for instance after a page break, would raise the count.
    EXPECT_EQ(probe.strokeColors().count(red), 1 + 10);
    EXPECT_EQ(probe.strokeColors().count(grey), 1 + 20);
}

TEST(BreedingCompatibilityPdf, DocumentInformationNamesTitleCreatorAndCreationDate)
{
    const PdfProbe probe(build(pairing()));
    EXPECT_EQ(probe.infoField(QStringLiteral("Title")), QStringLiteral("Breeding compatibility"));
    // Any version number passes as long as it follows the program's name at the start of the
    // field.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Kestova \\d+\\.\\d+")).match(probe.infoField(QStringLiteral("Creator"))).hasMatch())
        << probe.info().toStdString();
    // Only the year is looked for, so the layout of the date does not matter.
    EXPECT_TRUE(probe.infoField(QStringLiteral("CreationDate")).contains(QString::number(QDate::currentDate().year())))
        << probe.info().toStdString();
}

// Puts every sample name into the report twice, as a common ancestor and as the line of a section
// titled with its language. The expected text is joined from the same list in the same order, so a
// lost or altered letter in any name breaks the match.
TEST(BreedingCompatibilityPdf, EuropeanNamesReadBackAsTyped)
{
    BreedingCompatibilityReportData data = pairing();
    data.sireName = QStringLiteral("Řeřich z Kočičího Dvora");
    data.damName = QStringLiteral("Łucja Őszi Dáma");
    // The sample entries would otherwise stand before the names and break the expected run of
    // text.
    data.commonAncestors.clear();
    data.geneticSections.clear();
    for (const EuropeanName& name : europeanNames()) {
        data.commonAncestors.append(name.name);
        data.geneticSections.append(GeneticMatchSection{QString::fromLatin1(name.language), {name.name}, false});
    }
    const PdfProbe probe(build(data));
    const QString text = flattened(probe.text());
    EXPECT_TRUE(text.contains(QStringLiteral("Sire: Řeřich z Kočičího Dvora Dam: Łucja Őszi Dáma"))) << text.toStdString();
    QStringList ancestors, sections;
    for (const EuropeanName& name : europeanNames()) {
        ancestors.append(name.name);
        sections.append(QString::fromLatin1(name.language) + u' ' + name.name);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Common ancestors ") + ancestors.join(u' '))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Shared genetic tests ") + sections.join(u' '))) << text.toStdString();
    // The probe must have no problem to report about the file either.
    EXPECT_EQ(probe.problems(), QString());
}
