/*
 * Lets the user pick one day within a range, with a themed calendar under a headline that spells
 * out the selection. The calendar holds the range and the selected date, so the dialog keeps no
 * copy and its getters read from there. Each change of selection updates the headline; OK, or
 * activating a day, accepts the dialog, after which the caller reads selectedDate(). Language
 * changes renew the texts, the locale and the headline's width, and style changes renew the
 * colours, the fonts and that width again.
 */
#include "presentation/parts/date_picker_dialog.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Days drawn as Material's round day cells: the selected day filled with the accent,
// today ringed, days of other months and days out of range faint.
class ThemedCalendar : public QCalendarWidget {
public:
    using QCalendarWidget::QCalendarWidget;

protected:
    // Draws the whole cell itself, without the base class. The selected day wins over today's
    // ring, and for the others the ink is settled by the last rule that applies: out of range,
    // then another month, then today.
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override
    {
        const AppTheme& theme = currentAppTheme();
        const bool inMonth = date.month() == monthShown() && date.year() == yearShown();
        const bool inRange = date >= minimumDate() && date <= maximumDate();
        const bool selected = date == selectedDate();
        const bool today = date == QDate::currentDate();

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Leaves a margin of 2 pixels on each side and stops at 40: a cell of 46 by 40 gets a
        // circle of 36, one of 60 by 50 a circle of 40.
        const qreal side = qMin<qreal>(qMin(rect.width(), rect.height()) - 4, 40);
        // QRect::center() gives a whole pixel, and the half moves to that pixel's middle: in a
        // cell from 0 with width 41 the centre is 20 and the circle lies around 20.5, the exact
        // middle.
        const QRectF circle(rect.center().x() - side / 2 + 0.5, rect.center().y() - side / 2 + 0.5, side, side);
        QColor ink = theme.onSurface();
        if (selected && inRange) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(theme.accent());
            painter->drawEllipse(circle);
            ink = QColor(AppTheme::kOnAccent);
        } else {
            if (today) {
                painter->setPen(QPen(theme.accentInk(), 1.2));
                painter->setBrush(Qt::NoBrush);
                // Drawn slightly inwards, because the pen's width is spread over both sides of the
                // outline.
                painter->drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
                ink = theme.accentInk();
            }
            // Also replaces today's accent ink, so today keeps its ring but has a faint number
            // when it is out of range or in another month.
            if (!inRange)
                ink = withOpacity(theme.onSurface(), 0.30);
            else if (!inMonth)
                ink = withOpacity(theme.onSurfaceVariant(), 0.55);
        }
        QFont font = theme.textTheme().bodyMedium.font;
        if (selected || today)
            font.setWeight(QFont::Bold);
        painter->setFont(font);
        painter->setPen(ink);
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
    }
};

QString css(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

QString fontCss(const QFont& font)
{
    // A font sized in points reports a pixel size of -1. Its points are then turned into pixels at
    // 96 to the inch, so 12 points give 16 pixels.
    return QStringLiteral("font-family: \"%1\"; font-size: %2px; font-weight: %3;")
        .arg(font.family())
        .arg(font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() / 0.75))
        .arg(font.weight());
}

} // namespace

DatePickerDialog::DatePickerDialog(QDate initial, QDate first, QDate last, QWidget* parent)
    : QDialog(parent),
      _caption(new KitLabel(themeTextFont(&TextTheme::labelLarge), &AppTheme::onSurfaceVariant, this)),
      _headline(new KitLabel(themeTextFont(&TextTheme::headlineSmall), &AppTheme::onSurface, this)),
      _calendar(new ThemedCalendar(this)),
      _ok(nullptr),
      _cancel(new QPushButton(this))
{
    setModal(true);
    // A missing or reversed limit is replaced rather than refused. With a first day of 2150-01-01
    // and no last day, the end falls on that first day too, which leaves a range of one day.
    if (!first.isValid())
        first = QDate(1900, 1, 1);
    if (!last.isValid() || last < first)
        last = qMax(first, QDate(2100, 12, 31));
    // The range comes before the selection, because the calendar holds the selected date within
    // its current range.
    _calendar->setDateRange(first, last);
    _calendar->setSelectedDate(clamp(initial, first, last));
    _calendar->setGridVisible(false);
    _calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    _calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    _calendar->setMinimumSize(320, 280);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(0);
    column->addWidget(_caption);
    column->addSpacing(12);
    _headline->setElided(true);
    column->addWidget(_headline);
    column->addSpacing(12);
    auto* divider = new QFrame(this);
    divider->setProperty("role", QStringLiteral("divider"));
    column->addWidget(divider);
    column->addSpacing(8);
    column->addWidget(_calendar, 1);
    column->addSpacing(8);

    _ok = new QPushButton(this);
    for (QPushButton* button : {_cancel, _ok}) {
        button->setProperty("kind", QStringLiteral("text"));
        // Neither button becomes the default, so Enter in the calendar goes through activated()
        // below.
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_ok);
    column->addLayout(buttons);

    connect(_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click or Enter on a day counts as choosing it and pressing OK.
    connect(_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(_calendar, &QCalendarWidget::selectionChanged, this, &DatePickerDialog::_showSelection);

    _applyTheme();
    // Run after the theme, so the headline is measured again with the catalog's locale; it also
    // writes the first headline, since the selection was made before the signal was connected.
    _retranslate();
    _calendar->setFocus();
}

QDate DatePickerDialog::selectedDate() const
{
    return _calendar->selectedDate();
}

void DatePickerDialog::setSelectedDate(QDate date)
{
    // The headline follows through selectionChanged() if the day differs from the current one.
    _calendar->setSelectedDate(clamp(date, firstDate(), lastDate()));
}

QDate DatePickerDialog::firstDate() const
{
    return _calendar->minimumDate();
}

QDate DatePickerDialog::lastDate() const
{
    return _calendar->maximumDate();
}

// An invalid date becomes today before the limits are applied, and an invalid limit is left open.
// With 1990-01-01 to 2100-12-31, 1980-05-01 gives 1990-01-01.
QDate DatePickerDialog::clamp(QDate date, QDate first, QDate last)
{
    if (!date.isValid())
        date = QDate::currentDate();
    if (first.isValid() && date < first)
        return first;
    if (last.isValid() && date > last)
        return last;
    return date;
}

void DatePickerDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange)
        _applyTheme();
}

