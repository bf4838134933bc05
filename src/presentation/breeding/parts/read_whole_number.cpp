/*
 * Turns a count field's text into absent, a whole number or unreadable, keeping a blank field
 * apart from a wrong entry.
 */
#include "presentation/breeding/parts/read_whole_number.h"

#include "core/utils/parse_strict_number.h"

#include <cmath>
#include <limits>

WholeNumberField readWholeNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const std::optional<double> number = parseStrictNumber(trimmed);
    // The range must be checked before the cast, as converting a double outside int is undefined.
    // A nan would fail the trunc test, since it never equals itself, and an infinity the range.
    if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min()
        || *number > std::numeric_limits<int>::max())
        return {.value = std::nullopt, .unreadable = true};
    return {.value = static_cast<int>(*number), .unreadable = false};
}
