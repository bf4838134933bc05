/*
 * Picks the form of a plural text for a count and writes the count into it. The category comes
 * from ICU rules cached per thread, so no lock is needed.
 */
#include "l10n/plural.h"

#include "l10n/count_format.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rules of a language, made once per thread (none where ICU has none): making them
// costs far more than asking them.
const icu::PluralRules* pluralRules(const QString& localeName)
{
    thread_local std::map<QString, std::unique_ptr<icu::PluralRules>> made;
    auto it = made.find(localeName);
    if (it == made.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> rules(
            icu::PluralRules::forLocale(icu::Locale(localeName.toUtf8().constData()), status));
        // A failure is stored as null too, so the language is not tried again on this thread and
        // isPluralCategoryOne falls back to count == 1.
        if (U_FAILURE(status))
            rules.reset();
        it = made.emplace(localeName, std::move(rules)).first;
    }
    return it->second.get();
}

} // namespace

bool isPluralCategoryOne(const QString& localeName, int count)
{
    const icu::PluralRules* rules = pluralRules(localeName);
    if (!rules)
        return count == 1;
    return rules->select(static_cast<int32_t>(count)) == icu::UnicodeString(u"one");
}

QString pluralText(const QString& localeName, int count, CountStyle style, const PluralForms& forms)
{
    // A missing form falls through: 0 without a zero form can still take the one form, as in
    // French, and otherwise ends here.
    const QString* form = &forms.other;
    if (count == 0 && forms.zero)
        form = &*forms.zero;
    else if (forms.one && (count == 1 || isPluralCategoryOne(localeName, count)))
        form = &*forms.one;
    // A form such as "1 Kitten" needs no number formatted.
    if (!form->contains(u"{count}"_s))
        return *form;
    const QString number = style == CountStyle::compact ? compactCount(localeName, count) : plainCount(count);
    QString text = *form;
    return text.replace(u"{count}"_s, number);
}
