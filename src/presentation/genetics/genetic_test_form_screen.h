/*
 * Declares the widgets and state of the genetic test form. The ids are fixed at construction,
 * while _loaded, _dateOfBirth and _errors change as the form loads and validates. The accessors
 * hand out the field widgets themselves, so callers act on the live form and not on a copy of its
 * data.
 */
#pragma once

#include "domain/models/genetic_test.h"
#include "domain/validation/validate_genetic_test.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <optional>

// Forward declarations are enough here because these types appear only as pointers and references.
class DateField;
class DropDown;
class FormPage;
class QPushButton;
class QToolButton;
class TextAreaField;
class TextField;
struct AppContext;

// Creates or edits one genetic test result of one cat ("/cats/:catId/genetics/new" and
// "/cats/:catId/genetics/:geneticTestId/edit"). The test is looked for among the cat's
// tests; one that is not found opens empty and is saved as a new test.
class GeneticTestFormScreen : public QWidget {
    Q_OBJECT
public:
    // An empty geneticTestId opens the form for a new test.
    GeneticTestFormScreen(AppContext& context, QString catId, std::optional<QString> geneticTestId,
                          QWidget* parent = nullptr);
    ~GeneticTestFormScreen() override;

    bool isLoading() const { return _loading; }
    // The findings of the latest save, empty before the first one. The reference is valid only as
    // long as the form.
    const QList<GeneticTestValidationError>& errors() const { return _errors; }

    FormPage* page() const { return _page; }
    TextField* geneNameField() const { return _geneName; }
    TextField* traitField() const { return _trait; }
    TextField* mutationField() const { return _mutation; }
    TextField* variantField() const { return _variant; }
    DropDown* patternField() const { return _pattern; }
    TextField* chromosomeField() const { return _chromosome; }
    TextField* laboratoryField() const { return _laboratory; }
    DateField* testDateField() const { return _testDate; }
    DropDown* resultField() const { return _result; }
    TextField* genotypeField() const { return _genotype; }
    TextField* certificateField() const { return _certificate; }
    TextField* sourceField() const { return _source; }
    TextAreaField* interpretationField() const { return _interpretation; }
    // Can be null, as the pointer starts that way.
    QToolButton* deleteAction() const { return _deleteAction; }
    QPushButton* saveButton() const { return _saveButton; }
    QPushButton* cancelButton() const { return _cancelButton; }

    // Does nothing while the form is loading or a save is running.
    void save();
    void askDelete();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _load();
    void _fill(const GeneticTest& test);
    void _finishLoading();
    void _showErrors();
    void _retranslate();
    void _leave();

    // Held by reference, so the context must outlive the form.
    AppContext& _context;
    const QString _catId;
    const std::optional<QString> _testId;
    const QString _newId;  // chosen once, when the form opens
    // Starts true so that save refuses to run before the stored test had a chance to arrive.
    bool _loading = true;
    bool _saving = false;
    // Empty for a new test; save then uses _newId and the current time as createdAt.
    std::optional<GeneticTest> _loaded;
    // Passed to the validation, which can report a test dated before the birth.
    std::optional<QDateTime> _dateOfBirth;
    QList<GeneticTestValidationError> _errors;

    FormPage* _page;
    TextField* _geneName;
    TextField* _trait;
    TextField* _mutation;
    TextField* _variant;
    DropDown* _pattern;
    TextField* _chromosome;
    TextField* _laboratory;
    DateField* _testDate;
    DropDown* _result;
    TextField* _genotype;
    TextField* _certificate;
    TextField* _source;
    TextAreaField* _interpretation;
    QToolButton* _deleteAction = nullptr;
    QPushButton* _saveButton;
    QPushButton* _cancelButton;
    // Declared last and therefore destroyed first, while _loaded and the other members used by its
    // callback still exist.
    Subscription _tests;
};
