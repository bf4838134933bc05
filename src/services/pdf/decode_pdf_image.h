#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Decodes a picture file held in memory (any format Qt reads) for a document.
// Gives none for a damaged, truncated, empty or unknown file and for a picture
// too large to hold (over 64 MB of data or 40 million pixels).
std::optional<QImage> decodePdfImage(const QByteArray& bytes);
