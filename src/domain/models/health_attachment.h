/*
 * Pairs a label with a file path; the file's contents are not held here.
 */
#pragma once

#include <QString>

struct HealthAttachment {
    QString label = {};
    QString filePath = {};
};
