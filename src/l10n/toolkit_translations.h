#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (standard dialog buttons and the like) in the display language:
// installs qtbase_<language>.qm into the application and removes the previous one, so
// a language change reaches Qt's widgets at once.
class ToolkitTranslations {
public:
    // directory: where the .qm files are; by default Qt's translations folder.
    explicit ToolkitTranslations(QString directory = {});
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

    // Switches to the language ("de", "fr", ...). Returns false when Qt has no
    // translation for it; Qt then shows its built-in English texts.
    bool setLanguage(const QString& languageCode);

    QString language() const { return _language; }

private:
    QString _directory;
    QString _language;
    std::unique_ptr<QTranslator> _translator;
};
