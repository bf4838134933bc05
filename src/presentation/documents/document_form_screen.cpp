/*
 * Builds the form for one document, fills it from storage when an id was given, and turns its
 * contents back into a document to store. Category, cat and date are held in members that the
 * fields' signals update, while title, file reference and notes are read from their fields when
 * the draft is built. Saving and removing both go through the writes object of the frame, whose
 * pending state keeps a second write from starting.
 */
#include "presentation/documents/document_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/theme/app_theme.h"
#include "domain/models/enum_names.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/documents/parts/document_category_label.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/document_repository.h"

#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

DocumentFormScreen::DocumentFormScreen(AppContext& context, std::optional<QString> documentId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _documentId(std::move(documentId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _dateValue(QDateTime::currentDateTime()),
      _frame(new FormFrame(context, {.width = 0, .bottomMargin = 24}, this)),
      _title(new TextField),
      _category(new DropDown),
      _cat(new CatPicker(context, &L::documentFormCat)),
      _date(new DateField),
      _fileReference(new TextField),
      _notes(new TextAreaField(3))
{
    _frame->setTitle(_documentId ? UiText(&L::documentFormTitleEdit) : UiText(&L::documentFormTitleNew));
    _frame->addFormActions(_documentId.has_value(), u"delete_outline"_qs);
    // The call above is told whether an id was given, and the delete action is touched only in
    // that case.
    if (_documentId)
        _frame->deleteAction()->setObjectName(u"documentFormDelete"_qs);
    _frame->saveAction()->setObjectName(u"documentFormSaveAction"_qs);
    connect(_frame, &FormFrame::deleteRequested, this, &DocumentFormScreen::remove);
    connect(_frame, &FormFrame::saveRequested, this, &DocumentFormScreen::save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });

    _title->setObjectName(u"documentFormTitle"_qs);
    _title->setLabel(&L::documentFormTitleLabel);
    // An error set by save() disappears at the next edit instead of staying until the next save.
    connect(_title, &TextField::textChanged, this, [this] {
        if (_title->hasError())
            _title->clearError();
    });

    _category->setObjectName(u"documentFormCategory"_qs);
    _category->setLabel(&L::documentFormCategory);
    _category->setItems(enumItems(&documentCategoryLabel));
    _category->setValue(enumName(_categoryValue));
    // No pick, or a name that matches no category, puts the last valid choice back into the box,
    // so the box and _categoryValue keep agreeing.
    connect(_category, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        if (const auto category = id ? enumFromName<CatDocumentCategory>(*id) : std::nullopt)
            _categoryValue = *category;
        else
            _category->setValue(enumName(_categoryValue));
    });

    _cat->setObjectName(u"documentFormCat"_qs);
    connect(_cat, &CatPicker::changed, this, [this](const std::optional<QString>& id) { _catId = id; });

    _date->setObjectName(u"documentFormDate"_qs);
    _date->setLabel(&L::documentFormDate);
    _date->setRange(QDate(1990, 1, 1), QDate(2100, 1, 1));
    _date->setClearable(false);
    // Set before dateChanged is connected: the handler below would replace the current time of day
    // with midnight.
    _date->setDate(_dateValue.date());
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        // A picked day stands at local midnight; the date is never cleared.
        if (day)
            _dateValue = QDateTime(*day, QTime(0, 0));
        // Runs for an empty change too: if the field is emptied while 5 May is held, 5 May is
        // written back.
        _date->setDate(_dateValue.date());
    });

    _fileReference->setObjectName(u"documentFormFileReference"_qs);
    _fileReference->setLabel(&L::documentFormFileReference);
    _fileReference->setHelper(&L::documentFormFileReferenceHelper);

    _notes->setObjectName(u"documentFormNotes"_qs);
    _notes->setLabel(&L::documentFormNotes);

    QVBoxLayout* column = _frame->fields();
    column->addWidget(_title);
    column->addWidget(_category);
    column->addWidget(_cat);
    column->addWidget(_date);
    column->addWidget(_fileReference);
    column->addWidget(_notes);
    column->addSpacing(12);
    _frame->addButtons();
    _frame->cancelButton()->setObjectName(u"documentFormCancel"_qs);
    _frame->saveButton()->setObjectName(u"documentFormSave"_qs);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(_frame);

    DocumentRepository* documents = AppDataScope::of(_context).documentRepository;
    // A new document has nothing to load, and without a repository nothing can be loaded, so the
    // fields open at once.
    if (!_documentId || !documents) {
        _finishLoading();
        return;
    }
    // Listening starts after the fields are built, because the handler fills them. The cancel
    // inside it is queued, so it runs after the handler has returned and after listen() has
    // assigned _documents.
    _documents = documents->watchAll().listen(
        this,
        [this](const QList<CatDocument>& list) {
            // exchange() sets the flag and returns its old value, so the first list passes and
            // later ones stop here. Another list can arrive before the queued cancel runs, and
            // filling again would overwrite what the user has typed.
            if (std::exchange(_loadedOnce, true))
                return;
            for (const CatDocument& document : list)
                if (document.id == *_documentId) {
                    // The copy is kept for its id and creation time, which the fields do not hold.
                    // It stays empty when no document matches.
                    _loaded = document;
                    _fill(document);
                    break;
                }
            _finishLoading();
            // The form reads its document once; later lists are not needed.
            QMetaObject::invokeMethod(this, [this] { _documents.cancel(); }, Qt::QueuedConnection);
        },
        [this](std::exception_ptr) {
            // The flag is shared with the list handler: a failure after a delivered list leaves
            // the open form alone, and a list after a failure no longer fills it.
            if (std::exchange(_loadedOnce, true))
                return;
            // Without the stored document the form could only store a second one: it stays shut.
            _loading = false;
            _frame->showLoadFailed(&L::documentFormLoadFailed);
        });
}

