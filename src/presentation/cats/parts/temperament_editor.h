#pragma once

#include "domain/models/temperament_profile.h"

#include <QList>
#include <QWidget>

class KitLabel;
class ReviewRow;
class TextAreaField;

// Edits a temperament profile: the disclaimer, one row per axis (rating and notes) and
// the general notes. Every edit hands on a new profile through changed(); the form keeps
// it and gives it back with setProfile().
class TemperamentEditor : public QWidget {
    Q_OBJECT
public:
    explicit TemperamentEditor(const TemperamentProfile& profile = {}, QWidget* parent = nullptr);

    // Redraws the rows; the general notes field keeps its own text.
    void setProfile(const TemperamentProfile& profile);
    const TemperamentProfile& profile() const { return _profile; }

    ReviewRow* row(TemperamentAxis axis) const { return _rows.at(enumIndex(axis)); }
    TextAreaField* generalNotesField() const { return _notes; }

signals:
    void changed(const TemperamentProfile& profile);

private:
    void _showRows();
    void _hand(const TemperamentProfile& profile);

    TemperamentProfile _profile;
    QList<ReviewRow*> _rows;
    TextAreaField* _notes;
};
