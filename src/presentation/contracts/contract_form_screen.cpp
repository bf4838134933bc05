/*
 * Edits one contract, new or stored, and makes a PDF from what the fields hold. For a stored
 * contract the constructor listens to the repository until the first list arrives, fills the
 * fields from it and stops listening; _loading blocks saving, deleting and PDFs until then. Buyers
 * and kittens stay subscribed, so their pickers follow the data. Saving and deleting go through
 * the frame's writes, whose pending state keeps a second one from starting. Printing and sharing
 * both run through _withPdf, which checks the price, gathers the data with pdfData and builds the
 * bytes.
 */
#include "presentation/contracts/contract_form_screen.h"

#include "core/config/app_info.h"
#include "core/data/app_context.h"
#include "core/platform/pdf_share_service.h"
#include "core/platform/print_service.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/cattery_profile_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/contracts/parts/contract_price.h"
#include "presentation/contracts/parts/contract_type_label.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/flow_layout.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/breed_repository.h"
#include "repositories/buyer_repository.h"
#include "repositories/cat_repository.h"
#include "repositories/contract_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/litter_repository.h"
#include "services/contracts/build_contract_pdf.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using L = AppLocalizations;

namespace {

// Decides whether the price field is visible; the other contract types hide it.
bool isKittenType(ContractType type)
{
    return type == ContractType::kittenReservation || type == ContractType::kittenPurchaseInFull;
}

// A stored price back in the field: no decimals for a whole number, else two.
QString priceText(double price)
{
    // For example, 1200.0 becomes "1200" and 1200.5 becomes "1200.50". QString::number ignores the
    // locale, so the decimal sign is a point and there are no group separators.
    if (std::trunc(price) == price)
        return QString::number(price, 'f', 0);
    return QString::number(price, 'f', 2);
}

// Gives a copy of the first item with this id, or none when there is no id or the list does not
// hold it, as before the list has arrived.
template <class T>
std::optional<T> firstWithId(const QList<T>& list, const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const T& item : list)
        if (item.id == *id)
            return item;
    return std::nullopt;
}

}  // namespace

