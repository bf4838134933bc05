/*
 * Resolves a text from its catalog callable when one is set, otherwise from the fixed string.
 */
#include "presentation/parts/ui_text.h"

#include "l10n/app_localizations.h"

UiText UiText::plain(QString text)
{
    UiText result;
    result._plain = std::move(text);
    return result;
}

QString UiText::resolve() const
{
    if (!_catalog)
        return _plain;
    return _catalog(*AppLocalizations::current());
}
