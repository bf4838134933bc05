#include "core/theme/app_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

namespace {

bool addAll()
{
    const QStringList files{
        QStringLiteral(":/fonts/Fraunces-600.ttf"),
        QStringLiteral(":/fonts/Fraunces-700.ttf"),
        QStringLiteral(":/fonts/PublicSans-400.ttf"),
        QStringLiteral(":/fonts/PublicSans-400Italic.ttf"),
        QStringLiteral(":/fonts/PublicSans-500.ttf"),
        QStringLiteral(":/fonts/PublicSans-600.ttf"),
        QStringLiteral(":/fonts/PublicSans-700.ttf"),
        QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"),
        QStringLiteral(":/fonts/MaterialIconsOutlined-Regular.otf"),
    };
    bool allAdded = true;
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            qWarning() << "Could not add the font" << file;
            allAdded = false;
        }
    }
    return allAdded;
}

} // namespace

bool registerAppFonts()
{
    static const bool added = addAll();
    return added;
}
