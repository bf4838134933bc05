/*
 * Records the text a widget draws, instead of its pixels, so that tests can tell whether a text is
 * shown whole. renderTexts paints the widget on a recording device, whose engine notes the box,
 * the visible part and the painting widget of each run of text. linesOf joins neighbouring runs
 * into lines, and the two assertions look for the expected text among those lines. Boxes and clips
 * are kept in device coordinates, which makes them directly comparable.
 */
#include "support/text_recording.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QTextItem>

#include <algorithm>

void TextRecordingEngine::drawTextItem(const QPointF& origin, const QTextItem& item)
{
    QPainter* p = painter();
    const QTransform toDevice = p->deviceTransform();
    // The origin lies on the baseline, so the box starts one ascent above it: with y 20, ascent 12
    // and descent 4 it runs from 8 to 24.
    const QRectF logical(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    // Starts with the full bounds and is narrowed by each clip in force. Only bounding rectangles
    // are used, so a gap inside a clip region still counts as visible. The painter's own clip is
    // in logical coordinates and has to be mapped first.
    QRectF visible = _bounds;
    if (!systemClip().isEmpty())
        visible &= QRectF(systemClip().boundingRect());
    if (p->hasClipping())
        visible &= toDevice.mapRect(p->clipBoundingRect());
    runs.append({item.text(), toDevice.mapRect(logical), visible, painting});
}

// Describes a screen of 96 dots per inch, with the millimetres derived to agree: 960 pixels give
// 960 * 25.4 / 96 = 254 mm.
int TextRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return _size.width();
    case PdmHeight: return _size.height();
    case PdmWidthMM: return qRound(_size.width() * 25.4 / 96);
    case PdmHeightMM: return qRound(_size.height() * 25.4 / 96);
    case PdmNumColors: return 0x7FFFFFFF;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // The same ratio of 1 as above, in Qt's scaled whole-number form.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

QList<DrawnLine> linesOf(const QList<DrawnText>& runs)
{
    QList<DrawnLine> lines;
    for (const DrawnText& run : runs) {
        // A run continues a line when the same widget drew it, the bottoms nearly agree and it
        // starts where the line ends. After a line ending at x 50, a run starting at 50.6 joins it
        // and one at 52 opens a new line.
        auto line = std::find_if(lines.begin(), lines.end(), [&](const DrawnLine& l) {
            return l.widget == run.widget && qAbs(l.box.bottom() - run.box.bottom()) < 0.5 &&
                   qAbs(l.box.right() - run.box.left()) < 1;
        });
        if (line == lines.end()) {
            lines.append({run.text, run.box, run.visible, run.widget});
            continue;
        }
        line->text += run.text;
        line->box |= run.box;
        // The joined line counts as visible only where the clips of its runs overlap.
        line->visible &= run.visible;
    }
    return lines;
}

::testing::AssertionResult fitsOrEndsInEllipsis(const QList<DrawnText>& runs, const QString& full)
{
    const QList<DrawnLine> lines = linesOf(runs);
    const auto whole = std::find_if(lines.begin(), lines.end(), [&](const DrawnLine& l) { return l.text == full; });
    // For the full text "Settings", a drawn "Sett…" matches, because "Sett" is how the full text
    // starts.
    const auto elided = std::find_if(lines.begin(), lines.end(), [&](const DrawnLine& l) {
        return l.text.endsWith(QStringLiteral("…")) && full.startsWith(l.text.chopped(1));
    });
    // A whole line is preferred even when a shortened one was drawn earlier.
    const auto found = whole != lines.end() ? whole : elided;
    if (found == lines.end()) {
        QStringList drawn;
        for (const DrawnLine& line : lines)
            drawn << line.text;
        return ::testing::AssertionFailure() << "\"" << full.toStdString() << "\" neither whole nor cut with an "
                                             << "ellipsis; drawn: " << drawn.join(QStringLiteral(" | ")).toStdString();
    }
    // Only the left and right edges are judged here; wrapsOrEndsInEllipsis looks at top and bottom
    // as well.
    constexpr qreal slack = 0.5;
    if (found->box.left() < found->visible.left() - slack || found->box.right() > found->visible.right() + slack)
        return ::testing::AssertionFailure() << "\"" << found->text.toStdString() << "\" spans " << found->box.left()
                                             << ".." << found->box.right() << " but shows only in "
                                             << found->visible.left() << ".." << found->visible.right();
    return ::testing::AssertionSuccess() << (whole != lines.end() ? "whole" : "elided");
}

namespace {

// Tells the engine which widget is painting: render() sends each widget its paint event in turn.
class PaintAttribution : public QObject {
public:
    explicit PaintAttribution(TextRecordingEngine& engine) : _engine(engine)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintAttribution() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            _engine.painting = static_cast<QWidget*>(watched);
        // Lets the event through, since the widget still has to paint for its text to be recorded.
        return false;
    }

private:
    TextRecordingEngine& _engine;
};

}  // namespace

