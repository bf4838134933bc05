/*
 * Picks the text for a document category from the localizations passed in, so the caller decides
 * the language.
 */
#include "presentation/documents/parts/document_category_label.h"

#include "l10n/app_localizations.h"

QString documentCategoryLabel(const AppLocalizations& l, CatDocumentCategory category)
{
    switch (category) {
    case CatDocumentCategory::registration: return l.documentCategoryRegistration();
    case CatDocumentCategory::health: return l.documentCategoryHealth();
    case CatDocumentCategory::pedigree: return l.documentCategoryPedigree();
    case CatDocumentCategory::insurance: return l.documentCategoryInsurance();
    case CatDocumentCategory::contract: return l.documentCategoryContract();
    case CatDocumentCategory::other: return l.documentCategoryOther();
    }
    // A value that matches no case, such as a number cast to the enum, gets the label of other.
    return l.documentCategoryOther();
}
