#include "core/parts/glyph_lookup.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QtDebug>

namespace {

// Lines of "name hexcodepoint".
QHash<QString, char32_t> readCodepoints()
{
    QHash<QString, char32_t> codepoints;
    QFile file(QStringLiteral(":/fonts/material-icons-codepoints.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "The glyph name list is missing from the resources";
        return codepoints;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    codepoints.reserve(lines.size());
    for (const QByteArray& line : lines) {
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        bool ok = false;
        const uint codepoint = line.mid(space + 1).trimmed().toUInt(&ok, 16);
        if (ok)
            codepoints.insert(QString::fromLatin1(line.left(space)), codepoint);
    }
    return codepoints;
}

const QHash<QString, char32_t>& codepoints()
{
    static const QHash<QString, char32_t> table = readCodepoints();
    return table;
}

} // namespace

std::optional<GlyphCode> lookupGlyph(QStringView name)
{
    static const QString outlinedSuffix = QStringLiteral("_outlined");
    if (name.endsWith(outlinedSuffix)) {
        const auto found = codepoints().constFind(name.chopped(outlinedSuffix.size()).toString());
        if (found != codepoints().constEnd())
            return GlyphCode{*found, true};
    }
    const auto found = codepoints().constFind(name.toString());
    if (found != codepoints().constEnd())
        return GlyphCode{*found, false};
    return std::nullopt;
}
