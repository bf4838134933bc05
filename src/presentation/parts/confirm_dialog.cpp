/*
 * Builds a modal question and reports its outcome as a single yes or no. The buttons, Escape and
 * closing all end in QDialog's finished(), which is turned into answered(). The texts are kept as
 * UiText and resolved again on a language change, while the look of the confirm button is kept as
 * a value and applied through a style property. The static functions create, connect and open a
 * dialog that deletes itself on closing.
 */
#include "presentation/parts/confirm_dialog.h"

#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/kit_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QStyle>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(const UiText& title, const UiText& body, const UiText& confirm, QWidget* parent)
    : QDialog(parent),
      _titleText(title),
      _bodyText(body),
      _confirmText(confirm),
      _cancelText(&AppLocalizations::commonCancel),
      _title(new KitLabel(themeTextFont(&TextTheme::headlineSmall), &AppTheme::onSurface, this)),
      _details(new QGridLayout),
      _body(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurfaceVariant, this)),
      _confirm(new QPushButton(this)),
      _cancel(new QPushButton(this))
{
    setModal(true);
    _title->setWordWrap(true);
    _body->setWordWrap(true);
    // Matches the initial value of _look, so _applyTheme() has nothing to change until another
    // look is set.
    _confirm->setProperty("kind", QStringLiteral("text"));
    _cancel->setProperty("kind", QStringLiteral("text"));
    // Enter must not say yes by itself.
    _confirm->setAutoDefault(false);
    _cancel->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 18);
    column->setSpacing(0);
    column->addWidget(_title);
    column->addSpacing(16);
    _details->setContentsMargins(0, 0, 0, 0);
    _details->setHorizontalSpacing(12);
    _details->setVerticalSpacing(8);
    _details->setColumnStretch(1, 1);
    column->addLayout(_details);
    column->addWidget(_body);
    column->addSpacing(24);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    actions->addWidget(_cancel);
    actions->addWidget(_confirm);
    column->addLayout(actions);
    setMinimumWidth(320);
    setMaximumWidth(560);

    connect(_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Escape and the window's close button reject the dialog as well.
    connect(this, &QDialog::finished, this, [this](int result) { emit answered(result == QDialog::Accepted); });

    // Fills the labels, buttons and window title from the stored texts; until here they are empty.
    _retranslate();
    // With the focus on Cancel, pressing Space straight away answers no.
    _cancel->setFocus();
}

void ConfirmDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window does not grow by itself for text that wraps: make room for the body.
    const int needed = layout()->totalHeightForWidth(width());
    // The dialog only grows: one 200 high that needs 260 becomes 260, one already 300 high stays
    // so.
    if (needed > height())
        resize(width(), needed);
}

ConfirmDialog::~ConfirmDialog()
{
    // A dialog destroyed with its page gives no answer.
    blockSignals(true);
}

void ConfirmDialog::setCancelText(const UiText& cancel)
{
    _cancelText = cancel;
    _retranslate();
}

void ConfirmDialog::setConfirmLook(ConfirmLook look)
{
    _look = look;
    _applyTheme();
}

// True always gives the plain filled look, even if filledError was set before, whereas
// isDestructive() holds for both filled looks.
void ConfirmDialog::setDestructive(bool destructive)
{
    setConfirmLook(destructive ? ConfirmLook::filled : ConfirmLook::text);
}

void ConfirmDialog::addDetailRow(const UiText& label, const QString& value)
{
    // The count gives the next free row: 0 labels give row 0, 2 give row 1, 4 give row 2. This
    // holds only while each row adds exactly two items to the grid.
    const int row = _details->count() / 2;  // two labels a row
    auto* name = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant, this);
    name->setText(label);
    // One width for all labels lines the values up in a column.
    name->setFixedWidth(140);
    name->setWordWrap(true);
    auto* shown = new KitLabel(
        [](const AppTheme& theme) {
            QFont strong = theme.textTheme().bodyMedium.font;
            strong.setWeight(QFont::DemiBold);
            return strong;
        },
        &AppTheme::onSurface, this);
    shown->setText(UiText::plain(value));
    shown->setWordWrap(true);
    _details->addWidget(name, row, 0, Qt::AlignTop);
    _details->addWidget(shown, row, 1, Qt::AlignTop);
    // The body keeps its distance from the rows.
    _details->setContentsMargins(0, 0, 0, 16);
}

