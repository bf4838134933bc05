#include "presentation/parts/form_frame.h"

#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/load_failed.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

FormFrame::FormFrame(AppContext& context, Column column, QWidget* parent)
    : QWidget(parent), _bar(new AppBar(context, this)), _stack(new QStackedWidget(this)), _fields(new QVBoxLayout),
      _writes(context, this)
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    // The column keeps its width and stands in the middle; the space left goes to the sides.
    auto* content = new QWidget;
    if (column.width > 0)
        content->setMaximumWidth(column.width);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    _fields->setContentsMargins(0, 0, 0, 0);
    _fields->setSpacing(12);
    contentLayout->addLayout(_fields);
    contentLayout->addStretch(1);
    auto* holder = new QWidget;
    auto* centring = new QHBoxLayout(holder);
    centring->setContentsMargins(16, 16, 16, column.bottomMargin);
    centring->setSpacing(0);
    centring->addStretch(0);
    centring->addWidget(content, 1);
    centring->addStretch(0);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"formScroll"_qs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(holder);

    _stack->addWidget(waiting);
    _stack->addWidget(scroll);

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
    _loading = false;
    _stack->setCurrentIndex(1);
    for (QToolButton* action : std::as_const(_actions))
        action->show();
}

void FormFrame::showLoadFailed()
{
    showLoadFailed(&L::formLoadFailed);
}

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
