#include "l10n/count_format.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <map>

namespace {

// The formatter of a language, made once per thread: making one costs far more than
// formatting with it, which it also learns to do faster after a few uses.
const icu::number::LocalizedNumberFormatter& compactFormatter(const QString& localeName)
{
    thread_local std::map<QString, icu::number::LocalizedNumberFormatter> made;
    auto it = made.find(localeName);
    if (it == made.end()) {
        it = made.emplace(localeName, icu::number::NumberFormatter::withLocale(icu::Locale(localeName.toUtf8().constData()))
                                          .notation(icu::number::Notation::compactShort()))
                 .first;
    }
    return it->second;
}

} // namespace

QString compactCount(const QString& localeName, int count)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = compactFormatter(localeName).formatInt(count, status).toString(status);
    if (U_FAILURE(status))
        return plainCount(count);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString plainCount(qint64 value)
{
    return QString::number(value);
}
