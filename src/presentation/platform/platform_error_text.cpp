/*
 * Turns the reason of a local file error into a translated sentence for the user.
 */
#include "presentation/platform/platform_error_text.h"

#include "l10n/app_localizations.h"

#include <QDir>

QString localFileErrorText(const AppLocalizations& texts, const LocalFileError& error, const QString& path)
{
    switch (error.reason()) {
    case LocalFileError::Reason::notRegularFile:
        return texts.platformFileNotRegular();
    case LocalFileError::Reason::tooLarge:
        return texts.platformFileTooLarge();
    case LocalFileError::Reason::unreadable:
        return texts.platformFileUnreadable();
    // Leaves the switch for the save message below, the one text that names the path, written with
    // the platform's separators.
    case LocalFileError::Reason::unwritable:
        break;
    }
    return texts.platformSaveFailed(QDir::toNativeSeparators(path));
}
