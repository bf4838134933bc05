/*
 * Reduces locale names and QLocale values to bare lower-case language codes.
 */
#include "l10n/locale_language.h"

using namespace Qt::Literals::StringLiterals;

const QStringList& catalogLanguageCodes()
{
    static const QStringList codes = {u"de"_s, u"en"_s, u"es"_s, u"fr"_s, u"it"_s};
    return codes;
}

QString languageCodeOfLocaleName(const QString& localeName)
{
    // Stops at the first separator: "de-CH" ends at 2 and gives "de"; a name without one is kept
    // whole.
    qsizetype end = 0;
    while (end < localeName.size() && localeName[end] != u'-' && localeName[end] != u'_'
           && localeName[end] != u'.' && localeName[end] != u'@')
        ++end;
    return localeName.left(end).toLower();
}

QString languageCodeOfLocale(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language()).toLower();
}
