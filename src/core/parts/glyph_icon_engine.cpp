#include "core/parts/glyph_icon_engine.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QtDebug>

namespace {

// The icon fonts put each glyph in the em square above the baseline; at a pixel size
// equal to the font's units per em the outline comes out in font units.
constexpr qreal kUnitsPerEm = 512;

QRawFont loadRawFont(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "The icon font is missing from the resources:" << resource;
        return QRawFont();
    }
    return QRawFont(file.readAll(), kUnitsPerEm);
}

const QRawFont& rawFont(bool outlined)
{
    static const QRawFont filled = loadRawFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    static const QRawFont outline = loadRawFont(QStringLiteral(":/fonts/MaterialIconsOutlined-Regular.otf"));
    return outlined ? outline : filled;
}

// A glyph's outline in font units above the baseline, read once: every paint of an icon
// draws it again.
QPainterPath unitOutline(const GlyphCode& code)
{
    static QMutex mutex;
    static QHash<QPair<bool, char32_t>, QPainterPath> outlines;
    const QPair<bool, char32_t> key(code.outlined, code.codepoint);
    const QMutexLocker lock(&mutex);
    if (const auto found = outlines.constFind(key); found != outlines.cend())
        return *found;
    QPainterPath outline;
    const QRawFont& font = rawFont(code.outlined);
    if (font.isValid()) {
        const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&code.codepoint, 1));
        if (!indexes.isEmpty() && indexes.front() != 0)
            outline = font.pathForGlyph(indexes.front());
    }
    outlines.insert(key, outline);
    return outline;
}

} // namespace

QPainterPath glyphOutline(const GlyphCode& code, qreal side)
{
    const QPainterPath outline = unitOutline(code);
    if (outline.isEmpty())
        return outline;
    const qreal scale = side / kUnitsPerEm;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(0, rawFont(code.outlined).ascent());
    return transform.map(outline);
}

GlyphIconEngine::GlyphIconEngine(QString name, GlyphCode code, std::optional<QColor> color)
    : GlyphEngine(std::move(color))
    , _name(std::move(name))
    , _code(code)
{
}

void GlyphIconEngine::drawGlyph(QPainter* painter, const QRectF& square, const QColor& color) const
{
    const QPainterPath outline = glyphOutline(_code, square.width()).translated(square.topLeft());
    painter->fillPath(outline, color);
}

QIconEngine* GlyphIconEngine::clone() const
{
    return new GlyphIconEngine(_name, _code, color());
}

QString GlyphIconEngine::key() const
{
    return QStringLiteral("KestovaGlyph");
}

QString GlyphIconEngine::iconName()
{
    return _name;
}

QString GlyphIconEngine::cacheId() const
{
    return _name;
}
