/*
 * Lays out a heading and one row for each status that can occur, with its name, a bar and a
 * percentage. The constructor does all the work: breakdownRows() picks and orders the rows, and
 * the label pairs are kept in _rows. heading() and rowTexts() then read the displayed text back
 * from those labels. The rows are fixed once built, so another outcome needs a new widget.
 */
#include "presentation/genetics/parts/probability_breakdown.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/genetics/parts/outcome_rows.h"
#include "presentation/genetics/parts/percent_text.h"
#include "presentation/parts/kit_label.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A bar 10 high with rounded ends, filled to a share of its width.
class ShareBar : public QWidget {
public:
    explicit ShareBar(double share) : _share(share)
    {
        setFixedHeight(10);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Read at each paint, so a repaint after a theme change uses the new colours.
        const AppTheme& theme = currentAppTheme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.scheme().surfaceContainerHighest);
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
        QRectF filled(rect());
        // Clamped so that the fill stays within the track; a share of 0.25 on a bar 200 wide fills
        // 50.
        filled.setWidth(filled.width() * std::clamp(_share, 0.0, 1.0));
        painter.setBrush(theme.scheme().primary);
        painter.drawRoundedRect(filled, 4, 4);
    }

private:
    double _share;
};

// Takes the font by value, so the theme's own font is left unchanged.
QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

}  // namespace

ProbabilityBreakdown::ProbabilityBreakdown(const UiText& heading, const GeneticCrossResult::Outcome& outcome,
                                           QWidget* parent)
    : QWidget(parent),
      _heading(new KitLabel([](const AppTheme& t) { return boldFont(t.textTheme().titleMedium.font); },
                            [](const AppTheme& t) { return t.scheme().primary; }, this))
{
    _heading->setText(heading);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(_heading);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 100);
    // Only the bar's column stretches. The fixed widths of the labels keep the bars of all rows
    // aligned and equally long.
    grid->setColumnStretch(1, 1);
    int row = 0;
    // An outcome with no positive probability leaves just the heading.
    for (const auto& [status, probability] : breakdownRows(outcome)) {
        auto* label = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface, this);
        // The status is copied into the function because the label keeps it after the loop has
        // moved on.
        label->setText([status = status](const AppLocalizations& l) { return geneticResultStatusLabel(l, status); });
        label->setFixedWidth(100);
        auto* percent = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface, this);
        // Digits and a percent sign need no translation, so this text is plain.
        percent->setText(UiText::plain(probabilityText(probability)));
        percent->setFixedWidth(48);
        percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        // The bar is created without a parent; it gets one when the grid joins the column's layout
        // below, and the widget then owns it.
        grid->addWidget(new ShareBar(probability), row, 1, Qt::AlignVCenter);
        grid->addWidget(percent, row, 2);
        _rows.append(std::make_pair(label, percent));
        ++row;
    }
    column->addLayout(grid);
}

QString ProbabilityBreakdown::heading() const
{
    return _heading->text();
}

QStringList ProbabilityBreakdown::rowTexts() const
{
    QStringList texts;
    // Gives lines such as "Carrier: 50%" in the displayed order, with the status in the label's
    // current language.
    for (const auto& [label, percent] : _rows)
        texts << label->text() + u": "_qs + percent->text();
    return texts;
}
