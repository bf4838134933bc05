#pragma once

#include "presentation/parts/form_writes.h"
#include "presentation/parts/glyph_button.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

#include <memory>

class AppBar;
class QHBoxLayout;
class PageScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
struct AppContext;

// The frame of a form or of a page of fields: the title bar with its way back, the title
// and the form's actions; a progress indicator until the fields are shown; the fields in
// one scrolling column, at most `Column::width` wide and centred, with at least 16 pixels
// on each side; and, when the record could not be read, a message in place of the fields.
// The bar's actions show only with the fields, so a form that is loading or could not be
// read offers nothing but the way back.
class FormFrame : public QWidget {
    Q_OBJECT
public:
    struct Column {
        int width = 0;  // the widest the fields are; 0 for the page's width
        int bottomMargin = 24;
    };

    FormFrame(AppContext& context, Column column, QWidget* parent = nullptr);

    AppBar* appBar() const { return _bar; }
    // The bar's title, in the current language.
    void setTitle(const UiText& title);
    // The column the form adds its fields to (12 pixels between them).
    QVBoxLayout* fields() const { return _fields; }

    // The bar's actions, in the order added. A delete action that asks for deleteRequested(), and a save action for saveRequested().
    QToolButton* addDeleteAction(const QString& glyph, const UiText& toolTip);
    QToolButton* addSaveAction();
    // A record form's: a delete action where the record can be deleted, then the save action.
    void addFormActions(bool deletable, const QString& deleteGlyph);
    QToolButton* deleteAction() const { return _deleteAction; }
    QToolButton* saveAction() const { return _saveAction; }

    // Cancel (for cancelRequested()) and Save (for saveRequested()), at the end of a row
    // added below the fields so far.
    void addButtons();
    QHBoxLayout* buttonRow() const { return _buttonRow; }
    GlyphButton* cancelButton() const { return _cancelButton; }
    GlyphButton* saveButton() const { return _saveButton; }

    // Ends the progress indicator: the fields and the bar's actions show.
    void showFields();
    // Until the fields show.
    bool isLoading() const { return _loading; }
    // In place of the fields, without the bar's actions; the form stays loading.
    void showLoadFailed();
    void showLoadFailed(const UiText& message);
    bool hasFailed() const { return _failed; }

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
    QToolButton* _addAction(const QString& glyph, const UiText& toolTip);

    AppBar* _bar;
    QStackedWidget* _stack;
    QVBoxLayout* _fields;
    std::unique_ptr<QWidget> _column;  // until it stands in the scroll area
    int _columnWidth;
    PageScrollArea* _scroll = nullptr;
    UiText _title;
    QList<QToolButton*> _actions;
    QToolButton* _deleteAction = nullptr;
    QToolButton* _saveAction = nullptr;
    QHBoxLayout* _buttonRow = nullptr;
    GlyphButton* _cancelButton = nullptr;
    GlyphButton* _saveButton = nullptr;
    bool _loading = true;
    bool _failed = false;
    FormWrites _writes;
};
