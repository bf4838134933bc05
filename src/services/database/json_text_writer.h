#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Writes compact JSON text straight into a QString, byte for byte as nlohmann's dump()
// writes it: no blanks, only the quotation mark, the backslash and the characters below
// U+0020 escaped, numbers in the shortest form that reads back as the same double.
class JsonTextWriter {
public:
    JsonTextWriter& beginObject();
    JsonTextWriter& endObject();
    JsonTextWriter& beginArray();
    JsonTextWriter& endArray();
    // A key of the current object; its value follows.
    JsonTextWriter& key(QLatin1StringView name);
    JsonTextWriter& key(QStringView name);
    JsonTextWriter& string(QStringView text);
    JsonTextWriter& string(QLatin1StringView text);
    JsonTextWriter& stringOrNull(const std::optional<QString>& text);
    // A finite number (callers check: JSON has no form for the others).
    JsonTextWriter& number(double value);
    JsonTextWriter& null();

    QString take() { return std::move(_out); }

private:
    void beforeValue();
    void quoted(QStringView text);

    QString _out;
    // One entry per open object or array: whether a member was written already.
    std::vector<bool> _hasMembers;
    bool _afterKey = false;
};
