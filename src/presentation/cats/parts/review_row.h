#pragma once

#include "presentation/parts/drop_down.h"
#include "presentation/parts/ui_text.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <optional>

class KitLabel;
class QPushButton;
class QToolButton;
class TextAreaField;

// The dialog that edits one row's notes: titled with the row's label, one notes field
// (prefilled, focused) and Cancel / Save. Only Save gives a result: the text as typed.
class ReviewNotesDialog : public QDialog {
    Q_OBJECT
public:
    ReviewNotesDialog(const UiText& title, const UiText& fieldLabel, const QString& notes, QWidget* parent = nullptr);

    TextAreaField* field() const { return _field; }
    QPushButton* saveButton() const { return _save; }
    QPushButton* cancelButton() const { return _cancel; }
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    UiText _titleText;
    KitLabel* _title;
    TextAreaField* _field;
    QPushButton* _save;
    QPushButton* _cancel;
};

// One row of a temperament or welfare editor: the label (three parts of the width), a
// dense drop-down of the ratings (four parts) and a notes button whose glyph tells
// whether the row has notes.
class ReviewRow : public QWidget {
    Q_OBJECT
public:
    ReviewRow(const UiText& label, const QList<DropDownItem>& options, const UiText& notesLabel,
              QWidget* parent = nullptr);

    // The shown option (an entry's id) and the notes.
    void setValue(const QString& optionId, const std::optional<QString>& notes);

    QString label() const;
    DropDown* dropDown() const { return _dropDown; }
    QToolButton* notesButton() const { return _notesButton; }
    bool showsNotesGlyph() const { return _hasNotes; }
    // The open notes dialog, if any.
    ReviewNotesDialog* notesDialog() const { return _dialog; }
    void editNotes();

signals:
    void optionPicked(const QString& optionId);
    // Save in the notes dialog: none for an empty text, else the text exactly as typed.
    void notesSaved(const std::optional<QString>& notes);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showNotesGlyph();

    UiText _labelText;
    UiText _notesLabel;
    KitLabel* _label;
    DropDown* _dropDown;
    QToolButton* _notesButton;
    std::optional<QString> _notes;
    bool _hasNotes = false;
    QPointer<ReviewNotesDialog> _dialog;
};
