#pragma once

#include <QString>

#include <optional>

// How a plural text writes its count.
enum class CountStyle {
    compact, // the language's short compact form (see compactCount)
    plain,   // plain digits
};

// The forms of a plural text; "{count}" in a form stands for the count.
struct PluralForms {
    std::optional<QString> zero = std::nullopt; // for exactly 0, when the text has such a form
    std::optional<QString> one = std::nullopt;  // for exactly 1, and for the language's "one" category
    QString other;
};

// Usage in a catalog:
//   return pluralText(localeName(), count, CountStyle::compact,
//                     {.one = u"1 Kitten"_s, .other = u"{count} Kitten"_s});
// Exact 0 and 1 take their forms first; otherwise the CLDR plural category of the
// language decides between the one and the other form (French puts 0 with one).
QString pluralText(const QString& localeName, int count, CountStyle style, const PluralForms& forms);

// Whether count falls in the CLDR plural category "one" of the language.
bool isPluralCategoryOne(const QString& localeName, int count);
