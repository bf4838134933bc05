#include "l10n/count_format.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

QString compactCount(const QString& localeName, int count)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale(localeName.toUtf8().constData()))
            .notation(icu::number::Notation::compactShort());
    const icu::UnicodeString text = formatter.formatInt(count, status).toString(status);
    if (U_FAILURE(status))
        return plainCount(count);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString plainCount(qint64 value)
{
    return QString::number(value);
}
