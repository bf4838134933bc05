/*
 * Lists the entries of shippedSoftware() as tiles, each followed by a hidden text view that a
 * click on the tile opens and closes. Tile and view are kept as a pair in _rows at the index of
 * their entry, and that index is all the click handler carries. A licence text is loaded on
 * opening, and the notice at the top is fetched again when the language changes.
 */
#include "presentation/settings/licenses_screen.h"

#include "core/config/app_info.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/settings/parts/shipped_software.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using L = AppLocalizations;

LicensesScreen::LicensesScreen(AppContext& context, QWidget* parent)
    : ScrollPage(context, &L::aboutLicensesTitle, QMargins(16, 16, 16, 16), parent),
      _notice(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant))
{
    QVBoxLayout* column = this->column();
    auto* name = new KitLabel(themeTextFont(&TextTheme::headlineSmall), &AppTheme::onSurface);
    name->setText(UiText::plain(u"Kestova"_qs));
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    auto* version = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurfaceVariant);
    version->setText(UiText::plain(AppInfo::version()));
    version->setAlignment(Qt::AlignHCenter);
    column->addWidget(version);
    column->addSpacing(8);
    _notice->setObjectName(u"licencesNotice"_qs);
    _notice->setAlignment(Qt::AlignHCenter);
    _notice->setWordWrap(true);
    column->addWidget(_notice);
    column->addSpacing(16);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QList<ShippedSoftware>& software = shippedSoftware();
    for (int i = 0; i < software.size(); ++i) {
        const ShippedSoftware& item = software.at(i);
        auto* tile = new ListTile;
        tile->setObjectName(u"licence_"_qs + item.name);
        tile->setTitle(UiText::plain(item.name));
        tile->setSubtitle(UiText::plain(item.licenceName));
        tile->setClickable(true);
        tile->setCursor(Qt::PointingHandCursor);
        tile->addTrailing(new GlyphView(u"expand_more"_qs, 24, &AppTheme::onSurfaceVariant));
        connect(tile, &ListTile::clicked, this, [this, i] { _toggle(i); });
        column->addWidget(tile);

        // The text is read when the row is first opened.
        auto* text = new QPlainTextEdit;
        text->setReadOnly(true);
        text->setFont(fixed);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        text->setMinimumHeight(320);
        text->hide();
        column->addWidget(text);
        // One pair per entry, in order, so that _rows.at(i) belongs to shippedSoftware().at(i);
        // leaving an entry out of _rows would make _toggle load the wrong text.
        _rows.append({tile, text});
    }
    _showNotice();
}

QStringList LicensesScreen::listedNames() const
{
    QStringList names;
    for (const Row& row : _rows)
        names.append(row.tile->title());
    return names;
}

QString LicensesScreen::legalNotice() const
{
    return _notice->text();
}

void LicensesScreen::_toggle(int index)
{
    const Row& row = _rows.at(index);
    // An empty document marks a text that is not loaded yet, so later clicks reuse what is there.
    if (row.text->document()->isEmpty())
        row.text->setPlainText(shippedSoftware().at(index).licenceText());
    // isHidden() tells the view's own state, where isVisible() would also be false while the page
    // itself is not shown. The first click shows the view and turns the glyph to expand_less; the
    // second hides it and brings back expand_more.
    row.text->setHidden(!row.text->isHidden());
    if (auto* glyph = row.tile->findChild<GlyphView*>())
        glyph->setGlyph(row.text->isHidden() ? u"expand_more"_qs : u"expand_less"_qs);
}

void LicensesScreen::changeEvent(QEvent* event)
{
    ScrollPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _showNotice();
}

void LicensesScreen::_showNotice()
{
    // UiText::plain holds a finished string, so the line has to be fetched anew after a language
    // change.
    _notice->setText(UiText::plain(AppInfo::copyrightLine()));
}
