/*
 * Lays out the page in one column and then fills in what has to be read. Version and build start
 * as dashes, and _readPackageInfo replaces them at once if the answer is ready, or later through a
 * continuation. The developer's name is set directly, and the two rows push their routes when
 * clicked. The credit line is written by _showCredit, during construction and again on each
 * language change.
 */
#include "presentation/settings/about_screen.h"

#include "core/config/app_info.h"
#include "core/platform/package_info_service.h"
#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/settings/parts/section_divider.h"
#include "presentation/settings/parts/settings_row.h"
#include "services/app_author.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Stands in for version and build until the package info arrives, and stays if there is no service
// or the read fails.
const QString kNoValue = u"—"_qs;

// The program's mark: a white paw in a circle of the primary colour.
class PawBadge : public QWidget {
public:
    // The size and the glyph's rectangle belong together: 16 + 32 + 16 = 64 centres the paw, so
    // change them together.
    PawBadge() { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The theme is read at each paint, so a repaint after a theme change picks up the new
        // colour.
        p.setBrush(currentAppTheme().scheme().primary);
        p.drawEllipse(rect());
        paintKitGlyph(&p, QRectF(16, 16, 32, 32), u"pets"_qs, Qt::white);
    }
};

// A label in a column 140 wide, then the value.
QHBoxLayout* infoRow(const UiText& label, KitLabel* value)
{
    // The row has no parent until the caller adds it to a layout. The fixed label width makes the
    // values of all rows start at the same place, and the value's stretch of 1 gives it the
    // remaining width to wrap in.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(0);
    auto* name = new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant);
    name->setText(label);
    name->setFixedWidth(140);
    row->addWidget(name);
    value->setWordWrap(true);
    row->addWidget(value, 1);
    return row;
}

}  // namespace

AboutScreen::AboutScreen(AppContext& context, QWidget* parent)
    : ScrollPage(context, &L::aboutTitle, QMargins(16, 16, 16, 16), parent),
      _context(context),
      _version(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface)),
      _build(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface)),
      _developer(new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface)),
      _credit(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant)),
      _legalRow(new SettingsRow(u"gavel"_qs, &L::legalScreenTitle)),
      _licencesRow(new SettingsRow(u"description"_qs, &L::aboutLicensesTitle))
{
    QVBoxLayout* column = this->column();
    column->addWidget(new PawBadge, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    // A function of the theme and not a finished font, so the bold title is derived from whichever
    // theme the label supplies.
    const ThemeFont boldTitle = [](const AppTheme& theme) {
        QFont font = themeTextFont(&TextTheme::titleLarge)(theme);
        font.setBold(true);
        return font;
    };
    auto* name = new KitLabel(boldTitle, &AppTheme::onSurface);
    name->setObjectName(u"aboutName"_qs);
    name->setText(UiText::plain(u"Kestova"_qs));
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    column->addSpacing(16);
    auto* purpose = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
    purpose->setObjectName(u"aboutPurpose"_qs);
    purpose->setText(&L::aboutPurpose);
    purpose->setWordWrap(true);
    purpose->setAlignment(Qt::AlignHCenter);
    column->addWidget(purpose);
    column->addSpacing(24);

    _version->setObjectName(u"aboutVersionValue"_qs);
    _build->setObjectName(u"aboutBuildValue"_qs);
    _developer->setObjectName(u"aboutDeveloperValue"_qs);
    // The dashes must be set before _readPackageInfo runs: an answer that is already there is
    // written during construction and would otherwise be overwritten.
    _version->setText(UiText::plain(kNoValue));
    _build->setText(UiText::plain(kNoValue));
    _developer->setText(UiText::plain(appAuthorName()));
    column->addLayout(infoRow(&L::aboutVersion, _version));
    column->addLayout(infoRow(&L::aboutBuild, _build));
    column->addLayout(infoRow(&L::aboutDeveloper, _developer));

    column->addWidget(new SectionDivider);

    _legalRow->setObjectName(u"aboutLegalRow"_qs);
    _licencesRow->setObjectName(u"aboutLicencesRow"_qs);
    _licencesRow->setSubtitle(&L::aboutLicensesBody);
    connect(_legalRow, &ListTile::clicked, this, [this] {
        // Checked at the click, so the page can be built without a router; the row then does
        // nothing.
        if (_context.router)
            _context.router->push(u"/legal"_qs);
    });
    connect(_licencesRow, &ListTile::clicked, this, [this] {
        if (_context.router)
            _context.router->push(u"/about/licenses"_qs);
    });
    column->addWidget(_legalRow);
    column->addWidget(_licencesRow);

    column->addSpacing(24);
    _credit->setObjectName(u"aboutCredit"_qs);
    _credit->setAlignment(Qt::AlignHCenter);
    _credit->setWordWrap(true);
    column->addWidget(_credit);
    column->addSpacing(16);
    _showCredit();

    _readPackageInfo();
}

void AboutScreen::_readPackageInfo()
{
    PackageInfoService* service = _context.platform.packageInfo;
    // No service is not treated as a failure: the dashes stay and no message appears.
    if (!service)
        return;
    QFuture<PackageInfo> read = service->packageInfo();
    // Shared by the immediate and the later path, so both fill the labels in the same way.
    auto show = [this](const PackageInfo& info) {
        _version->setText(UiText::plain(info.version));
        _build->setText(UiText::plain(info.buildNumber));
    };
    // An answer already there shows at once; a failed read leaves the dashes and says so.
    auto failed = [this] { SnackBar::showMessage(this, &L::aboutReadFailed); };
    // The future is finished, so result() does not block, but it rethrows a stored exception;
    // hence the try. This runs inside the constructor, which is why the message is queued.
    if (read.isFinished()) {
        try {
            show(read.result());
        } catch (...) {
            QMetaObject::invokeMethod(this, failed, Qt::QueuedConnection);  // once the page is in its window
        }
        return;
    }
    // With the page as context, neither handler runs after the page is destroyed, so the captured
    // `this` stays valid.
    read.then(this, show).onFailed(this, failed);
}

// These four return what the labels show at the moment, so versionText() gives the dash until the
// read succeeds.
QString AboutScreen::versionText() const { return _version->text(); }
QString AboutScreen::buildText() const { return _build->text(); }
QString AboutScreen::developerText() const { return _developer->text(); }
QString AboutScreen::creditLine() const { return _credit->text(); }

void AboutScreen::changeEvent(QEvent* event)
{
    ScrollPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _showCredit();
}

void AboutScreen::_showCredit()
{
    // The line is passed as plain text, so it is fetched anew here instead of relying on the label
    // to translate it.
    _credit->setText(UiText::plain(AppInfo::copyrightLine()));
}
