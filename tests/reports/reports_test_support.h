#pragma once

#include "core/routing/app_router.h"
#include "core/theme/apply_app_theme.h"

#include "support/english_light_look.h"
#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens"));
    return QStringLiteral(KESTOVA_TEST_OUTPUT_DIR "/screens/") + name + u".png"_qs;
}

// Fake repositories and platform services, a router at "/reports", English, light theme.
class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishLightLook();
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
    // The text's lines with their layout kept, so that a row's label and value share a
    // line, and runs of blanks made one.
    QStringList lines() const
    {
        QStringList out;
        for (const QString& line : run(u"pdftotext"_qs, {u"-layout"_qs, _file, u"-"_qs}).split(u'\n'))
            out.append(line.simplified());
        return out;
    }
    // A line holds the text; a text that begins with "^" must begin a line.
    bool hasLine(const QString& part) const
    {
        const QStringList all = lines();
        if (part.startsWith(u'^'))
            return std::any_of(all.begin(), all.end(), [&](const QString& line) { return line.startsWith(part.mid(1)); });
        return std::any_of(all.begin(), all.end(), [&](const QString& line) { return line.contains(part); });
    }
    int pageCount() const
    {
        for (const QString& line : run(u"pdfinfo"_qs, {_file}).split(u'\n'))
            if (line.startsWith(u"Pages:"_qs))
                return line.mid(6).trimmed().toInt();
        return 0;
    }
    // Page 1 at 60 dpi as test-output/screens/<name>.png.
    bool renderFirstPage(const QString& name) const
    {
        const QString path = screenshotPath(name);
        run(u"pdftoppm"_qs, {u"-png"_qs, u"-r"_qs, u"60"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, u"-singlefile"_qs,
                             _file, path.chopped(4)});
        return QFile::exists(path);
    }

private:
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir _dir;
    QString _file;
};
