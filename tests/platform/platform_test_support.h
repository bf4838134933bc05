#pragma once

#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "presentation/platform/file_dialog_runner.h"

#include "support/fake_platform_services.h"
#include "support/wait_until.h"

#include <QFile>
#include <QList>
#include <gtest/gtest.h>

#include <memory>

// Stands for the user in the file dialogs: records each request and answers with the next
// queued path (none, "cancelled", when the queue is empty).
struct ScriptedFileDialogs {
    QList<FileDialogRequest> requests;
    QList<std::optional<QString>> answers;

    FileDialogRunner runner()
    {
        return [this](QWidget*, const FileDialogRequest& request) {
            requests.append(request);
            return fake_platform::ready(answers.isEmpty() ? std::optional<QString>() : answers.takeFirst());
        };
    }
};

// English texts for every test of the folder.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>()); }
    void TearDown() override { AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>()); }
};

// The outcome of a finished future: its value, or the message it failed with.
template <class T>
struct Outcome {
    std::optional<T> value;
    QString error;
    bool finished = false;
};

template <class T>
Outcome<T> await(QFuture<T> future, int timeoutMs = 5000)
{
    Outcome<T> outcome;
    outcome.finished = waitUntil([&] { return future.isFinished(); }, timeoutMs);
    if (!outcome.finished)
        return outcome;
    try {
        outcome.value = future.result();
    } catch (const std::exception& e) {
        outcome.error = QString::fromUtf8(e.what());
    }
    return outcome;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
