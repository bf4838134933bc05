#pragma once

#include <QString>

// The folders the program keeps its files in, from the platform's standard places.

// The user's documents folder (the database lives there); empty when the platform has none.
QString documentsFolder();

// The per-user folder for the program's own files: the platform's application-data folder
// (on Windows the roaming one), then the company name and the product name, each made safe
// as one folder name. Created when missing; empty when the platform has no such place.
QString applicationSupportFolder();

// The folder for temporary files.
QString temporaryFolder();

// name as a single folder name: separators, characters that file systems refuse and
// control characters become "_", surrounding spaces and trailing dots are dropped, and
// a name that is then empty, "." or ".." becomes "_".
QString safeFolderName(const QString& name);

// The support folder below base for the given company and product (not created).
QString applicationSupportFolderIn(const QString& base, const QString& company, const QString& product);
