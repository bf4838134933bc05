/*
 * Filters wheel events for the whole application and sends those meant for drop-downs and spin
 * boxes to the scrolled page around them. The filter swallows the original event, so the control
 * keeps its value, and hands a copy to the page's viewport. Without such a page, spin boxes get
 * the event as usual and drop-downs don't.
 */
#include "presentation/parts/wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWheelEvent>

namespace {

// The scrolled page around `widget`, within its window.
QAbstractScrollArea* pageAround(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        // Only a widget inside the viewport scrolls with the page; one placed beside it, such as
        // in a corner, doesn't count.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && area->viewport()->isAncestorOf(widget))
            return area;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

class WheelGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const bool dropDown = qobject_cast<QComboBox*>(control) != nullptr;
        if (!dropDown && !qobject_cast<QAbstractSpinBox*>(control))
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        QAbstractScrollArea* page = pageAround(control);
        if (!page) {
            if (!dropDown)
                return false;
            wheel->ignore();  // on to whatever lies beneath
            return true;
        }
        QWidget* viewport = page->viewport();
        const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
        // The position must be relative to the viewport that receives the copy; the rest is taken
        // over unchanged.
        QWheelEvent forwarded(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                              wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                              wheel->pointingDevice());
        QCoreApplication::sendEvent(viewport, &forwarded);
        wheel->accept();
        return true;
    }
};

}  // namespace

void installWheelGuard()
{
    // Clears itself when the application deletes the filter, so the test below never sees a
    // dangling pointer.
    static QPointer<WheelGuard> installed;
    if (installed || !qApp)
        return;
    installed = new WheelGuard(qApp);
    qApp->installEventFilter(installed);
}
