/*
 * Implements one review entry, a label with a drop-down and a notes button, and the dialog that
 * edits its notes. The row reports a picked option or saved notes by signal and leaves its stored
 * notes alone; the owner answers with setValue(), which updates the drop-down and the button's
 * glyph. Both classes set their translated texts in changeEvent() and send themselves a language
 * change once at construction.
 */
#include "presentation/cats/parts/review_row.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/text_area_field.h"
#include "l10n/app_localizations.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ReviewNotesDialog::ReviewNotesDialog(const UiText& title, const UiText& fieldLabel, const QString& notes, QWidget* parent)
    : QDialog(parent),
      _titleText(title),
      _title(new KitLabel(themeTextFont(&TextTheme::titleLarge), &AppTheme::onSurface)),
      _field(new TextAreaField(3)),
      _save(new QPushButton),
      _cancel(new QPushButton)
{
    setObjectName(u"reviewNotesDialog"_qs);
    setModal(true);
    _title->setProperty("role", u"dialogTitle"_qs);
    _title->setText(title);
    _title->setWordWrap(true);
    _field->setLabel(fieldLabel);
    _field->setText(notes);
    _save->setProperty("kind", u"text"_qs);
    _cancel->setProperty("kind", u"text"_qs);
    _save->setObjectName(u"reviewNotesSave"_qs);
    _cancel->setObjectName(u"reviewNotesCancel"_qs);
    // In a dialog, push buttons are auto-default, and one that takes the focus becomes the
    // default. With that off for both, Save stays the default even while Cancel has the focus.
    _save->setAutoDefault(false);
    _cancel->setAutoDefault(false);
    _save->setDefault(true);
    connect(_save, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_save);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    column->addWidget(_title);
    column->addWidget(_field);
    column->addLayout(buttons);
    setMinimumWidth(360);

    // Fills the button texts and window title through the same code as a later language change.
    // The members it uses must be set by now.
    QEvent change(QEvent::LanguageChange);
    changeEvent(&change);
    _field->textEdit()->setFocus();
    // Existing notes are continued at their end rather than typed into at the start.
    _field->textEdit()->moveCursor(QTextCursor::End);
}

QString ReviewNotesDialog::text() const
{
    return _field->text();
}

void ReviewNotesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const AppLocalizations& l = AppLocalizations::of(this);
        _save->setText(l.commonSave());
        _cancel->setText(l.commonCancel());
        setWindowTitle(_titleText.resolve());
    }
    QDialog::changeEvent(event);
}

ReviewRow::ReviewRow(const UiText& label, const QList<DropDownItem>& options, const UiText& notesLabel, QWidget* parent)
    : QWidget(parent),
      _labelText(label),
      _notesLabel(notesLabel),
      _label(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface)),
      _dropDown(new DropDown),
      _notesButton(new QToolButton)
{
    _label->setText(label);
    // Long words break, and the label and the drop-down keep their parts of the width
    // whatever their texts.
    _label->setBreaking(true);
    // Ignored widths leave the split to the stretch factors 3 and 4. In a row 756 wide, the button
    // and two gaps take 56, and the remaining 700 are shared as about 300 and 400.
    _label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _dropDown->setSizePolicy(QSizePolicy::Ignored, _dropDown->sizePolicy().verticalPolicy());
    _dropDown->setItems(options);
    _dropDown->comboBox()->setMinimumContentsLength(6);
    _notesButton->setIconSize(QSize(22, 22));
    _notesButton->setFixedSize(40, 40);
    _notesButton->setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    row->addWidget(_label, 3);
    row->addWidget(_dropDown, 4);
    row->addWidget(_notesButton, 0);

    connect(_dropDown, &DropDown::picked, this, [this](const std::optional<QString>& id) {
        // A pick without an id is dropped, as optionPicked always carries an option.
        if (id)
            emit optionPicked(*id);
    });
    connect(_notesButton, &QToolButton::clicked, this, &ReviewRow::editNotes);
    _showNotesGlyph();
    QEvent change(QEvent::LanguageChange);
    changeEvent(&change);
}

void ReviewRow::setValue(const QString& optionId, const std::optional<QString>& notes)
{
    _dropDown->setValue(optionId);
    _notes = notes;
    _showNotesGlyph();
}

QString ReviewRow::label() const
{
    return _label->text();
}

void ReviewRow::editNotes()
{
    // One dialog per row: another click while it is open does nothing.
    if (_dialog)
        return;
    _dialog = new ReviewNotesDialog(_labelText, _notesLabel, _notes.value_or(QString()), this);
    // The dialog deletes itself on closing, so its text has to be read in the accepted handler
    // below.
    _dialog->setAttribute(Qt::WA_DeleteOnClose);
    ReviewNotesDialog* dialog = _dialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString text = dialog->text();
        // Saving an empty field means no notes, which is how the owner learns that they were
        // cleared. Cancelling emits nothing.
        emit notesSaved(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    });
    // Runs after saving and cancelling alike; without it the check at the top would block the next
    // edit.
    connect(dialog, &QDialog::finished, this, [this] { _dialog = nullptr; });
    // Returns at once without waiting for the user, so the outcome arrives through the connections
    // above.
    _dialog->open();
}

void ReviewRow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _notesButton->setToolTip(_notesLabel.resolve());
        _notesButton->setAccessibleName(_notesLabel.resolve());
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // The icon carries the theme's accent colour from when it was made, so it is made again
        // for a new palette or style.
        _showNotesGlyph();
    }
    QWidget::changeEvent(event);
}

void ReviewRow::_showNotesGlyph()
{
    // Notes that are present but empty count as none and show the add glyph.
    _hasNotes = _notes && !_notes->isEmpty();
    _notesButton->setIcon(kitGlyphIcon(_hasNotes ? u"notes"_qs : u"note_add"_qs, currentAppTheme().accentInk()));
}
