#include "core/theme/app_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

#include <fontconfig/fontconfig.h>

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

// The UI thread starts both threads and joins the worker; the worker joins the configuration
// thread before it adds the fonts. The added fonts live in Qt's font database, which
// serialises its own use.
struct Registration {
    // Reads the system's font configuration; the worker waits for it before using Qt's
    // font database, which would otherwise read the configuration a second time.
    std::thread configuration;
    std::thread worker;
    bool allAdded = false;
    std::optional<bool> result;

    void awaitConfiguration()
    {
        if (configuration.joinable())
            configuration.join();
    }

    ~Registration()
    {
        if (worker.joinable())
            worker.join();
        awaitConfiguration();
    }
};

Registration& registration()
{
    static Registration state;
    return state;
}

} // namespace

void startReadingFontConfiguration()
{
    Registration& state = registration();
    if (state.result || state.worker.joinable() || state.configuration.joinable())
        return;
    state.configuration = std::thread([] { FcInit(); });
}

void startRegisteringAppFonts()
{
    Registration& state = registration();
    if (state.result || state.worker.joinable())
        return;
    state.worker = std::thread([&state] {
        state.awaitConfiguration();
        state.allAdded = addAll();
    });
}

bool registerAppFonts()
{
    Registration& state = registration();
    if (!state.result) {
        if (state.worker.joinable()) {
            state.worker.join();
            state.result = state.allAdded;
        } else {
            state.awaitConfiguration();
            state.result = addAll();
        }
    }
    return *state.result;
}
