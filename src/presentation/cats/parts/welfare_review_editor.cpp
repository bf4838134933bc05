/*
 * Shows a welfare review as one row per concern and answers each edit with a changed copy of the
 * profile. The row handlers and the general notes build that copy from _profile and pass it to
 * _hand, which stores it, refreshes the rows and emits changed. setProfile does the same without
 * the signal, so it can be called from a handler of changed. _showRows relies on _rows having the
 * same order as enumIndex.
 */
#include "presentation/cats/parts/welfare_review_editor.h"

#include "l10n/app_localizations.h"
#include "presentation/cats/parts/review_disclaimer.h"
#include "presentation/parts/kit_label.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/cats/parts/welfare_labels.h"
#include "presentation/parts/text_area_field.h"

#include <QVBoxLayout>

WelfareReviewEditor::WelfareReviewEditor(const WelfareReviewProfile& profile, QWidget* parent)
    : QWidget(parent), _profile(profile), _notes(new TextAreaField(3))
{
    setObjectName(u"welfareReviewEditor"_qs);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(reviewDisclaimer(&AppLocalizations::welfareDisclaimer));

    QList<DropDownItem> statuses;
    // One list of options serves all rows. Each id is the status's enum name, which the pick
    // handler below parses back.
    for (WelfareFlagStatus status : enumMembers<WelfareFlagStatus>())
        statuses.append({enumName(status), [status](const AppLocalizations& l) { return welfareFlagStatusLabel(l, status); }});

    for (WelfareConcern concern : enumMembers<WelfareConcern>()) {
        auto* row = new ReviewRow([concern](const AppLocalizations& l) { return welfareConcernLabel(l, concern); },
                                  statuses, &AppLocalizations::welfareConcernNotes);
        row->setObjectName(u"welfareRow_"_qs + enumName(concern));
        connect(row, &ReviewRow::optionPicked, this, [this, concern](const QString& id) {
            const std::optional<WelfareFlagStatus> status = enumFromName<WelfareFlagStatus>(id);
            // A pick that matches no status is dropped, and changed is not emitted.
            if (!status)
                return;
            _hand(_profile.withConcern(concern, _profile.flag(concern).copyWith({.status = *status})));
        });
        connect(row, &ReviewRow::notesSaved, this, [this, concern](const std::optional<QString>& notes) {
            _hand(_profile.withConcern(concern, _profile.flag(concern).copyWith({.notes = notes})));
        });
        _rows.append(row);
        column->addWidget(row);
    }

    _notes->setObjectName(u"welfareGeneralNotes"_qs);
    _notes->setLabel(&AppLocalizations::welfareGeneralNotes);
    // The text goes in before the signal is connected, so the first fill does not count as an
    // edit.
    _notes->setText(_profile.generalNotes.value_or(QString()));
    connect(_notes, &TextAreaField::textChanged, this, [this](const QString& text) {
        // Clearing the field stores no notes instead of an empty string.
        _hand(_profile.copyWithNotes(text.isEmpty() ? std::nullopt : std::optional<QString>(text)));
    });
    column->addSpacing(8);
    column->addWidget(_notes);
    _showRows();
}

void WelfareReviewEditor::setProfile(const WelfareReviewProfile& profile)
{
    _profile = profile;
    _showRows();
}

void WelfareReviewEditor::_hand(const WelfareReviewProfile& profile)
{
    // Stored before the signal goes out, so a listener that calls profile() already reads the new
    // value.
    _profile = profile;
    _showRows();
    emit changed(_profile);
}

void WelfareReviewEditor::_showRows()
{
    for (const auto& [concern, flag] : _profile.flags())
        _rows.at(enumIndex(concern))->setValue(enumName(flag.status), flag.notes);
}
