#pragma once

#include "core/routing/app_router.h"
#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations_en.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Fake repositories and platform services, a router at "/reports", English, light theme.
class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAppFonts();
        applyAppTheme(AppTheme::light());
        AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
        context.router = &router;
        router.go(u"/reports"_qs);
    }
    void TearDown() override { applyAppTheme(AppTheme::light()); }

    static QDateTime on(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(10, 0)); }

    FakeAppContext fake;
    FakeRepositories& repos = fake.repositories;
    FakePrintService& print = fake.platform.print;
    AppRouter router{[] { return false; }};
    AppContext context = fake.context();
};

// A PDF read back with the poppler tools.
class PdfText {
public:
    explicit PdfText(const QByteArray& pdf)
    {
        _file = _dir.filePath(u"report.pdf"_qs);
        QFile out(_file);
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }
    // The text with its layout kept, so that a row's label and value share a line.
    QString text() const { return run(u"pdftotext"_qs, {u"-layout"_qs, _file, u"-"_qs}); }
    int pageCount() const
    {
        for (const QString& line : run(u"pdfinfo"_qs, {_file}).split(u'\n'))
            if (line.startsWith(u"Pages:"_qs))
                return line.mid(6).trimmed().toInt();
        return 0;
    }
    // Page 1 as a PNG under the test output folder.
    bool renderFirstPage(const QString& name) const
    {
        const QString base = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens/") + name;
        run(u"pdftoppm"_qs, {u"-png"_qs, u"-r"_qs, u"60"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, u"-singlefile"_qs,
                             _file, base});
        return QFile::exists(base + u".png"_qs);
    }

private:
    QString run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir _dir;
    QString _file;
};
