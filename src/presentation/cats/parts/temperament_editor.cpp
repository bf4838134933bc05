/*
 * Lays out one row per temperament axis and turns every edit into a new profile value. A rating
 * picked or a note saved in a row, or typing in the general notes, goes through _hand, which
 * stores the profile, redraws the rows and then emits changed. setProfile stores and redraws
 * without emitting, so a form that answers changed with setProfile starts no loop. Rows are looked
 * up by enumIndex, so they must be appended in the order of the enum.
 */
#include "presentation/cats/parts/temperament_editor.h"

#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/cats/parts/review_disclaimer.h"
#include "presentation/parts/kit_label.h"
#include "presentation/cats/parts/temperament_labels.h"
#include "presentation/parts/text_area_field.h"

#include <QVBoxLayout>

TemperamentEditor::TemperamentEditor(const TemperamentProfile& profile, QWidget* parent)
    : QWidget(parent), _profile(profile), _notes(new TextAreaField(3))
{
    setObjectName(u"temperamentEditor"_qs);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(reviewDisclaimer(&AppLocalizations::temperamentDisclaimer));

    QList<DropDownItem> ratings;
    // The enum name serves as the option's id; optionPicked brings it back and enumFromName turns
    // it into the rating again.
    for (TemperamentRating rating : enumMembers<TemperamentRating>())
        ratings.append({enumName(rating), [rating](const AppLocalizations& l) { return temperamentRatingLabel(l, rating); }});

    for (TemperamentAxis axis : enumMembers<TemperamentAxis>()) {
        auto* row = new ReviewRow([axis](const AppLocalizations& l) { return temperamentAxisLabel(l, axis); }, ratings,
                                  &AppLocalizations::temperamentAxisNotes);
        row->setObjectName(u"temperamentRow_"_qs + enumName(axis));
        connect(row, &ReviewRow::optionPicked, this, [this, axis](const QString& id) {
            const std::optional<TemperamentRating> rating = enumFromName<TemperamentRating>(id);
            // An id that names no rating leaves the profile as it is and emits nothing.
            if (!rating)
                return;
            _hand(_profile.withAxis(axis, _profile.observation(axis).copyWith({.rating = *rating})));
        });
        connect(row, &ReviewRow::notesSaved, this, [this, axis](const std::optional<QString>& notes) {
            _hand(_profile.withAxis(axis, _profile.observation(axis).copyWith({.notes = notes})));
        });
        _rows.append(row);
        column->addWidget(row);
    }

    _notes->setObjectName(u"temperamentGeneralNotes"_qs);
    _notes->setLabel(&AppLocalizations::temperamentGeneralNotes);
    // Filled before textChanged is connected, so building the editor does not emit changed.
    _notes->setText(_profile.generalNotes.value_or(QString()));
    connect(_notes, &TextAreaField::textChanged, this, [this](const QString& text) {
        // An emptied field is stored as no notes, not as an empty string.
        _hand(_profile.copyWithNotes(text.isEmpty() ? std::nullopt : std::optional<QString>(text)));
    });
    column->addSpacing(8);
    column->addWidget(_notes);
    _showRows();
}

void TemperamentEditor::setProfile(const TemperamentProfile& profile)
{
    _profile = profile;
    _showRows();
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
        _rows.at(enumIndex(axis))->setValue(enumName(observation.rating), observation.notes);
}
