#pragma once

#include <QEvent>

// Sent by the window to every widget when the currency, the weight unit or the cattery
// profile changes, as the language change is; a page re-renders what shows them in its
// event(). No page needs a connection of its own.
class DisplaySettingsChangeEvent : public QEvent {
public:
    DisplaySettingsChangeEvent() : QEvent(eventType()) {}
    static QEvent::Type eventType();
};

// Sends the event to every widget of the application, now.
void sendDisplaySettingsChange();
