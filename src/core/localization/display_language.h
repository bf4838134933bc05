#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The five display languages, in order.
const QStringList& supportedLanguageCodes();

// The language code of a locale name such as "de-CH", "fr_CA" or "it".
QString languageCodeOf(const QString& localeName);

// The chosen language when set, else the first of the system's languages that is
// supported; with no match, German (the first supported language).
QString resolveDisplayLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages);
