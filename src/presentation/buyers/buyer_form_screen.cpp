/*
 * Drives a form that stores one buyer and lists the kittens and payments that belong to a buyer
 * already stored. The constructor lays out the widgets, then either shows the fields at once or
 * waits for the first answer of watchById, which lands in _loaded. From there _showLoaded fills
 * the fields and subscribes to both lists, and a delivery replaces the kept list and rebuilds its
 * rows. _loading and the frame's pending write hold back save and remove, while _loaded decides
 * whether the sections, deletion and new payments are available.
 */
#include "presentation/buyers/buyer_form_screen.h"

#include "core/data/app_context.h"
#include "core/settings/app_settings_controller.h"
#include "core/settings/display_settings_change_event.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/format_currency.h"
#include "l10n/app_localizations.h"
#include "presentation/buyers/parts/add_payment_dialog.h"
#include "presentation/buyers/parts/payment_category_label.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/card.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/buyer_repository.h"
#include "repositories/kitten_repository.h"
#include "repositories/payment_repository.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// The label has no parent yet; adding it to the layout of _sections gives it one, and with it an
// owner. The same holds for divider and rowCard.
KitLabel* heading(const UiText& text)
{
    auto* label = new KitLabel(themeTextFont(&TextTheme::titleSmall), &AppTheme::onSurface);
    label->setText(text);
    return label;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setProperty("role", u"divider"_qs);
    return line;
}

// A card for a row of a section, lined up with the fields above it.
Card* rowCard()
{
    auto* card = new Card(nullptr, 0);
    card->setStyleSheet(u"QFrame[role=\"card\"] { margin: 4px 0px; }"_qs);
    return card;
}

