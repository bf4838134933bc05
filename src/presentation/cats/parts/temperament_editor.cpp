#include "presentation/cats/parts/temperament_editor.h"

#include "l10n/app_localizations.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/cats/parts/temperament_labels.h"
#include "presentation/parts/enum_items.h"
#include "presentation/parts/text_area_field.h"

TemperamentEditor::TemperamentEditor(const TemperamentProfile& profile, QWidget* parent)
    : ReviewEditor(&AppLocalizations::temperamentDisclaimer, rowsOf(u"temperamentRow_"_qs, &temperamentAxisLabel),
                   enumItems(&temperamentRatingLabel), &AppLocalizations::temperamentAxisNotes,
                   &AppLocalizations::temperamentGeneralNotes, profile.generalNotes, parent),
      _profile(profile)
{
    setObjectName(u"temperamentEditor"_qs);
    generalNotesField()->setObjectName(u"temperamentGeneralNotes"_qs);
    _showRows();
}

void TemperamentEditor::setProfile(const TemperamentProfile& profile)
{
    _profile = profile;
    _showRows();
}

void TemperamentEditor::optionPicked(int row, const QString& optionId)
{
    const TemperamentAxis axis = enumMembers<TemperamentAxis>().at(row);
    const std::optional<TemperamentRating> rating = enumFromName<TemperamentRating>(optionId);
    if (!rating)
        return;
    _hand(_profile.withAxis(axis, _profile.observation(axis).copyWith({.rating = *rating})));
}

void TemperamentEditor::notesSaved(int row, const std::optional<QString>& notes)
{
    const TemperamentAxis axis = enumMembers<TemperamentAxis>().at(row);
    _hand(_profile.withAxis(axis, _profile.observation(axis).copyWith({.notes = notes})));
}

void TemperamentEditor::generalNotesEdited(const std::optional<QString>& notes)
{
    _hand(_profile.copyWithNotes(notes));
}

void TemperamentEditor::_hand(const TemperamentProfile& profile)
{
    _profile = profile;
    _showRows();
    emit changed(_profile);
}

void TemperamentEditor::_showRows()
{
    for (const auto& [axis, observation] : _profile.axes())
        rowAt(enumIndex(axis))->setValue(enumName(observation.rating), observation.notes);
}
