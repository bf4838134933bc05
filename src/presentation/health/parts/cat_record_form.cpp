#include "presentation/health/parts/cat_record_form.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/health/parts/form_page.h"
#include "presentation/health/parts/record_date_range.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_field.h"
#include "repositories/cat_repository.h"

#include <QEvent>
#include <QHBoxLayout>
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
      _newTitle(newTitle),
      _editTitle(editTitle),
      _exit(context, this),
      _page(new FormPage(context, this))
{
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
    _boundedDate = dateField;
    QVBoxLayout* column = _page->fields();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancelButton = new QPushButton;
    _cancelButton->setProperty("kind", u"text"_qs);
    _saveButton = new QPushButton;
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_saveButton);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(_cancelButton, &QPushButton::clicked, this, [this] { _exit.close(); });
    connect(_saveButton, &QPushButton::clicked, this, &CatRecordForm::save);

    if (_recordId) {
        _deleteAction = _page->addAction(u"delete"_qs, &L::commonDelete);
        connect(_deleteAction, &QToolButton::clicked, this, &CatRecordForm::askDelete);
    }
    _saveAction = _page->addAction(u"check"_qs, &L::commonSave);
    connect(_saveAction, &QToolButton::clicked, this, &CatRecordForm::save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_page);
    _page->setLoading(true);
    _retranslate();
    _load();
}

void CatRecordForm::_load()
{
    CatRepository* cats = AppDataScope::of(_context).catRepository;
    if (!cats || !hasRepository()) {
        _finishLoading();
        return;
    }
    // Without the cat's date of birth the date rule cannot hold, and without the record a
    // save would store a second one: a failed read leaves only the way back.
    cats->getById(_catId)
        .then(this,
              [this](const std::optional<Cat>& cat) {
                  _dateOfBirth = cat ? cat->dateOfBirth : std::nullopt;
                  if (!_recordId) {
                      _finishLoading();
                      return;
                  }
                  _records = watchRecords();
              })
        .onFailed(this, [this] { _failLoading(); });
}

void CatRecordForm::_failLoading()
{
    _records.cancel();
    _page->showLoadFailed();
}

void CatRecordForm::_finishLoading()
{
    _records.cancel();
    const RecordDateRange range = recordDateRange(_dateOfBirth);
    _boundedDate->setRange(range.first, range.last);
    _loading = false;
    _page->setLoading(false);
}

void CatRecordForm::write(QFuture<void> request)
{
    _exit.closeAfter(std::move(request), &L::healthFormWriteFailed);
}

void CatRecordForm::askDelete()
{
    if (_loading || _exit.isPending() || !_loadedId)
        return;
    const QString id = *_loadedId;
    ConfirmDialog::askDelete(this, [this, id] {
        if (_exit.isPending() || !hasRepository())
            return;
        write(removeRecord(id));
    });
}

void CatRecordForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void CatRecordForm::_retranslate()
{
    const L& l10n = L::of(this);
    _page->appBar()->setTitle((l10n.*(_recordId ? _editTitle : _newTitle))());
    _cancelButton->setText(l10n.commonCancel());
    _saveButton->setText(l10n.commonSave());
}
