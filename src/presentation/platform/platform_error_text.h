#pragma once

#include "services/platform/local_file_io.h"

#include <QString>

class AppLocalizations;

// The user's words for a file that could not be read or written at path.
QString localFileErrorText(const AppLocalizations& texts, const LocalFileError& error, const QString& path);
