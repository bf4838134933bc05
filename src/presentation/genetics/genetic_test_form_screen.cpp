#include "presentation/genetics/genetic_test_form_screen.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/genetics/parts/genetic_inheritance_pattern_label.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/genetics/parts/genetic_test_validation_error_label.h"
#include "presentation/health/parts/form_page.h"
#include "presentation/health/parts/record_date_range.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_to_null.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "repositories/cat_repository.h"
#include "repositories/genetic_test_repository.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

TextField* textField(UiText label, QVBoxLayout* column)
{
    auto* field = new TextField;
    field->setLabel(label);
    column->addWidget(field);
    return field;
}

template <class E, class Label>
QList<DropDownItem> enumItems(Label label)
{
    QList<DropDownItem> items;
    for (const E member : enumMembers<E>())
        items.append({enumName(member), [member, label](const L& l) { return label(l, member); }});
    return items;
}

}  // namespace

GeneticTestFormScreen::GeneticTestFormScreen(AppContext& context, QString catId,
                                             std::optional<QString> geneticTestId, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _catId(std::move(catId)),
      _testId(std::move(geneticTestId)),
      _newId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _page(new FormPage(context, this))
{
    QVBoxLayout* column = _page->fields();
    _geneName = textField(&L::geneticFormGeneName, column);
    _trait = textField(&L::geneticFormDiseaseOrTrait, column);
    _mutation = textField(&L::geneticFormMutation, column);
    _variant = textField(&L::geneticFormVariant, column);
    _pattern = new DropDown;
    _pattern->setLabel(&L::geneticFormInheritancePattern);
    _pattern->setItems(enumItems<GeneticInheritancePattern>(&geneticInheritancePatternLabel));
    _pattern->setValue(enumName(GeneticInheritancePattern::unknownOrComplex));
    column->addWidget(_pattern);
    _chromosome = textField(&L::geneticFormChromosome, column);
    _laboratory = textField(&L::geneticFormLaboratory, column);
    _testDate = new DateField;
    _testDate->setLabel(&L::geneticFormTestDate);
    _testDate->setPlaceholder(&L::commonSelectDate);
    _testDate->setClearable(false);  // once set it can be changed, not removed
    column->addWidget(_testDate);
    _result = new DropDown;
    _result->setLabel(&L::geneticFormResult);
    _result->setItems(enumItems<GeneticResultStatus>(&geneticResultStatusLabel));
    _result->setValue(enumName(GeneticResultStatus::notTested));
    column->addWidget(_result);
    _genotype = textField(&L::geneticFormGenotype, column);
    _genotype->setHelper(&L::geneticFormGenotypeHelper);
    _certificate = textField(&L::geneticFormCertificateNumber, column);
    _source = textField(&L::geneticFormSource, column);
    _interpretation = new TextAreaField(3);
    _interpretation->setLabel(&L::geneticFormInterpretationNotes);
    column->addWidget(_interpretation);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancelButton = new QPushButton;
    _cancelButton->setProperty("kind", u"text"_qs);
    _saveButton = new QPushButton;
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_saveButton);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(_cancelButton, &QPushButton::clicked, this, &GeneticTestFormScreen::_leave);
    connect(_saveButton, &QPushButton::clicked, this, &GeneticTestFormScreen::save);

    if (_testId) {
        _deleteAction = _page->addAction(u"delete"_qs, &L::commonDelete);
        connect(_deleteAction, &QToolButton::clicked, this, &GeneticTestFormScreen::askDelete);
    }
    QToolButton* saveAction = _page->addAction(u"check"_qs, &L::commonSave);
    connect(saveAction, &QToolButton::clicked, this, &GeneticTestFormScreen::save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_page);
    _page->setLoading(true);
    _retranslate();
    _load();
}

GeneticTestFormScreen::~GeneticTestFormScreen() = default;

