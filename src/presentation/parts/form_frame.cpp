/*
 * Frames a form page: an app bar over a stack that starts on a busy indicator and moves on to the
 * fields or to a failure message. The fields gather in a column that stays outside the stack until
 * showFields() puts it into a scroll area. The bar's actions are collected in _actions so that
 * they can be shown or handed over together. Saving itself is left to the listener: the bar's
 * action and the button below the fields both emit saveRequested().
 */
#include "presentation/parts/form_frame.h"

#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/load_failed.h"
#include "presentation/parts/page_scroll_area.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

// The 32 makes up for the column's side margins of 16 each: a width of 600 gives 632, which leaves
// 600 for the fields. A width of 0 or less sets Qt's largest widget size, in effect no limit.
FormFrame::FormFrame(AppContext& context, Column column, QWidget* parent)
    : QWidget(parent), _bar(new AppBar(context, this)), _stack(new QStackedWidget(this)), _fields(new QVBoxLayout),
      _column(new QWidget), _columnWidth(column.width > 0 ? column.width + 32 : QWIDGETSIZE_MAX),
      _writes(context, this)
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    auto* columnLayout = new QVBoxLayout(_column.get());
    columnLayout->setContentsMargins(16, 16, 16, column.bottomMargin);
    columnLayout->setSpacing(0);
    _fields->setContentsMargins(0, 0, 0, 0);
    _fields->setSpacing(12);
    columnLayout->addLayout(_fields);
    columnLayout->addStretch(1);

    // The first page added to a QStackedWidget becomes its current one, so the busy indicator
    // shows until another page is chosen.
    _stack->addWidget(waiting);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_stack, 1);
}

void FormFrame::setTitle(const UiText& title)
{
    _title = title;
    _bar->setTitle(_title.resolve());
}

QToolButton* FormFrame::_addAction(const QString& glyph, const UiText& toolTip)
{
    QToolButton* button = _bar->addGlyphAction(glyph, toolTip);
    // An action added during loading stays hidden until showFields() shows the whole list; one
    // added later is visible at once.
    button->setVisible(!_loading);
    _actions.append(button);
    return button;
}

QToolButton* FormFrame::addDeleteAction(const QString& glyph, const UiText& toolTip)
{
    _deleteAction = _addAction(glyph, toolTip);
    _deleteAction->setObjectName(u"formDeleteAction"_qs);
    connect(_deleteAction, &QToolButton::clicked, this, &FormFrame::deleteRequested);
    return _deleteAction;
}

QToolButton* FormFrame::addSaveAction()
{
    _saveAction = _addAction(u"check"_qs, &L::commonSave);
    _saveAction->setObjectName(u"formSaveAction"_qs);
    connect(_saveAction, &QToolButton::clicked, this, &FormFrame::saveRequested);
    return _saveAction;
}

void FormFrame::addFormActions(bool deletable, const QString& deleteGlyph)
{
    if (deletable)
        addDeleteAction(deleteGlyph, &L::commonDelete);
    addSaveAction();
}

void FormFrame::addButtons()
{
    // The row joins the end of the fields' layout, so fields appended after this call would land
    // below the buttons.
    _buttonRow = new QHBoxLayout;
    _buttonRow->addStretch(1);
    _cancelButton = new GlyphButton(GlyphButton::Kind::text, QString(), &L::commonCancel);
    _saveButton = new GlyphButton(GlyphButton::Kind::filled, QString(), &L::commonSave);
    _cancelButton->setObjectName(u"formCancel"_qs);
    _saveButton->setObjectName(u"formSave"_qs);
    connect(_cancelButton, &QPushButton::clicked, this, &FormFrame::cancelRequested);
    connect(_saveButton, &QPushButton::clicked, this, &FormFrame::saveRequested);
    _buttonRow->addWidget(_cancelButton);
    _buttonRow->addWidget(_saveButton);
    _fields->addLayout(_buttonRow);
}

void FormFrame::showFields()
{
    // The column goes into its scroll area once it holds the fields, so that the area
    // sizes it to them before it shows.
    if (!_scroll) {
        // release() gives up the column's ownership, so this may happen only once. Later calls
        // find _scroll set and just bring its page back to the front.
        _scroll = new PageScrollArea(_column.release(), _columnWidth);
        _scroll->setObjectName(u"formScroll"_qs);
        _stack->addWidget(_scroll);
    }
    _loading = false;
    _stack->setCurrentWidget(_scroll);
    for (QToolButton* action : std::as_const(_actions))
        action->show();
}

void FormFrame::showLoadFailed()
{
    showLoadFailed(&L::formLoadFailed);
}

// The leading :: below selects the free function of the same name; without it, the lookup would
// stop at this class's own overloads. The actions are copied into a list of plain widgets because
// a QList of a derived pointer type does not convert by itself.
void FormFrame::showLoadFailed(const UiText& message)
{
    _failed = true;
    ::showLoadFailed(_stack, QList<QWidget*>(_actions.begin(), _actions.end()), message);
}

void FormFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && !_title.isEmpty())
        _bar->setTitle(_title.resolve());
    QWidget::changeEvent(event);
}
