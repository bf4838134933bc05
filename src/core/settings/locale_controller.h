#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

class PreferencesStore;

// The chosen display language (a bare language code), or none to follow the system.
class LocaleController : public QObject {
    Q_OBJECT
public:
    explicit LocaleController(PreferencesStore& store, QObject* parent = nullptr);

    const std::optional<QString>& locale() const { return _locale; }
    // Equal value: nothing happens. Else assign, notify, then write.
    QFuture<void> setLocale(const std::optional<QString>& languageCode);

Q_SIGNALS:
    void changed();

private:
    PreferencesStore& _store;
    std::optional<QString> _locale;
};
