/*
 * Reduces locale names to bare language codes and picks the first supported one, falling back to
 * the first entry of the fixed list.
 */
#include "core/localization/display_language.h"

const QStringList& supportedLanguageCodes()
{
    static const QStringList codes = {u"de"_qs, u"en"_qs, u"es"_qs, u"fr"_qs, u"it"_qs};
    return codes;
}

QString languageCodeOf(const QString& localeName)
{
    // Without a separator the whole name is the code; "de_CH.UTF-8" is cut at the underscore and
    // gives "de".
    qsizetype end = localeName.size();
    for (qsizetype i = 0; i < localeName.size(); ++i) {
        if (localeName[i] == u'-' || localeName[i] == u'_' || localeName[i] == u'.' || localeName[i] == u'@') {
            end = i;
            break;
        }
    }
    return localeName.left(end).toLower();
}

QString resolveDisplayLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages)
{
    // A chosen language replaces the system's list, so an unsupported choice gives German even on
    // a French system.
    const QStringList candidates = chosen ? QStringList{*chosen} : systemLanguages;
    for (const QString& candidate : candidates) {
        const QString code = languageCodeOf(candidate);
        if (supportedLanguageCodes().contains(code))
            return code;
    }
    return supportedLanguageCodes().first();
}
