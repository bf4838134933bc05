/*
 * Keeps at most one Qt translator installed in the application and swaps it when the language
 * changes.
 */
#include "l10n/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <utility>

using namespace Qt::Literals::StringLiterals;

ToolkitTranslations::ToolkitTranslations(QString directory)
    : _directory(directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(directory))
{
}

ToolkitTranslations::~ToolkitTranslations()
{
    if (_translator)
        QCoreApplication::removeTranslator(_translator.get());
}

bool ToolkitTranslations::setLanguage(const QString& languageCode)
{
    // After a failed load there is no translator, so asking for the same language again retries
    // the file.
    if (_translator && languageCode == _language)
        return true;
    if (_translator) {
        QCoreApplication::removeTranslator(_translator.get());
        _translator.reset();
    }
    // Set before loading, so language() names the language last asked for even when that load
    // fails.
    _language = languageCode;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(u"qtbase_"_s + languageCode, _directory))
        return false;
    QCoreApplication::installTranslator(translator.get());
    _translator = std::move(translator);
    return true;
}
