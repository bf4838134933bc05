/*
 * Shows a warning as a glyph beside a title and a text, on a rounded fill the box paints itself.
 * Glyph and labels share one ink, while the fill is resolved from the current theme at each paint.
 * Title and body are kept twice: in the labels for display, and as UiText from which the
 * accessible name and description are built. Both text setters and a language change rebuild
 * those.
 */
#include "presentation/genetics/parts/safety_box.h"

#include "core/theme/apply_app_theme.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

// The children are given _ink, not the parameter, which has been moved from by then. This relies
// on _ink being declared before them in the class.
SafetyBox::SafetyBox(ThemeColor fill, ThemeColor ink, QWidget* parent)
    : QWidget(parent),
      _fill(std::move(fill)),
      _ink(std::move(ink)),
      _glyph(new GlyphView(QString(), 20, _ink, this)),
      _title(new KitLabel(themeTextFont(&TextTheme::titleSmall), _ink, this)),
      _body(new KitLabel(themeTextFont(&TextTheme::bodySmall), _ink, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);  // as high as the wrapped text needs
    _title->setWordWrap(true);
    _body->setWordWrap(true);
    // The title stays out of the layout until setTitle() gets a text that is not empty.
    _title->hide();

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    texts->addWidget(_title);
    texts->addWidget(_body);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(_glyph, 0, Qt::AlignTop);
    // The stretch of 1 gives the texts all width the glyph leaves.
    row->addLayout(texts, 1);
}

void SafetyBox::setColors(ThemeColor fill, ThemeColor ink)
{
    _fill = std::move(fill);
    _ink = std::move(ink);
    // Taken from the member, because the parameter was emptied by the move above.
    _glyph->setColorRole(_ink);
    _title->setColorRole(_ink);
    _body->setColorRole(_ink);
    // The fill belongs to no child, so the box has to ask for its own repaint.
    update();
}

void SafetyBox::setGlyph(const QString& glyph)
{
    _glyph->setGlyph(glyph);
}

void SafetyBox::setTitle(const UiText& title)
{
    // Stored before _announce(), which resolves this copy and not the label's text.
    _titleText = title;
    _title->setText(title);
    _title->setVisible(!title.isEmpty());
    _announce();
}

void SafetyBox::setBody(const UiText& body)
{
    _bodyText = body;
    _body->setText(body);
    _announce();
}

QString SafetyBox::glyph() const
{
    return _glyph->glyph();
}

QString SafetyBox::title() const
{
    // Visibility relative to the box, so the answer is right even while the box itself is not
    // shown.
    return _title->isVisibleTo(this) ? _title->text() : QString();
}

QString SafetyBox::body() const
{
    return _body->text();
}

QColor SafetyBox::fillColor() const
{
    return _fill ? _fill(currentAppTheme()) : QColor();
}

QColor SafetyBox::inkColor() const
{
    return _ink ? _ink(currentAppTheme()) : QColor();
}

void SafetyBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor());
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

void SafetyBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _announce();
}

void SafetyBox::_announce()
{
    // One group: the title names it, the text describes it.
    // Read from the catalog: the labels hear of a language change after this box.
    const QString title = _titleText.resolve();
    const QString body = _bodyText.resolve();
    // Without a title the body becomes the name and the description stays empty, so the body is
    // not given twice. Title "A" with body "B" gives name "A" and description "B"; body "B" alone
    // gives name "B".
    setAccessibleName(title.isEmpty() ? body : title);
    setAccessibleDescription(title.isEmpty() ? QString() : body);
}
