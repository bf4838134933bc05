/*
 * Draws a label's text in one of three ways: as QLabel does, cut to one line with an ellipsis, or
 * broken into lines by a QTextLayout. When breaking, layOut() serves both measuring and painting,
 * so the height given by heightForWidth() fits the lines paintEvent() draws. _applyTheme() turns
 * the font and colour roles into the widget's font and palette, and painting reads those rather
 * than the theme. Switching on eliding or breaking switches the other off.
 */
#include "presentation/parts/kit_label.h"

#include "core/theme/apply_app_theme.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

KitLabel::KitLabel(ThemeFont font, ThemeColor color, QWidget* parent)
    : QLabel(parent), _font(std::move(font)), _color(std::move(color))
{
    setTextFormat(Qt::PlainText);
    _applyTheme();
}

void KitLabel::setText(const UiText& text)
{
    _text = text;
    QLabel::setText(_text.resolve());
}

void KitLabel::setFontRole(ThemeFont font)
{
    _font = std::move(font);
    _applyTheme();
}

void KitLabel::setColorRole(ThemeColor color)
{
    _color = std::move(color);
    _applyTheme();
}

void KitLabel::setElided(bool elided)
{
    _elided = elided;
    if (elided) {
        setWordWrap(false);
        _breaking = false;
    }
    updateGeometry();
    update();
}

void KitLabel::setBreaking(bool breaking, int maxLines)
{
    _breaking = breaking;
    // A negative limit counts as 0, which means no limit.
    _maxLines = qMax(0, maxLines);
    if (breaking) {
        _elided = false;
        setWordWrap(true);
    }
    updateGeometry();
    update();
}

namespace {

// The label's text laid out in `width`, its lines one under the other; with `maxLines`
// above 0, the rest of the text after that many lines goes into `tail`, cut to the width
// with an ellipsis, and its line is laid below the others but not shown. Gives the number
// of lines to show from the layout.
int layOut(QTextLayout& layout, const QFontMetrics& metrics, int width, int maxLines, QString* tail)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width used up by margins can reach zero or less; the line still gets one pixel.
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, qreal(metrics.lineSpacing()) * count));
        // With a limit of 3 this is tested at count 2, on the third line. If text is left after
        // that line, it goes to the tail and the result is 2; if the text ends there, the line
        // stays in the layout and the result is 3.
        if (maxLines > 0 && count == maxLines - 1 && line.textStart() + line.textLength() < layout.text().size()) {
            // The rest starts at this line's first character and runs to the end of the text, so
            // the ellipsis falls where the width runs out rather than at a word break. Separators
            // become spaces because the tail is drawn on a single line.
            QString rest = layout.text().mid(line.textStart());
            rest.replace(QChar::LineSeparator, u' ');
            *tail = metrics.elidedText(rest.trimmed(), Qt::ElideRight, qMax(1, width));
            // The line just created remains in the layout, so callers must go by the returned
            // count and not by the layout's own.
            break;
        }
        ++count;
    }
    layout.endLayout();
    return count;
}

// QTextLayout breaks at a line separator but not at a newline. One character replaces one, so
// positions in the label's text, such as the start of a selection, hold in the layout too.
QString layoutText(const QString& text)
{
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    return shown;
}

}  // namespace

QStringList KitLabel::brokenLines(int width) const
{
    QTextLayout layout(layoutText(text()), font());
    QString tail;
    const int shown = layOut(layout, fontMetrics(), width, _maxLines, &tail);
    QStringList lines;
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = layout.text().mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        // A line broken at a space keeps that space at its end.
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines.append(part);
    }
    if (!tail.isNull())
        lines.append(tail);
    return lines;
}

QSize KitLabel::sizeHint() const
{
    if (!_breaking)
        return QLabel::sizeHint();
    const QMargins frame = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    int widest = 0;
    for (const QString& line : text().split(u'\n'))
        widest = qMax(widest, fontMetrics().horizontalAdvance(line));
    // The advance is a whole number while the layout measures in fractions; the spare pixel helps
    // keep the widest line from breaking at its own hinted width.
    const int width = widest + frame.left() + frame.right() + 1;
    return {width, heightForWidth(width)};
}

bool KitLabel::hasHeightForWidth() const
{
    return _breaking || QLabel::hasHeightForWidth();
}