QList<DrawnText> renderTexts(QWidget& widget)
{
    // Styling and a pending layout can change sizes and positions, so both are settled before the
    // device takes the widget's size.
    widget.ensurePolished();
    if (QLayout* layout = widget.layout())
        layout->activate();
    TextRecordingDevice device(widget.size());
    {
        // The inner scope removes the event filter as soon as rendering ends, while the engine it
        // refers to still exists.
        PaintAttribution attribution(device.engine());
        widget.render(&device);
    }
    return device.runs();
}

// The text drawn as lines one under the other, each inside the visible area: whole, or
// its start followed by "…" on the last line.
::testing::AssertionResult wrapsOrEndsInEllipsis(const QList<DrawnText>& runs, const QString& full)
{
    const QString ellipsis = QStringLiteral("…");
    // Spaces are dropped on both sides of the comparison, because a line break can swallow the
    // space between two words.
    QString rest = full;
    rest.remove(u' ');
    QList<DrawnLine> lines = linesOf(runs);
    // The pieces are matched from top to bottom, whatever order they were painted in.
    std::sort(lines.begin(), lines.end(), [](const DrawnLine& a, const DrawnLine& b) { return a.box.top() < b.box.top(); });
    QString drawn;
    QStringList seen;
    for (const DrawnLine& line : lines) {
        QString text = line.text;
        text.remove(u' ');
        const bool cut = text.endsWith(ellipsis);
        const QString body = cut ? text.chopped(1) : text;
        // Skips lines that do not carry the text on from where it stands. For "Save all files", a
        // line "Save all" leaves drawn at "Saveall"; then "files" completes the text, while "fi…"
        // ends it as cut.
        if (body.isEmpty() || !rest.startsWith(drawn + body))
            continue;
        seen << line.text;
        constexpr qreal slack = 0.5;
        if (line.box.left() < line.visible.left() - slack || line.box.right() > line.visible.right() + slack ||
            line.box.top() < line.visible.top() - slack || line.box.bottom() > line.visible.bottom() + slack)
            return ::testing::AssertionFailure() << "\"" << line.text.toStdString() << "\" spans " << line.box.left()
                                                 << ".." << line.box.right() << " but shows only in "
                                                 << line.visible.left() << ".." << line.visible.right();
        drawn += body;
        if (cut)
            return ::testing::AssertionSuccess() << "cut";
        if (drawn == rest)
            return ::testing::AssertionSuccess() << "whole";
    }
    // Reached when the lines run out before the text is complete, and also for an empty text,
    // which no line can match.
    QStringList all;
    for (const DrawnLine& line : lines)
        all << line.text;
    return ::testing::AssertionFailure() << "\"" << full.toStdString() << "\" neither whole nor cut with an ellipsis; "
                                         << "its lines: " << seen.join(QStringLiteral(" / ")).toStdString()
                                         << "; drawn: " << all.join(QStringLiteral(" | ")).toStdString();
}
