#include "presentation/legal/legal_screen.h"

#include "core/config/app_info.h"
#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "core/routing/app_routes.h"
#include "core/theme/app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/legal/parts/not_advice_banner.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/list_tile.h"
#include "services/legal/build_legal_documents.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using L = AppLocalizations;

LegalScreen::LegalScreen(AppContext& context, QWidget* parent) : QWidget(parent), _context(context)
{
    auto* bar = new AppBar(context, this);
    bar->setObjectName(u"legalAppBar"_qs);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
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
        row->setTitle([title](const L& l10n) { return title.resolve(l10n.localeName()); });
        row->setClickable(true);
        row->setCursor(Qt::PointingHandCursor);
        row->addTrailing(new GlyphView(u"chevron_right"_qs, 24, &AppTheme::onSurfaceVariant));
        const QString path = AppRoutes::legalDocument(enumName(document.id));
        connect(row, &ListTile::clicked, this, [this, path] {
            if (_context.router)
                _context.router->push(path);
        });
        column->addWidget(row);
        _rows.append(row);
    }
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(bar);
    page->addWidget(scroll, 1);
    _retranslate();
}

void LegalScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
}

void LegalScreen::_retranslate()
{
    if (auto* bar = findChild<AppBar*>(u"legalAppBar"_qs))
        bar->setTitle(L::of(this).legalScreenTitle());
}
