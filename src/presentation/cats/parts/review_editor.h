#pragma once

#include "domain/models/enum_names.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/ui_text.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppLocalizations;
class ReviewRow;
class TextAreaField;

// What the temperament and welfare editors share: one column of the disclaimer, a row per
// entry of the review (an option and notes) and the general notes. The editor built on
// it keeps the profile: it hears of each edit through the three hooks and redraws the
// rows with rowAt(i)->setValue().
class ReviewEditor : public QWidget {
    Q_OBJECT
public:
    // A row per member of E, in declaration order, named namePrefix + the member's name.
    struct Rows {
        QStringList names;
        QList<UiText> labels;
    };
    template <DomainEnum E>
    static Rows rowsOf(const QString& namePrefix, QString (*label)(const AppLocalizations&, E));

    TextAreaField* generalNotesField() const { return _notes; }

protected:
    ReviewEditor(const UiText& disclaimer, const Rows& rows, const QList<DropDownItem>& options,
                 const UiText& rowNotes, const UiText& generalNotes, const std::optional<QString>& generalNotesText,
                 QWidget* parent);

    ReviewRow* rowAt(int index) const { return _rows.at(index); }

    virtual void optionPicked(int row, const QString& optionId) = 0;
    virtual void notesSaved(int row, const std::optional<QString>& notes) = 0;
    // None for an empty text.
    virtual void generalNotesEdited(const std::optional<QString>& notes) = 0;

private:
    QList<ReviewRow*> _rows;
    TextAreaField* _notes;
};

template <DomainEnum E>
ReviewEditor::Rows ReviewEditor::rowsOf(const QString& namePrefix, QString (*label)(const AppLocalizations&, E))
{
    Rows rows;
    for (const E member : enumMembers<E>()) {
        rows.names.append(namePrefix + enumName(member));
        rows.labels.append([label, member](const AppLocalizations& l) { return label(l, member); });
    }
    return rows;
}
