/*
 * Lays out a form page with a title bar above a stack of two pages, a busy indicator and the
 * scrolling fields. It starts on the indicator with the bar's actions hidden, and the owner calls
 * showFields or showLoadFailed when its read ends. Clicks on the actions and buttons are only
 * passed on as signals; the frame itself saves and deletes nothing.
 */
#include "presentation/litters/parts/form_frame.h"

#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/load_failed.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

FormFrame::FormFrame(AppContext& context, const UiText& title, bool editing, QWidget* parent)
    : QWidget(parent), _title(title), _bar(new AppBar(context, this)), _stack(new QStackedWidget(this)), _fields(new QVBoxLayout),
      _saveButton(new QPushButton), _cancelButton(new QPushButton), _writes(context, this)
{
    _bar->setTitle(title.resolve());
    // Without editing, _deleteAction stays null, so code that uses it has to allow for that.
    if (editing) {
        _deleteAction = _bar->addGlyphAction(u"delete_outlined"_qs, &L::commonDelete);
        _deleteAction->setObjectName(u"formDeleteAction"_qs);
        _deleteAction->hide();
        connect(_deleteAction, &QToolButton::clicked, this, &FormFrame::deleteRequested);
    }
    _saveAction = _bar->addGlyphAction(u"check"_qs, &L::commonSave);
    _saveAction->setObjectName(u"formSaveAction"_qs);
    _saveAction->hide();
    connect(_saveAction, &QToolButton::clicked, this, &FormFrame::saveRequested);

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 16);
    // The column adds no spacing of its own, so the gap before the buttons is the 24 pixels set
    // below; the 12 between fields belong to the inner layout.
    column->setSpacing(0);
    _fields->setContentsMargins(0, 0, 0, 0);
    _fields->setSpacing(12);
    column->addLayout(_fields);
    column->addSpacing(24);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    _cancelButton->setObjectName(u"formCancel"_qs);
    _cancelButton->setProperty("kind", u"text"_qs);
    _cancelButton->setText(L::of(this).commonCancel());
    _saveButton->setObjectName(u"formSave"_qs);
    _saveButton->setText(L::of(this).commonSave());
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_saveButton);
    column->addLayout(buttons);
    // The scroll area stretches the form to its own height, and this takes up the spare room so
    // that short forms stay at the top.
    column->addStretch(1);
    connect(_saveButton, &QPushButton::clicked, this, &FormFrame::saveRequested);
    connect(_cancelButton, &QPushButton::clicked, this, &FormFrame::cancelRequested);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(form);

    // The order fixes the indexes: 0 is waiting and shown first, 1 is the fields that showFields
    // selects.
    _stack->addWidget(waiting);
    _stack->addWidget(scroll);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_stack, 1);
}

void FormFrame::showFields()
{
    _loading = false;
    _stack->setCurrentIndex(1);
    _saveAction->show();
    if (_deleteAction)
        _deleteAction->show();
}

// The leading colons reach the free function; without them the name would find this method.
void FormFrame::showLoadFailed()
{
    ::showLoadFailed(_stack, {_saveAction, _deleteAction});
}

void FormFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // These texts were set as finished strings and must be resolved again in the new language.
        _bar->setTitle(_title.resolve());
        _cancelButton->setText(L::of(this).commonCancel());
        _saveButton->setText(L::of(this).commonSave());
    }
    QWidget::changeEvent(event);
}
