#pragma once

#include "presentation/parts/ui_text.h"

#include <QDialog>

#include <functional>

class KitLabel;
class QPushButton;

// Asks the user a yes-or-no question: a title, a body text, a confirm and a cancel
// button. Only the confirm button means yes; Cancel, Escape and closing the window mean
// no. answered() is emitted once, with the answer. A destructive question shows its
// confirm button in the error colour.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmDialog(const UiText& title, const UiText& body, const UiText& confirm, QWidget* parent = nullptr);
    ~ConfirmDialog() override;

    void setCancelText(const UiText& cancel);
    void setDestructive(bool destructive);
    bool isDestructive() const { return _destructive; }

    QString title() const;
    QString body() const;
    QPushButton* confirmButton() const { return _confirm; }
    QPushButton* cancelButton() const { return _cancel; }

    // Opens the question over `parent` (window-modal) and calls `onAnswer` with the
    // answer, unless `parent` is gone by then.
    static ConfirmDialog* ask(QWidget* parent, const UiText& title, const UiText& body, const UiText& confirm,
                              bool destructive, std::function<void(bool yes)> onAnswer);
    // The delete question every form asks ("Delete this record?"); `onYes` runs only on
    // a yes.
    static ConfirmDialog* askDelete(QWidget* parent, std::function<void()> onYes);

signals:
    void answered(bool yes);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _retranslate();
    void _applyTheme();

    UiText _titleText;
    UiText _bodyText;
    UiText _confirmText;
    UiText _cancelText;
    KitLabel* _title;
    KitLabel* _body;
    QPushButton* _confirm;
    QPushButton* _cancel;
    bool _destructive = false;
    bool _applying = false;
};
