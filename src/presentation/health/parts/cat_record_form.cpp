/*
 * Runs the life of a form around fields that a subclass supplies: load, edit, then write or
 * delete, then leave. The subclass constructor adds its fields and calls startLoading(), which
 * leads through _load() to either _finishLoading() or _failLoading(). Save, delete and cancel
 * requests come from the frame, and its write state keeps a delete from overlapping another write.
 */
#include "presentation/health/parts/cat_record_form.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/health/parts/record_date_range.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_field.h"
#include "repositories/cat_repository.h"

#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

CatRecordForm::CatRecordForm(AppContext& context, QString catId, std::optional<QString> recordId, Title newTitle,
                             Title editTitle, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _catId(std::move(catId)),
      _recordId(std::move(recordId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _page(new FormFrame(context, {.width = 720, .bottomMargin = 24}, this))
{
    // Reads the member, since the parameter has been moved from.
    _page->setTitle(_recordId ? editTitle : newTitle);
    _page->addFormActions(_recordId.has_value(), u"delete"_qs);
    connect(_page, &FormFrame::deleteRequested, this, &CatRecordForm::askDelete);
    // save() is pure virtual here; the signal reaches the subclass's version.
    connect(_page, &FormFrame::saveRequested, this, &CatRecordForm::save);
    connect(_page, &FormFrame::cancelRequested, this, [this] { _page->writes().close(); });
}

CatRecordForm::~CatRecordForm() = default;

TextField* CatRecordForm::addTextField(const UiText& label)
{
    auto* field = new TextField;
    field->setLabel(label);
    _page->fields()->addWidget(field);
    return field;
}

void CatRecordForm::startLoading(DateField* dateField)
{
    // Must be set before _load(), which can run straight into _finishLoading() and use it there.
    _boundedDate = dateField;
    _page->addButtons();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_page);
    // Calls the subclass's overrides, which is why the load cannot start in this class's own
    // constructor.
    _load();
}

bool CatRecordForm::isSaving() const
{
    return _page->writes().isPending();
}

QToolButton* CatRecordForm::deleteAction() const
{
    return _page->deleteAction();
}

QToolButton* CatRecordForm::saveAction() const
{
    return _page->saveAction();
}

QPushButton* CatRecordForm::saveButton() const
{
    return _page->saveButton();
}

QPushButton* CatRecordForm::cancelButton() const
{
    return _page->cancelButton();
}

void CatRecordForm::_load()
{
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    // With either repository missing, the fields are shown empty and nothing is read.
    if (!cats || !hasRepository()) {
        _finishLoading();
        return;
    }
    // Without the cat's date of birth the date rule cannot hold, and without the record a
    // save would store a second one: a failed read leaves only the way back.
    cats->getById(_catId)
        .then(this,
              [this](const std::optional<Cat>& cat) {
                  // An unknown cat and a cat without a date of birth are treated alike: no date to
                  // bound the field.
                  _dateOfBirth = cat ? cat->dateOfBirth : std::nullopt;
                  if (!_recordId) {
                      _finishLoading();
                      return;
                  }
                  // Reached just when _recordId is set, which loadFrom() relies on when it
                  // compares ids.
                  _records = watchRecords();
              })
        .onFailed(this, [this] { _failLoading(); });
}

void CatRecordForm::_failLoading()
{
    // _loading stays true on this path, so askDelete() and a save() that checks isLoading() keep
    // refusing.
    _records.cancel();
    _page->showLoadFailed();
}

void CatRecordForm::_finishLoading()
{
    // Ends the listening, so a later change in the store cannot overwrite what the user is typing.
    _records.cancel();
    const RecordDateRange range = recordDateRange(_dateOfBirth);
    _boundedDate->setRange(range.first, range.last);
    _loading = false;
    _page->showFields();
}

void CatRecordForm::write(QFuture<void> request)
{
    _page->writes().closeAfter(std::move(request), &L::healthFormWriteFailed);
}

void CatRecordForm::askDelete()
{
    // _loadedId is set when the record was really found, so an id from the route without a record
    // offers nothing to delete.
    if (_loading || _page->writes().isPending() || !_loadedId)
        return;
    const QString id = *_loadedId;
    ConfirmDialog::askDelete(this, [this, id] {
        // Checked again because the state may have changed while the dialog was open;
        // removeRecord() also counts on the repository being there.
        if (_page->writes().isPending() || !hasRepository())
            return;
        write(removeRecord(id));
    });
}
