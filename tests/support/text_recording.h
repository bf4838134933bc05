#pragma once

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// A paint device that records each run of text drawn onto it, with where it lands and
// what clips it, instead of drawing pixels. Rendering a widget onto it tells which texts
// a user sees whole, which end in "…", and which are cut mid-letter.

// One run of text as it reached the device, in device pixels.
struct DrawnText {
    QString text;
    QRectF box;
    QRectF visible;  // the part of the device the run may show in
    QPointer<const QWidget> widget = {};  // the widget whose painting drew it, when known
};

class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;

    void setBounds(const QRectF& bounds) { _bounds = bounds; }

    QList<DrawnText> runs;
    const QWidget* painting = nullptr;

private:
    QRectF _bounds;
};

class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : _size(size) { _engine.setBounds(QRectF(QPointF(0, 0), size)); }

    QPaintEngine* paintEngine() const override { return &_engine; }
    const QList<DrawnText>& runs() const { return _engine.runs; }
    TextRecordingEngine& engine() { return _engine; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize _size;
    mutable TextRecordingEngine _engine;
};

// Runs that continue one another on one baseline, joined.
struct DrawnLine {
    QString text;
    QRectF box;
    QRectF visible;
    QPointer<const QWidget> widget = {};
};

QList<DrawnLine> linesOf(const QList<DrawnText>& runs);

// The whole text, or its start followed by "…", drawn inside the visible area.
::testing::AssertionResult fitsOrEndsInEllipsis(const QList<DrawnText>& runs, const QString& full);

// The text drawn as lines one under the other, each inside the visible area: whole, or
// its start followed by "…" on the last line. The message tells "whole" or "cut".
::testing::AssertionResult wrapsOrEndsInEllipsis(const QList<DrawnText>& runs, const QString& full);

// The widget and its children drawn onto a recording device of its size; each run knows
// the widget that drew it.
QList<DrawnText> renderTexts(QWidget& widget);
