/*
 * Builds the shared column and passes edits in its rows and general notes to the virtual hooks,
 * using the row's index to say which entry changed. It stores no review values outside the
 * widgets.
 */
#include "presentation/cats/parts/review_editor.h"

#include "presentation/cats/parts/review_disclaimer.h"
#include "presentation/cats/parts/review_row.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/text_area_field.h"

#include <QVBoxLayout>

ReviewEditor::ReviewEditor(const UiText& disclaimer, const Rows& rows, const QList<DropDownItem>& options,
                           const UiText& rowNotes, const UiText& generalNotes,
                           const std::optional<QString>& generalNotesText, QWidget* parent)
    : QWidget(parent), _notes(new TextAreaField(3))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(reviewDisclaimer(disclaimer));

    for (int i = 0; i < rows.names.size(); ++i) {
        // Names and labels run in parallel: the names set the count, so there must be a label for
        // each.
        auto* row = new ReviewRow(rows.labels.at(i), options, rowNotes);
        row->setObjectName(rows.names.at(i));
        connect(row, &ReviewRow::optionPicked, this, [this, i](const QString& id) { optionPicked(i, id); });
        connect(row, &ReviewRow::notesSaved, this,
                [this, i](const std::optional<QString>& notes) { notesSaved(i, notes); });
        _rows.append(row);
        column->addWidget(row);
    }

    _notes->setLabel(generalNotes);
    // Set before the connection below, so the initial text is not reported as an edit; the hook is
    // pure virtual and must not be called during this constructor.
    _notes->setText(generalNotesText.value_or(QString()));
    connect(_notes, &TextAreaField::textChanged, this, [this](const QString& text) {
        generalNotesEdited(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    });
    column->addSpacing(8);
    column->addWidget(_notes);
}
