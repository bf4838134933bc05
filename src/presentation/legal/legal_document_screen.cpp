#include "presentation/legal/legal_document_screen.h"

#include "core/config/app_info.h"
#include "l10n/app_localizations.h"
#include "presentation/common/app_bar.h"
#include "presentation/legal/parts/legal_body_text.h"
#include "presentation/legal/parts/not_advice_banner.h"
#include "services/legal/build_legal_documents.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

LegalDocumentScreen::LegalDocumentScreen(AppContext& context, LegalDocumentId documentId, QWidget* parent)
    : QWidget(parent), _documentId(documentId), _bar(new AppBar(context, this)), _body(new LegalBodyText)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addWidget(new NotAdviceBanner);
    column->addSpacing(16);
    column->addWidget(_body);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(scroll, 1);
    _show();
}

QString LegalDocumentScreen::title() const
{
    return _bar->title();
}

void LegalDocumentScreen::_show()
{
    const QString language = AppLocalizations::of(this).localeName();
    for (const LegalDocument& document : buildLegalDocuments(AppInfo::currentYear())) {
        if (document.id != _documentId)
            continue;
        _bar->setTitle(document.title.resolve(language));
        _body->setText(document.body.resolve(language));
    }
}

void LegalDocumentScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        _show();
}