// With a contractId the form starts in the loading state; the presets only fill the pickers.
// _newId is made once per form, so saving a new contract again after a failed write uses the same
// id and cannot create a second record.
ContractFormScreen::ContractFormScreen(AppContext& context, std::optional<QString> contractId,
                                       std::optional<ContractType> presetType, std::optional<QString> kittenId,
                                       std::optional<QString> buyerId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _routeId(std::move(contractId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _loading(_routeId.has_value()),
      _dateTime(QDateTime::currentDateTime()),
      _frame(new FormFrame(context, {.width = 728, .bottomMargin = 24}, this)),
      _type(new DropDown),
      _date(new DateField),
      _buyer(new DropDown),
      _kitten(new DropDown),
      _price(new TextField),
      _signed(new QCheckBox),
      _notes(new TextAreaField(3)),
      _print(new QPushButton),
      _share(new QPushButton),
      _hint(nullptr)
{
    _frame->setTitle(_routeId ? UiText(&L::contractFormTitleEdit) : UiText(&L::contractFormTitleNew));
    _frame->addFormActions(_routeId.has_value(), u"delete_outline"_qs);
    connect(_frame, &FormFrame::deleteRequested, this, &ContractFormScreen::remove);
    connect(_frame, &FormFrame::saveRequested, this, &ContractFormScreen::save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });

    _type->setLabel(&L::contractFormType);
    _type->setItems(enumItems(&contractTypeLabel));
    // Without a preset the form starts as a sale agreement, the same fallback that _currentType
    // uses.
    _type->setValue(enumName(presetType.value_or(ContractType::saleAgreement)));
    connect(_type, &DropDown::picked, this, &ContractFormScreen::_showPrice);

    _date->setLabel(&L::contractFormDate);
    _date->setClearable(false);
    _date->setRange(QDate(1990, 1, 1), QDate(2100, 1, 1));
    _date->setDate(_dateTime.date());
    // Connected after the first setDate, so _dateTime keeps the time the form was opened. A day
    // picked later replaces it with midnight of that day.
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _dateTime = QDateTime(*day, QTime(0, 0));
    });

    // The pickers keep an id they cannot show (a deleted buyer) until the user picks.
    _buyer->setLabel(&L::contractFormBuyer);
    // The empty choice is there from the start; the buyers follow when the repository sends its
    // list.
    _buyer->setItems({{std::nullopt, &L::commonNone}});
    _buyer->setValue(buyerId);
    _kitten->setLabel(&L::contractFormKitten);
    _kitten->setItems({{std::nullopt, &L::commonNone}});
    _kitten->setValue(kittenId);

    _price->setLabel(&L::contractFormPurchasePrice);
    _price->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Typing removes the error of the last check and updates the helper line; the text is not
    // checked for errors again until save or a PDF asks for it.
    connect(_price, &TextField::textChanged, this, [this] {
        _price->clearError();
        _showPrice();
    });
    _notes->setLabel(&L::contractFormNotes);
    auto* hint = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    hint->setText(&L::contractFormSignatureHint);
    hint->setWordWrap(true);
    _hint = hint;

    _print->setProperty("kind", u"outlined"_qs);
    _share->setProperty("kind", u"outlined"_qs);
    _print->setObjectName(u"contractFormPrint"_qs);
    _share->setObjectName(u"contractFormSaveCopy"_qs);
    connect(_print, &QPushButton::clicked, this, &ContractFormScreen::print);
    connect(_share, &QPushButton::clicked, this, &ContractFormScreen::saveCopy);

    QVBoxLayout* column = _frame->fields();
    for (QWidget* w : std::initializer_list<QWidget*>{_type, _date, _buyer, _kitten, _price, _signed, _notes, _hint})
        column->addWidget(w);
    // Side by side where they fit, one under the other where they do not.
    auto* pdfRow = new QWidget;
    auto* pdfFlow = new FlowLayout(pdfRow, 8, 8);
    pdfFlow->setContentsMargins(0, 0, 0, 0);
    pdfFlow->addWidget(_print);
    pdfFlow->addWidget(_share);
    column->addWidget(pdfRow);
    _frame->addButtons();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_frame);
    _retranslate();
    // Sets the price field's visibility for the starting type, since picked reports only later
    // choices.
    _showPrice();

    const AppDataScope& data = AppDataScope::of(_context);
    // Each new list replaces all picker items and is also kept in _buyers, where pdfData looks up
    // the chosen buyer.
    if (data.buyerRepository)
        _buyersSubscription = data.buyerRepository->watchAll().listen(this, [this](const QList<Buyer>& list) {
            _buyers = list;
            QList<DropDownItem> items{{std::nullopt, &L::commonNone}};
            for (const Buyer& b : list)
                items.append({b.id, UiText::plain(b.name)});
            _buyer->setItems(items);
        });
    // Works like the buyers above, with the kitten's identifier as the entry's text.
    if (data.kittenRepository)
        _kittensSubscription = data.kittenRepository->watchAll().listen(this, [this](const QList<Kitten>& list) {
            _kittens = list;
            QList<DropDownItem> items{{std::nullopt, &L::commonNone}};
            for (const Kitten& k : list)
                items.append({k.id, UiText::plain(k.identifier)});
            _kitten->setItems(items);
        });

    // A new contract has nothing to wait for, and without a repository nothing could arrive, so
    // the fields are shown at once.
    if (!_loading || !data.contractRepository) {
        _loading = false;
        _frame->showFields();
        return;
    }
    auto finish = [this] {
        // The form stops following the stored contract after the first list; a later change in the
        // repository must not overwrite what the user is typing.
        _loadSubscription = Subscription();
        _loading = false;
        _frame->showFields();
    };
    _loadSubscription = data.contractRepository->watchAll().listen(
        this,
        [this, finish](const QList<Contract>& list) {
            // Also covers a list that is delivered after loading has ended: it is ignored and the
            // fields stay as edited.
            if (!_loading)
                return;
            _loaded = firstWithId(list, _routeId);
            if (_loaded)
                _fill(*_loaded);
            finish();
        },
        [this](std::exception_ptr) {
            // Unreadable: a message and the way back, never a form that would store a second record.
            if (!_loading)
                return;
            // _loading stays true here, so save, remove and the PDF actions keep returning early
            // after a failed load.
            _loadSubscription = Subscription();
            _frame->showLoadFailed();
        });
}

