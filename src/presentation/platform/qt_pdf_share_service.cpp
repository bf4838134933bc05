/*
 * Saves a PDF under a name the user picks and then offers to open it. sharePdf cleans up the name,
 * runs saveThroughDialog and adds the offer as a further step of the returned future. The
 * callbacks hold copies of what they need instead of the service, and parent widgets are watched
 * through QPointer because they can vanish while a dialog or a write is under way.
 */
#include "presentation/platform/qt_pdf_share_service.h"

#include "core/platform/folder_service.h"
#include "l10n/app_localizations.h"
#include "presentation/platform/save_through_dialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

QtPdfShareService::QtPdfShareService(const FolderService& folders, FileDialogRunner runner, UrlOpener opener)
    : _folders(folders), _runner(std::move(runner)), _opener(std::move(opener))
{
    // An empty std::function throws when called, so the desktop's opener stands in for a missing
    // one.
    if (!_opener)
        _opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QFuture<std::optional<QString>> QtPdfShareService::sharePdf(QWidget* parent, const QByteArray& pdf,
                                                             const QString& fileName)
{
    auto texts = AppLocalizations::current();
    // " invoice " becomes "invoice.pdf", and a blank name becomes "document.pdf".
    QString name = fileName.trimmed().isEmpty() ? u"document.pdf"_qs : fileName.trimmed();
    if (!name.endsWith(u".pdf"_qs, Qt::CaseInsensitive))
        name += u".pdf"_qs;
    const QString folder = _folders.documentsFolder();
    FileDialogRequest request{FileDialogRequest::Mode::save, texts->platformSaveCopyTitle(),
                              folder.isEmpty() ? name : QDir(folder).filePath(name),
                              fileDialogFilter(texts->platformPdfFilter(), {u"pdf"_qs}), u"pdf"_qs};
    QPointer<QWidget> owner(parent);
    QFuture<std::optional<QString>> saved = saveThroughDialog(_runner, parent, request, pdf, texts);
    // A future takes one continuation: the offer is a step of the future handed back, so a
    // caller's own steps come after it instead of replacing it. A failure passes through.
    return saved.then(QCoreApplication::instance(),
                      [opener = _opener, owner, hadParent = parent != nullptr](QFuture<std::optional<QString>> done) {
                          // Rethrows a failed save, so no notice appears for a file that was not
                          // written.
                          const std::optional<QString> path = done.result();
                          // No parent from the start still gets a notice, as a window of its own.
                          // A parent that existed and is now gone gets none; hadParent tells the
                          // two apart, since owner is null in both.
                          if (path && (!hadParent || owner))
                              offerToOpen(opener, owner, *path);
                          return path;
                      });
}

// Static and without waiting: the notice is opened and the function returns, so the future's
// result is not held up by the user's answer.
void QtPdfShareService::offerToOpen(const UrlOpener& opener, QWidget* parent, const QString& path)
{
    const auto texts = AppLocalizations::current();
    auto* notice = new QMessageBox(QMessageBox::Information, texts->platformSaveCopyTitle(),
                                   texts->platformPdfSaved(QDir::toNativeSeparators(path)), QMessageBox::NoButton, parent);
    notice->setObjectName(QString::fromLatin1(kSavedNoticeName));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setTextFormat(Qt::PlainText);
    QPushButton* open = notice->addButton(texts->platformOpen(), QMessageBox::AcceptRole);
    QPushButton* close = notice->addButton(texts->platformClose(), QMessageBox::RejectRole);
    notice->setDefaultButton(open);
    // Escape then acts as Close and leaves the file unopened.
    notice->setEscapeButton(close);
    QObject::connect(open, &QPushButton::clicked, notice, [opener, path, parent = QPointer<QWidget>(parent)] {
        if (!opener(QUrl::fromLocalFile(path))) {
            const auto texts = AppLocalizations::current();
            // Parented to the original widget and not to the notice, which deletes itself on
            // closing and would take the failure message with it.
            auto* failure = new QMessageBox(QMessageBox::Warning, texts->platformSaveCopyTitle(),
                                            texts->platformOpenFailed(), QMessageBox::Ok, parent);
            failure->setAttribute(Qt::WA_DeleteOnClose);
            failure->open();
        }
    });
    notice->open();
}
