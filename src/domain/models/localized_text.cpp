/*
 * Picks a text by language with English as the fallback, and converts the texts to and from JSON.
 * An absent translation is left out on writing and read back as absent, while an empty one is
 * written and stays empty, although resolve treats both alike.
 */
#include "domain/models/localized_text.h"

#include "domain/models/json_text.h"

QString LocalizedText::resolve(const QString& languageCode) const
{
    // Stays null for "en" and for unlisted codes such as "FR" or "fr-CA", which therefore get
    // English.
    const std::optional<QString>* candidate = nullptr;
    if (languageCode == QLatin1String("fr"))
        candidate = &fr;
    else if (languageCode == QLatin1String("es"))
        candidate = &es;
    else if (languageCode == QLatin1String("de"))
        candidate = &de;
    else if (languageCode == QLatin1String("it"))
        candidate = &it;
    if (candidate && *candidate && !(*candidate)->isEmpty())
        return **candidate;
    return en;
}

nlohmann::ordered_json LocalizedText::toJson() const
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["en"] = jsonText(en);
    if (fr)
        out["fr"] = jsonText(*fr);
    if (es)
        out["es"] = jsonText(*es);
    if (de)
        out["de"] = jsonText(*de);
    if (it)
        out["it"] = jsonText(*it);
    return out;
}

LocalizedText LocalizedText::fromJson(const nlohmann::ordered_json& object)
{
    // Checked first because find on a non-object reports no match, so an array would otherwise
    // read as an empty text.
    requireJsonObject(object);
    LocalizedText text;
    text.en = optionalJsonText(object, "en").value_or(QString());
    text.fr = optionalJsonText(object, "fr");
    text.es = optionalJsonText(object, "es");
    text.de = optionalJsonText(object, "de");
    text.it = optionalJsonText(object, "it");
    return text;
}
