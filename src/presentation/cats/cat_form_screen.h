#pragma once

#include "domain/models/cat.h"
#include "domain/models/weight_entry.h"
#include "domain/validation/validate_cat.h"
#include "repositories/subscription.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class AppBar;
class FormFrame;
class CatPhotoPicker;
class CatPicker;
class DateField;
class DropDown;
class KitLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TemperamentEditor;
class TextAreaField;
class TextField;
class WelfareReviewEditor;
struct AppContext;
struct PhotoSession;

// The dialog of one weighing: the weight in kilograms, the date and notes. The date
// starts as the entry's (now for a new one); a picked day gives local midnight of it.
class WeightEntryDialog : public QDialog {
    Q_OBJECT
public:
    // Without an entry the dialog adds one; with one it edits it.
    explicit WeightEntryDialog(const std::optional<WeightEntry>& entry = std::nullopt, QWidget* parent = nullptr);

    TextField* weightField() const { return _weight; }
    DateField* dateField() const { return _date; }
    TextField* notesField() const { return _notes; }
    QPushButton* confirmButton() const { return _confirm; }
    QPushButton* cancelButton() const { return _cancel; }

    // The entry of the last accepted Add / Save.
    const std::optional<WeightEntry>& result() const { return _result; }
    // Reads the fields; a weight that cannot be read, or is not above zero, shows its
    // message and keeps the dialog open.
    void confirm();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    bool _editing;
    QDateTime _when;
    KitLabel* _title;
    TextField* _weight;
    DateField* _date;
    TextField* _notes;
    QPushButton* _confirm;
    QPushButton* _cancel;
    std::optional<WeightEntry> _result;
};

// The cat form's weight history: the entries oldest first (the last is the current
// weight) with a delete button each, a tap editing one, and a button adding one. Weights
// show in the unit of the settings. Every change hands the whole new list, in date order,
// to changed().
class WeightHistorySection : public QWidget {
    Q_OBJECT
public:
    WeightHistorySection(AppContext& context, QWidget* parent = nullptr);

    void setEntries(const QList<WeightEntry>& entries);
    // The entries as shown, oldest first.
    const QList<WeightEntry>& entries() const { return _sorted; }

    QPushButton* addButton() const { return _add; }
    // The shown rows' titles and subtitles, in order.
    QStringList rowTitles() const;
    QStringList rowSubtitles() const;
    QList<QToolButton*> deleteButtons() const { return _deleteButtons; }
    QWidget* row(int index) const { return _rowWidgets.value(index); }
    // The open add or edit dialog, if any.
    WeightEntryDialog* dialog() const { return _dialog; }

    void addEntry();
    void editEntry(int index);

    static QList<WeightEntry> sortedByDate(QList<WeightEntry> entries);

signals:
    void changed(const QList<WeightEntry>& entries);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _showRows();
    void _openDialog(std::optional<int> index);

    AppContext& _context;
    QList<WeightEntry> _sorted;
    QVBoxLayout* _rows;
    KitLabel* _empty;
    QPushButton* _add;
    QList<QWidget*> _rowWidgets;
    QList<QToolButton*> _deleteButtons;
    QPointer<WeightEntryDialog> _dialog;
};

// "/cats/new" and "/cats/:catId/edit": every editable field of a cat in sections (photos,
// identification, pedigree, physical with the weight history, temperament, welfare).
// Save validates the draft, shows the failed rules at their fields, writes the cat and
// closes the form. Photo copies that the saved cat no longer names are deleted only once
// the write succeeded; closing without saving deletes only the copies made here.
class CatFormScreen : public QWidget {
    Q_OBJECT
public:
    // The text fields, in form order.
    enum class Text {
        registeredName, callName, variety, color, coatType, coatLength, markings, registrationOrganization,
        registrationNumber, microchipNumber, tattoo, dnaProfileNumber, breederName, ownerName, country, location,
        titles, notes, bodyConditionScore, height
    };

    CatFormScreen(AppContext& context, std::optional<QString> catId = std::nullopt, QWidget* parent = nullptr);
    ~CatFormScreen() override;

    bool isLoading() const { return _loading; }
    bool isSaving() const { return _saving; }
    // The id the saved cat gets: the loaded cat's, else the one chosen when the form opened.
    QString recordId() const;

    // Sets the field text as typing would (for the multi-line notes too).
    TextField* textField(Text field) const;
    TextAreaField* notesField() const { return _notes; }
    QString fieldText(Text field) const;
    void setFieldText(Text field, const QString& text);
    // The message under a field, empty while there is none.
    QString fieldError(Text field) const;

    DropDown* breedDropDown() const { return _breed; }
    DropDown* sexDropDown() const { return _sex; }
    DropDown* bloodTypeDropDown() const { return _bloodType; }
    DateField* dateOfBirthField() const { return _dateOfBirth; }
    CatPicker* sirePicker() const { return _sire; }
    CatPicker* damPicker() const { return _dam; }
    CatPhotoPicker* photoPicker() const { return _photos; }
    WeightHistorySection* weightSection() const { return _weights; }
    TemperamentEditor* temperamentEditor() const { return _temperament; }
    WelfareReviewEditor* welfareEditor() const { return _welfare; }
    QPushButton* saveButton() const;
    QPushButton* cancelButton() const;
    QToolButton* saveAction() const;
    AppBar* appBar() const;

    // The photo paths the form holds now.
    std::optional<QString> photoPath() const { return _photoPath; }
    QStringList additionalPhotoPaths() const { return _additionalPhotoPaths; }

    void save();

private:
    void _build();
    void _load();
    void _fill(const Cat& cat);
    void _showLoaded();
    bool _readNumbers(std::optional<int>& score, std::optional<double>& height);
    Cat _buildDraft(const QDateTime& now, std::optional<int> score, std::optional<double> height) const;
    void _showErrors(const QList<CatValidationError>& errors);
    void _clearErrors();
    void _saved(const Cat& draft);
    void _deleteUnnamed(const QStringList& candidates, const QSet<QString>& named) const;
    bool _isShown() const;
    void _updateSaveEnabled();

    AppContext& _context;
    std::optional<QString> _catId;
    QString _newId;
    quint64 _routeKey = 0;
    bool _loading = true;
    bool _saving = false;
    std::optional<Cat> _loaded;

    // Values without a text field of their own.
    std::optional<QDateTime> _dateOfBirthValue;
    QList<WeightEntry> _weightHistory;
    std::optional<QString> _photoPath;
    QStringList _additionalPhotoPaths;
    // Paths the stored cat names: the loaded cat's, then each saved draft's.
    QSet<QString> _storedPhotos;
    std::shared_ptr<PhotoSession> _session;

    FormFrame* _frame;
    QList<TextField*> _texts;  // by Text, notes excepted (nullptr there)
    TextAreaField* _notes = nullptr;
    DropDown* _breed = nullptr;
    DropDown* _sex = nullptr;
    DropDown* _bloodType = nullptr;
    DateField* _dateOfBirth = nullptr;
    CatPicker* _sire = nullptr;
    CatPicker* _dam = nullptr;
    CatPhotoPicker* _photos = nullptr;
    WeightHistorySection* _weights = nullptr;
    TemperamentEditor* _temperament = nullptr;
    WelfareReviewEditor* _welfare = nullptr;
    QList<KitLabel*> _headings;
    Subscription _breeds;  // last: dropped before the widgets go
};
