/*
 * Appends each token to _out as it is called, with no tree in between. Commas are decided in one
 * place, beforeValue(), from the top entry of _hasMembers and from _afterKey, so every method that
 * starts a key or a value calls it first. The caller keeps the order: inside an object a key and
 * then its value, and for each begin the matching end, since none of this is checked.
 */
#include "services/database/json_text_writer.h"

#include <nlohmann/json.hpp>

#include <array>

void JsonTextWriter::beforeValue()
{
    // A value right after its key takes no comma, as the key has already settled it. In
    // {"a":1,"b":2} key a marks the object as having members, 1 only clears _afterKey, and key b
    // adds the comma.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    // At the outermost level there is no entry, so no comma is written.
    if (!_hasMembers.empty()) {
        if (_hasMembers.back())
            _out += QLatin1Char(',');
        _hasMembers.back() = true;
    }
}

JsonTextWriter& JsonTextWriter::beginObject()
{
    beforeValue();
    _out += QLatin1Char('{');
    _hasMembers.push_back(false);
    return *this;
}

JsonTextWriter& JsonTextWriter::endObject()
{
    _hasMembers.pop_back();
    _out += QLatin1Char('}');
    return *this;
}

JsonTextWriter& JsonTextWriter::beginArray()
{
    beforeValue();
    _out += QLatin1Char('[');
    _hasMembers.push_back(false);
    return *this;
}

JsonTextWriter& JsonTextWriter::endArray()
{
    _hasMembers.pop_back();
    _out += QLatin1Char(']');
    return *this;
}

// The name is written unescaped, so it must hold no quotation mark, backslash or control
// character; the QStringView overload escapes them.
JsonTextWriter& JsonTextWriter::key(QLatin1StringView name)
{
    beforeValue();
    _out += QLatin1Char('"');
    _out += name;
    _out += QLatin1String("\":");
    _afterKey = true;
    return *this;
}

JsonTextWriter& JsonTextWriter::key(QStringView name)
{
    beforeValue();
    quoted(name);
    _out += QLatin1Char(':');
    _afterKey = true;
    return *this;
}

JsonTextWriter& JsonTextWriter::string(QStringView text)
{
    beforeValue();
    quoted(text);
    return *this;
}

// Written unescaped, under the same condition as a Latin-1 key.
JsonTextWriter& JsonTextWriter::string(QLatin1StringView text)
{
    beforeValue();
    _out += QLatin1Char('"');
    _out += text;
    _out += QLatin1Char('"');
    return *this;
}

JsonTextWriter& JsonTextWriter::stringOrNull(const std::optional<QString>& text)
{
    return text ? string(QStringView(*text)) : null();
}

JsonTextWriter& JsonTextWriter::number(double value)
{
    beforeValue();
    std::array<char, 64> buffer{};
    const char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating zero, so the length comes from the end pointer. A whole
    // number keeps a decimal part: 2 becomes 2.0.
    _out += QLatin1StringView(buffer.data(), end - buffer.data());
    return *this;
}

JsonTextWriter& JsonTextWriter::null()
{
    beforeValue();
    _out += QLatin1String("null");
    return *this;
}

void JsonTextWriter::quoted(QStringView text)
{
    _out += QLatin1Char('"');
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Plain characters are only passed over here and appended later as one run. In a"b the
        // mark at index 1 flushes a, and plainFrom becomes 2, so b is appended after the loop.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        _out += text.mid(plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case '"':
            _out += QLatin1String("\\\"");
            break;
        case '\\':
            _out += QLatin1String("\\\\");
            break;
        case '\b':
            _out += QLatin1String("\\b");
            break;
        case '\f':
            _out += QLatin1String("\\f");
            break;
        case '\n':
            _out += QLatin1String("\\n");
            break;
        case '\r':
            _out += QLatin1String("\\r");
            break;
        case '\t':
            _out += QLatin1String("\\t");
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', hex[(c >> 4) & 0xf], hex[c & 0xf]};
            _out += QLatin1StringView(escape, 6);
            break;
        }
        }
    }
    _out += text.mid(plainFrom);
    _out += QLatin1Char('"');
}
