#pragma once

#include <QString>

// A display language's own name ("Deutsch", "Français"): the same in every interface
// language.
QString nativeLanguageName(const QString& languageCode);