void GeneticTestFormScreen::_load()
{
    const AppDataScope& data = AppDataScope::of(_context);
    if (!data.catRepository || !data.geneticTestRepository) {
        _finishLoading();
        return;
    }
    // A failed read opens the form as if nothing was found, so it never waits for ever.
    data.catRepository->getById(_catId)
        .then(this,
              [this](const std::optional<Cat>& cat) {
                  _dateOfBirth = cat ? cat->dateOfBirth : std::nullopt;
                  if (!_testId) {
                      _finishLoading();
                      return;
                  }
                  _tests = AppDataScope::of(_context).geneticTestRepository->watchForCat(_catId).listen(
                      this,
                      [this](const QList<GeneticTest>& tests) {
                          if (!_loading)
                              return;  // the form loads once
                          for (const GeneticTest& test : tests)
                              if (test.id == *_testId)
                                  _fill(test);
                          _finishLoading();
                      },
                      [this](std::exception_ptr) {
                          if (_loading)
                              _finishLoading();
                      });
              })
        .onFailed(this, [this] { _finishLoading(); });
}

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
    _testDate->setDate(test.testDate ? std::optional(test.testDate->date()) : std::nullopt);
    _result->setValue(enumName(test.result));
    _genotype->setText(test.genotypeNotation.value_or(QString()));
    _certificate->setText(test.certificateNumber.value_or(QString()));
    _source->setText(test.source.value_or(QString()));
    _interpretation->setText(test.interpretationNotes.value_or(QString()));
}

void GeneticTestFormScreen::_finishLoading()
{
    _tests.cancel();
    const RecordDateRange range = recordDateRange(_dateOfBirth);
    _testDate->setRange(range.first, range.last);
    _loading = false;
    _page->setLoading(false);
}

void GeneticTestFormScreen::save()
{
    if (_loading || _saving)
        return;
    GeneticTestRepository* repository = AppDataScope::of(_context).geneticTestRepository;
    if (!repository)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    std::optional<QDateTime> testDate;
    if (const std::optional<QDate> day = _testDate->date()) {
        // An unchanged stored date keeps its time of day; a picked day starts at midnight.
        if (_loaded && _loaded->testDate && _loaded->testDate->date() == *day)
            testDate = _loaded->testDate;
        else
            testDate = QDateTime(*day, QTime(0, 0));
    }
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
    _errors = validateGeneticTest(test, _dateOfBirth, now);
    _showErrors();
    if (!_errors.isEmpty()) {
        SnackBar::showMessage(this, &L::errorFixBeforeSaving);
        return;
    }
    _saving = true;
    repository->upsert(test)
        .then(this, [this] { _leave(); })
        .onFailed(this, [this] {
            _saving = false;
            SnackBar::showMessage(this, &L::healthFormWriteFailed);
        });
}

void GeneticTestFormScreen::askDelete()
{
    if (_loading || _saving || !_loaded)
        return;
    const QString id = _loaded->id;
    ConfirmDialog::askDelete(this, [this, id] {
        GeneticTestRepository* repository = AppDataScope::of(_context).geneticTestRepository;
        if (_saving || !repository)
            return;
        _saving = true;
        repository->remove(id)
            .then(this, [this] { _leave(); })
            .onFailed(this, [this] {
                _saving = false;
                SnackBar::showMessage(this, &L::healthFormWriteFailed);
            });
    });
}

void GeneticTestFormScreen::_showErrors()
{
    using E = GeneticTestValidationError;
    auto show = [this](LabelledField* field, std::initializer_list<E> candidates) {
        for (const E error : candidates) {
            if (_errors.contains(error)) {
                field->setError([error](const L& l) { return geneticTestValidationErrorLabel(l, error); });
                return;
            }
        }
        field->clearError();
    };
    show(_geneName, {E::missingGeneName});
    show(_trait, {E::missingDiseaseOrTraitName});
    show(_testDate, {E::futureTestDate, E::testDateBeforeSubjectBirth});
}

void GeneticTestFormScreen::_leave()
{
    if (_context.router)
        _context.router->pop();
}

void GeneticTestFormScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void GeneticTestFormScreen::_retranslate()
{
    const L& l10n = L::of(this);
    _page->appBar()->setTitle(_testId ? l10n.geneticFormTitleEdit() : l10n.geneticFormTitleNew());
    _cancelButton->setText(l10n.commonCancel());
    _saveButton->setText(l10n.commonSave());
}