DocumentFormScreen::~DocumentFormScreen() = default;

// The pending state lives in the frame's writes; this class keeps no flag of its own that could
// disagree with it.
bool DocumentFormScreen::isWriting() const
{
    return _frame->writes().isPending();
}

AppBar* DocumentFormScreen::appBar() const
{
    return _frame->appBar();
}

QToolButton* DocumentFormScreen::deleteAction() const
{
    return _frame->deleteAction();
}

QToolButton* DocumentFormScreen::saveAction() const
{
    return _frame->saveAction();
}

QPushButton* DocumentFormScreen::cancelButton() const
{
    return _frame->cancelButton();
}

QPushButton* DocumentFormScreen::saveButton() const
{
    return _frame->saveButton();
}

bool DocumentFormScreen::loadFailed() const
{
    return _frame->hasFailed();
}

// Sets the members as well as the fields, because buildDraft() takes category, cat and date from
// the members. A missing file reference or note becomes empty text here and is turned back into
// null when the draft is built.
void DocumentFormScreen::_fill(const CatDocument& document)
{
    _title->setText(document.title);
    _categoryValue = document.category;
    _category->setValue(enumName(_categoryValue));
    _catId = document.catId;
    _cat->setSelectedCatId(_catId);
    // The member takes the full date and time, while the field is given only the day.
    _dateValue = document.date;
    _date->setDate(_dateValue.date());
    _fileReference->setText(document.fileReference.value_or(QString()));
    _notes->setText(document.notes.value_or(QString()));
}

void DocumentFormScreen::_finishLoading()
{
    _loading = false;
    _frame->showFields();
}

// A loaded document keeps its id and creation time, so storing the draft updates it. Otherwise
// each draft carries the same _newId, so saving again after a failed write does not create a
// second document under another id.
CatDocument DocumentFormScreen::buildDraft() const
{
    // Read once, so that createdAt and updatedAt of a new document are equal.
    const QDateTime now = QDateTime::currentDateTime();
    return CatDocument{
        .id = _loaded ? _loaded->id : _newId,
        .title = _title->text().trimmed(),
        .category = _categoryValue,
        .catId = _catId,
        .date = _dateValue,
        .fileReference = emptyToNull(_fileReference->text()),
        .notes = emptyToNull(_notes->text()),
        .createdAt = _loaded ? _loaded->createdAt : now,
        .updatedAt = now,
    };
}

void DocumentFormScreen::save()
{
    DocumentRepository* documents = AppDataScope::of(_context).documentRepository;
    // These cases return without a message and leave the fields as they are.
    if (_loading || _frame->writes().isPending() || !documents || _frame->isLoading())
        return;
    // The title is the one field checked here. A title of three spaces trims to nothing, so the
    // error is shown, the field is revealed and no write starts.
    if (_title->text().trimmed().isEmpty()) {
        _title->setError(&L::errorMissingDocumentTitle);
        _title->reveal();
        return;
    }
    // After a stored write the form only closes: later clicks, already queued, store nothing.
    _frame->writes().closeAfter(documents->upsert(buildDraft()), &L::documentFormWriteFailed);
}

void DocumentFormScreen::remove()
{
    // _loaded is empty for a new document and for an id that was not found, so no confirmation is
    // asked for something that is not stored.
    if (_loading || _frame->writes().isPending() || !_loaded)
        return;
    // Copied into the callback, so the id to remove is fixed when the question is asked.
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        DocumentRepository* documents = AppDataScope::of(_context).documentRepository;
        // Checked again because a write may have started between the question and the answer.
        if (_frame->writes().isPending() || !documents)
            return;
        _frame->writes().closeAfter(documents->remove(id), &L::documentFormWriteFailed);
    });
}
