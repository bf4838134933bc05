#pragma once

#include "l10n/app_localizations.h"

#include <QFuture>
#include <QList>
#include <QLocale>

#include <memory>

// How the frame obtains catalogs: which locales have one and how to load it.
class AppLocalizationsDelegate {
public:
    static const AppLocalizationsDelegate& instance();

    // de, en, es, fr, it, in that order.
    static QList<QLocale> supportedLocales();

    // True when the locale's language is one of the five.
    bool isSupported(const QLocale& locale) const;
    bool isSupported(const QString& localeName) const;

    // Already finished: the catalog is built at once; a failure of the lookup is
    // carried by the future.
    QFuture<std::shared_ptr<const AppLocalizations>> load(const QLocale& locale) const;

    // Catalogs are constants, so a loaded one never needs loading again.
    bool shouldReload(const AppLocalizationsDelegate&) const { return false; }
};
