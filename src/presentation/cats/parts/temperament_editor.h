#pragma once

#include "domain/models/temperament_profile.h"
#include "presentation/cats/parts/review_editor.h"

// Edits a temperament profile: the disclaimer, one row per axis (rating and notes) and
// the general notes. Every edit hands on a new profile through changed(); the form keeps
// it and gives it back with setProfile().
class TemperamentEditor : public ReviewEditor {
    Q_OBJECT
public:
    explicit TemperamentEditor(const TemperamentProfile& profile = {}, QWidget* parent = nullptr);

    // Redraws the rows; the general notes field keeps its own text.
    void setProfile(const TemperamentProfile& profile);
    const TemperamentProfile& profile() const { return _profile; }

    ReviewRow* row(TemperamentAxis axis) const { return rowAt(enumIndex(axis)); }

signals:
    void changed(const TemperamentProfile& profile);

protected:
    void optionPicked(int row, const QString& optionId) override;
    void notesSaved(int row, const std::optional<QString>& notes) override;
    void generalNotesEdited(const std::optional<QString>& notes) override;

private:
    void _showRows();
    void _hand(const TemperamentProfile& profile);

    TemperamentProfile _profile;
};
