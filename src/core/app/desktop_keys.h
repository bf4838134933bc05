#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// The keys a desktop user expects, for every page and dialog of a window:
// - Return on a focused button presses it, as Space does;
// - Return in a one-line field saves the form it is in (its Save, as a click would), or
//   in a dialog presses the dialog's default button; without either it does nothing, so
//   nothing typed is ever dropped;
// - Ctrl+S saves the form shown; Ctrl+Q closes the window, which ends the program.
// Escape is the dialogs' own: it rejects them, as their Cancel does.
class DesktopKeys : public QObject {
    Q_OBJECT
public:
    // Watches the application's key presses for `window` and the dialogs above it.
    explicit DesktopKeys(QWidget* window);
    ~DesktopKeys() override;

    // Marks the button that saves the page it is on.
    static void markFormSave(QAbstractButton* button);
    // The shown, enabled save of the page around `from` (its nearest ancestor that holds
    // one), else none.
    static QAbstractButton* formSaveFor(QWidget* from);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _onReturn(QWidget* focus);
    void _saveShownForm();

    QPointer<QWidget> _window;
};