ContractFormScreen::~ContractFormScreen() = default;

bool ContractFormScreen::isWritePending() const
{
    return _frame->writes().isPending();
}

AppBar* ContractFormScreen::appBar() const
{
    return _frame->appBar();
}

QToolButton* ContractFormScreen::deleteAction() const
{
    return _frame->deleteAction();
}

QPushButton* ContractFormScreen::saveButton() const
{
    return _frame->saveButton();
}

// Copies a stored contract into the fields. The price display is updated last because it depends
// on both the type and the price text.
void ContractFormScreen::_fill(const Contract& c)
{
    _type->setValue(enumName(c.type));
    // The full stored date and time is taken over, while the date field gets only the day.
    _dateTime = c.date;
    _date->setDate(c.date.date());
    _buyer->setValue(c.buyerId);
    _kitten->setValue(c.kittenId);
    _signed->setChecked(c.isSigned);
    _notes->setText(c.notes.value_or(QString()));
    // Tests whether a price is present, not its size: a stored 0 shows as "0", and only a missing
    // price leaves the field empty.
    _price->setText(c.purchasePrice ? priceText(*c.purchasePrice) : QString());
    _showPrice();
}

ContractType ContractFormScreen::_currentType() const
{
    // The picker holds the enum name as its id; an empty or unknown one counts as a sale
    // agreement.
    return enumFromNameOr(_type->value().value_or(QString()), ContractType::saleAgreement);
}

QString ContractFormScreen::_currency() const
{
    // Without a settings controller, amounts are shown in US dollars.
    return _context.settings ? _context.settings->currencyCode() : u"USD"_qs;
}

// Brings the price field in line with the form: visible for the two kitten types, with a helper
// line worked out from the typed amount. It runs after a type pick, a text change, a fill and a
// display settings change.
void ContractFormScreen::_showPrice()
{
    const ContractType type = _currentType();
    _price->setVisible(isKittenType(type));
    const ContractPrice price = ContractPrice::read(_price->text());
    // Text that gives no value just clears the helper; telling the user what is wrong is left to
    // _checkPrice.
    if (!price.value) {
        _price->setHelper(UiText());
        return;
    }
    const QString currency = _currency();
    const double value = *price.value;
    if (type == ContractType::kittenReservation) {
        const DepositSplit split = DepositSplit::of(value, currency);
        // The amounts and currency are captured by value, so the helper text does not depend on
        // the fields when it is resolved later.
        _price->setHelper([currency, split](const L& l) {
            return l.contractFormDepositBalance(formatCurrency(currency, split.deposit),
                                                formatCurrency(currency, split.balance));
        });
    } else {
        _price->setHelper([currency, value](const L& l) { return l.contractFormPaidInFull(formatCurrency(currency, value)); });
    }
}

// Returns true when the price text has no problem. Otherwise it marks the field, brings it into
// view, shows a message and returns false, so the caller only has to stop.
bool ContractFormScreen::_checkPrice()
{
    switch (ContractPrice::read(_price->text()).problem) {
    case ContractPrice::Problem::none: return true;
    case ContractPrice::Problem::ambiguousComma: _price->setError(&L::contractFormPriceAmbiguous); break;
    case ContractPrice::Problem::unreadable: _price->setError(&L::contractFormPriceUnreadable); break;
    }
    // A hidden price field still holds the text that would be stored.
    _price->setVisible(true);
    revealFirstFieldError(this);
    SnackBar::showMessage(this, &L::errorFixBeforeSaving);
    return false;
}

