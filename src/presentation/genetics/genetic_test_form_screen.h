#pragma once

#include "domain/models/genetic_test.h"
#include "domain/validation/validate_genetic_test.h"
#include "presentation/health/parts/cat_record_form.h"

#include <optional>

class DateField;
class DropDown;
class TextAreaField;
class TextField;
struct AppContext;

// Creates or edits one genetic test result of one cat ("/cats/:catId/genetics/new" and
// "/cats/:catId/genetics/:geneticTestId/edit"). The test is looked for among the cat's
// tests; one that is not found opens empty and is saved as a new test.
class GeneticTestFormScreen : public CatRecordForm {
    Q_OBJECT
public:
    GeneticTestFormScreen(AppContext& context, QString catId, std::optional<QString> geneticTestId,
                          QWidget* parent = nullptr);
    ~GeneticTestFormScreen() override;

    const QList<GeneticTestValidationError>& errors() const { return _errors; }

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

    void save() override;

protected:
    bool hasRepository() const override;
    Subscription watchRecords() override;
    QFuture<void> removeRecord(const QString& id) override;

private:
    void _fill(const GeneticTest& test);
    void _showErrors();

    std::optional<GeneticTest> _loaded;
    QList<GeneticTestValidationError> _errors;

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
};
