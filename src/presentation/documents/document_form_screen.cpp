#include "presentation/documents/document_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/theme/app_theme.h"
#include "domain/models/enum_names.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/documents/parts/document_category_label.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/cat_picker.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/document_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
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
      _writes(context, this),
      _bar(new AppBar(context, this)),
      _body(new QStackedWidget(this)),
      _progress(new BusyIndicator),
      _form(new QWidget),
      _failed(new KitLabel(themeTextFont(&TextTheme::bodyLarge), &AppTheme::onSurfaceVariant)),
      _title(new TextField),
      _category(new DropDown),
      _cat(new CatPicker(context, &L::documentFormCat)),
      _date(new DateField),
      _fileReference(new TextField),
      _notes(new TextAreaField(3)),
      _cancel(new QPushButton),
      _saveButton(new QPushButton)
{
    if (_documentId) {
        _deleteAction = _bar->addGlyphAction(u"delete_outline"_qs, &L::commonDelete);
        _deleteAction->setObjectName(u"documentFormDelete"_qs);
        connect(_deleteAction, &QToolButton::clicked, this, &DocumentFormScreen::remove);
    }
    _saveAction = _bar->addGlyphAction(u"check"_qs, &L::commonSave);
    _saveAction->setObjectName(u"documentFormSaveAction"_qs);
    connect(_saveAction, &QToolButton::clicked, this, &DocumentFormScreen::save);

    _title->setObjectName(u"documentFormTitle"_qs);
    _title->setLabel(&L::documentFormTitleLabel);
    connect(_title, &TextField::textChanged, this, [this] {
        if (_title->hasError())
            _title->clearError();
    });

    _category->setObjectName(u"documentFormCategory"_qs);
    _category->setLabel(&L::documentFormCategory);
    _category->setItems(enumItems(&documentCategoryLabel));
    _category->setValue(enumName(_categoryValue));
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
    _date->setDate(_dateValue.date());
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        // A picked day stands at local midnight; the date is never cleared.
        if (day)
            _dateValue = QDateTime(*day, QTime(0, 0));
        _date->setDate(_dateValue.date());
    });

    _fileReference->setObjectName(u"documentFormFileReference"_qs);
    _fileReference->setLabel(&L::documentFormFileReference);
    _fileReference->setHelper(&L::documentFormFileReferenceHelper);

    _notes->setObjectName(u"documentFormNotes"_qs);
    _notes->setLabel(&L::documentFormNotes);

    _cancel->setObjectName(u"documentFormCancel"_qs);
    _cancel->setProperty("kind", u"text"_qs);
    _cancel->setCursor(Qt::PointingHandCursor);
    connect(_cancel, &QPushButton::clicked, this, [this] { _writes.close(); });
    _saveButton->setObjectName(u"documentFormSave"_qs);
    _saveButton->setCursor(Qt::PointingHandCursor);
    connect(_saveButton, &QPushButton::clicked, this, &DocumentFormScreen::save);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_saveButton);

    auto* column = new QVBoxLayout(_form);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(12);
    column->addWidget(_title);
    column->addWidget(_category);
    column->addWidget(_cat);
    column->addWidget(_date);
    column->addWidget(_fileReference);
    column->addWidget(_notes);
    column->addSpacing(12);
    column->addLayout(buttons);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"documentFormScroll"_qs);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_form);

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(_progress, 0, Qt::AlignCenter);
    _failed->setText(&L::documentFormLoadFailed);
    _failed->setWordWrap(true);
    _failed->setAlignment(Qt::AlignCenter);
    auto* failedPage = new QWidget;
    auto* failedLayout = new QVBoxLayout(failedPage);
    failedLayout->setContentsMargins(24, 24, 24, 24);
    failedLayout->addWidget(_failed, 0, Qt::AlignCenter);
    _body->addWidget(waiting);
    _body->addWidget(scroll);
    _body->addWidget(failedPage);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_body, 1);

    _retranslate();

    DocumentRepository* documents = AppDataScope::of(_context).documentRepository;
    if (!_documentId || !documents) {
        _finishLoading();
        return;
    }
    // While loading, only the title and the progress indicator show.
    _saveAction->hide();
    if (_deleteAction)
        _deleteAction->hide();
    _documents = documents->watchAll().listen(
        this,
        [this](const QList<CatDocument>& list) {
            if (std::exchange(_loadedOnce, true))
                return;
            for (const CatDocument& document : list)
                if (document.id == *_documentId) {
                    _loaded = document;
                    _fill(document);
                    break;
                }
            _finishLoading();
            // The form reads its document once; later lists are not needed.
            QMetaObject::invokeMethod(this, [this] { _documents.cancel(); }, Qt::QueuedConnection);
        },
        [this](std::exception_ptr) {
            if (std::exchange(_loadedOnce, true))
                return;
            // Without the stored document the form could only store a second one: it stays shut.
            _loading = false;
            _body->setCurrentIndex(2);
        });
}

DocumentFormScreen::~DocumentFormScreen() = default;

QWidget* DocumentFormScreen::shownContent() const
{
    return _body->currentIndex() == 0 ? _progress : _body->currentWidget();
}

QWidget* DocumentFormScreen::formContent() const { return _body->widget(1); }

QWidget* DocumentFormScreen::failedContent() const { return _body->widget(2); }

void DocumentFormScreen::_fill(const CatDocument& document)
{
    _title->setText(document.title);
    _categoryValue = document.category;
    _category->setValue(enumName(_categoryValue));
    _catId = document.catId;
    _cat->setSelectedCatId(_catId);
    _dateValue = document.date;
    _date->setDate(_dateValue.date());
    _fileReference->setText(document.fileReference.value_or(QString()));
    _notes->setText(document.notes.value_or(QString()));
}

void DocumentFormScreen::_finishLoading()
{
    _loading = false;
    _saveAction->show();
    if (_deleteAction)
        _deleteAction->show();
    _body->setCurrentIndex(1);
}

CatDocument DocumentFormScreen::buildDraft() const
{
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
    if (_loading || _writes.isPending() || !documents || _body->currentIndex() != 1)
        return;
    if (_title->text().trimmed().isEmpty()) {
        _title->setError(&L::errorMissingDocumentTitle);
        _title->reveal();
        return;
    }
    // After a stored write the form only closes: later clicks, already queued, store nothing.
    _writes.closeAfter(documents->upsert(buildDraft()), &L::documentFormWriteFailed);
}

void DocumentFormScreen::remove()
{
    if (_loading || _writes.isPending() || !_loaded)
        return;
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        DocumentRepository* documents = AppDataScope::of(_context).documentRepository;
        if (_writes.isPending() || !documents)
            return;
        _writes.closeAfter(documents->remove(id), &L::documentFormWriteFailed);
    });
}

void DocumentFormScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void DocumentFormScreen::_retranslate()
{
    const L& l10n = L::of(this);
    _bar->setTitle(_documentId ? l10n.documentFormTitleEdit() : l10n.documentFormTitleNew());
    _cancel->setText(l10n.commonCancel());
    _saveButton->setText(l10n.commonSave());
}
