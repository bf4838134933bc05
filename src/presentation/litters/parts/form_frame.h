#pragma once

#include "presentation/parts/form_writes.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

class AppBar;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
struct AppContext;

// The frame of the litter, expense and kitten forms: a title bar, a progress indicator
// while the record loads, then a scrolling column of fields (16 pixels of margin, 12
// between fields) ending in a Cancel and a Save button.
class FormFrame : public QWidget {
    Q_OBJECT
public:
    // An editing form also has a delete action.
    FormFrame(AppContext& context, const UiText& title, bool editing, QWidget* parent = nullptr);

    AppBar* appBar() const { return _bar; }
    // The column the form adds its fields to.
    QVBoxLayout* fields() const { return _fields; }
    // Shows the fields and the bar's actions once the record is loaded.
    void showFields();
    // In place of the fields when the record could not be read; the form stays loading,
    // so nothing can be saved.
    void showLoadFailed();
    bool isLoading() const { return _loading; }

    // The bar's save action, and its delete action (null unless editing).
    QToolButton* deleteAction() const { return _deleteAction; }
    QToolButton* saveAction() const { return _saveAction; }
    QPushButton* saveButton() const { return _saveButton; }
    QPushButton* cancelButton() const { return _cancelButton; }
    // The form's one write at a time and its way out.
    FormWrites& writes() { return _writes; }
    const FormWrites& writes() const { return _writes; }

signals:
    void saveRequested();
    void cancelRequested();
    void deleteRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    UiText _title;
    AppBar* _bar;
    QStackedWidget* _stack;
    QVBoxLayout* _fields;
    QToolButton* _saveAction;
    QToolButton* _deleteAction = nullptr;
    QPushButton* _saveButton;
    QPushButton* _cancelButton;
    bool _loading = true;
    FormWrites _writes;
};
