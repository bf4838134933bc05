#include "presentation/cats/parts/welfare_review_editor.h"

#include "l10n/app_localizations.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/cats/parts/welfare_labels.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/text_area_field.h"

WelfareReviewEditor::WelfareReviewEditor(const WelfareReviewProfile& profile, QWidget* parent)
    : ReviewEditor(&AppLocalizations::welfareDisclaimer, rowsOf(u"welfareRow_"_qs, &welfareConcernLabel),
                   enumItems(&welfareFlagStatusLabel), &AppLocalizations::welfareConcernNotes,
                   &AppLocalizations::welfareGeneralNotes, profile.generalNotes, parent),
      _profile(profile)
{
    setObjectName(u"welfareReviewEditor"_qs);
    generalNotesField()->setObjectName(u"welfareGeneralNotes"_qs);
    _showRows();
}

void WelfareReviewEditor::setProfile(const WelfareReviewProfile& profile)
{
    _profile = profile;
    _showRows();
}

void WelfareReviewEditor::optionPicked(int row, const QString& optionId)
{
    const WelfareConcern concern = enumMembers<WelfareConcern>().at(row);
    const std::optional<WelfareFlagStatus> status = enumFromName<WelfareFlagStatus>(optionId);
    if (!status)
        return;
    _hand(_profile.withConcern(concern, _profile.flag(concern).copyWith({.status = *status})));
}

void WelfareReviewEditor::notesSaved(int row, const std::optional<QString>& notes)
{
    const WelfareConcern concern = enumMembers<WelfareConcern>().at(row);
    _hand(_profile.withConcern(concern, _profile.flag(concern).copyWith({.notes = notes})));
}

void WelfareReviewEditor::generalNotesEdited(const std::optional<QString>& notes)
{
    _hand(_profile.copyWithNotes(notes));
}

void WelfareReviewEditor::_hand(const WelfareReviewProfile& profile)
{
    _profile = profile;
    _showRows();
    emit changed(_profile);
}

void WelfareReviewEditor::_showRows()
{
    for (const auto& [concern, flag] : _profile.flags())
        rowAt(enumIndex(concern))->setValue(enumName(flag.status), flag.notes);
}
