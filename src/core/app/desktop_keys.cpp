#include "core/app/desktop_keys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

constexpr const char* kFormSave = "formSave";

bool isReturn(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

bool within(const QWidget* widget, const QWidget* ancestor)
{
    return ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

template <class T>
T* enclosing(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

// A field the user types one line into. Read-only fields (the date field opens its
// picker on Return), editable drop-downs and the calendar's year box keep their own Return.
bool isOneLineField(QWidget* widget)
{
    if (enclosing<QCalendarWidget>(widget) || enclosing<QComboBox>(widget))
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return !edit->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    return false;
}

bool pressable(const QAbstractButton* button)
{
    return button && button->isEnabled() && button->isVisible();
}

}  // namespace

DesktopKeys::DesktopKeys(QWidget* window) : QObject(window), _window(window)
{
    auto* save = new QShortcut(QKeySequence::Save, window);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &DesktopKeys::_saveShownForm);
    qApp->installEventFilter(this);
}

DesktopKeys::~DesktopKeys()
{
    qApp->removeEventFilter(this);
}

void DesktopKeys::markFormSave(QAbstractButton* button)
{
    button->setProperty(kFormSave, true);
}

QAbstractButton* DesktopKeys::formSaveFor(QWidget* from)
{
    for (QWidget* scope = from; scope; scope = scope->parentWidget()) {
        for (QAbstractButton* button : scope->findChildren<QAbstractButton*>()) {
            if (!button->property(kFormSave).toBool() || !button->isVisible())
                continue;
            // The nearest page that has a save decides, even while that save is disabled.
            return button->isEnabled() ? button : nullptr;
        }
        if (scope->isWindow())
            break;
    }
    return nullptr;
}

bool DesktopKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Without a focused widget (the one that had it has gone) keys go to the active window.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    // Only the first delivery, to the focused widget, and only in this window or a
    // dialog above it.
    if (!focus || watched != focus || key->isAutoRepeat())
        return false;
    QWidget* top = focus->window();
    if (top != _window && !qobject_cast<QDialog*>(top))
        return false;
    if (key->key() == Qt::Key_Q && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        // Closing the window ends the program, as its close button does.
        _window->close();
        return true;
    }
    if (!isReturn(key))
        return false;
    if (qobject_cast<QFileDialog*>(top))
        return false;
    return _onReturn(focus);
}

bool DesktopKeys::_onReturn(QWidget* focus)
{
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            return false;
        if (pressable(button))
            button->click();
        return true;
    }
    if (!isOneLineField(focus))
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(focus->window())) {
        // The dialog's confirming button, or nothing: Return never closes it unasked.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isDefault() && within(button, dialog)) {
                if (pressable(button))
                    button->click();
                break;
            }
        return true;
    }
    if (QAbstractButton* save = formSaveFor(focus)) {
        save->click();
        return true;
    }
    return false;
}

void DesktopKeys::_saveShownForm()
{
    if (!_window)
        return;
    QWidget* focus = QApplication::focusWidget();
    QAbstractButton* save = focus && within(focus, _window) ? formSaveFor(focus) : nullptr;
    if (!save) {
        for (QAbstractButton* button : _window->findChildren<QAbstractButton*>())
            if (button->property(kFormSave).toBool() && button->isVisible()) {
                save = button->isEnabled() ? button : nullptr;
                break;
            }
    }
    if (save)
        save->click();
}
