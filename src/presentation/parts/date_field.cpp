/*
 * Shows an optional date in a read-only line edit that behaves like a button. An event filter on
 * the edit turns clicks and keys into opening the picker or clearing the date. Whatever changes
 * the date, the placeholder or the options ends in _show(), which brings the text and both
 * trailing actions in line with the state. Only the picker's acceptance and _clear() emit
 * dateChanged(); the setters stay silent.
 */
#include "presentation/parts/date_field.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_glyph.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

DateField::DateField(QWidget* parent)
    : LabelledField(parent), _edit(new QLineEdit(this)), _placeholder(&AppLocalizations::commonSelectDate)
{
    _edit->setReadOnly(true);
    // A read-only edit still needs the focus for the key handling in eventFilter().
    _edit->setFocusPolicy(Qt::StrongFocus);
    _edit->setCursor(Qt::PointingHandCursor);
    _edit->setContextMenuPolicy(Qt::NoContextMenu);
    _edit->installEventFilter(this);
    // Trailing actions stand from the edge inwards: the calendar, then the clear button.
    _calendarAction = _edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    _clearAction = _edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    connect(_calendarAction, &QAction::triggered, this, &DateField::openPicker);
    connect(_clearAction, &QAction::triggered, this, &DateField::_clear);
    setInput(_edit);
    // Both calls use the two actions, so they come after these are created.
    _applyTheme();
    _show();
}

void DateField::setDate(const std::optional<QDate>& date)
{
    // An invalid date is stored as no date, so _date never holds one through this setter.
    _date = date && date->isValid() ? date : std::nullopt;
    _show();
}

// The limits are used when the picker is next opened; a date already set, or a picker already
// open, is left as it is.
void DateField::setRange(QDate first, QDate last)
{
    _first = first;
    _last = last;
}

void DateField::setPlaceholder(const UiText& placeholder)
{
    _placeholder = placeholder;
    _show();
}

void DateField::setClearable(bool clearable)
{
    _clearable = clearable;
    _show();
}

void DateField::setClearReplacesCalendar(bool replaces)
{
    _clearReplacesCalendar = replaces;
    _show();
}

// Asks the action's own flag, so the answer holds even while the field itself is not on screen.
bool DateField::calendarShown() const
{
    return _calendarAction->isVisible();
}

bool DateField::clearShown() const
{
    return _clearAction->isVisible();
}

void DateField::openPicker()
{
    // One picker at a time: _picker is a QPointer and turns null by itself once the closed dialog
    // is deleted.
    if (_picker || !isEnabled())
        return;
    // The dialog moves this date into the range, so today may lie outside it.
    const QDate initial = _date.value_or(QDate::currentDate());
    _picker = new DatePickerDialog(initial, _first, _last, this);
    _picker->setAttribute(Qt::WA_DeleteOnClose);
    DatePickerDialog* picker = _picker;
    connect(picker, &QDialog::accepted, this, [this, picker] {
        const QDate picked = picker->selectedDate();
        // Accepting the day already set changes nothing and emits nothing.
        if (_date == picked)
            return;
        _date = picked;
        _show();
        emit dateChanged(_date);
    });
    picker->open();
}

QString DateField::shownText() const
{
    return _date ? _edit->text() : _edit->placeholderText();
}

bool DateField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _edit) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Opens on release, and only inside the edit, so dragging off the field before letting
            // go cancels the click.
            if (mouse->button() == Qt::LeftButton && _edit->rect().contains(mouse->position().toPoint())) {
                openPicker();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            return true; // no word selection in a field that is a button
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_F4:
                openPicker();
                return true;
            case Qt::Key_Down:
                // Down alone goes on to the base class; only with Alt does it open the picker.
                if (key->modifiers() & Qt::AltModifier) {
                    openPicker();
                    return true;
                }
                break;
            case Qt::Key_Delete:
            case Qt::Key_Backspace:
                // The key is used up only when there is something to clear; otherwise it is passed
                // on.
                if (_clearable && _date) {
                    _clear();
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    return LabelledField::eventFilter(watched, event);
}

void DateField::retranslate()
{
    _show();
}

void DateField::changeEvent(QEvent* event)
{
    LabelledField::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        _applyTheme();
}

void DateField::_show()
{
    // The placeholder appears only while the text is empty, so no date means an empty text.
    _edit->setText(_date ? formatDate(*_date) : QString());
    _edit->setPlaceholderText(_placeholder.resolve());
    _clearAction->setVisible(_clearable && _date.has_value());
    // Reads the visibility set just above, so the order matters. With replacing on, a date that
    // can be cleared hides the calendar; one that cannot be cleared leaves it shown.
    _calendarAction->setVisible(!(_clearReplacesCalendar && _clearAction->isVisible()));
    _calendarAction->setToolTip(AppLocalizations::current()->commonSelectDate());
}

void DateField::_applyTheme()
{
    // The icons are made for one colour, so each style change needs new ones.
    const QColor ink = currentAppTheme().onSurfaceVariant();
    _calendarAction->setIcon(kitGlyphIcon(QStringLiteral("calendar_today"), ink));
    _clearAction->setIcon(kitGlyphIcon(QStringLiteral("close"), ink));
}

void DateField::_clear()
{
    // Without a date nothing happens, so clearing twice emits dateChanged() once.
    if (!_date)
        return;
    _date.reset();
    _show();
    emit dateChanged(_date);
}
