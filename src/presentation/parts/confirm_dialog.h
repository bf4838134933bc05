#pragma once

#include "presentation/parts/ui_text.h"

#include <QDialog>

#include <functional>
#include <utility>

class KitLabel;
class QGridLayout;
class QPushButton;

// Asks the user a yes-or-no question: a title, optional label and value rows, a body
// text, a confirm and a cancel button. Only the confirm button means yes; Cancel, Escape
// and closing the window mean no. answered() is emitted once, with the answer. The confirm
// button is a text button, a filled one for a yes that deletes, or a filled one in the
// error colour for a yes that replaces or wipes the whole store.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    enum class ConfirmLook { text, filled, filledError };

    ConfirmDialog(const UiText& title, const UiText& body, const UiText& confirm, QWidget* parent = nullptr);
    ~ConfirmDialog() override;

    void setCancelText(const UiText& cancel);
    void setConfirmLook(ConfirmLook look);
    ConfirmLook confirmLook() const { return _look; }
    // A destructive question has a filled confirm button.
    void setDestructive(bool destructive);
    bool isDestructive() const { return _look != ConfirmLook::text; }
    // A row above the body: the label in small text in a fixed column, the value
    // emphasised beside it.
    void addDetailRow(const UiText& label, const QString& value);
    QList<std::pair<QString, QString>> detailRows() const;

    QString title() const;
    QString body() const;
    QPushButton* confirmButton() const { return _confirm; }
    QPushButton* cancelButton() const { return _cancel; }

    // Opens the question over `parent` (window-modal) and calls `onAnswer` with the
    // answer, unless `parent` is gone by then.
    static ConfirmDialog* ask(QWidget* parent, const UiText& title, const UiText& body, const UiText& confirm,
                              bool destructive, std::function<void(bool yes)> onAnswer);
    static ConfirmDialog* ask(QWidget* parent, const UiText& title, const UiText& body, const UiText& confirm,
                              ConfirmLook look, std::function<void(bool yes)> onAnswer);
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
    QGridLayout* _details;
    KitLabel* _body;
    QPushButton* _confirm;
    QPushButton* _cancel;
    ConfirmLook _look = ConfirmLook::text;
    bool _applying = false;
};