void ContractFormScreen::save()
{
    // _checkPrice comes last because it changes the screen: while loading or writing, the earlier
    // tests return first and no error appears.
    if (_loading || _frame->writes().isPending() || !_checkPrice())
        return;
    ContractRepository* contracts = AppDataScope::of(_context).contractRepository;
    if (!contracts)
        return;
    // Read once, so a new contract gets exactly the same createdAt and updatedAt.
    const QDateTime now = QDateTime::currentDateTime();
    // Editing keeps the loaded record's id and creation time; everything else comes from the
    // fields, including a price whose field is hidden.
    const Contract contract{.id = _loaded ? _loaded->id : _newId,
                            .type = _currentType(),
                            .date = _dateTime,
                            .buyerId = _buyer->value(),
                            .kittenId = _kitten->value(),
                            .isSigned = _signed->isChecked(),
                            .purchasePrice = ContractPrice::read(_price->text()).value,
                            .notes = emptyToNull(_notes->text()),
                            .createdAt = _loaded ? _loaded->createdAt : now,
                            .updatedAt = now};
    _frame->writes().closeAfter(contracts->upsert(contract), &L::contractWriteFailed);
}

void ContractFormScreen::remove()
{
    // Only a contract that was loaded from the repository can be deleted; a new one has no stored
    // record.
    if (!_loaded || _loading || _frame->writes().isPending())
        return;
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        ContractRepository* contracts = AppDataScope::of(_context).contractRepository;
        // Asked again because the dialog answers later, and a write may have started in the
        // meantime.
        if (_frame->writes().isPending() || !contracts)
            return;
        _frame->writes().closeAfter(contracts->remove(id), &L::contractWriteFailed);
    });
}

QString ContractFormScreen::pdfFileName() const
{
    return contractPdfFileName(_currentType(), _dateTime);
}

// Takes the form's current values, saved or not, then looks up litter, sire, dam and breed one
// after the other. The shared sources object carries the results from step to step. Each step has
// this screen as its context, so it runs in the screen's thread and the chain is cancelled if the
// screen is destroyed.
QFuture<ContractPdfData> ContractFormScreen::pdfData()
{
    auto sources = std::make_shared<ContractPdfSources>();
    sources->type = _currentType();
    sources->date = _dateTime;
    sources->price = ContractPrice::read(_price->text()).value;
    sources->notes = _notes->text();
    if (_context.catteryProfile)
        sources->profile = _context.catteryProfile->catteryProfile();
    sources->currencyCode = _currency();
    // The picker gives only an id. If the list does not hold it, for example after the buyer was
    // deleted, the PDF data gets no buyer.
    sources->buyer = firstWithId(_buyers, _buyer->value());
    sources->kitten = firstWithId(_kittens, _kitten->value());
    sources->copyrightLine = AppInfo::copyrightLine();
    // Keeps the language part of the locale name, so "en_US" becomes "en"; the breed's name is
    // looked up with it.
    const QString language = L::of(this).localeName().left(2);
    auto l10n = AppLocalizations::current();

    const AppDataScope& data = AppDataScope::of(_context);
    auto done = [sources, l10n] { return contractPdfData(*sources, *l10n); };
    // The litter is found through the kitten, so without a kitten or the needed repositories the
    // data is complete already.
    if (!sources->kitten || !data.litterRepository || !data.catRepository)
        return QtFuture::makeReadyFuture(done());
    CatRepository* cats = data.catRepository;
    BreedRepository* breeds = data.breedRepository;
    return data.litterRepository->getById(sources->kitten->litterId)
        .then(this,
              [sources, cats](const std::optional<Litter>& litter) {
                  sources->litter = litter;
                  // A missing litter passes on an empty result instead of failing, so the later
                  // steps still run. The step returns a future itself, which unwrap flattens for
                  // the next one.
                  return litter ? cats->getById(litter->sireId) : QtFuture::makeReadyFuture(std::optional<Cat>());
              })
        .unwrap()
        .then(this,
              [sources, cats](const std::optional<Cat>& sire) {
                  sources->sire = sire;
                  return sources->litter ? cats->getById(sources->litter->damId)
                                         : QtFuture::makeReadyFuture(std::optional<Cat>());
              })
        .unwrap()
        .then(this,
              [sources, breeds](const std::optional<Cat>& dam) {
                  sources->dam = dam;
                  std::optional<QString> breedId;
                  // The litter's own breed wins and the dam's is the fallback: a litter without a
                  // breed whose dam has one takes the dam's. The sire's breed is not used.
                  if (sources->litter)
                      breedId = sources->litter->breedId ? sources->litter->breedId : (dam ? dam->breedId : std::nullopt);
                  return breedId && breeds ? breeds->getById(*breedId) : QtFuture::makeReadyFuture(std::optional<Breed>());
              })
        .unwrap()
        .then(this, [sources, language, done](const std::optional<Breed>& breed) {
            // With no breed found, breedName keeps its initial value.
            if (breed)
                sources->breedName = breed->name.resolve(language);
            return done();
        });
}

