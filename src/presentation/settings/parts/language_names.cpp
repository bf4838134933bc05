/*
 * Looks a language code up in a fixed table; a code that is not there comes back unchanged as its
 * own name.
 */
#include "presentation/settings/parts/language_names.h"

#include <QHash>

QString nativeLanguageName(const QString& languageCode)
{
    static const QHash<QString, QString> names{
        {u"de"_qs, u"Deutsch"_qs}, {u"en"_qs, u"English"_qs},  {u"es"_qs, u"Español"_qs},
        {u"fr"_qs, u"Français"_qs}, {u"it"_qs, u"Italiano"_qs},
    };
    return names.value(languageCode, languageCode);
}
