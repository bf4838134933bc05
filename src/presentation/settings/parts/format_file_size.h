#pragma once

#include <QString>

// A file size for people: "512 B", "1.0 KB" from 1024 bytes, "1.0 MB" from 1048576 bytes;
// one decimal rounded to the nearest tenth, always with a point.
QString formatFileSize(qint64 bytes);
