/*
 * Shows one record's gestation as a countdown, a bar and four milestones.
 * PregnancyTracker::setRecord computes a single PregnancyProgress and hands its parts to the child
 * views, which do no date arithmetic of their own, so they agree on the same moment. The chip's
 * box, the bar and the dots are painted here with colours looked up at paint time, while texts go
 * through KitLabel. Nothing here follows the clock: the countdown moves on only when setRecord is
 * called again.
 */
#include "presentation/breeding/parts/pregnancy_tracker.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/theme_roles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Returns a function of the theme rather than a finished font, so the chosen weight is applied to
// whichever theme it is called with.
ThemeFont weighted(TextStyle TextTheme::*style, QFont::Weight weight)
{
    return [style, weight](const AppTheme& t) {
        QFont font = (t.textTheme().*style).font;
        font.setWeight(weight);
        return font;
    };
}

QColor dotColor(MilestoneState state, const AppTheme& theme)
{
    switch (state) {
    case MilestoneState::passed: return theme.accentInk();
    case MilestoneState::current: return withOpacity(theme.accentInk(), 0.55);
    case MilestoneState::upcoming: break;
    }
    // The outline roles are too faint to tell a dot from its card.
    return theme.onSurfaceVariant();
}

}  // namespace

CountdownChip::CountdownChip(QWidget* parent)
    : QWidget(parent),
      _large(new KitLabel(weighted(&TextTheme::headlineSmall, QFont::Bold), &AppTheme::accentInk, this)),
      _small(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurface, this))
{
    setMinimumWidth(92);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    _large->setAlignment(Qt::AlignCenter);
    _small->setAlignment(Qt::AlignCenter);
    _small->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(0);
    column->addWidget(_large);
    column->addWidget(_small);
}

void CountdownChip::setProgress(const PregnancyProgress& progress)
{
    // Kittened is tested first because daysUntilDue has no meaning by then. Otherwise the sign
    // picks the wording and the figure stays positive: -3 shows 3 with the overdue text, while 0,
    // the due day itself, takes the last branch.
    if (progress.kittened) {
        _large->setText(UiText::plain(u"✓"_qs));
        _small->setText(&L::milestoneKittened);
    } else if (progress.daysUntilDue < 0) {
        const int days = -progress.daysUntilDue;
        _large->setText(UiText::plain(QString::number(days)));
        // The days are captured by value because the text may be resolved after this call has
        // ended, when a reference would dangle.
        _small->setText([days](const L& l) { return l.pregnancyDaysOverdue(days); });
    } else {
        const int days = progress.daysUntilDue;
        _large->setText(UiText::plain(QString::number(days)));
        _small->setText([days](const L& l) { return l.pregnancyDaysUntilDue(days); });
    }
    // At most two lines of the small text.
    _small->setMaximumHeight(_small->fontMetrics().lineSpacing() * 2 + 2);
    // Caps the width too, so a long wording wraps instead of widening the chip at the bar's
    // expense.
    _small->setMaximumWidth(140);
}

QString CountdownChip::largeText() const
{
    return _large->text();
}

QString CountdownChip::smallText() const
{
    return _small->text();
}

void CountdownChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(box, currentAppTheme().scheme().surfaceContainerHigh);
}

GestationBar::GestationBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GestationBar::setFraction(double fraction)
{
    // Clamped here as well as in PregnancyProgress, so a value outside 0 .. 1 from another caller
    // cannot push the fill past the track.
    _fraction = std::clamp(fraction, 0.0, 1.0);
    update();
}

void GestationBar::paintEvent(QPaintEvent*)
{
    const AppTheme& theme = currentAppTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    const qreal radius = track.height() / 2;
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    painter.fillPath(trackPath, theme.scheme().surfaceContainerHighest);
    if (_fraction <= 0)
        return;
    // Without the clip a small fill would stick out of the track's round end: at 0.01 of a track
    // 200 wide it is 2 wide, too narrow to carry the radius of 4.
    painter.setClipPath(trackPath);
    QPainterPath fill;
    fill.addRoundedRect(QRectF(track.left(), track.top(), track.width() * _fraction, track.height()), radius, radius);
    painter.fillPath(fill, theme.accentInk());
}