QList<std::pair<QString, QString>> ConfirmDialog::detailRows() const
{
    QList<std::pair<QString, QString>> rows;
    for (int row = 0; row < _details->rowCount(); ++row) {
        QLayoutItem* name = _details->itemAtPosition(row, 0);
        QLayoutItem* value = _details->itemAtPosition(row, 1);
        // A grid can count a row that has no cells, as it does before the first detail row. The
        // casts rely on addDetailRow() being the one place that fills the grid, with KitLabels
        // only.
        if (name && value)
            rows.append({static_cast<KitLabel*>(name->widget())->text(), static_cast<KitLabel*>(value->widget())->text()});
    }
    return rows;
}

QString ConfirmDialog::title() const
{
    return _title->text();
}

QString ConfirmDialog::body() const
{
    return _body->text();
}

ConfirmDialog* ConfirmDialog::ask(QWidget* parent, const UiText& title, const UiText& body, const UiText& confirm,
                                  bool destructive, std::function<void(bool yes)> onAnswer)
{
    return ask(parent, title, body, confirm, destructive ? ConfirmLook::filled : ConfirmLook::text, std::move(onAnswer));
}

// Returns at once, without waiting for the answer, which comes later through onAnswer. The dialog
// deletes itself when closed, so the returned pointer must not be used after that.
ConfirmDialog* ConfirmDialog::ask(QWidget* parent, const UiText& title, const UiText& body, const UiText& confirm,
                                  ConfirmLook look, std::function<void(bool yes)> onAnswer)
{
    auto* dialog = new ConfirmDialog(title, body, confirm, parent);
    dialog->setConfirmLook(look);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Turns null when the parent is destroyed, and the answer is then dropped. A null parent gives
    // a null guard from the start, so onAnswer needs a real widget to be called.
    QPointer<QWidget> guard(parent);
    connect(dialog, &ConfirmDialog::answered, dialog, [guard, onAnswer = std::move(onAnswer)](bool yes) {
        if (guard && onAnswer)
            onAnswer(yes);
    });
    // Opened last, when the look and the connection are in place.
    dialog->open();
    return dialog;
}

ConfirmDialog* ConfirmDialog::askDelete(QWidget* parent, std::function<void()> onYes)
{
    // The true selects the filled confirm button. A no ends in the lambda and is not reported to
    // the caller.
    return ask(parent, &AppLocalizations::commonConfirmDeleteTitle, &AppLocalizations::commonConfirmDeleteBody,
               &AppLocalizations::commonDelete, true, [onYes = std::move(onYes)](bool yes) {
                   if (yes && onYes)
                       onYes();
               });
}

void ConfirmDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange)
        _applyTheme();
}

void ConfirmDialog::_retranslate()
{
    _title->setText(_titleText);
    _body->setText(_bodyText);
    // An empty body is hidden so that its label takes no room in the column.
    _body->setVisible(!_bodyText.isEmpty());
    _confirm->setText(_confirmText.resolve());
    _cancel->setText(_cancelText.resolve());
    setWindowTitle(_titleText.resolve());
}

void ConfirmDialog::_applyTheme()
{
    // Keeps a style change that arrives while the button is being polished from starting the work
    // again.
    if (_applying)
        return;
    _applying = true;
    // The filled look is the button without a kind: setting an invalid QVariant removes the
    // dynamic property, and reading a missing one gives an invalid QVariant, so the comparison
    // below holds for it too.
    const QVariant kind = _look == ConfirmLook::text          ? QVariant(QStringLiteral("text"))
                          : _look == ConfirmLook::filledError ? QVariant(QStringLiteral("filledError"))
                                                              : QVariant();
    if (_confirm->property("kind") != kind) {
        _confirm->setProperty("kind", kind);
        // The style sheet reads the kind again only when told.
        _confirm->style()->unpolish(_confirm);
        _confirm->style()->polish(_confirm);
    }
    _applying = false;
}
