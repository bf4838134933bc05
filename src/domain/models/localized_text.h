#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// A text in English, optionally also in French, Spanish, German and Italian.
struct LocalizedText {
    QString en = {};
    std::optional<QString> fr = {};
    std::optional<QString> es = {};
    std::optional<QString> de = {};
    std::optional<QString> it = {};

    // The text of the language code ("fr", "es", "de", "it", compared exactly) when
    // present and not empty; otherwise the English text.
    QString resolve(const QString& languageCode) const;

    // {"en": ..., then "fr", "es", "de", "it" only when present}.
    nlohmann::ordered_json toJson() const;
    // Missing or null keys give the defaults; a value that is neither a text nor null,
    // or a value that is not an object, throws nlohmann::json::type_error.
    static LocalizedText fromJson(const nlohmann::ordered_json& object);
};
