/*
 * Stacks a label, a control supplied by the subclass and one supporting line. The text setters
 * store their value and go through _showTexts(), which hides a label or line that would be empty.
 * _showErrorState() turns the presence of an error into style properties on the label, the line
 * and the control. After a refused save, revealFirstFieldError() picks one field by position, and
 * reveal() scrolls to it and focuses it.
 */
#include "presentation/parts/labelled_field.h"

#include <QEvent>
#include <QScrollArea>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A widget not polished yet takes its look from its properties when it is first polished.
void repolish(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    // Style sheet rules that select on a property are matched when a widget is polished, so a
    // changed property needs a new polish to show.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

LabelledField::LabelledField(QWidget* parent)
    : QWidget(parent), _column(new QVBoxLayout(this)), _label(new QLabel(this)), _line(new QLabel(this))
{
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _label->setTextFormat(Qt::PlainText);
    _label->setProperty("role", QStringLiteral("fieldLabel"));
    _label->setContentsMargins(2, 0, 2, 6);
    _label->hide();
    _line->setTextFormat(Qt::PlainText);
    _line->setProperty("role", QStringLiteral("fieldHelper"));
    _line->setWordWrap(true);
    _line->setContentsMargins(14, 4, 14, 0);
    _line->hide();
    _column->addWidget(_label);
    _column->addWidget(_line);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LabelledField::setInput(QWidget* input)
{
    _input = input;
    // Index 1 lies between the label and the line. The error state is applied next because an
    // error may have been set before the control was.
    _column->insertWidget(1, input);
    _showErrorState();
}

void LabelledField::setLabel(const UiText& label)
{
    _labelText = label;
    _showTexts();
}

void LabelledField::setHelper(const UiText& helper)
{
    _helperText = helper;
    _showTexts();
}

void LabelledField::setError(const UiText& error)
{
    // Taken before the new error is stored. Replacing one message with another changes the text
    // alone, so the repolish is left out.
    const bool changed = _error.isEmpty() != error.isEmpty();
    _error = error;
    _showTexts();
    if (changed)
        _showErrorState();
}

void LabelledField::clearError()
{
    setError(UiText());
}

QString LabelledField::label() const
{
    return _label->text();
}

QString LabelledField::helper() const
{
    return _helperText.resolve();
}

QString LabelledField::error() const
{
    return _error.resolve();
}

QString LabelledField::supportingText() const
{
    return _line->text();
}

void LabelledField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        _showTexts();
        retranslate();
    }
    QWidget::changeEvent(event);
}

void LabelledField::_showTexts()
{
    const QString label = _labelText.resolve();
    _label->setText(label);
    _label->setVisible(!label.isEmpty());
    // The label is a separate widget, so the control needs its text as a name for assistive tools.
    if (_input)
        _input->setAccessibleName(label);
    const QString line = hasError() ? _error.resolve() : _helperText.resolve();
    _line->setText(line);
    _line->setVisible(!line.isEmpty());
}

void LabelledField::_showErrorState()
{
    const bool error = hasError();
    _label->setProperty("role", error ? QStringLiteral("fieldError") : QStringLiteral("fieldLabel"));
    _line->setProperty("role", error ? QStringLiteral("fieldError") : QStringLiteral("fieldHelper"));
    repolish(_label);
    repolish(_line);
    if (_input) {
        _input->setProperty("error", error);
        repolish(_input);
    }
}

void LabelledField::reveal()
{
    // Inner scroll areas first, so that the outer one sees where the field ended up.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(this, 16, 16);
    QWidget* control = _input ? _input : this;
    control->setFocus(Qt::OtherFocusReason);
}

bool revealFirstFieldError(QWidget* page)
{
    LabelledField* first = nullptr;
    QPoint firstAt;
    for (LabelledField* field : page->findChildren<LabelledField*>()) {
        // Visibility is judged relative to the page: a field inside a hidden section is passed
        // over, even though the page itself need not be on screen.
        if (!field->hasError() || !field->isVisibleTo(page))
            continue;
        // Fields may sit in different containers, so their corners are compared in the page's
        // coordinates. Of fields at (200, 40), (0, 40) and (0, 90), the one at (0, 40) wins.
        const QPoint at = field->mapTo(page, QPoint(0, 0));
        if (!first || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = field;
            firstAt = at;
        }
    }
    if (first)
        first->reveal();
    return first != nullptr;
}