// Takes items until takeAt returns null on the empty layout. A layout item does not own its
// widget, so both are deleted, the widget first because it is reached through the item. Deletion
// is immediate, so old and new rows never stand side by side, which linkedKittenTexts relies on
// when it searches the child widgets.
void clearRows(QVBoxLayout* rows)
{
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

// Members are initialized in the order the header declares them, so _routeId must stay declared
// before _loading, which reads it. _newId is fixed once per form, so saving again after a failed
// write uses the same id.
BuyerFormScreen::BuyerFormScreen(AppContext& context, std::optional<QString> buyerId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _routeId(std::move(buyerId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _loading(_routeId.has_value()),
      _frame(new FormFrame(context, {.width = 728, .bottomMargin = 24}, this)),
      _name(new TextField),
      _email(new TextField),
      _phone(new TextField),
      _address(new TextField),
      _notes(new TextAreaField(3)),
      _sections(new QWidget),
      _kittenRows(new QVBoxLayout),
      _noKittens(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant)),
      _paymentRows(new QVBoxLayout),
      _noPayments(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant)),
      _addPayment(new QPushButton)
{
    _frame->setTitle(_routeId ? UiText(&L::buyersEditBuyer) : UiText(&L::buyersAddBuyer));
    // Only a form opened with an id gets the delete action; remove() still ignores it until
    // _loaded holds a buyer.
    if (_routeId)
        _frame->addDeleteAction(u"delete_outline"_qs, &L::buyerFormDelete)->setObjectName(u"buyerFormDelete"_qs);
    _frame->addSaveAction();
    connect(_frame, &FormFrame::deleteRequested, this, &BuyerFormScreen::remove);
    connect(_frame, &FormFrame::saveRequested, this, &BuyerFormScreen::save);
    connect(_frame, &FormFrame::cancelRequested, this, [this] { _frame->writes().close(); });

    _name->setLabel(&L::buyerFormName);
    // Any edit of the name clears its message.
    connect(_name, &TextField::textChanged, this, [this] { _name->clearError(); });
    _email->setLabel(&L::buyerFormEmail);
    // Input method hints steer on-screen keyboards. They do not validate typed text, and save()
    // checks no format either.
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _phone->setLabel(&L::buyerFormPhone);
    _phone->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    _address->setLabel(&L::buyerFormAddress);
    _notes->setLabel(&L::buyerFormNotes);

    QVBoxLayout* column = _frame->fields();
    for (QWidget* field : std::initializer_list<QWidget*>{_name, _email, _phone, _address, _notes})
        column->addWidget(field);
    _frame->addButtons();
    _frame->saveButton()->setLabel(&L::buyerFormSave);

    // Widgets added to this layout become children of _sections, so one hide or show covers both
    // sections.
    auto* sections = new QVBoxLayout(_sections);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(8);
    sections->addWidget(divider());
    sections->addWidget(heading(&L::buyerLinkedKittens));
    // The cards bring their own 4-pixel margins above and below, so the layout adds no gap of its
    // own.
    _kittenRows->setSpacing(0);
    sections->addLayout(_kittenRows);
    _noKittens->setText(&L::buyerNoLinkedKittens);
    sections->addWidget(_noKittens);
    sections->addWidget(divider());
    sections->addWidget(heading(&L::paymentsTitle));
    _paymentRows->setSpacing(0);
    sections->addLayout(_paymentRows);
    _noPayments->setText(&L::paymentsEmpty);
    sections->addWidget(_noPayments);
    _addPayment->setObjectName(u"paymentsAdd"_qs);
    _addPayment->setProperty("kind", u"outlined"_qs);
    // The icon is made with the accent colour of this moment; changeEvent makes it again when the
    // style changes.
    _addPayment->setIcon(kitGlyphIcon(u"add"_qs, currentAppTheme().accentInk()));
    connect(_addPayment, &QPushButton::clicked, this, &BuyerFormScreen::addPayment);
    sections->addWidget(_addPayment, 0, Qt::AlignLeft);
    // An explicit hide survives the parent being shown, so the sections stay away until
    // _showLoaded calls show().
    _sections->hide();
    column->addWidget(_sections);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_frame);
    // Must follow the layout work above: it also runs _showPayments, whose setVisible would open
    // _noPayments as a window of its own if the label had no parent yet.
    _retranslate();

    BuyerRepository* buyers = AppDataScope::of(_context).buyerRepository;
    // With no id or no repository there is no answer to wait for. Clearing _loading matters in the
    // second case, where it started as true.
    if (!_loading || !buyers) {
        _loading = false;
        _frame->showFields();
        return;
    }
    auto finish = [this] {
        _loadSubscription = Subscription();
        _loading = false;
        _frame->showFields();
    };
    // The first answer only; the form does not follow later changes.
    _loadSubscription = buyers->watchById(*_routeId).listen(
        this,
        [this, finish](const std::optional<Buyer>& buyer) {
            // If an answer arrives before listen returns, finish clears the subscription first and
            // the assignment then stores it again. This check makes later answers harmless to what
            // the user has typed.
            if (!_loading)
                return;
            // An answer without a buyer leaves _loaded unset: the fields stay blank, the sections
            // stay hidden and a save goes out under _newId.
            _loaded = buyer;
            _showLoaded();
            finish();
        },
        [this](std::exception_ptr) {
            // Unreadable: a message and the way back, never a form that would store a second record.
            if (!_loading)
                return;
            // _loading stays true on this path, so save and remove keep returning early.
            _loadSubscription = Subscription();
            _frame->showLoadFailed();
        });
}

BuyerFormScreen::~BuyerFormScreen() = default;

bool BuyerFormScreen::isWritePending() const
{
    return _frame->writes().isPending();
}

AppBar* BuyerFormScreen::appBar() const
{
    return _frame->appBar();
}

QToolButton* BuyerFormScreen::deleteAction() const
{
    return _frame->deleteAction();
}

QPushButton* BuyerFormScreen::saveButton() const
{
    return _frame->saveButton();
}

QPushButton* BuyerFormScreen::cancelButton() const
{
    return _frame->cancelButton();
}

// Runs from the first answer, before the fields are shown. Unset optional values become empty
// strings here, and save() passes the texts through emptyToNull on the way back.
void BuyerFormScreen::_showLoaded()
{
    if (!_loaded)
        return;
    _name->setText(_loaded->name);
    _name->clearError();
    _email->setText(_loaded->email.value_or(QString()));
    _phone->setText(_loaded->phone.value_or(QString()));
    _address->setText(_loaded->address.value_or(QString()));
    _notes->setText(_loaded->notes.value_or(QString()));

    _sections->show();
    const AppDataScope& data = AppDataScope::of(_context);
    const QString id = _loaded->id;
    // The repository delivers all kittens, so _showKittens has to pick out the ones of this buyer.
    if (data.kittenRepository)
        _kittensSubscription = data.kittenRepository->watchAll().listen(this, [this](const QList<Kitten>& kittens) {
            _kittens = kittens;
            _showKittens();
        });
    if (data.paymentRepository)
        _paymentsSubscription = data.paymentRepository->watchForBuyer(id).listen(
            this, [this](const QList<Payment>& payments) {
                _payments = payments;
                _showPayments();
            });
    // Draws both sections from the lists as they stand, so the "none" lines are right even before
    // a delivery or when a repository is absent.
    _showKittens();
    _showPayments();
}

// Rebuilds from _kittens instead of patching rows, so a kitten linked to another buyer drops out
// with the next delivery. With three kittens of which one carries this buyer's id, shown ends at 1
// and the "none" line is hidden.
void BuyerFormScreen::_showKittens()
{
    clearRows(_kittenRows);
    int shown = 0;
    for (const Kitten& kitten : std::as_const(_kittens)) {
        if (!_loaded || kitten.buyerId != _loaded->id)
            continue;
        auto* card = rowCard();
        auto* tile = new ListTile;
        tile->setLeadingGlyph(kKittenFaceGlyph);
        tile->setTitle(UiText::plain(kitten.identifier));
        card->addWidget(tile);
        _kittenRows->addWidget(card);
        ++shown;
    }
    _noKittens->setVisible(shown == 0);
}

// Amount, category and date are written into the rows as finished text. A change of currency,
// language or display settings therefore needs a full rebuild, which event() and _retranslate()
// trigger through this method.
void BuyerFormScreen::_showPayments()
{
    clearRows(_paymentRows);
    const QString currency = _context.settings ? _context.settings->currencyCode() : u"USD"_qs;
    const L& l = L::of(this);
    for (const Payment& payment : std::as_const(_payments)) {
        auto* card = rowCard();
        auto* tile = new ListTile;
        tile->setLeadingGlyph(u"payments"_qs);
        tile->setTitle(UiText::plain(formatCurrency(currency, payment.amount)));
        tile->setSubtitle(UiText::plain(paymentCategoryLabel(l, payment.category) + u" · "_qs + formatDate(payment.date)));
        card->addWidget(tile);
        _paymentRows->addWidget(card);
    }
    _noPayments->setVisible(_payments.isEmpty());
}

// The search finds the tiles of both sections. Payment tiles always have a subtitle, as it
// contains at least the separator dot, so an empty subtitle singles out the kittens.
QStringList BuyerFormScreen::linkedKittenTexts() const
{
    QStringList texts;
    for (const ListTile* tile : _sections->findChildren<ListTile*>())
        if (tile->leading() && tile->subtitle().isEmpty())
            texts.append(tile->title());
    return texts;
}

// Reads the layout, so the texts come in the order of the rows. Items that hold no Card are
// skipped, since qobject_cast gives null for them.
QList<std::pair<QString, QString>> BuyerFormScreen::paymentTexts() const
{
    QList<std::pair<QString, QString>> texts;
    for (int i = 0; i < _paymentRows->count(); ++i)
        if (auto* card = qobject_cast<Card*>(_paymentRows->itemAt(i)->widget()))
            if (auto* tile = card->findChild<ListTile*>())
                texts.append({tile->title(), tile->subtitle()});
    return texts;
}

// Returns silently while loading or writing, which keeps a second click from starting another
// write.
void BuyerFormScreen::save()
{
    if (_loading || _frame->writes().isPending())
        return;
    // Trimming comes before the check, so a name of spaces only counts as missing; the trimmed
    // text is also what gets stored.
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        _name->setError(&L::buyerMissingName);
        _name->reveal();
        return;
    }
    BuyerRepository* buyers = AppDataScope::of(_context).buyerRepository;
    if (!buyers)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // An edit keeps the loaded id and createdAt and renews only updatedAt. Without a loaded buyer
    // the id is _newId and both times are the same now.
    const Buyer buyer{.id = _loaded ? _loaded->id : _newId,
                      .name = name,
                      .email = emptyToNull(_email->text()),
                      .phone = emptyToNull(_phone->text()),
                      .address = emptyToNull(_address->text()),
                      .notes = emptyToNull(_notes->text()),
                      .createdAt = _loaded ? _loaded->createdAt : now,
                      .updatedAt = now};
    _frame->writes().closeAfter(buyers->upsert(buyer), &L::buyerWriteFailed);
}

