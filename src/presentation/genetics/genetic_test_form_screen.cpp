/*
 * Builds the form for one genetic test of a cat, fills it from a stored record and turns the
 * fields back into a GeneticTest on saving. The constructor creates the fields and then starts
 * loading; watchRecords passes a loaded test to _fill, which also remembers it in _loaded. save
 * uses _loaded to tell an edit from a new test, validates the result and writes it only when no
 * errors are found. _errors carries the findings to _showErrors, which puts them on the fields.
 */
#include "presentation/genetics/genetic_test_form_screen.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/genetic_inheritance_pattern_label.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/genetics/parts/genetic_test_validation_error_label.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/labelled_field.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/genetic_test_repository.h"

#include <QVBoxLayout>

using L = AppLocalizations;

// The ids are moved into the base class, so the body must not read catId or geneticTestId after
// that.
GeneticTestFormScreen::GeneticTestFormScreen(AppContext& context, QString catId,
                                             std::optional<QString> geneticTestId, QWidget* parent)
    : CatRecordForm(context, std::move(catId), std::move(geneticTestId), &L::geneticFormTitleNew,
                    &L::geneticFormTitleEdit, parent)
{
    QVBoxLayout* column = page()->fields();
    _geneName = addTextField(&L::geneticFormGeneName);
    _trait = addTextField(&L::geneticFormDiseaseOrTrait);
    _mutation = addTextField(&L::geneticFormMutation);
    _variant = addTextField(&L::geneticFormVariant);
    _pattern = new DropDown;
    _pattern->setLabel(&L::geneticFormInheritancePattern);
    _pattern->setItems(enumItems(&geneticInheritancePatternLabel));
    // Drop-down values are enum names, the form that save turns back into an enum. A new test
    // whose pattern is left alone is stored as unknownOrComplex.
    _pattern->setValue(enumName(GeneticInheritancePattern::unknownOrComplex));
    column->addWidget(_pattern);
    _chromosome = addTextField(&L::geneticFormChromosome);
    _laboratory = addTextField(&L::geneticFormLaboratory);
    _testDate = new DateField;
    _testDate->setLabel(&L::geneticFormTestDate);
    _testDate->setPlaceholder(&L::commonSelectDate);
    _testDate->setClearable(false);  // once set it can be changed, not removed
    column->addWidget(_testDate);
    _result = new DropDown;
    _result->setLabel(&L::geneticFormResult);
    _result->setItems(enumItems(&geneticResultStatusLabel));
    _result->setValue(enumName(GeneticResultStatus::notTested));
    column->addWidget(_result);
    _genotype = addTextField(&L::geneticFormGenotype);
    _genotype->setHelper(&L::geneticFormGenotypeHelper);
    _certificate = addTextField(&L::geneticFormCertificateNumber);
    _source = addTextField(&L::geneticFormSource);
    _interpretation = new TextAreaField(3);
    _interpretation->setLabel(&L::geneticFormInterpretationNotes);
    column->addWidget(_interpretation);

    // Loading comes last because _fill writes to every field created above.
    startLoading(_testDate);
}

GeneticTestFormScreen::~GeneticTestFormScreen() = default;

// The repository pointer converts to bool: null means there is none. watchRecords and removeRecord
// dereference it unchecked, so they rely on this being true.
bool GeneticTestFormScreen::hasRepository() const
{
    return AppDataScope::of(_context).geneticTestRepository;
}

// Watches all tests of the cat, not one test by its id. The callback captures this, so it must not
// run once the form is gone.
Subscription GeneticTestFormScreen::watchRecords()
{
    return loadFrom<GeneticTest>(AppDataScope::of(_context).geneticTestRepository->watchForCat(_catId),
                                 [this](const GeneticTest& test) { _fill(test); });
}

QFuture<void> GeneticTestFormScreen::removeRecord(const QString& id)
{
    return AppDataScope::of(_context).geneticTestRepository->remove(id);
}

