#pragma once

#include "presentation/parts/form_writes.h"

#include "domain/models/cat_document.h"
#include "repositories/subscription.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class CatPicker;
class DateField;
class DropDown;
class KitLabel;
class QPushButton;
class QStackedWidget;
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
    bool isWriting() const { return _writes.isPending(); }
    const std::optional<CatDocument>& loadedDocument() const { return _loaded; }
    // The document Save would store now (the clock read for the new times).
    CatDocument buildDraft() const;

    AppBar* appBar() const { return _bar; }
    QToolButton* deleteAction() const { return _deleteAction; }
    QToolButton* saveAction() const { return _saveAction; }
    TextField* titleField() const { return _title; }
    DropDown* categoryField() const { return _category; }
    CatPicker* catPicker() const { return _cat; }
    DateField* dateField() const { return _date; }
    TextField* fileReferenceField() const { return _fileReference; }
    TextAreaField* notesField() const { return _notes; }
    QPushButton* cancelButton() const { return _cancel; }
    QPushButton* saveButton() const { return _saveButton; }
    // The progress indicator, the form or the failure text.
    QWidget* shownContent() const;
    QWidget* formContent() const;
    QWidget* failedContent() const;

    void save();
    void remove();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _fill(const CatDocument& document);
    void _finishLoading();
    void _retranslate();

    AppContext& _context;
    const std::optional<QString> _documentId;
    const QString _newId;
    std::optional<CatDocument> _loaded;
    CatDocumentCategory _categoryValue = CatDocumentCategory::registration;
    std::optional<QString> _catId;
    QDateTime _dateValue;
    bool _loading = true;
    bool _loadedOnce = false;
    FormWrites _writes;

    AppBar* _bar;
    QToolButton* _deleteAction = nullptr;
    QToolButton* _saveAction;
    QStackedWidget* _body;
    BusyIndicator* _progress;
    QWidget* _form;
    KitLabel* _failed;
    TextField* _title;
    DropDown* _category;
    CatPicker* _cat;
    DateField* _date;
    TextField* _fileReference;
    TextAreaField* _notes;
    QPushButton* _cancel;
    QPushButton* _saveButton;
    Subscription _documents;  // last: dropped before the widgets go
};
