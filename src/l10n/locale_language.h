#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The catalog's languages, in order: de, en, es, fr, it.
const QStringList& catalogLanguageCodes();

// The lower-case language code of a locale name ("de-CH", "fr_CA", "it" give
// "de", "fr", "it").
QString languageCodeOfLocaleName(const QString& localeName);
QString languageCodeOfLocale(const QLocale& locale);