void DatePickerDialog::_retranslate()
{
    const auto catalog = AppLocalizations::current();
    setWindowTitle(catalog->commonSelectDate());
    _caption->setText(UiText::plain(catalog->commonSelectDate()));
    _cancel->setText(catalog->commonCancel());
    // The catalog has no OK; Qt's own translation of it follows the language too.
    _ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    // Set before the two calls below, which both take the locale from the calendar.
    _calendar->setLocale(QLocale(catalog->localeName()));
    _fitHeadline();
    _showSelection();
}

void DatePickerDialog::_fitHeadline()
{
    // As wide as the language's longest date, so that the dialog keeps its width (and its
    // day cells and buttons their places) whatever the date; a year of other digits still
    // fits, with an ellipsis at worst.
    const QLocale locale = _calendar->locale();
    const QFontMetrics metrics(_headline->font());
    int widest = 0;
    // A leap year, so all 366 possible days are measured, 29 February included.
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1))
        widest = qMax(widest, metrics.horizontalAdvance(locale.toString(day, QLocale::LongFormat)));
    // One digit wider than the widest date found, as slack for years with wider digits.
    _headline->setMinimumWidth(widest + metrics.horizontalAdvance(u'0'));
}

void DatePickerDialog::_showSelection()
{
    _headline->setText(UiText::plain(_calendar->locale().toString(_calendar->selectedDate(), QLocale::LongFormat)));
}

void DatePickerDialog::_applyTheme()
{
    // A style change that reaches the dialog while the calendar is being restyled returns here
    // instead of starting over.
    if (_applying)
        return;
    _applying = true;
    const AppTheme& theme = currentAppTheme();
    const TextTheme& text = theme.textTheme();

    // The calendar lies on the dialog's surface; its navigation bar and header row take
    // their backgrounds from these roles.
    const QColor surface = theme.scheme().surfaceContainerHigh;
    QPalette shades = _calendar->palette();
    // Highlight takes the surface colour as well, because paintCell() marks the selected day
    // itself.
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::AlternateBase, QPalette::Window, QPalette::Button, QPalette::Highlight})
        shades.setColor(role, surface);
    shades.setColor(QPalette::Text, theme.onSurface());
    shades.setColor(QPalette::HighlightedText, theme.onSurface());
    _calendar->setPalette(shades);

    QTextCharFormat header;
    header.setBackground(surface);
    header.setForeground(theme.onSurfaceVariant());
    header.setFont(text.labelMedium.font);
    _calendar->setHeaderTextFormat(header);
    // QCalendarWidget colours weekends red by default; giving all seven days the same format
    // replaces that.
    QTextCharFormat day;
    day.setForeground(theme.onSurface());
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        _calendar->setWeekdayTextFormat(Qt::DayOfWeek(weekday), day);

    // %1 is the text colour, %2 the button font and %3 the surface. The qt_calendar names are
    // those QCalendarWidget gives its own child widgets.
    const QString sheet =
        QStringLiteral(
            "QWidget#qt_calendar_navigationbar { background-color: %3; }"
            "QToolButton { color: %1; background: transparent; border: none; border-radius: 18px;"
            " padding: 6px 10px; %2 }"
            "QToolButton::menu-indicator { image: none; width: 0px; }"
            "QToolButton#qt_calendar_prevmonth, QToolButton#qt_calendar_nextmonth { padding: 6px; qproperty-iconSize: 24px; }"
            "QSpinBox { padding: 4px 8px; min-height: 24px; border-radius: 8px; }"
            "QTableView { background-color: %3; border: none; outline: none;"
            " selection-background-color: transparent; selection-color: %1; }")
            .arg(css(theme.onSurface()), fontCss(text.titleSmall.font), css(theme.scheme().surfaceContainerHigh));
    // An equal sheet is not set again, which spares the calendar a needless restyling.
    if (_calendar->styleSheet() != sheet)
        _calendar->setStyleSheet(sheet);
    // The button is looked up by its internal name and may not be found; the calendar then keeps
    // its own arrow.
    if (auto* previous = _calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setIcon(kitGlyphIcon(QStringLiteral("chevron_left"), theme.onSurfaceVariant()));
    if (auto* next = _calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(kitGlyphIcon(QStringLiteral("chevron_right"), theme.onSurfaceVariant()));
    // The theme can change the headline's font, and with it the width of the longest date.
    _fitHeadline();
    _applying = false;
}
