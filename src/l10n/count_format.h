#pragma once

#include <QString>

// The number of a plural text in the language's short compact form ("1.5K" in
// English); below 1000 it is plain digits in every language.
QString compactCount(const QString& localeName, int count);

// Plain decimal digits, no grouping, in every language ("1234").
QString plainCount(qint64 value);
