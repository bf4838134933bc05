/*
 * Checks the about page and the licences page, and that the licences page covers what the built
 * program links. The page tests run on fakes, with package info answered late or with an error
 * where needed. The last test works on the built binaries instead: it reads the library names from
 * their ELF data, maps each to a page entry by file name prefix, and looks that entry up in
 * shippedSoftware().
 */
#include "settings_test_support.h"

#include "core/config/app_info.h"
#include "core/platform/package_info_service.h"
#include "presentation/parts/list_tile.h"
#include "presentation/settings/about_screen.h"
#include "presentation/settings/licenses_screen.h"
#include "presentation/settings/parts/settings_row.h"
#include "presentation/settings/parts/shipped_software.h"
#include "support/settle_watch.h"

#include <QDate>
#include <QFile>
#include <QPromise>
#include <QPlainTextEdit>
#include <QTest>

#include <elf.h>

#include <algorithm>
#include <cstring>

namespace {

class AboutFlow : public SettingsTest {
protected:
    FakeAppContext fakes{{{u"app_locale_code"_qs, u"en"_qs}, {u"cattery_setup_prompted"_qs, true}}};
};

}  // namespace

TEST_F(AboutFlow, ShowsVersionBuildDeveloperAndTheCreditLineAndOpensItsRows)
{
    auto app = openApp(fakes);
    app->router().push(u"/about"_qs);
    QCoreApplication::processEvents();
    auto* about = shownPage<AboutScreen>(*app);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->versionText(), u"1.0.0"_qs);
    EXPECT_EQ(about->buildText(), u"1"_qs);
    EXPECT_EQ(about->developerText(), QStringLiteral(KESTOVA_AUTHOR_NAME));
    EXPECT_EQ(about->creditLine(), AppInfo::copyrightLine());
    // The year comes from the clock, so the expected line changes with the calendar.
    EXPECT_TRUE(about->creditLine().contains(QString::number(QDate::currentDate().year())));


    QTest::mouseClick(about->legalRow(), Qt::LeftButton);
    EXPECT_EQ(app->router().currentLocation(), u"/legal"_qs);
    // Going back to the about page lets the same page object take the second click. The location
    // changes within the click, but the new page is looked up after a turn of the event loop.
    app->router().pop();
    QTest::mouseClick(about->licencesRow(), Qt::LeftButton);
    EXPECT_EQ(app->router().currentLocation(), u"/about/licenses"_qs);
    QCoreApplication::processEvents();
    EXPECT_NE(shownPage<LicensesScreen>(*app), nullptr);
}

TEST_F(AboutFlow, VersionAndBuildShowDashesUntilTheReadAnswersAndWhenItFails)
{
    // A read that answers later.
    class LaterPackageInfo : public PackageInfoService {
    public:
        // The test holds the promise, so the screen's read stays unanswered until the test
        // finishes it.
        QPromise<PackageInfo> promise;
        QFuture<PackageInfo> packageInfo() override { return promise.future(); }
    } later;
    AppContext context = fakes.context();
    context.platform.packageInfo = &later;
    {
        AboutScreen about(context);
        EXPECT_EQ(about.versionText(), u"—"_qs);
        EXPECT_EQ(about.buildText(), u"—"_qs);
        later.promise.start();
        // The second field is shown as the version and the third as the build. The build is empty
        // here, which sets an empty answer apart from the dash that stands for no answer.
        later.promise.addResult(PackageInfo{u"2.1.0+7"_qs, u"2.1.0"_qs, u""_qs});
        later.promise.finish();
        ASSERT_TRUE(waitUntil([&] { return about.versionText() == u"2.1.0"_qs; }));
        EXPECT_EQ(about.buildText(), u""_qs) << "an empty answer shows as empty";
    }
    fakes.platform.packageInfo.error = std::make_exception_ptr(std::runtime_error("no version resource"));
    context.platform.packageInfo = &fakes.platform.packageInfo;
    AboutScreen failed(context);
    // The dashes are there before the read fails and stay afterwards, so no change of text can be
    // waited for. Waiting until the work has settled makes sure the failure has been handled
    // before the check.
    ASSERT_TRUE(SettleWatch::waitIdle());
    EXPECT_EQ(failed.versionText(), u"—"_qs);
    EXPECT_EQ(failed.buildText(), u"—"_qs);
}

