#pragma once

#include "domain/models/legal_document_id.h"
#include "presentation/parts/scroll_page.h"

class LegalBodyText;
struct AppContext;

// One built-in legal document in the display language: its title, the not-legal-advice
// banner and the body.
class LegalDocumentScreen : public ScrollPage {
    Q_OBJECT
public:
    LegalDocumentScreen(AppContext& context, LegalDocumentId documentId, QWidget* parent = nullptr);

    QString title() const;
    LegalBodyText* body() const { return _body; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _show();
    const LegalDocumentId _documentId;
    LegalBodyText* _body;
};
