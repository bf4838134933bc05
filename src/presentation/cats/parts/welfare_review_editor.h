#pragma once

#include "domain/models/welfare_review_profile.h"
#include "presentation/cats/parts/review_editor.h"

// Edits a welfare review: the disclaimer, one row per concern (status and notes) and the
// general notes. Every edit hands on a new profile through changed(); the form keeps it
// and gives it back with setProfile().
class WelfareReviewEditor : public ReviewEditor {
    Q_OBJECT
public:
    explicit WelfareReviewEditor(const WelfareReviewProfile& profile = {}, QWidget* parent = nullptr);

    // Redraws the rows; the general notes field keeps its own text.
    void setProfile(const WelfareReviewProfile& profile);
    const WelfareReviewProfile& profile() const { return _profile; }

    ReviewRow* row(WelfareConcern concern) const { return rowAt(enumIndex(concern)); }

signals:
    void changed(const WelfareReviewProfile& profile);

protected:
    void optionPicked(int row, const QString& optionId) override;
    void notesSaved(int row, const std::optional<QString>& notes) override;
    void generalNotesEdited(const std::optional<QString>& notes) override;

private:
    void _showRows();
    void _hand(const WelfareReviewProfile& profile);

    WelfareReviewProfile _profile;
};