int KitLabel::heightForWidth(int width) const
{
    if (!_breaking)
        return QLabel::heightForWidth(width);
    const QMargins frame = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    // The cut line counts as well: three lines with a spacing of 20 and 4 pixels above and below
    // give 68.
    const qsizetype lines = qMax<qsizetype>(1, brokenLines(width - frame.left() - frame.right()).size());
    return fontMetrics().lineSpacing() * int(lines) + frame.top() + frame.bottom();
}

QSize KitLabel::minimumSizeHint() const
{
    if (_breaking) {
        const QMargins frame = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
        // Breaking works inside words, so the label may shrink below its longest word, down to
        // three ellipses plus the margins, or to its full hint if that is narrower.
        const int width = qMin(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3 +
                                                       frame.left() + frame.right());
        return {width, fontMetrics().height() + frame.top() + frame.bottom()};
    }
    if (!_elided)
        return QLabel::minimumSizeHint();
    const QSize hint = QLabel::minimumSizeHint();
    return {qMin(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3), hint.height()};
}

void KitLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        // QLabel's own setText() is called, which leaves the stored catalog text in place for the
        // next language change.
        if (_text.isCatalogText())
            QLabel::setText(_text.resolve());
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        _applyTheme();
        break;
    default:
        break;
    }
}

void KitLabel::paintEvent(QPaintEvent* event)
{
    if (!_elided && !_breaking) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    if (_breaking) {
        const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
        painter.setPen(ink);
        QTextLayout layout(layoutText(text()), font());
        QString tail;
        const int laid = layOut(layout, fontMetrics(), area.width(), _maxLines, &tail);
        const int spacing = fontMetrics().lineSpacing();
        // Two laid lines and a tail at a spacing of 20 make a block of 60, which centring in an
        // area 100 high moves down by 20. A block taller than the area starts at its top, so the
        // first lines stay in sight.
        const int block = spacing * (laid + (tail.isNull() ? 0 : 1));
        int top = area.top();
        if (alignment() & Qt::AlignVCenter)
            top += qMax(0, (area.height() - block) / 2);
        else if (alignment() & Qt::AlignBottom)
            top += qMax(0, area.height() - block);
        // Resolves left and right by the layout direction, so a right-to-left label with the
        // default alignment starts its lines at the right edge.
        const Qt::Alignment across = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
        const auto offset = [&](qreal lineWidth) {
            if (across & Qt::AlignHCenter)
                return (area.width() - lineWidth) / 2;
            if (across & Qt::AlignRight)
                return area.width() - lineWidth;
            return qreal(0);
        };
        for (int i = 0; i < laid; ++i) {
            QTextLine line = layout.lineAt(i);
            line.setPosition(QPointF(offset(line.naturalTextWidth()), line.position().y()));
        }
        // A selection made with the mouse shows as the label's own does.
        QList<QTextLayout::FormatRange> selections;
        if (hasSelectedText()) {
            QTextLayout::FormatRange range;
            range.start = selectionStart();
            range.length = int(selectedText().size());
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.append(range);
        }
        // The cut line is drawn on its own, below the lines drawn from the layout.
        layout.draw(&painter, QPointF(area.left(), top), selections,
                    QRectF(area.left(), top, area.width(), qMax(0, spacing * laid - 1)));
        if (!tail.isNull()) {
            const int y = top + spacing * laid;
            painter.drawText(QRect(area.left(), y, area.width(), spacing),
                             int(across) | Qt::AlignVCenter | Qt::TextSingleLine, tail);
        }
        return;
    }
    // The cut is made for drawing only: text() keeps the whole string, and a wider label shows
    // more of it at its next paint.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}

void KitLabel::_applyTheme()
{
    // Setting the palette sends a palette change of its own.
    if (_applying)
        return;
    _applying = true;
    const AppTheme& theme = currentAppTheme();
    if (_font) {
        const QFont font = _font(theme);
        if (this->font() != font)
            setFont(font);
    }
    if (_color) {
        const QColor color = _color(theme);
        if (palette().color(QPalette::WindowText) != color) {
            // Starting from the present palette keeps its other colours, such as the highlight
            // used for selections.
            QPalette shades = palette();
            shades.setColor(QPalette::WindowText, color);
            shades.setColor(QPalette::Text, color);
            // Must come after the first call, which sets the colour for all groups and would
            // overwrite the disabled shade.
            shades.setColor(QPalette::Disabled, QPalette::WindowText, withOpacity(color, 0.38));
            setPalette(shades);
        }
    }
    _applying = false;
}
