#include "kestova_main.h"

#include "core/app/kestova_app.h"
#include "core/parts/app_shell.h"
#include "core/theme/app_fonts.h"
#include "core/utils/pin_local_time_zone.h"
#include "kestova_start.h"
#include "presentation/route_pages.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

// A start that failed says why and ends; on a screenless platform only the text is written.
void reportStartFailure(const QString& reason)
{
    QTextStream(stderr) << "Kestova could not start: " << reason << Qt::endl;
    const QString platform = QGuiApplication::platformName();
    if (platform != u"offscreen" && platform != u"minimal")
        QMessageBox::critical(nullptr, u"Kestova"_qs, u"Kestova could not start.\n\n"_qs + reason);
}

QString reasonOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"unknown error"_qs;
    }
}

// For timing the start: closes the window once it has painted its first frame on screen.
class QuitAfterFirstFrame : public QObject {
public:
    QuitAfterFirstFrame(QWidget* window) : QObject(window), _window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !_done && _window->isVisible()) {
            _done = true;
            QMetaObject::invokeMethod(_window, [window = _window] { window->close(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* _window;
    bool _done = false;
};

}  // namespace

int kestovaMain(int argc, char** argv, const KestovaHost& host)
{
    pinLocalTimeZone();
    startReadingFontConfiguration();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(u"Kestova"_qs);
    QCoreApplication::setApplicationName(u"Kestova"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTOVA_VERSION));
    startRegisteringAppFonts();
    // However the start ends, the font thread is done before the application goes.
    const auto joinFonts = qScopeGuard([] { registerAppFonts(); });

    std::unique_ptr<KestovaServices> services;
    try {
        services = buildKestovaServices();
    } catch (...) {
        reportStartFailure(reasonOf(std::current_exception()));
        return 1;
    }

    // The window is built while the data is prepared on the database's thread, and shown
    // once it is ready: the pages' first queries run after the preparation in any case.
    QFuture<void> prepared = prepareKestovaData(*services);
    std::unique_ptr<KestovaApp> window;
    try {
        window = std::make_unique<KestovaApp>(services->context(), &createRoutePage,
                                              [](AppContext& c) -> SectionHost* { return new AppShell(c); });
    } catch (...) {
        reportStartFailure(reasonOf(std::current_exception()));
        return 1;
    }
    if (qEnvironmentVariableIsSet("KESTOVA_QUIT_AFTER_FIRST_FRAME")) {
        auto* probe = new QuitAfterFirstFrame(window.get());
        if (QWidget* central = window->centralWidget())
            central->installEventFilter(probe);
    }

    bool failed = false;
    prepared
        .then(&application,
              [&] {
                  if (!host.openWindow) {
                      window->resize(1280, 800);
                      window->show();
                  } else if (!host.openWindow(*window)) {
                      failed = true;
                      reportStartFailure(u"the main window could not be opened"_qs);
                      QCoreApplication::exit(1);
                  }
              })
        .onFailed(&application, [&](const std::exception& e) {
            failed = true;
            reportStartFailure(QString::fromUtf8(e.what()));
            QCoreApplication::exit(1);
        })
        .onFailed(&application, [&] {
            failed = true;
            reportStartFailure(u"unknown error"_qs);
            QCoreApplication::exit(1);
        });

    const int code = application.exec();
    window.reset();
    services.reset();
    return failed || code != 0 ? 1 : 0;
}
