#pragma once

#include "presentation/parts/ui_text.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// A short message at the bottom of the window, floating over the page: one text, an
// optional action, hidden after a while. A window shows one snack bar at a time; a new
// one replaces the one shown.
class SnackBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDuration = 4000;
    static constexpr int kDurationWithAction = 8000;

    // Shows the message over the window of `anchor` (any widget of the page).
    static SnackBar* showMessage(QWidget* anchor, const UiText& message, int durationMs = kDuration);
    static SnackBar* showMessage(QWidget* anchor, const UiText& message, const UiText& action,
                                 std::function<void()> onAction, int durationMs = kDurationWithAction);
    // The snack bar shown over the window of `anchor`, if any.
    static SnackBar* current(const QWidget* anchor);
    // Hides the snack bar shown over the window of `anchor`, if any: a form's save that
    // succeeded takes down what was said about the attempts before it.
    static void dismissOver(const QWidget* anchor);

    QString text() const;
    QString actionText() const;
    QPushButton* actionButton() const { return _action; }
    // Hides the snack bar now; it is deleted soon after.
    void dismiss();

signals:
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SnackBar(QWidget* window, const UiText& message, const UiText& action, std::function<void()> onAction, int durationMs);
    void _retranslate();
    void _place();

    UiText _message;
    UiText _actionText;
    std::function<void()> _onAction;
    QLabel* _label;
    QPushButton* _action;
    QTimer* _timer;
    bool _dismissed = false;
};
