#pragma once

#include "domain/models/breed.h"
#include "domain/models/cattery_profile.h"
#include "repositories/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppBar;
class DropDown;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// The breeder's cattery details. On "/setup" (setup mode) it is the first-run setup with
// a welcome text and a skip action and no way back; on "/settings/cattery-profile" the
// same form under the profile's title. The fields are filled once, from the profile the
// controller holds when the page opens; Save hands a new profile to the controller.
class CatteryProfileScreen : public QWidget {
    Q_OBJECT
public:
    CatteryProfileScreen(AppContext& context, bool setupMode, QWidget* parent = nullptr);
    ~CatteryProfileScreen() override;

    bool setupMode() const { return _setupMode; }
    // The profile the fields show now (texts trimmed).
    CatteryProfile enteredProfile() const;
    bool isSaving() const { return _saving; }

    AppBar* appBar() const { return _bar; }
    QToolButton* skipButton() const { return _skipButton; }
    QPushButton* saveButton() const { return _saveButton; }
    DropDown* primaryBreedPicker() const { return _primaryBreed; }
    // The field of a profile text by its name ("catteryName", "ownerName", ...).
    TextField* field(const QString& name) const;
    TextAreaField* notesField() const { return _notes; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _save();
    void _skip();
    void _showBreeds();
    void _retranslate();

    AppContext& _context;
    const bool _setupMode;
    const CatteryProfile _initial;
    std::optional<QString> _primaryBreedId;
    QList<Breed> _breeds;
    bool _saving = false;

    AppBar* _bar;
    QToolButton* _skipButton = nullptr;
    QList<std::pair<QString, TextField*>> _fields;
    TextAreaField* _notes;
    DropDown* _primaryBreed;
    QPushButton* _saveButton;
    Subscription _breedList;  // last: dropped before the widgets go
};