TEST_F(AboutFlow, TheLicencesPageListsEveryShippedLibraryAndFontWithItsText)
{
    AppContext context = fakes.context();
    LicensesScreen page(context);
    page.show();
    // The whole list is compared, order included. This also pins the names used as keys below: a
    // new entry fails here until it is added, and should then get its own phrases.
    EXPECT_EQ(page.listedNames(),
              (QStringList{u"Qt"_qs, u"SQLite"_qs, u"ICU"_qs, u"nlohmann-json"_qs, u"libharu"_qs, u"zlib"_qs,
                           u"Fontconfig"_qs, u"libxcb"_qs, u"GCC runtime (libstdc++, libgcc)"_qs,
                           u"GNU C Library"_qs, u"Fraunces"_qs, u"Public Sans"_qs, u"Material Icons"_qs,
                           u"Liberation Sans"_qs}));
    EXPECT_EQ(page.legalNotice(), AppInfo::copyrightLine());

    // A phrase of each licence, to catch a missing or wrong file.
    const QHash<QString, QStringList> phrases{
        {u"Qt"_qs, {u"The Qt Company"_qs, u"GNU LESSER GENERAL PUBLIC LICENSE"_qs, u"qtsvg"_qs, u"qtwebengine"_qs}},
        {u"SQLite"_qs, {u"public-domain"_qs}},
        {u"ICU"_qs, {u"Unicode, Inc."_qs}},
        {u"nlohmann-json"_qs, {u"Niels Lohmann"_qs}},
        {u"libharu"_qs, {u"libharu"_qs}},
        {u"zlib"_qs, {u"Jean-loup Gailly"_qs}},
        {u"Fontconfig"_qs, {u"Keith Packard"_qs}},
        {u"libxcb"_qs, {u"Bart Massey"_qs}},
        {u"GCC runtime (libstdc++, libgcc)"_qs, {u"GCC Runtime Library Exception"_qs}},
        {u"GNU C Library"_qs, {u"GNU Lesser General Public"_qs, u"Version 2.1"_qs}},
        {u"Fraunces"_qs, {u"SIL Open Font License"_qs}},
        {u"Public Sans"_qs, {u"SIL Open Font License"_qs}},
        {u"Material Icons"_qs, {u"Apache License"_qs}},
        {u"Liberation Sans"_qs, {u"SIL Open Font License"_qs, u"Red Hat"_qs}},
    };
    // Names, rows and licence views share one index. Each text is closed again before the next row
    // is clicked.
    for (int i = 0; i < page.listedNames().size(); ++i) {
        const QString name = page.listedNames().at(i);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(page.licenceView(i)->isHidden());
        QTest::mouseClick(page.row(i), Qt::LeftButton);
        EXPECT_FALSE(page.licenceView(i)->isHidden()) << "a tap opens the text";
        const QString text = page.licenceView(i)->toPlainText();
        // A name without an entry in the table gives an empty list, so its text would go
        // unchecked.
        for (const QString& phrase : phrases.value(name))
            EXPECT_TRUE(text.contains(phrase, Qt::CaseInsensitive)) << phrase.toStdString();
        QTest::mouseClick(page.row(i), Qt::LeftButton);
        EXPECT_TRUE(page.licenceView(i)->isHidden()) << "and a second tap closes it";
    }
}

