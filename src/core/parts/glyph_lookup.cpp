/*
 * Finds the code point for an icon name in a text list read from the resources on first use. The
 * list is parsed into a sorted table that is then searched for each name, with the outlined suffix
 * treated as a choice of font. If the list can't be read, the table stays empty and every lookup
 * fails.
 */
#include "core/parts/glyph_lookup.h"

#include <QByteArrayView>
#include <QFile>
#include <QLatin1StringView>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Entry {
    QLatin1StringView name;
    char32_t codepoint;
};

// Lines of "name hexcodepoint", read in place: the names point into the file's bytes,
// which live as long as the table, and are sorted for a binary search.
struct Table {
    // Must not be modified once entries exist, since a detach or reallocation would leave the
    // names dangling.
    QByteArray text;
    std::vector<Entry> entries;
};

Table readCodepoints()
{
    Table table;
    QFile file(QStringLiteral(":/fonts/material-icons-codepoints.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "The glyph name list is missing from the resources";
        return table;
    }
    table.text = file.readAll();
    const char* p = table.text.constData();
    const char* const end = p + table.text.size();
    table.entries.reserve(std::size_t(table.text.count('\n')) + 1);
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!lineEnd)
            lineEnd = end;
        const char* space = static_cast<const char*>(std::memchr(p, ' ', std::size_t(lineEnd - p)));
        // Lines with no space, an empty name or a bad hex number are skipped.
        if (space && space > p) {
            bool ok = false;
            // Trimming also drops the carriage return of a CRLF line.
            const uint codepoint = QByteArrayView(space + 1, lineEnd - space - 1).trimmed().toUInt(&ok, 16);
            if (ok)
                table.entries.push_back({QLatin1StringView(p, space - p), char32_t(codepoint)});
        }
        p = lineEnd + 1;
    }
    // Stable, so of two equal names the one listed first is found.
    std::stable_sort(table.entries.begin(), table.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return table;
}

std::optional<char32_t> find(QStringView name)
{
    static const Table table = readCodepoints();
    const auto found = std::lower_bound(table.entries.begin(), table.entries.end(), name,
                                        [](const Entry& e, QStringView key) { return e.name.compare(key) < 0; });
    if (found == table.entries.end() || found->name.compare(name) != 0)
        return std::nullopt;
    return found->codepoint;
}

} // namespace

std::optional<GlyphCode> lookupGlyph(QStringView name)
{
    static constexpr QStringView outlinedSuffix = u"_outlined";
    // "gavel_outlined" looks up "gavel" for the outlined font; if that name is not listed, the
    // full name is tried as a filled glyph.
    if (name.endsWith(outlinedSuffix)) {
        if (const auto codepoint = find(name.chopped(outlinedSuffix.size())))
            return GlyphCode{*codepoint, true};
    }
    if (const auto codepoint = find(name))
        return GlyphCode{*codepoint, false};
    return std::nullopt;
}
