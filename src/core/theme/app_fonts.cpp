#include "core/theme/app_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

#include <optional>
#include <thread>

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
    // Reads the system's font list as well, so that the first text drawn finds it ready.
    QFontDatabase::families();
    return allAdded;
}

// Touched by the UI thread only; the added fonts live in Qt's font database, which
// serialises its own use.
struct Registration {
    std::thread worker;
    bool allAdded = false;
    std::optional<bool> result;

    ~Registration()
    {
        if (worker.joinable())
            worker.join();
    }
};

Registration& registration()
{
    static Registration state;
    return state;
}

} // namespace

void startRegisteringAppFonts()
{
    Registration& state = registration();
    if (state.result || state.worker.joinable())
        return;
    state.worker = std::thread([&state] { state.allAdded = addAll(); });
}

bool registerAppFonts()
{
    Registration& state = registration();
    if (!state.result) {
        if (state.worker.joinable()) {
            state.worker.join();
            state.result = state.allAdded;
        } else {
            state.result = addAll();
        }
    }
    return *state.result;
}
