/*
 * Builds one clickable row for each built-in legal document, in the order buildLegalDocuments
 * returns them, below a banner. The enum name of a document's id serves both as part of the row's
 * object name and as the argument of the route the row pushes. All of this happens once in the
 * constructor.
 */
#include "presentation/legal/legal_screen.h"

#include "core/config/app_info.h"
#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/legal/parts/not_advice_banner.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/scroll_page.h"
#include "services/legal/build_legal_documents.h"

#include <QVBoxLayout>

using L = AppLocalizations;

LegalScreen::LegalScreen(AppContext& context, QWidget* parent)
    : ScrollPage(context, &L::legalScreenTitle, QMargins(0, 0, 0, 16), parent), _context(context)
{
    QVBoxLayout* column = this->column();
    // The page has no side margins, so that rows reach its edges; the banner therefore gets a box
    // with its own 16 pixel margins.
    auto* bannerBox = new QWidget;
    auto* bannerLayout = new QVBoxLayout(bannerBox);
    bannerLayout->setContentsMargins(16, 16, 16, 16);
    bannerLayout->addWidget(new NotAdviceBanner);
    column->addWidget(bannerBox);

    for (const LegalDocument& document : buildLegalDocuments(AppInfo::currentYear())) {
        auto* row = new ListTile;
        row->setObjectName(u"legal_"_qs + enumName(document.id));
        row->setLeadingGlyph(u"description"_qs);
        const LocalizedText title = document.title;
        // Row titles are functions rather than strings, so they can be resolved again for another
        // language. The captured copy outlives the document list, which ends with the loop.
        row->setTitle([title](const L& l10n) { return title.resolve(l10n.localeName()); });
        row->setClickable(true);
        row->setCursor(Qt::PointingHandCursor);
        row->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
        const QString path = AppRoutes::legalDocument(enumName(document.id));
        // The path is captured by value because the click comes long after this loop iteration;
        // without a router a click does nothing.
        connect(row, &ListTile::clicked, this, [this, path] {
            if (_context.router)
                _context.router->push(path);
        });
        column->addWidget(row);
        _rows.append(row);
    }
}
