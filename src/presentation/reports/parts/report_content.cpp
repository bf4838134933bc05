/*
 * Turns cats, litters, kittens, health records and expenses into the titles, rows, bullets and
 * notes of a SimpleReportData. The report functions do no loading: they get their records as
 * arguments and return a finished value. Each starts from common(), which sets the title, the date
 * line and the footer, then adds a subtitle and its sections in reading order. Fields without a
 * value are mostly left out, and lists of expenses end with a total.
 */
#include "presentation/reports/parts/report_content.h"

#include "core/config/app_info.h"
#include "l10n/app_localizations.h"
#include "presentation/cats/parts/temperament_labels.h"
#include "presentation/cats/parts/welfare_labels.h"
#include "presentation/genetics/parts/blood_type_label.h"
#include "presentation/health/parts/health_record_type_label.h"
#include "presentation/kittens/parts/kitten_labels.h"
#include "presentation/litters/parts/expense_labels.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"
#include "presentation/parts/number_text.h"
#include "services/app_author.h"

#include <QHash>

#include <algorithm>

namespace ReportContent {

namespace {

// Treats a missing text and an empty one alike, so neither leaves a label without a value or a
// pair of empty brackets. A text of blanks alone still counts as text.
bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

QString sexText(const AppLocalizations& l, Sex sex)
{
    return sex == Sex::male ? l.catsSexMale() : l.catsSexFemale();
}

// The date line uses the today passed in, while the year in the footer comes from AppInfo.
SimpleReportData common(const AppLocalizations& l, QString title, QDate today)
{
    SimpleReportData data;
    data.title = std::move(title);
    data.generatedOn = l.compatibilityGeneratedOn(formatDate(today));
    data.footer = l.copyrightLine(appAuthorName(), AppInfo::currentYear());
    return data;
}

// The dam comes first. Both are optionals, so a parent that was not found still goes through
// catDisplayName and the subtitle keeps its form.
QString pairSubtitle(const AppLocalizations& l, const std::optional<Cat>& dam, const std::optional<Cat>& sire)
{
    return catDisplayName(dam, l) + u" x "_qs + catDisplayName(sire, l);
}

// Adds the unrounded amounts, so the total can differ from the sum of the printed lines: two
// expenses of 0.004 each print as 0.00, but their total of 0.008 prints as 0.01.
double total(const QList<Expense>& expenses)
{
    double sum = 0;
    for (const Expense& expense : expenses)
        sum += expense.amount;
    return sum;
}

QString expenseLine(const AppLocalizations& l, const Expense& expense)
{
    return formatDate(expense.date) + u" - "_qs + expenseCategoryLabel(l, expense.category) + u": "_qs +
           money(expense.amount);
}

}  // namespace

// Two decimals with a point, no grouping and no currency: 1234.5 becomes 1234.50.
QString money(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    // A small negative amount such as -0.004 rounds to zero but keeps its sign, which would print
    // as -0.00. An amount of -0.006 is not affected and prints as -0.01.
    if (text == u"-0.00"_qs)
        text = u"0.00"_qs;
    return text;
}

// The sections come out in a fixed order and are present even when they hold no rows or bullets.
// Registered name, sex and blood type have a row in each report; the other rows depend on the cat
// having a value.
SimpleReportData catReport(const AppLocalizations& l, const Cat& cat, const QList<HealthRecord>& records,
                           const PedigreeTree& tree, QDate today)
{
    SimpleReportData data = common(l, l.reportsCatReportTitle(), today);
    data.subtitle = catDisplayName(cat);

    ReportSection identification{.title = l.catFormSectionIdentification()};
    identification.rows.append({l.catFormRegisteredName(), cat.registeredName});
    if (hasText(cat.callName))
        identification.rows.append({l.catFormCallName(), *cat.callName});
    identification.rows.append({l.catFormSex(), sexText(l, cat.sex)});
    if (cat.dateOfBirth)
        identification.rows.append({l.catFormDateOfBirth(), formatDate(*cat.dateOfBirth)});
    if (hasText(cat.registrationNumber))
        identification.rows.append({l.catFormRegistrationNumber(), *cat.registrationNumber});
    if (hasText(cat.microchipNumber))
        identification.rows.append({l.catFormMicrochipNumber(), *cat.microchipNumber});

    ReportSection physical{.title = l.catFormSectionPhysical()};
    physical.rows.append({l.catFormBloodType(), bloodTypeLabel(l, cat.bloodType)});
    if (cat.bodyConditionScore)
        physical.rows.append({l.catFormBodyConditionScore(), QString::number(*cat.bodyConditionScore)});
    if (const auto kg = cat.currentWeightKg())
        physical.rows.append({l.catFormWeightKg(), decimalText(*kg)});

    ReportSection temperament{.title = l.catFormSectionTemperament(), .note = l.temperamentDisclaimer()};
    // Axes that were not observed are skipped, so a cat without observations gets only the
    // disclaimer in this section.
    for (const auto& [axis, observation] : cat.temperament.axes())
        if (observation.rating != TemperamentRating::notObserved)
            temperament.bullets.append(temperamentAxisLabel(l, axis) + u": "_qs +
                                       temperamentRatingLabel(l, observation.rating));

    ReportSection welfare{.title = l.catFormSectionWelfareReview(), .note = l.welfareDisclaimer()};
    // The same rule as for temperament: a concern that was not assessed is left out, so its
    // absence does not say that all is well.
    for (const auto& [concern, flag] : cat.welfareReview.flags())
        if (flag.status != WelfareFlagStatus::notAssessed)
            welfare.bullets.append(welfareConcernLabel(l, concern) + u": "_qs + welfareFlagStatusLabel(l, flag.status));

    ReportSection pedigree{.title = l.reportSectionPedigreeSummary()};
    const QString s = l.catFormSire();
    const QString d = l.catFormDam();
    const PedigreeNode& root = tree.root();
    // Skips an ancestor that is not known, so the calls below need no checks of their own for the
    // node they pass.
    const auto add = [&](const QString& label, const PedigreeNode* node) {
        if (node)
            pedigree.bullets.append(label + u": "_qs + catDisplayName(node->cat()));
    };
    add(s, root.sire());
    add(d, root.dam());
    // The label reads from the cat upwards: the first part names the parent, the second that
    // parent's own parent. The sire's dam is thus s, then d. The parent is tested first because a
    // missing one has no node to ask.
    add(s + u" x "_qs + s, root.sire() ? root.sire()->sire() : nullptr);
    add(s + u" x "_qs + d, root.sire() ? root.sire()->dam() : nullptr);
    add(d + u" x "_qs + s, root.dam() ? root.dam()->sire() : nullptr);
    add(d + u" x "_qs + d, root.dam() ? root.dam()->dam() : nullptr);
    // Looking at the parents is enough, since a grandparent can be reached only through one of
    // them. One known parent already brings the disclaimer.
    pedigree.note = !root.sire() && !root.dam() ? l.reportPedigreeNoAncestors() : l.pedigreeCoiDisclaimer();

    ReportSection health{.title = l.catProfileTabHealth()};
    // Keeps the order in which the records were passed in, unlike healthReport, which sorts them.
    for (const HealthRecord& record : records) {
        QString line = formatDate(record.date) + u" - "_qs + healthRecordTypeLabel(l, record.type);
        if (hasText(record.veterinarian))
            line += u" ("_qs + *record.veterinarian + u")"_qs;
        health.bullets.append(line);
    }
    if (records.isEmpty())
        health.note = l.reportsNoDataToExport();

    data.sections = {identification, physical, temperament, welfare, pedigree, health};
    return data;
}

SimpleReportData healthReport(const AppLocalizations& l, const QString& selection, const QList<Cat>& cats,
                              const QList<HealthRecord>& records, QDate today)
{
    SimpleReportData data = common(l, l.reportsHealthReportTitle(), today);
    // Holds pointers into cats, which stay valid because the list is not changed while this
    // function runs. Should an id occur twice, the later cat wins.
    QHash<QString, const Cat*> byId;
    for (const Cat& cat : cats)
        byId.insert(cat.id, &cat);
    const bool all = selection == kAllCats;
    if (all)
        data.subtitle = l.reportsAllCats();
    else if (const Cat* cat = byId.value(selection))
        data.subtitle = catDisplayName(*cat);

    ReportSection health{.title = l.catProfileTabHealth()};
    // Sorted on a copy, as the argument is const. The sort is stable: records of 3, 9 and 9 May
    // come out as 9, 9 and 3 May, with the two of the same day in their former order.
    QList<HealthRecord> newestFirst = records;
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const HealthRecord& a, const HealthRecord& b) { return a.date > b.date; });
    for (const HealthRecord& record : newestFirst) {
        QString line = formatDate(record.date) + u" - "_qs;
        // The cat is named in each line only when the report covers all of them; for a single cat
        // the subtitle does that. A record whose cat is not in the list keeps its line, without a
        // name.
        if (all)
            if (const Cat* cat = byId.value(record.catId))
                line += catDisplayName(*cat) + u": "_qs;
        line += healthRecordTypeLabel(l, record.type);
        if (hasText(record.veterinarian))
            line += u" ("_qs + *record.veterinarian + u")"_qs;
        if (hasText(record.reason))
            line += u" - "_qs + *record.reason;
        health.bullets.append(line);
    }
    if (records.isEmpty())
        health.note = l.reportsNoDataToExport();
    data.sections = {health};
    return data;
}

