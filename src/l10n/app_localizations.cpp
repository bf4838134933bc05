/*
 * Holds the one current text catalog in a function-local static and hands it out as a shared
 * pointer or a reference. A catalog must be set before the first read, otherwise the read throws.
 */
#include "l10n/app_localizations.h"

#include <stdexcept>
#include <utility>

namespace {

// Read and replaced on the UI thread only.
std::shared_ptr<const AppLocalizations>& currentCatalog()
{
    static std::shared_ptr<const AppLocalizations> catalog;
    return catalog;
}

} // namespace

AppLocalizations::AppLocalizations(QString localeName)
    : _localeName(std::move(localeName))
{
}

AppLocalizations::~AppLocalizations() = default;

// The widget plays no part in the choice. The reference is kept alive by the stored catalog, so do
// not hold it across setCurrent; take current() for that.
const AppLocalizations& AppLocalizations::of(const QWidget*)
{
    return *current();
}

std::shared_ptr<const AppLocalizations> AppLocalizations::current()
{
    std::shared_ptr<const AppLocalizations> catalog = currentCatalog();
    if (!catalog)
        throw std::logic_error("The text catalog was read before one was set");
    return catalog;
}

void AppLocalizations::setCurrent(std::shared_ptr<const AppLocalizations> catalog)
{
    currentCatalog() = std::move(catalog);
}
