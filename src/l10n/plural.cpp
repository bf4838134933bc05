#include "l10n/plural.h"

#include "l10n/count_format.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

bool isPluralCategoryOne(const QString& localeName, int count)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(localeName.toUtf8().constData()), status));
    if (U_FAILURE(status) || !rules)
        return count == 1;
    return rules->select(static_cast<int32_t>(count)) == icu::UnicodeString(u"one");
}

QString pluralText(const QString& localeName, int count, CountStyle style, const PluralForms& forms)
{
    const QString* form = &forms.other;
    if (count == 0 && forms.zero)
        form = &*forms.zero;
    else if (forms.one && (count == 1 || isPluralCategoryOne(localeName, count)))
        form = &*forms.one;
    if (!form->contains(u"{count}"_s))
        return *form;
    const QString number = style == CountStyle::compact ? compactCount(localeName, count) : plainCount(count);
    QString text = *form;
    return text.replace(u"{count}"_s, number);
}
