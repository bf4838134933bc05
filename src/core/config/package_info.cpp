/*
 * Splits the program's version text at the first read and keeps the result for the rest of the
 * process; until then, known() returns null.
 */
#include "core/config/package_info.h"

#include "core/config/app_info.h"

#include <optional>

namespace {

std::optional<PackageInfo>& cached()
{
    static std::optional<PackageInfo> info;
    return info;
}

}  // namespace

PackageInfo splitVersionText(const QString& text, const QString& defaultBuild)
{
    const qsizetype plus = text.indexOf(u'+');
    // "1.4.0+27" gives "1.4.0" and "27"; "1.4.0" alone takes the default build. Only the first
    // plus splits.
    if (plus < 0)
        return {text, defaultBuild};
    return {text.left(plus), text.mid(plus + 1)};
}

QFuture<PackageInfo> PackageInfo::read()
{
    if (cached())
        return QtFuture::makeReadyFuture(*cached());
    const PackageInfo info = splitVersionText(AppInfo::version(), QStringLiteral(KESTOVA_BUILD_NUMBER));
    cached() = info;
    return QtFuture::makeReadyFuture(info);
}

const PackageInfo* PackageInfo::known()
{
    return cached() ? &*cached() : nullptr;
}
