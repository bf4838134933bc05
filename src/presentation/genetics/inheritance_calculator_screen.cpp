/*
 * Lets the user choose an inheritance pattern and a test status for each parent, and shows the
 * expected results for their offspring. Each drop-down stores its choice in a member value and
 * calls _showOutcome, which rebuilds the outcome area from the three values. That area holds
 * either a notice, when nothing can be computed, or one or two breakdowns. breakdowns() reads them
 * back from the layout, so no second list has to be kept in step.
 */
#include "presentation/genetics/inheritance_calculator_screen.h"

#include "core/theme/app_theme.h"
#include "domain/genetics/calculate_offspring_outcome.h"
#include "l10n/app_localizations.h"
#include "presentation/genetics/parts/genetic_inheritance_pattern_label.h"
#include "presentation/genetics/parts/genetic_result_status_label.h"
#include "presentation/genetics/parts/outcome_rows.h"
#include "presentation/genetics/parts/probability_breakdown.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/form_frame.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/notice_box.h"

#include <QEvent>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// E ties the label function and the initial value to the same enum. The drop-down is returned
// without a parent; the caller hands it over by adding it to a layout.
template <DomainEnum E>
DropDown* enumDropDown(const UiText& label, QString (*text)(const L&, E), E value)
{
    auto* dropDown = new DropDown;
    dropDown->setLabel(label);
    dropDown->setItems(enumItems(text));
    dropDown->setValue(enumName(value));
    return dropDown;
}

// Works on a copy, so the font held by the theme stays upright.
QFont italic(QFont font)
{
    font.setItalic(true);
    return font;
}

}  // namespace

InheritanceCalculatorScreen::InheritanceCalculatorScreen(AppContext& context, QWidget* parent) : QWidget(parent)
{
    auto* page = new FormFrame(context, {.width = 720, .bottomMargin = 24}, this);
    QVBoxLayout* column = page->fields();
    auto* intro = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
    intro->setWordWrap(true);
    intro->setText(&L::calculatorIntro);
    column->addWidget(intro);

    // The fields start from the member values, so what they show agrees with the first outcome
    // computed below.
    _pattern = enumDropDown(&L::geneticFormInheritancePattern, &geneticInheritancePatternLabel, _patternValue);
    _sire = enumDropDown(&L::calculatorSireStatus, &geneticResultStatusLabel, _sireValue);
    _dam = enumDropDown(&L::calculatorDamStatus, &geneticResultStatusLabel, _damValue);
    column->addWidget(_pattern);
    column->addWidget(_sire);
    column->addWidget(_dam);
    // A missing or unrecognized name falls back on the current value, so the choice stays as it
    // was. The two handlers below work the same way.
    connect(_pattern, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        _patternValue = enumFromNameOr(id.value_or(QString()), _patternValue);
        _showOutcome();
    });
    connect(_sire, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        _sireValue = enumFromNameOr(id.value_or(QString()), _sireValue);
        _showOutcome();
    });
    connect(_dam, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        _damValue = enumFromNameOr(id.value_or(QString()), _damValue);
        _showOutcome();
    });

    // The outcome has a container of its own, so _showOutcome can empty it without touching the
    // fields above or the disclaimer below.
    auto* outcome = new QWidget;
    _outcome = new QVBoxLayout(outcome);
    _outcome->setContentsMargins(0, 8, 0, 8);
    _outcome->setSpacing(16);
    column->addWidget(outcome);

    auto* disclaimer = new KitLabel([](const AppTheme& t) { return italic(t.textTheme().bodySmall.font); },
                                    &AppTheme::onSurfaceVariant);
    disclaimer->setWordWrap(true);
    disclaimer->setText(&L::calculatorDisclaimer);
    column->addWidget(disclaimer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->showFields();
    page->setTitle(&L::geneticsCalculatorTitle);
    // Shows the outcome of the default choices at once; needs _outcome, which is created above.
    _showOutcome();
}

// Lists the breakdowns in the order shown. The cast skips a notice, so the list is empty when the
// cross could not be computed.
QList<ProbabilityBreakdown*> InheritanceCalculatorScreen::breakdowns() const
{
    QList<ProbabilityBreakdown*> shown;
    for (int i = 0; i < _outcome->count(); ++i)
        if (auto* b = qobject_cast<ProbabilityBreakdown*>(_outcome->itemAt(i)->widget()))
            shown.append(b);
    return shown;
}

// Discards the old outcome and builds a new one. Pointers obtained earlier from breakdowns() or
// insufficientInfo() are invalid afterwards.
void InheritanceCalculatorScreen::_showOutcome()
{
    // takeAt only detaches the item from the layout, so the widget and the item are each deleted
    // here. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = _outcome->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The loop has deleted any notice, so the pointer must not keep its address; null also tells
    // callers that no notice is shown.
    _notice = nullptr;
    // The dam comes first and the sire last. Both have the same type, so swapping them would
    // compile unnoticed.
    const std::optional<GeneticCrossResult> result = calculateOffspringOutcome(_damValue, _patternValue, _sireValue);
    if (!result) {
        // Without a result the notice names the cause: the pattern itself if it is
        // unknownOrComplex, otherwise too little information.
        const bool complex = _patternValue == GeneticInheritancePattern::unknownOrComplex;
        _notice = new NoticeBox(NoticeBox::Tone::Neutral,
                                complex ? UiText(&L::calculatorComplexPatternNotice) : UiText(&L::calculatorInsufficientInfo));
        _outcome->addWidget(_notice);
        return;
    }
    // Equal outcomes for both sexes are shown once, and the sons' figures then stand for all
    // kittens. Otherwise there are two breakdowns, sons first.
    if (sameOutcome(result->sons(), result->daughters())) {
        _outcome->addWidget(new ProbabilityBreakdown(&L::calculatorAllOffspring, result->sons()));
    } else {
        _outcome->addWidget(new ProbabilityBreakdown(&L::calculatorSons, result->sons()));
        _outcome->addWidget(new ProbabilityBreakdown(&L::calculatorDaughters, result->daughters()));
    }
}
