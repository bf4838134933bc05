/*
 * Collects a date and a weight, checks them when saving and keeps the result as an optional entry
 * for the caller to read. The date lives both in the date field and in _dateValue, which also
 * carries a time of day. Only _trySave writes the entry, and it does so just before accepting, so
 * a cancelled dialog has none.
 */
#include "presentation/kittens/parts/kitten_weight_dialog.h"

#include "core/theme/app_theme.h"
#include "core/utils/parse_strict_number.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using L = AppLocalizations;

KittenWeightDialog::KittenWeightDialog(QWidget* parent)
    : QDialog(parent), _dateValue(QDateTime::currentDateTime()), _date(new DateField), _weight(new TextField),
      _save(new QPushButton), _cancel(new QPushButton)
{
    setWindowTitle(L::of(this).kittenFormAddWeightEntry());
    auto* title = new KitLabel(themeTextFont(&TextTheme::headlineSmall), &AppTheme::onSurface);
    title->setProperty("role", u"dialogTitle"_qs);
    title->setText(&L::kittenFormAddWeightEntry);
    _date->setObjectName(u"weightEntryDate"_qs);
    _date->setLabel(&L::weightEntryDate);
    _date->setRange(QDate(1990, 1, 1), QDate::currentDate());
    _date->setClearable(false);
    // Set before dateChanged is connected below, so this first date cannot replace the current
    // time in _dateValue with midnight.
    _date->setDate(_dateValue.date());
    _weight->setObjectName(u"weightEntryWeight"_qs);
    _weight->setLabel(&L::weightEntryWeightKg);
    _weight->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _cancel->setObjectName(u"weightEntryCancel"_qs);
    _cancel->setProperty("kind", u"text"_qs);
    _cancel->setText(L::of(this).commonCancel());
    _save->setObjectName(u"weightEntrySave"_qs);
    _save->setText(L::of(this).commonSave());
    // Return in the weight field saves; it never closes the dialog without the entry.
    _cancel->setAutoDefault(false);
    _save->setAutoDefault(false);
    _save->setDefault(true);
    // A picked day counts from midnight; a change to no date leaves the last value in place.
    connect(_date, &DateField::dateChanged, this, [this](const std::optional<QDate>& day) {
        if (day)
            _dateValue = QDateTime(*day, QTime(0, 0));
    });
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save, &QPushButton::clicked, this, &KittenWeightDialog::_trySave);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);
    column->addWidget(title);
    column->addWidget(_date);
    column->addWidget(_weight);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_save);
    column->addLayout(buttons);
    setMinimumWidth(320);
}

void KittenWeightDialog::_trySave()
{
    const QString text = _weight->text().trimmed();
    const std::optional<double> kilograms = parseStrictNumber(text);
    // Only text that is present but unreadable gets the message. Empty text passes on to the check
    // below, which keeps the dialog open without one.
    if (!kilograms && !text.isEmpty()) {
        _weight->setError(&L::errorNumberUnreadable);
        return;
    }
    // Clears a message left by an earlier attempt before the value itself is judged, so entering
    // "0" after unreadable text removes the old message although the dialog stays open.
    _weight->clearError();
    // An empty weight or one not above zero is refused silently.
    if (!kilograms || *kilograms <= 0)
        return;
    const std::optional<QDate> day = _date->date();
    // The time of day survives only while the day is untouched: opened on 3 May at 14:20 and saved
    // as is, the entry reads 3 May 14:20; with 1 May picked it reads 1 May 00:00. If the field's
    // day differs from _dateValue, the field wins.
    _entry = WeightEntry{.date = day && *day != _dateValue.date() ? QDateTime(*day, QTime(0, 0)) : _dateValue,
                         .weightKg = *kilograms};
    // The entry has to be stored first, since accept ends the dialog and its caller may read the
    // entry at once.
    accept();
}
