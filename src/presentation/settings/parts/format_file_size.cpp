/*
 * Picks the unit by binary thresholds, so 1536 bytes gives 1536 / 1024 = "1.5 KB".
 */
#include "presentation/settings/parts/format_file_size.h"

QString formatFileSize(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + u" B"_qs;
    if (bytes < 1048576)
        return QString::number(double(bytes) / 1024.0, 'f', 1) + u" KB"_qs;
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + u" MB"_qs;
}