MilestoneView::MilestoneView(const UiText& label, QWidget* parent)
    : QWidget(parent),
      _dot(new QWidget(this)),
      _label(new KitLabel(weighted(&TextTheme::bodySmall, QFont::DemiBold), &AppTheme::onSurface, this)),
      _date(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant, this))
{
    // Only a placeholder that reserves the dot's place in the layout; the circle itself is drawn
    // by this view's paintEvent at the placeholder's geometry.
    _dot->setFixedSize(12, 12);
    _label->setText(label);
    _label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    _label->setWordWrap(true);
    _date->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(_dot, 0, Qt::AlignHCenter);
    column->addWidget(_label);
    column->addWidget(_date);
    // Takes up the spare height, so dots and labels stay at the top when a neighbouring milestone
    // is taller.
    column->addStretch(1);
}

void MilestoneView::setMilestone(MilestoneState state, const std::optional<QDateTime>& date)
{
    _state = state;
    _label->setColorRole(state == MilestoneState::upcoming ? ThemeColor(&AppTheme::onSurfaceVariant)
                                                           : ThemeColor(&AppTheme::onSurface));
    _date->setText(UiText::plain(date ? formatDate(*date) : QString()));
    // Hiding the label, not just emptying it, frees its line and the spacing in the column.
    _date->setVisible(date.has_value());
    // The dot belongs to this view's own painting, so the label setters above would not be enough
    // to recolour it.
    update();
}

QString MilestoneView::label() const
{
    return _label->text();
}

QString MilestoneView::dateText() const
{
    // Asks whether the date is hidden within this view, so the answer holds even while the view
    // itself is not on screen.
    return _date->isVisibleTo(this) ? _date->text() : QString();
}

void MilestoneView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor(_state, currentAppTheme()));
    // The placeholder's geometry is in this view's coordinates, so it can be painted without
    // mapping.
    painter.drawEllipse(QRectF(_dot->geometry()));
}

void MilestoneView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        update();
}

bool MilestoneView::event(QEvent* event)
{
    // A new text of the label asks this view for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        _fitLabel();
    return QWidget::event(event);
}

void MilestoneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _fitLabel();
}

void MilestoneView::_fitLabel()
{
    // The label wraps between words; a word wider than the column is cut with "…" instead.
    const QFontMetrics metrics(_label->font());
    // Measures the widest single word, as wrapping cannot break inside one. In a column 80 wide, a
    // word of 95 switches to eliding, while several words of up to 80 each keep wrapping.
    int widest = 0;
    for (const QString& word : _label->text().split(u' ', Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    const bool elided = widest > width();
    // Acts only on a change: these setters can ask for another layout, which leads back here
    // through event(), and setting them each time could keep that going.
    if (elided != _label->isElided()) {
        _label->setElided(elided);
        _label->setWordWrap(!elided);
    }
}

PregnancyTracker::PregnancyTracker(QWidget* parent)
    : QWidget(parent),
      _countdown(new CountdownChip),
      _bar(new GestationBar),
      _mated(new MilestoneView(&L::milestoneMated)),
      _confirmed(new MilestoneView(&L::milestoneConfirmed)),
      _due(new MilestoneView(&L::milestoneDueDate)),
      _kittened(new MilestoneView(&L::milestoneKittened))
{
    auto* heading = new KitLabel(weighted(&TextTheme::labelLarge, QFont::Bold), &AppTheme::accentInk);
    heading->setText(&L::pregnancyTrackerTitle);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(_countdown);
    row->addWidget(_bar, 1, Qt::AlignVCenter);

    auto* milestones = new QHBoxLayout;
    milestones->setSpacing(4);
    for (MilestoneView* milestone : {_mated, _confirmed, _due, _kittened}) {
        // Ignoring the width hints lets the equal stretch give four equal columns whatever the
        // labels' lengths; a label too wide for its column is then handled by _fitLabel().
        milestone->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        milestones->addWidget(milestone, 1);
    }

    // The child widgets were created without a parent; they are given this tracker as parent, and
    // so an owner, when their layouts join this one.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addLayout(row);
    column->addSpacing(8);
    column->addLayout(milestones);
}

void PregnancyTracker::setRecord(const BreedingRecord& record, const QDateTime& now)
{
    _progress = PregnancyProgress::of(record, now);
    _countdown->setProgress(_progress);
    _bar->setFraction(_progress.fraction);
    _mated->setMilestone(_progress.mated, record.matingDate);
    _confirmed->setMilestone(_progress.confirmed, record.pregnancyConfirmedDate);
    // Passes the stored estimate, not _progress.dueDate: a due date computed from the mating
    // drives the countdown and the bar, but no date appears under this milestone.
    _due->setMilestone(_progress.due, record.estimatedDueDate);
    _kittened->setMilestone(_progress.kittenedState, record.kitteningDate);
}
