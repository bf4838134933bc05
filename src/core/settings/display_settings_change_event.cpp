#include "core/settings/display_settings_change_event.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

QEvent::Type DisplaySettingsChangeEvent::eventType()
{
    // registerEventType() hands out a new number on each call, so it is kept; otherwise receivers
    // could not recognise the event.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void sendDisplaySettingsChange()
{
    // A handler may delete widgets; skip those that are gone.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* w : QApplication::allWidgets())
        widgets.append(w);
    for (const QPointer<QWidget>& w : widgets) {
        if (!w)
            continue;
        // A new event for each widget, so the accepted state left by one handler does not reach
        // the next.
        DisplaySettingsChangeEvent event;
        QCoreApplication::sendEvent(w, &event);
    }
}