// The kittens and expenses keep the order they are passed in. An empty kitten list is marked by a
// note, while an empty expense list shows a total of 0.00.
SimpleReportData litterReport(const AppLocalizations& l, const Litter& litter, const std::optional<Cat>& dam,
                              const std::optional<Cat>& sire, const QList<Kitten>& kittens,
                              const QList<Expense>& expenses, QDate today)
{
    SimpleReportData data = common(l, l.reportsLitterReportTitle(), today);
    data.subtitle = pairSubtitle(l, dam, sire);

    ReportSection overview{.title = l.reportSectionLitterOverview()};
    overview.rows.append({l.catFormDam(), catDisplayName(dam, l)});
    overview.rows.append({l.catFormSire(), catDisplayName(sire, l)});
    overview.rows.append({l.breedingFormKitteningDate(), formatDate(litter.kitteningDate)});
    if (hasText(litter.notes))
        overview.rows.append({l.litterFormNotes(), *litter.notes});

    ReportSection litterKittens{.title = l.litterDetailTabKittens()};
    for (const Kitten& kitten : kittens) {
        // Builds identifier, sex, colour, placement status and weight in that order; colour and
        // weight bring their own separators, so leaving one out does not leave a stray comma or
        // bracket.
        QString line = kitten.identifier + u" - "_qs + sexText(l, kitten.sex);
        if (hasText(kitten.color))
            line += u", "_qs + *kitten.color;
        line += u" - "_qs + kittenPlacementStatusLabel(l, kitten.placementStatus);
        // constLast() must not be called on an empty list, hence the check. The weight shown is
        // the last entry as stored; no dates are compared.
        if (!kitten.weightHistory.isEmpty())
            line += u" ("_qs + decimalText(kitten.weightHistory.constLast().weightKg) + u" kg)"_qs;
        litterKittens.bullets.append(line);
    }
    if (kittens.isEmpty())
        litterKittens.note = l.reportsNoDataToExport();

    ReportSection litterExpenses{.title = l.litterDetailTabExpenses()};
    for (const Expense& expense : expenses)
        litterExpenses.bullets.append(expenseLine(l, expense));
    litterExpenses.note = l.litterDetailExpensesTotal(money(total(expenses)));

    data.sections = {overview, litterKittens, litterExpenses};
    return data;
}

SimpleReportData expenseReport(const AppLocalizations& l, const Litter&, const std::optional<Cat>& dam,
                               const std::optional<Cat>& sire, const QList<Expense>& expenses, QDate today)
{
    SimpleReportData data = common(l, l.reportsExpenseReportTitle(), today);
    data.subtitle = pairSubtitle(l, dam, sire);
    ReportSection section{.title = l.litterDetailTabExpenses()};
    // Newest first, and stable for expenses of the same day. The order affects only the bullets.
    QList<Expense> newestFirst = expenses;
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const Expense& a, const Expense& b) { return a.date > b.date; });
    for (const Expense& expense : newestFirst) {
        // The same line as in the litter report, here followed by the notes in brackets when there
        // are any.
        QString line = expenseLine(l, expense);
        if (hasText(expense.notes))
            line += u" ("_qs + *expense.notes + u")"_qs;
        section.bullets.append(line);
    }
    // Set even without expenses, so an empty report states a total of 0.00 in place of the note on
    // missing data that the kitten and health lists use.
    section.note = l.litterDetailExpensesTotal(money(total(expenses)));
    data.sections = {section};
    return data;
}

}  // namespace ReportContent
