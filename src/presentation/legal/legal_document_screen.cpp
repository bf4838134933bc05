/*
 * Looks up one document by id among the built-in ones and shows its title and body below a banner.
 * The constructor builds the fixed layout once, and _show then fills in the texts; a language
 * change runs _show again on the same widgets.
 */
#include "presentation/legal/legal_document_screen.h"

#include "core/config/app_info.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/legal/parts/legal_body_text.h"
#include "presentation/legal/parts/not_advice_banner.h"
#include "services/legal/build_legal_documents.h"

#include <QEvent>
#include <QVBoxLayout>

// The page starts with an empty title because the real one is known only after _show has found the
// document.
LegalDocumentScreen::LegalDocumentScreen(AppContext& context, LegalDocumentId documentId, QWidget* parent)
    : ScrollPage(context, UiText(), QMargins(16, 16, 16, 16), parent), _documentId(documentId), _body(new LegalBodyText)
{
    column()->addWidget(new NotAdviceBanner);
    column()->addSpacing(16);
    column()->addWidget(_body);
    _show();
}

QString LegalDocumentScreen::title() const
{
    return appBar()->title();
}

void LegalDocumentScreen::_show()
{
    const QString language = AppLocalizations::of(this).localeName();
    for (const LegalDocument& document : buildLegalDocuments(AppInfo::currentYear())) {
        if (document.id != _documentId)
            continue;
        const LocalizedText title = document.title;
        // The title is handed over as a function that resolves it for the localization it
        // receives, and it captures a copy because the document list lives only as long as the
        // loop. The body below is a finished string, which is why a language change needs _show
        // again.
        setTitle([title](const AppLocalizations& l10n) { return title.resolve(l10n.localeName()); });
        _body->setText(document.body.resolve(language));
    }
}

void LegalDocumentScreen::changeEvent(QEvent* event)
{
    ScrollPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _show();
}
