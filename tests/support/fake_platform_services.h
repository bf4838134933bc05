#pragma once

#include "core/platform/file_dialog_service.h"
#include "core/platform/folder_service.h"
#include "core/platform/package_info_service.h"
#include "core/platform/pdf_share_service.h"
#include "core/platform/picture_picker_service.h"
#include "core/platform/platform_services.h"
#include "core/platform/print_service.h"
#include "services/platform/local_file_io.h"

#include <QException>
#include <QList>
#include <QPromise>

#include <exception>
#include <optional>

namespace fake_platform {

template <typename T>
QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

inline QFuture<void> readyVoid()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

template <typename T>
QFuture<T> failed(std::exception_ptr error)
{
    QPromise<T> promise;
    promise.start();
    promise.setException(error);
    promise.finish();
    return promise.future();
}

}  // namespace fake_platform

// Records each PDF it was asked to print.
class FakePrintService : public PrintService {
public:
    struct Call {
        QByteArray pdf;
        QString documentName;
    };
    QList<Call> calls;

    QFuture<void> printPdf(QWidget*, const QByteArray& pdf, const QString& documentName) override
    {
        calls.append({pdf, documentName});
        return fake_platform::readyVoid();
    }
};

// Records each PDF it was asked to save; answers with `answer` (a path or none), or fails
// with `error` when set.
class FakePdfShareService : public PdfShareService {
public:
    struct Call {
        QByteArray pdf;
        QString fileName;
    };
    QList<Call> calls;
    std::optional<QString> answer;
    std::exception_ptr error;

    QFuture<std::optional<QString>> sharePdf(QWidget*, const QByteArray& pdf, const QString& fileName) override
    {
        calls.append({pdf, fileName});
        if (error)
            return fake_platform::failed<std::optional<QString>>(error);
        return fake_platform::ready(answer ? answer : std::optional<QString>(fileName));
    }
};

// Answers the open dialog with `openAnswer` and the save dialog with `saveAnswer` (none:
// cancelled); `openError` / `saveError` fail them instead. Records the bytes of every
// file it was asked to save.
class FakeFileDialogService : public FileDialogService {
public:
    struct SaveCall {
        QByteArray bytes;
        QString proposedName;
    };
    std::optional<OpenedFile> openAnswer;
    std::exception_ptr openError;
    int openCalls = 0;
    QList<SaveCall> saveCalls;
    std::optional<QString> saveAnswer;
    std::exception_ptr saveError;

    QFuture<std::optional<OpenedFile>> openJsonFile(QWidget*) override
    {
        ++openCalls;
        if (openError)
            return fake_platform::failed<std::optional<OpenedFile>>(openError);
        return fake_platform::ready(openAnswer);
    }
    QFuture<std::optional<QString>> saveJsonFile(QWidget*, std::shared_ptr<const StagedFile> file,
                                                 const QString& proposedName) override
    {
        QByteArray bytes;
        file->read([&bytes](const char* data, qsizetype size) { bytes.append(data, size); });
        saveCalls.append({bytes, proposedName});
        if (saveError)
            return fake_platform::failed<std::optional<QString>>(saveError);
        return fake_platform::ready(saveAnswer);
    }
};

// Answers each pick with the next queued path (none when the queue is empty: cancelled).
class FakePicturePickerService : public PicturePickerService {
public:
    QList<std::optional<QString>> answers;
    int calls = 0;

    QFuture<std::optional<QString>> pickPicture(QWidget*) override
    {
        ++calls;
        if (answers.isEmpty())
            return fake_platform::ready(std::optional<QString>());
        return fake_platform::ready(answers.takeFirst());
    }
};

// Gives the folders it is set to (empty by default); counts the lookups.
class FakeFolderService : public FolderService {
public:
    QString documents;
    QString applicationSupport;
    QString temporary;
    mutable int calls = 0;

    QString documentsFolder() const override { return ++calls, documents; }
    QString applicationSupportFolder() const override { return ++calls, applicationSupport; }
    QString temporaryFolder() const override { return ++calls, temporary; }
};

// Answers with `info` ("1.0.0+1" by default), or fails with `error` when set; counts the reads.
class FakePackageInfoService : public PackageInfoService {
public:
    PackageInfo info{QStringLiteral("1.0.0+1"), QStringLiteral("1.0.0"), QStringLiteral("1")};
    std::exception_ptr error;
    int calls = 0;

    QFuture<PackageInfo> packageInfo() override
    {
        ++calls;
        if (error)
            return fake_platform::failed<PackageInfo>(error);
        return fake_platform::ready(info);
    }
};

// The fakes together.
struct FakePlatformServices {
    FakePrintService print;
    FakePdfShareService pdfShare;
    FakeFileDialogService fileDialogs;
    FakePicturePickerService picturePicker;
    FakeFolderService folders;
    FakePackageInfoService packageInfo;

    PlatformServices services()
    {
        return {&print, &pdfShare, &fileDialogs, &picturePicker, &folders, &packageInfo};
    }
};
