#pragma once

#include <QString>

#include <concepts>
#include <functional>

class AppLocalizations;
class QWidget;

// A text a part shows: either a catalog text, read again from the current catalog on
// every language change, or a fixed text (a record's, a user's or a file's), shown as
// given. Catalog texts are given as a key (`&AppLocalizations::commonCancel`) or as any
// callable that takes the catalog (`[n](const AppLocalizations& l) { return l.catsAgeYears(n); }`).
class UiText {
public:
    using CatalogText = std::function<QString(const AppLocalizations&)>;

    UiText() = default;
    template <class Text>
        requires std::is_invocable_r_v<QString, Text, const AppLocalizations&>
    UiText(Text text) : _catalog(std::move(text))
    {
    }

    static UiText plain(QString text);

    bool isEmpty() const { return !_catalog && _plain.isEmpty(); }
    bool isCatalogText() const { return static_cast<bool>(_catalog); }

    // The text in the current display language; empty while no catalog is set.
    QString resolve() const;

private:
    CatalogText _catalog;
    QString _plain;
};
