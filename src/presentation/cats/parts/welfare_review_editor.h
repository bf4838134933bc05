#pragma once

#include "domain/models/welfare_review_profile.h"

#include <QList>
#include <QWidget>

class ReviewRow;
class TextAreaField;

// Edits a welfare review: the disclaimer, one row per concern (status and notes) and the
// general notes. Every edit hands on a new profile through changed(); the form keeps it
// and gives it back with setProfile().
class WelfareReviewEditor : public QWidget {
    Q_OBJECT
public:
    explicit WelfareReviewEditor(const WelfareReviewProfile& profile = {}, QWidget* parent = nullptr);

    // Redraws the rows; the general notes field keeps its own text.
    void setProfile(const WelfareReviewProfile& profile);
    const WelfareReviewProfile& profile() const { return _profile; }

    ReviewRow* row(WelfareConcern concern) const { return _rows.at(enumIndex(concern)); }
    TextAreaField* generalNotesField() const { return _notes; }

signals:
    void changed(const WelfareReviewProfile& profile);

private:
    void _showRows();
    void _hand(const WelfareReviewProfile& profile);

    WelfareReviewProfile _profile;
    QList<ReviewRow*> _rows;
    TextAreaField* _notes;
};