namespace {

// The libraries a binary names for the loader (its DT_NEEDED entries), read from its ELF
// dynamic section.
QStringList neededLibraries(const QString& path)
{
    QFile file(path);
    // An unreadable file, or one that is not 64-bit ELF, gives an empty list, which the caller
    // treats as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const char* data = bytes.constData();
    // The size is tested first, so that the magic bytes, the class byte and the header are read
    // from within the file's bytes.
    if (bytes.size() < qsizetype(sizeof(Elf64_Ehdr)) || std::memcmp(data, ELFMAG, SELFMAG) != 0 ||
        data[EI_CLASS] != ELFCLASS64)
        return {};
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(data);
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(data + header->e_shoff);
    QStringList needed;
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNAMIC)
            continue;
        // A dynamic section's sh_link is the index of the section holding its strings. The value
        // of a DT_NEEDED entry is an offset into that table, where the library's name stands as a
        // zero-terminated string.
        const char* strings = data + sections[sections[i].sh_link].sh_offset;
        const auto* entry = reinterpret_cast<const Elf64_Dyn*>(data + sections[i].sh_offset);
        // The entries carry no count here; the one tagged DT_NULL ends them.
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_NEEDED)
                needed.append(QString::fromLatin1(strings + entry->d_un.d_val));
    }
    return needed;
}

}  // namespace

// Looks at the libraries the two binaries name directly; what those libraries load in turn is not
// followed. A newly linked library fails the test until it has a prefix here and an entry on the
// page.
TEST(Licences, EveryLibraryTheProgramLinksIsOnTheLicencesPage)
{
    // Which entry of the page covers a library, by the start of its file name.
    const QList<std::pair<QString, QString>> covers{
        {u"libapp."_qs, {}},  // the program's own
        {u"libQt6"_qs, u"Qt"_qs},
        {u"libsqlite3."_qs, u"SQLite"_qs},
        {u"libicu"_qs, u"ICU"_qs},
        {u"libhpdf"_qs, u"libharu"_qs},
        {u"libz."_qs, u"zlib"_qs},
        {u"libfontconfig."_qs, u"Fontconfig"_qs},
        {u"libxcb."_qs, u"libxcb"_qs},
        {u"libstdc++."_qs, u"GCC runtime (libstdc++, libgcc)"_qs},
        {u"libgcc_s."_qs, u"GCC runtime (libstdc++, libgcc)"_qs},
        {u"libc."_qs, u"GNU C Library"_qs},
        {u"libm."_qs, u"GNU C Library"_qs},
        {u"ld-linux"_qs, u"GNU C Library"_qs},
    };
    QStringList listed;
    for (const ShippedSoftware& entry : shippedSoftware())
        listed.append(entry.name);
    // The binaries are found relative to the folder of the running test program, so the build's
    // folder layout must stay as these paths expect.
    const QString build = QCoreApplication::applicationDirPath() + u"/.."_qs;
    for (const QString& binary : {build + u"/src/libapp.so"_qs, build + u"/host/kestova"_qs}) {
        SCOPED_TRACE(binary.toStdString());
        const QStringList needed = neededLibraries(binary);
        // With an empty list the loop below would check nothing and the test would pass.
        ASSERT_FALSE(needed.isEmpty()) << "the binary is built and names its libraries";
        for (const QString& library : needed) {
            // The first matching prefix wins. A prefix ending in a dot takes one library: "libz."
            // matches libz.so.1 but not libzstd.so.1. "libQt6" and "libicu" have no dot, so they
            // take whole families, such as libQt6Core.so.6 and libQt6Gui.so.6.
            const auto cover = std::find_if(covers.begin(), covers.end(),
                                            [&](const auto& c) { return library.startsWith(c.first); });
            ASSERT_NE(cover, covers.end()) << library.toStdString() << " is linked: add it to the licences page";
            // An empty name marks the program's own library, which needs no entry on the page.
            if (!cover->second.isEmpty())
                EXPECT_TRUE(listed.contains(cover->second)) << library.toStdString();
        }
    }
}