void BuyerFormScreen::remove()
{
    if (!_loaded || _loading || _frame->writes().isPending())
        return;
    // The id is copied, so the answer acts on the buyer the question was asked about.
    const QString id = _loaded->id;
    ConfirmDialog::ask(this, &L::buyerFormDeleteConfirmTitle, &L::buyerFormDeleteConfirmBody, &L::buyerFormDelete, true,
                       [this, id](bool yes) {
                           // State is checked again because the answer comes later than the
                           // question, and a save may have started in between.
                           BuyerRepository* buyers = AppDataScope::of(_context).buyerRepository;
                           if (!yes || _frame->writes().isPending() || !buyers)
                               return;
                           _frame->writes().closeAfter(buyers->remove(id), &L::buyerWriteFailed);
                       });
}

void BuyerFormScreen::addPayment()
{
    // Only for a buyer that exists.
    if (!_loaded)
        return;
    // This write does not go through the frame's writes(), so it neither closes the form nor
    // counts in isWritePending(). A failure shows only as a snack bar.
    AddPaymentDialog::ask(this, _loaded->id, [this](const Payment& payment) {
        PaymentRepository* payments = AppDataScope::of(_context).paymentRepository;
        if (!payments)
            return;
        // The new payment shows through the buyer's payment list.
        payments->upsert(payment).onFailed(this, [this] { SnackBar::showMessage(this, &L::buyerWriteFailed); });
    });
}

// The settings change is a custom event type, which QWidget does not route to changeEvent, so it
// is caught here and then passed on.
bool BuyerFormScreen::event(QEvent* event)
{
    if (event->type() == DisplaySettingsChangeEvent::eventType())
        _showPayments();
    return QWidget::event(event);
}

void BuyerFormScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange)
        _addPayment->setIcon(kitGlyphIcon(u"add"_qs, currentAppTheme().accentInk()));
}

// Covers the texts set as plain strings: the button's and, through the rebuild, the category names
// in the payment rows.
void BuyerFormScreen::_retranslate()
{
    const L& l = L::of(this);
    _addPayment->setText(l.paymentsAdd());
    _showPayments();
}
