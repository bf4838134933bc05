/*
 * Builds a card that shows one result as stacked texts and paints its own rounded background. The
 * constructor creates label, figure and note up front and hides the empty ones, so the setters
 * just change text and visibility. Further widgets go into a nested layout that keeps its place
 * between figure and note. Colours and fonts are functions of the theme; the fill is resolved at
 * each paint.
 */
#include "presentation/genetics/parts/result_card.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_label.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// Returns a function instead of a font, so the style is looked up in whichever theme is passed in.
// The QFont is a copy, so bold and italic do not leak into the theme's own style.
ThemeFont styled(TextStyle TextTheme::*style, bool bold, bool italic)
{
    return [style, bold, italic](const AppTheme& t) {
        QFont font = (t.textTheme().*style).font;
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    };
}

}  // namespace

ResultCard::ResultCard(const UiText& label, QWidget* parent)
    : QWidget(parent),
      _fill([](const AppTheme& t) { return t.scheme().surfaceContainerHigh; }),
      _label(new KitLabel(styled(&TextTheme::titleSmall, true, false), [](const AppTheme& t) { return t.scheme().primary; }, this)),
      _value(new KitLabel(styled(&TextTheme::headlineSmall, true, false), &AppTheme::onSurface, this)),
      _disclaimer(new KitLabel(styled(&TextTheme::bodySmall, false, true), &AppTheme::onSurfaceVariant, this)),
      _content(new QVBoxLayout)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    _label->setText(label);
    _label->setWordWrap(true);
    // A hidden widget takes no room in the layout, so an empty label leaves no gap at the top.
    _label->setVisible(!label.isEmpty());
    _value->hide();
    _disclaimer->setWordWrap(true);
    _disclaimer->hide();
    _content->setContentsMargins(0, 0, 0, 0);
    _content->setSpacing(4);
    // Installed as the card's own layout, which is the one setFill() reaches through layout().
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(_label);
    column->addWidget(_value);
    column->addLayout(_content);
    column->addWidget(_disclaimer);
}

void ResultCard::setValue(const QString& value)
{
    _value->setText(UiText::plain(value));
    // An empty value takes the figure out of the card again.
    _value->setVisible(!value.isEmpty());
}

void ResultCard::setDisclaimer(const UiText& disclaimer)
{
    _disclaimer->setText(disclaimer);
    _disclaimer->setVisible(!disclaimer.isEmpty());
}

void ResultCard::setFill(ThemeColor fill, int radius, int padding)
{
    _fill = std::move(fill);
    _radius = radius;
    // The padding replaces the 16 set in the constructor on all four sides; the spacing between
    // the parts stays 8.
    layout()->setContentsMargins(padding, padding, padding, padding);
    update();
}

void ResultCard::addContent(QWidget* widget)
{
    // The layout makes the widget a child of the card, which then owns it.
    _content->addWidget(widget);
}

KitLabel* ResultCard::addLine(const UiText& text)
{
    auto* line = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface, this);
    line->setWordWrap(true);
    line->setText(text);
    _content->addWidget(line);
    // Kept in the order added for lines(), which reads the labels themselves, so a returned line
    // must live as long as the card.
    _lines.append(line);
    return line;
}

QString ResultCard::label() const
{
    return _label->text();
}

QString ResultCard::value() const
{
    // Asks for visibility relative to the card, so a set value is reported even before the card is
    // on screen.
    return _value->isVisibleTo(this) ? _value->text() : QString();
}

QStringList ResultCard::lines() const
{
    QStringList texts;
    for (const KitLabel* line : _lines)
        texts << line->text();
    return texts;
}

void ResultCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_fill ? _fill(currentAppTheme()) : QColor());
    painter.drawRoundedRect(QRectF(rect()), _radius, _radius);
}