// Copies a stored test into the fields and keeps it in _loaded, where save finds the id, the
// creation time and the time of day of the test. Absent optional texts become empty fields, the
// reverse of emptyToNull in save.
void GeneticTestFormScreen::_fill(const GeneticTest& test)
{
    _loaded = test;
    _geneName->setText(test.geneName);
    _trait->setText(test.diseaseOrTraitName);
    _mutation->setText(test.mutationName.value_or(QString()));
    _variant->setText(test.variantName.value_or(QString()));
    _pattern->setValue(enumName(test.inheritancePattern));
    _chromosome->setText(test.chromosome.value_or(QString()));
    _laboratory->setText(test.laboratory.value_or(QString()));
    // The field holds only the day; a time such as 14:30 survives in _loaded alone.
    _testDate->setDate(test.testDate ? std::optional(test.testDate->date()) : std::nullopt);
    _result->setValue(enumName(test.result));
    _genotype->setText(test.genotypeNotation.value_or(QString()));
    _certificate->setText(test.certificateNumber.value_or(QString()));
    _source->setText(test.source.value_or(QString()));
    _interpretation->setText(test.interpretationNotes.value_or(QString()));
}

void GeneticTestFormScreen::save()
{
    // Before loading ends _loaded may still be empty, and an existing test would then be saved
    // under a new id. The second check stops a repeated click from writing twice.
    if (isLoading() || isSaving())
        return;
    GeneticTestRepository* repository = AppDataScope::of(_context).geneticTestRepository;
    if (!repository)
        return;
    // Read once, so that a new test gets equal createdAt and updatedAt and is validated against
    // the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    std::optional<QDateTime> testDate;
    // With 5 March 14:30 stored, leaving or picking 5 March again gives 14:30, while 6 March gives
    // 6 March 00:00. Without a day testDate stays empty.
    if (const std::optional<QDate> day = _testDate->date()) {
        // An unchanged stored date keeps its time of day; a picked day starts at midnight.
        if (_loaded && _loaded->testDate && _loaded->testDate->date() == *day)
            testDate = _loaded->testDate;
        else
            testDate = QDateTime(*day, QTime(0, 0));
    }
    // An edit keeps the id and creation time of the loaded test, and a new one takes _newId. The
    // initializers must follow the order in which GeneticTest declares its members.
    const GeneticTest test{
        .id = _loaded ? _loaded->id : _newId,
        .catId = _catId,
        .geneName = _geneName->text().trimmed(),
        .diseaseOrTraitName = _trait->text().trimmed(),
        .mutationName = emptyToNull(_mutation->text()),
        .variantName = emptyToNull(_variant->text()),
        .inheritancePattern = enumFromNameOr(_pattern->value().value_or(QString()),
                                             GeneticInheritancePattern::unknownOrComplex),
        .chromosome = emptyToNull(_chromosome->text()),
        .laboratory = emptyToNull(_laboratory->text()),
        .testDate = testDate,
        .result = enumFromNameOr(_result->value().value_or(QString()), GeneticResultStatus::notTested),
        .genotypeNotation = emptyToNull(_genotype->text()),
        .certificateNumber = emptyToNull(_certificate->text()),
        .source = emptyToNull(_source->text()),
        .interpretationNotes = emptyToNull(_interpretation->text()),
        .createdAt = _loaded ? _loaded->createdAt : now,
        .updatedAt = now,
    };
    // Replaces the errors of the previous attempt. _showErrors runs even when the list is empty,
    // since it also removes old messages.
    _errors = validateGeneticTest(test, _dateOfBirth, now);
    _showErrors();
    if (!_errors.isEmpty()) {
        // The messages are already on the fields here, so there is an error to reveal.
        revealFirstFieldError(this);
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }
    write(repository->upsert(test));
}

// Spreads _errors over the fields concerned. An error that is not listed in one of the calls below
// would still stop the save but mark no field, so a new enumerator needs a place here.
void GeneticTestFormScreen::_showErrors()
{
    using E = GeneticTestValidationError;
    // Shows at most one message per field: the first candidate found in _errors wins, so the order
    // of the candidates is their priority.
    auto show = [this](LabelledField* field, std::initializer_list<E> candidates) {
        for (const E error : candidates) {
            if (_errors.contains(error)) {
                // The error is captured by value because the label function can run after this
                // loop has ended.
                field->setError([error](const L& l) { return geneticTestValidationErrorLabel(l, error); });
                return;
            }
        }
        // Reached when no candidate applies; removes a message left by an earlier save.
        field->clearError();
    };
    show(_geneName, {E::missingGeneName});
    show(_trait, {E::missingDiseaseOrTraitName});
    // If both errors are present, the future date is the one shown.
    show(_testDate, {E::futureTestDate, E::testDateBeforeSubjectBirth});
}
