#pragma once

#include "domain/models/cat_document.h"
#include "repositories/subscription.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class AppBar;
class CatPicker;
class DateField;
class DropDown;
class FormFrame;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// "/documents/new" and "/documents/:documentId/edit": one filed document's title,
// category, cat, date, where the paper or file lies, and notes. An edit route loads the
// document once from the first list delivered; an id that names none opens an empty form
// under the edit title, whose delete does nothing and whose save stores a new document.
// The id of a new document is chosen when the form opens; a second Save or Delete while
// a write is pending, or after one has succeeded, is ignored.
class DocumentFormScreen : public QWidget {
    Q_OBJECT
public:
    DocumentFormScreen(AppContext& context, std::optional<QString> documentId, QWidget* parent = nullptr);
    ~DocumentFormScreen() override;

    bool isLoading() const { return _loading; }
    bool isWriting() const;
    const std::optional<CatDocument>& loadedDocument() const { return _loaded; }
    // The document Save would store now (the clock read for the new times).
    CatDocument buildDraft() const;

    AppBar* appBar() const;
    QToolButton* deleteAction() const;
    QToolButton* saveAction() const;
    TextField* titleField() const { return _title; }
    DropDown* categoryField() const { return _category; }
    CatPicker* catPicker() const { return _cat; }
    DateField* dateField() const { return _date; }
    TextField* fileReferenceField() const { return _fileReference; }
    TextAreaField* notesField() const { return _notes; }
    QPushButton* cancelButton() const;
    QPushButton* saveButton() const;
    // The document could not be read: a message in place of the form, which saves nothing.
    bool loadFailed() const;

    void save();
    void remove();

private:
    void _fill(const CatDocument& document);
    void _finishLoading();

    AppContext& _context;
    const std::optional<QString> _documentId;
    const QString _newId;
    std::optional<CatDocument> _loaded;
    CatDocumentCategory _categoryValue = CatDocumentCategory::registration;
    std::optional<QString> _catId;
    QDateTime _dateValue;
    bool _loading = true;
    bool _loadedOnce = false;

    FormFrame* _frame;
    TextField* _title;
    DropDown* _category;
    CatPicker* _cat;
    DateField* _date;
    TextField* _fileReference;
    TextAreaField* _notes;
    Subscription _documents;  // last: dropped before the widgets go
};
