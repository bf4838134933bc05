/*
 * Answers which locales have a catalog and builds one on request. The list and both support checks
 * read catalogLanguageCodes(), so they cannot disagree.
 */
#include "l10n/app_localizations_delegate.h"

#include "l10n/locale_language.h"
#include "l10n/lookup_app_localizations.h"

#include <QPromise>

#include <exception>

const AppLocalizationsDelegate& AppLocalizationsDelegate::instance()
{
    // Built on the first call; C++ runs this initialisation once even when threads race here.
    static const AppLocalizationsDelegate delegate;
    return delegate;
}

QList<QLocale> AppLocalizationsDelegate::supportedLocales()
{
    QList<QLocale> locales;
    for (const QString& code : catalogLanguageCodes())
        locales.append(QLocale(code));
    return locales;
}

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) const
{
    return catalogLanguageCodes().contains(languageCodeOfLocale(locale));
}

bool AppLocalizationsDelegate::isSupported(const QString& localeName) const
{
    return catalogLanguageCodes().contains(languageCodeOfLocaleName(localeName));
}

QFuture<std::shared_ptr<const AppLocalizations>> AppLocalizationsDelegate::load(const QLocale& locale) const
{
    QPromise<std::shared_ptr<const AppLocalizations>> promise;
    promise.start();
    try {
        promise.addResult(std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(locale)));
    } catch (...) {
        promise.setException(std::current_exception());
    }
    // Runs on both paths. Without it the QPromise destructor would cancel the future as
    // unfinished.
    promise.finish();
    return promise.future();
}
