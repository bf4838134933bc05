/*
 * Collects the data of one payment in a modal dialog and hands it to a callback; it stores nothing
 * itself. ask() opens the dialog and returns at once, _trySave checks the amount and fills
 * _payment, and accept() then triggers the callback that reads it. Cancelling goes through reject,
 * so the callback is not called.
 */
#include "presentation/buyers/parts/add_payment_dialog.h"

#include "core/theme/apply_app_theme.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/buyers/parts/payment_category_label.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/text_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

AddPaymentDialog::AddPaymentDialog(QString buyerId, QWidget* parent)
    : QDialog(parent),
      _buyerId(std::move(buyerId)),
      _date(QDateTime::currentDateTime()),
      _title(new KitLabel(themeTextFont(&TextTheme::titleLarge), &AppTheme::onSurface, this)),
      _amount(new TextField(this)),
      _category(new DropDown(this)),
      _dateField(new DateField(this)),
      _cancel(new QPushButton(this)),
      _save(new QPushButton(this))
{
    setMinimumWidth(340);
    _title->setText(&L::paymentsAdd);
    _amount->setLabel(&L::paymentAmount);
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _category->setLabel(&L::paymentCategory);
    // Items are keyed by the enum's name, which setValue uses here and _trySave turns back into
    // the enum.
    _category->setItems(enumItems(&paymentCategoryLabel));
    _category->setValue(enumName(PaymentCategory::deposit));
    _dateField->setLabel(&L::paymentDate);
    _dateField->setClearable(false);
    // The last day is 365 days after opening: a dialog opened on 1 March 2025 accepts dates up to
    // 1 March 2026.
    _dateField->setRange(QDate(2000, 1, 1), _date.addDays(365).date());
    // Set before the connection below, so that filling in today's date cannot replace the current
    // time in _date with midnight.
    _dateField->setDate(_date.date());
    connect(_dateField, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _date = QDateTime(*day, QTime(0, 0));
    });

    _cancel->setProperty("kind", u"text"_qs);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save, &QPushButton::clicked, this, &AddPaymentDialog::_trySave);
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would take
    // over the Enter key. With this off for both, Enter goes to Save.
    _cancel->setAutoDefault(false);
    _save->setAutoDefault(false);
    _save->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_save);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);
    column->addWidget(_title);
    column->addWidget(_amount);
    column->addWidget(_category);
    column->addWidget(_dateField);
    column->addLayout(buttons);
    _retranslate();
}

// Tells two failures apart: "abc" is unreadable, while an empty field, "0" or "-5" counts as a
// missing amount. Either way the dialog stays open and _payment is untouched.
void AddPaymentDialog::_trySave()
{
    const QString text = _amount->text().trimmed();
    const std::optional<double> amount = parseStrictNumber(text);
    if (!text.isEmpty() && !amount) {
        _amount->setError(&L::errorNumberUnreadable);
        return;
    }
    // Written as a negated comparison so that a NaN, which is not greater than zero, is refused
    // too.
    if (!amount || !(*amount > 0)) {
        _amount->setError(&L::paymentMissingAmount);
        return;
    }
    _amount->clearError();
    const QDateTime now = QDateTime::currentDateTime();
    // A category name that cannot be read falls back to deposit, the value the field starts with.
    _payment = Payment{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                       .buyerId = _buyerId,
                       .kittenId = std::nullopt,
                       .category = enumFromNameOr(_category->value().value_or(QString()), PaymentCategory::deposit),
                       .amount = *amount,
                       .date = _date,
                       .notes = std::nullopt,
                       .createdAt = now,
                       .updatedAt = now};
    // Must come after _payment is filled, because the accepted signal runs the callback that reads
    // it.
    accept();
}

AddPaymentDialog* AddPaymentDialog::ask(QWidget* parent, const QString& buyerId,
                                        std::function<void(const Payment&)> onPayment)
{
    auto* dialog = new AddPaymentDialog(buyerId, parent);
    // The dialog deletes itself once closed, so the pointer ask() returns must not be used after
    // that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(parent);
    // The guard turns null when the parent is destroyed, which keeps the callback from running for
    // a parent that is gone.
    connect(dialog, &QDialog::accepted, dialog, [dialog, guard, onPayment = std::move(onPayment)] {
        if (guard && onPayment && dialog->payment())
            onPayment(*dialog->payment());
    });
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}

void AddPaymentDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

// The title label and field labels are given as text references in the constructor; only the plain
// strings are set here.
void AddPaymentDialog::_retranslate()
{
    const L& l = L::of(this);
    setWindowTitle(l.paymentsAdd());
    _cancel->setText(l.commonCancel());
    _save->setText(l.commonSave());
}