// Builds the PDF and passes its bytes to use. _pdfPending allows one build at a time, so a second
// click on either button does nothing until the first build ends.
void ContractFormScreen::_withPdf(std::function<void(const QByteArray&)> use)
{
    if (_loading || _pdfPending || !_checkPrice())
        return;
    _pdfPending = true;
    pdfData()
        .then(this, [](const ContractPdfData& data) { return buildContractPdf(data); })
        .unwrap()
        .then(this,
              [this, use](const QByteArray& bytes) {
                  // Cleared on success and on failure alike; if either path left it set, both PDF
                  // buttons would stay dead until the form is reopened.
                  _pdfPending = false;
                  use(bytes);
              })
        .onFailed(this, [this] {
            // Placed at the end of the chain, this catches an exception from any step before it,
            // whether from a lookup, the building or use itself.
            _pdfPending = false;
            SnackBar::showMessage(this, &L::contractPdfFailed);
        });
}

void ContractFormScreen::print()
{
    _withPdf([this](const QByteArray& bytes) {
        // The print service is optional; without one the finished bytes are dropped without a
        // message.
        if (PrintService* service = _context.platform.print)
            service->printPdf(this, bytes, pdfFileName());
    });
}

void ContractFormScreen::saveCopy()
{
    _withPdf([this](const QByteArray& bytes) {
        // The file is written by the service only; a failed write is told here.
        if (PdfShareService* service = _context.platform.pdfShare)
            service->sharePdf(this, bytes, pdfFileName()).onFailed(this, [this] {
                SnackBar::showMessage(this, &L::contractPdfFailed);
                // A failure handler must return the future's own result type, so the handled
                // failure becomes an empty path.
                return std::optional<QString>();
            });
    });
}

// The display settings change is a custom event, which QWidget does not pass to changeEvent, so it
// is caught here. It recomputes the helper, as the currency may be another one now.
bool ContractFormScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _showPrice();
    return QWidget::event(event);
}

void ContractFormScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange) {
        // The icons are drawn in a fixed colour, so a theme change needs new ones in the new
        // accent ink.
        _print->setIcon(kitGlyphIcon(u"print"_qs, currentAppTheme().accentInk()));
        _share->setIcon(kitGlyphIcon(u"share"_qs, currentAppTheme().accentInk()));
    }
}

// Sets the texts of the plain Qt widgets, which hold finished strings. The form's own fields were
// given catalogue entries instead and are not touched here. The constructor calls this too, which
// gives the buttons their first icons.
void ContractFormScreen::_retranslate()
{
    const L& l = L::of(this);
    _signed->setText(l.contractFormSigned());
    _print->setText(l.contractFormPrintPdf());
    _share->setText(l.contractFormSharePdf());
    _print->setIcon(kitGlyphIcon(u"print"_qs, currentAppTheme().accentInk()));
    _share->setIcon(kitGlyphIcon(u"share"_qs, currentAppTheme().accentInk()));
}
