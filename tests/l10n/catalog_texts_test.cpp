/*
 * Checks the wording of the five language catalogs without showing any window. The tables in the
 * first half hold what is fixed: exact translations, keys that must share one text, and words that
 * may stay as in English. The tests in the second half build catalogs by language code and read
 * their texts through textOf, either for the rows of one table or for each entry of
 * catalogTextKeys. No test changes a catalog or leaves anything for another, so they can run in
 * any order. A new translation often needs no change here, but one that equals the English text
 * needs a row in sameWordAsEnglish.
 */
#include "available_catalogs.h"
#include "catalog_text_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads one text from one catalog. The key is a pointer to a getter of the base class, so the same
// key can be used on each language: with the key of navCats the German catalog gives "Meine
// Katzen" and the French one "Mes chats". This is what lets the tables below name a text once and
// the tests loop over catalogs.
QString textOf(const AppLocalizations& catalog, CatalogText key)
{
    // The parentheses around catalog.*key are required: a call binds more tightly than .*, so
    // without them the compiler would try to call the key itself.
    return (catalog.*key)();
}

// One fixed translation. The wording is fixed for each key and not for each term, so related keys
// may differ on purpose: in Italian catFormRegistrationNumber is "Numero di iscrizione" while
// kittenFormRegistrationNumber is "Numero di registrazione", and in Spanish navLitters is "Parto"
// while taskCategoryLitter is "Camada". Do not unify such rows just because the English idea looks
// the same.
struct GivenText {
    // Must be one of the codes known to availableCatalog. Another code makes that function throw,
    // which ends GivenTranslationsAreExact at this row and leaves the rows after it unchecked.
    const char* language;
    // Used only in the failure message. Nothing ties it to the getter in the next field, so when a
    // row is copied both have to be changed; otherwise a failure would name the wrong key.
    const char* key;
    // The getter that is really called; this field, not the name before it, decides which text is
    // compared.
    CatalogText text;
    // Compared character by character, including the kind of apostrophe, dash and space. The
    // French catteryProfileTitle is written with ’ and catteryProfileEditLabel with ', and
    // exchanging one for the other makes the row fail although both look alike on the screen. The
    // same holds for the "—" in the welfare texts. Copy the text from the agreed wording and let
    // no editor replace its quotes.
    QString expected;
};

// Translations that are fixed word for word (the rest is the translators' wording).
const GivenText givenTexts[] = {
    // de
    {"de", "navDashboard", &AppLocalizations::navDashboard, u"Übersicht"_s},
    {"de", "navCats", &AppLocalizations::navCats, u"Meine Katzen"_s},
    {"de", "navHealth", &AppLocalizations::navHealth, u"Gesundheitstests"_s},
    {"de", "navBreeding", &AppLocalizations::navBreeding, u"Zucht"_s},
    {"de", "navPregnancy", &AppLocalizations::navPregnancy, u"Trächtigkeit"_s},
    {"de", "navLitters", &AppLocalizations::navLitters, u"Wurf"_s},
    {"de", "navKittens", &AppLocalizations::navKittens, u"Kitten"_s},
    {"de", "navBuyers", &AppLocalizations::navBuyers, u"Käufer"_s},
    {"de", "navContracts", &AppLocalizations::navContracts, u"Verträge"_s},
    {"de", "navVetRecords", &AppLocalizations::navVetRecords, u"Tierarztunterlagen"_s},
    {"de", "navDocuments", &AppLocalizations::navDocuments, u"Dokumente"_s},
    {"de", "navTasks", &AppLocalizations::navTasks, u"Kalender"_s},
    {"de", "navFinancials", &AppLocalizations::navFinancials, u"Finanzen"_s},
    {"de", "navReports", &AppLocalizations::navReports, u"Berichte"_s},
    {"de", "navPedigree", &AppLocalizations::navPedigree, u"Ahnentafel"_s},
    {"de", "navSettings", &AppLocalizations::navSettings, u"Einstellungen"_s},
    {"de", "navLegalDocuments", &AppLocalizations::navLegalDocuments, u"Rechtliche Dokumente"_s},
    {"de", "navEducation", &AppLocalizations::navEducation, u"Wissen"_s},
    {"de", "navMore", &AppLocalizations::navMore, u"Mehr"_s},
    {"de", "commonCancel", &AppLocalizations::commonCancel, u"Abbrechen"_s},
    {"de", "commonDelete", &AppLocalizations::commonDelete, u"Löschen"_s},
    {"de", "commonSelectDate", &AppLocalizations::commonSelectDate, u"Datum auswählen"_s},
    {"de", "errorFixBeforeSaving", &AppLocalizations::errorFixBeforeSaving, u"Bitte korrigieren Sie die markierten Felder, bevor Sie speichern."_s},
    {"de", "errorMissingRegisteredName", &AppLocalizations::errorMissingRegisteredName, u"Der Zuchtname ist erforderlich."_s},
    {"de", "routeNotFoundTitle", &AppLocalizations::routeNotFoundTitle, u"Nicht gefunden"_s},
    {"de", "settingsCatterySectionTitle", &AppLocalizations::settingsCatterySectionTitle, u"Cattery-/Betriebsprofil"_s},
    {"de", "settingsLanguageSystemDefault", &AppLocalizations::settingsLanguageSystemDefault, u"Systemsprache"_s},
    {"de", "settingsAppearanceSystem", &AppLocalizations::settingsAppearanceSystem, u"Systemstandard"_s},
    {"de", "settingsLegalSectionTitle", &AppLocalizations::settingsLegalSectionTitle, u"Rechtliches"_s},
    {"de", "settingsAboutSectionTitle", &AppLocalizations::settingsAboutSectionTitle, u"Über die App"_s},
    {"de", "catteryProfileTitle", &AppLocalizations::catteryProfileTitle, u"Cattery-/Betriebsprofil"_s},
    {"de", "catteryProfileNameHint", &AppLocalizations::catteryProfileNameHint, u"z. B. Cattery vom Silberwald"_s},
    {"de", "catteryProfileRegistryOrgHint", &AppLocalizations::catteryProfileRegistryOrgHint, u"z. B. TICA, CFA, FIFe, 1. DEKZV"_s},
    {"de", "setupSkip", &AppLocalizations::setupSkip, u"Später"_s},
    {"de", "dataRestorePreviewRecordCount", &AppLocalizations::dataRestorePreviewRecordCount, u"Datensätze"_s},
    {"de", "aboutBuild", &AppLocalizations::aboutBuild, u"Build"_s},
    {"de", "legalScreenTitle", &AppLocalizations::legalScreenTitle, u"Rechtliches"_s},
    {"de", "taskCategoryGeneral", &AppLocalizations::taskCategoryGeneral, u"Allgemein"_s},
    {"de", "taskCategoryVeterinary", &AppLocalizations::taskCategoryVeterinary, u"Tierärztlich"_s},
    {"de", "taskCategoryBreeding", &AppLocalizations::taskCategoryBreeding, u"Zucht"_s},
    {"de", "taskCategoryLitter", &AppLocalizations::taskCategoryLitter, u"Wurf"_s},
    {"de", "taskCategoryKitten", &AppLocalizations::taskCategoryKitten, u"Kitten"_s},
    {"de", "taskCategoryAdministrative", &AppLocalizations::taskCategoryAdministrative, u"Verwaltung"_s},
    {"de", "contractTypeKittenReservation", &AppLocalizations::contractTypeKittenReservation, u"Kitten-Reservierungsvertrag (50 % Anzahlung)"_s},
    {"de", "contractTypeKittenPurchaseInFull", &AppLocalizations::contractTypeKittenPurchaseInFull, u"Kitten-Kaufvertrag (vollständig bezahlt)"_s},
    {"de", "contractTypeSaleAgreement", &AppLocalizations::contractTypeSaleAgreement, u"Kaufvertrag"_s},
    {"de", "contractTypeHealthGuarantee", &AppLocalizations::contractTypeHealthGuarantee, u"Gesundheitsgarantie"_s},
    {"de", "contractTypeSpayNeuterAgreement", &AppLocalizations::contractTypeSpayNeuterAgreement, u"Kastrationsvertrag"_s},
    {"de", "contractTypeStudAgreement", &AppLocalizations::contractTypeStudAgreement, u"Decksvertrag"_s},
    {"de", "contractTypeCoOwnership", &AppLocalizations::contractTypeCoOwnership, u"Mitbesitzvertrag"_s},
    {"de", "contractTypeOther", &AppLocalizations::contractTypeOther, u"Sonstiges"_s},
    {"de", "temperamentPeople", &AppLocalizations::temperamentPeople, u"Menschen"_s},
    {"de", "temperamentChildren", &AppLocalizations::temperamentChildren, u"Kinder"_s},
    {"de", "temperamentCats", &AppLocalizations::temperamentCats, u"Andere Katzen"_s},
    {"de", "temperamentOtherAnimals", &AppLocalizations::temperamentOtherAnimals, u"Andere Tiere"_s},
    {"de", "temperamentStrangers", &AppLocalizations::temperamentStrangers, u"Fremde"_s},
    {"de", "temperamentHandling", &AppLocalizations::temperamentHandling, u"Handling"_s},
    {"de", "temperamentGrooming", &AppLocalizations::temperamentGrooming, u"Fellpflege"_s},
    {"de", "temperamentVeterinaryHandling", &AppLocalizations::temperamentVeterinaryHandling, u"Handling beim Tierarzt"_s},
    {"de", "temperamentNoiseSensitivity", &AppLocalizations::temperamentNoiseSensitivity, u"Geräuschempfindlichkeit"_s},
    {"de", "temperamentFear", &AppLocalizations::temperamentFear, u"Angst"_s},
    {"de", "temperamentAnxiety", &AppLocalizations::temperamentAnxiety, u"Ängstlichkeit"_s},
    {"de", "temperamentCarrierAndTravel", &AppLocalizations::temperamentCarrierAndTravel, u"Transportbox & Reisen"_s},
    {"de", "temperamentAggression", &AppLocalizations::temperamentAggression, u"Aggression"_s},
    {"de", "temperamentLitterBoxHabits", &AppLocalizations::temperamentLitterBoxHabits, u"Katzenklo-Sauberkeit"_s},
    {"de", "temperamentPlayfulness", &AppLocalizations::temperamentPlayfulness, u"Spiel & Aktivität"_s},
    {"de", "temperamentEnvironmentalStability", &AppLocalizations::temperamentEnvironmentalStability, u"Umweltstabilität"_s},
    {"de", "temperamentRatingNotObserved", &AppLocalizations::temperamentRatingNotObserved, u"Nicht beobachtet"_s},
    {"de", "temperamentRatingNeedsWork", &AppLocalizations::temperamentRatingNeedsWork, u"Braucht Übung"_s},
    {"de", "temperamentRatingDeveloping", &AppLocalizations::temperamentRatingDeveloping, u"In Entwicklung"_s},
    {"de", "temperamentRatingReliable", &AppLocalizations::temperamentRatingReliable, u"Zuverlässig"_s},
    {"de", "temperamentRatingExcellent", &AppLocalizations::temperamentRatingExcellent, u"Ausgezeichnet"_s},
    {"de", "welfareSevereBrachycephaly", &AppLocalizations::welfareSevereBrachycephaly, u"Schwere Brachyzephalie"_s},
    {"de", "welfareRespiratoryCompromise", &AppLocalizations::welfareRespiratoryCompromise, u"Beeinträchtigte Atmung"_s},
    {"de", "welfareNarrowNostrils", &AppLocalizations::welfareNarrowNostrils, u"Enge Nasenlöcher / verstopfte Tränenkanäle"_s},
    {"de", "welfareCongenitalDeafness", &AppLocalizations::welfareCongenitalDeafness, u"Angeborene Taubheit (z. B. dominantes Weiß, blaue Augen)"_s},
    {"de", "welfareSevereOrthopedicAbnormalities", &AppLocalizations::welfareSevereOrthopedicAbnormalities, u"Skelettveränderungen (Osteochondrodysplasie, Manx-Wirbelsäulendefekte)"_s},
    {"de", "welfareExtremeBodyProportions", &AppLocalizations::welfareExtremeBodyProportions, u"Extreme Körperproportionen"_s},
    {"de", "welfareReproductiveDifficulty", &AppLocalizations::welfareReproductiveDifficulty, u"Fortpflanzungsschwierigkeiten"_s},
    {"de", "welfareNaturalMatingDifficulty", &AppLocalizations::welfareNaturalMatingDifficulty, u"Schwierigkeiten bei natürlicher Paarung"_s},
    {"de", "welfareHighRiskPregnancy", &AppLocalizations::welfareHighRiskPregnancy, u"Risikoträchtigkeit"_s},
    {"de", "welfareHighRiskDelivery", &AppLocalizations::welfareHighRiskDelivery, u"Risikogeburt"_s},
    {"de", "welfarePreviousCSection", &AppLocalizations::welfarePreviousCSection, u"Vorheriger Kaiserschnitt"_s},
    {"de", "welfareSeriousInheritedNeurologicalConditions", &AppLocalizations::welfareSeriousInheritedNeurologicalConditions, u"Schwerwiegende erbliche neurologische Erkrankungen"_s},
    {"de", "welfareSeriousInheritedEyeDisease", &AppLocalizations::welfareSeriousInheritedEyeDisease, u"Schwerwiegende erbliche Augenerkrankung"_s},
    {"de", "welfareSeriousChronicDisease", &AppLocalizations::welfareSeriousChronicDisease, u"Schwerwiegende chronische Erkrankung"_s},
    {"de", "welfareSevereDentalJawAbnormalities", &AppLocalizations::welfareSevereDentalJawAbnormalities, u"Schwere Zahn-/Kieferanomalien"_s},
    {"de", "welfareStatusNotAssessed", &AppLocalizations::welfareStatusNotAssessed, u"Nicht beurteilt"_s},
    {"de", "welfareStatusNoConcernObserved", &AppLocalizations::welfareStatusNoConcernObserved, u"Keine Auffälligkeit beobachtet"_s},
    {"de", "welfareStatusPossibleConcern", &AppLocalizations::welfareStatusPossibleConcern, u"Mögliche Auffälligkeit — tierärztliche Abklärung empfohlen"_s},
    {"de", "welfareStatusConfirmedConcern", &AppLocalizations::welfareStatusConfirmedConcern, u"Bestätigte Auffälligkeit (tierärztlich)"_s},
    {"de", "ethicalBreedingTitle", &AppLocalizations::ethicalBreedingTitle, u"Grundsätze verantwortungsvoller Zucht"_s},
    {"de", "eduEthicsTitle", &AppLocalizations::eduEthicsTitle, u"Grundsätze ethischer Zucht"_s},
    {"de", "catsRetired", &AppLocalizations::catsRetired, u"Aus der Zucht genommen"_s},
    {"de", "catsSexMale", &AppLocalizations::catsSexMale, u"Kater"_s},
    {"de", "catsSexFemale", &AppLocalizations::catsSexFemale, u"Kätzin"_s},
    {"de", "catFormSectionPhysical", &AppLocalizations::catFormSectionPhysical, u"Körperliche Merkmale"_s},
    {"de", "catFormSectionPedigree", &AppLocalizations::catFormSectionPedigree, u"Abstammung"_s},
    {"de", "catFormSectionTemperament", &AppLocalizations::catFormSectionTemperament, u"Wesen"_s},
    {"de", "catFormSectionWelfareReview", &AppLocalizations::catFormSectionWelfareReview, u"Wohlergehensprüfung"_s},
    {"de", "catFormRegisteredName", &AppLocalizations::catFormRegisteredName, u"Zuchtname"_s},
    {"de", "catFormCallName", &AppLocalizations::catFormCallName, u"Rufname"_s},
    {"de", "catFormRegistrationNumber", &AppLocalizations::catFormRegistrationNumber, u"Zuchtbuchnummer"_s},
    {"de", "catFormRegistrationOrg", &AppLocalizations::catFormRegistrationOrg, u"Zuchtverband"_s},
    {"de", "catFormSire", &AppLocalizations::catFormSire, u"Vater"_s},
    {"de", "catFormDam", &AppLocalizations::catFormDam, u"Mutter"_s},
    {"de", "catDeleteBlockedClose", &AppLocalizations::catDeleteBlockedClose, u"Schließen"_s},
    {"de", "healthFormType", &AppLocalizations::healthFormType, u"Art"_s},
    {"de", "healthFormVeterinarian", &AppLocalizations::healthFormVeterinarian, u"Tierarzt"_s},
    {"de", "healthTypeOther", &AppLocalizations::healthTypeOther, u"Sonstiges"_s},
    {"de", "documentCategoryPedigree", &AppLocalizations::documentCategoryPedigree, u"Ahnentafel"_s},
    {"de", "documentCategoryOther", &AppLocalizations::documentCategoryOther, u"Sonstiges"_s},
    {"de", "geneticFormInheritancePattern", &AppLocalizations::geneticFormInheritancePattern, u"Erbgang"_s},
    {"de", "geneticResultClear", &AppLocalizations::geneticResultClear, u"Frei"_s},
    {"de", "geneticResultCarrier", &AppLocalizations::geneticResultCarrier, u"Träger"_s},
    {"de", "geneticResultAffected", &AppLocalizations::geneticResultAffected, u"Betroffen"_s},
    {"de", "geneticResultAtRisk", &AppLocalizations::geneticResultAtRisk, u"Risikobehaftet"_s},
    {"de", "geneticPatternAutosomalRecessive", &AppLocalizations::geneticPatternAutosomalRecessive, u"Autosomal-rezessiv"_s},
    {"de", "geneticPatternAutosomalDominant", &AppLocalizations::geneticPatternAutosomalDominant, u"Autosomal-dominant"_s},
    {"de", "geneticPatternXLinkedRecessive", &AppLocalizations::geneticPatternXLinkedRecessive, u"X-chromosomal-rezessiv"_s},
    {"de", "geneticsCalculatorTitle", &AppLocalizations::geneticsCalculatorTitle, u"Vererbungsrechner"_s},
    {"de", "compatibilityScreenTitle", &AppLocalizations::compatibilityScreenTitle, u"Zuchtverträglichkeitsanalyse"_s},
    {"de", "pedigreeCoiLabel", &AppLocalizations::pedigreeCoiLabel, u"Inzuchtkoeffizient (COI)"_s},
    {"de", "bloodTypeA", &AppLocalizations::bloodTypeA, u"Gruppe A"_s},
    {"de", "breedingStageMated", &AppLocalizations::breedingStageMated, u"Gedeckt"_s},
    {"de", "breedingStagePregnant", &AppLocalizations::breedingStagePregnant, u"Trächtig"_s},
    {"de", "breedingStageKittened", &AppLocalizations::breedingStageKittened, u"Geworfen"_s},
    {"de", "breedingFormSectionMating", &AppLocalizations::breedingFormSectionMating, u"Deckakt"_s},
    {"de", "breedingFormProgesteroneNotes", &AppLocalizations::breedingFormProgesteroneNotes, u"Rolligkeit & Deckakt-Notizen"_s},
    {"de", "breedingFormSectionKittening", &AppLocalizations::breedingFormSectionKittening, u"Wurf"_s},
    {"de", "pregnancyConfirmationPalpation", &AppLocalizations::pregnancyConfirmationPalpation, u"Abtasten"_s},
    {"de", "pregnancyConfirmationRadiograph", &AppLocalizations::pregnancyConfirmationRadiograph, u"Röntgen"_s},
    {"de", "milestoneDueDate", &AppLocalizations::milestoneDueDate, u"Errechneter Termin"_s},
    {"de", "litterDetailTabKittens", &AppLocalizations::litterDetailTabKittens, u"Kitten"_s},
    {"de", "kittenFormRegistrationNumber", &AppLocalizations::kittenFormRegistrationNumber, u"Registriernummer"_s},
    {"de", "kittenFormPlacementStatus", &AppLocalizations::kittenFormPlacementStatus, u"Vermittlungsstatus"_s},
    {"de", "placementStatusPlaced", &AppLocalizations::placementStatusPlaced, u"Vermittelt"_s},
    {"de", "placementStatusRetainedByBreeder", &AppLocalizations::placementStatusRetainedByBreeder, u"Vom Züchter behalten"_s},
    {"de", "buyerFormEmail", &AppLocalizations::buyerFormEmail, u"E-Mail"_s},
    {"de", "paymentCategoryDeposit", &AppLocalizations::paymentCategoryDeposit, u"Anzahlung"_s},
    {"de", "paymentCategoryBalance", &AppLocalizations::paymentCategoryBalance, u"Restbetrag"_s},
    {"de", "paymentCategoryOther", &AppLocalizations::paymentCategoryOther, u"Sonstiges"_s},
    {"de", "expenseCategoryVeterinary", &AppLocalizations::expenseCategoryVeterinary, u"Tierarzt"_s},
    {"de", "expenseCategoryStudFee", &AppLocalizations::expenseCategoryStudFee, u"Deckgebühr"_s},
    {"de", "expenseCategoryFood", &AppLocalizations::expenseCategoryFood, u"Futter"_s},
    {"de", "expenseCategoryOther", &AppLocalizations::expenseCategoryOther, u"Sonstiges"_s},
    // es
    {"es", "navDashboard", &AppLocalizations::navDashboard, u"Panel de control"_s},
    {"es", "navCats", &AppLocalizations::navCats, u"Mis gatos"_s},
    {"es", "navHealth", &AppLocalizations::navHealth, u"Pruebas de salud"_s},
    {"es", "navBreeding", &AppLocalizations::navBreeding, u"Cría"_s},
    {"es", "navPregnancy", &AppLocalizations::navPregnancy, u"Gestación"_s},
    {"es", "navLitters", &AppLocalizations::navLitters, u"Parto"_s},
    {"es", "navKittens", &AppLocalizations::navKittens, u"Gatitos"_s},
    {"es", "navBuyers", &AppLocalizations::navBuyers, u"Compradores"_s},
    {"es", "navContracts", &AppLocalizations::navContracts, u"Contratos"_s},
    {"es", "navVetRecords", &AppLocalizations::navVetRecords, u"Registros veterinarios"_s},
    {"es", "navDocuments", &AppLocalizations::navDocuments, u"Documentos"_s},
    {"es", "navTasks", &AppLocalizations::navTasks, u"Calendario"_s},
    {"es", "navFinancials", &AppLocalizations::navFinancials, u"Finanzas"_s},
    {"es", "navReports", &AppLocalizations::navReports, u"Informes"_s},
    {"es", "navPedigree", &AppLocalizations::navPedigree, u"Pedigrí"_s},
    {"es", "navSettings", &AppLocalizations::navSettings, u"Configuración"_s},
    {"es", "navLegalDocuments", &AppLocalizations::navLegalDocuments, u"Documentos legales"_s},
    {"es", "navEducation", &AppLocalizations::navEducation, u"Educación"_s},
    {"es", "navMore", &AppLocalizations::navMore, u"Más"_s},
    {"es", "commonCancel", &AppLocalizations::commonCancel, u"Cancelar"_s},
    {"es", "commonDelete", &AppLocalizations::commonDelete, u"Eliminar"_s},
    {"es", "commonSelectDate", &AppLocalizations::commonSelectDate, u"Seleccionar fecha"_s},
    {"es", "errorFixBeforeSaving", &AppLocalizations::errorFixBeforeSaving, u"Corrige los campos marcados antes de guardar."_s},
    {"es", "routeNotFoundTitle", &AppLocalizations::routeNotFoundTitle, u"No encontrado"_s},
    {"es", "settingsCatterySectionTitle", &AppLocalizations::settingsCatterySectionTitle, u"Perfil del criadero"_s},
    {"es", "settingsLanguageSystemDefault", &AppLocalizations::settingsLanguageSystemDefault, u"Idioma del sistema"_s},
    {"es", "settingsAppearanceSystem", &AppLocalizations::settingsAppearanceSystem, u"Predeterminado del sistema"_s},
    {"es", "settingsLegalSectionTitle", &AppLocalizations::settingsLegalSectionTitle, u"Legal"_s},
    {"es", "settingsAboutSectionTitle", &AppLocalizations::settingsAboutSectionTitle, u"Acerca de"_s},
    {"es", "catteryProfileTitle", &AppLocalizations::catteryProfileTitle, u"Perfil del criadero"_s},
    {"es", "catteryProfileNameHint", &AppLocalizations::catteryProfileNameHint, u"p. ej. Criadero Valle de Plata"_s},
    {"es", "catteryProfileRegistryOrgHint", &AppLocalizations::catteryProfileRegistryOrgHint, u"p. ej. TICA, FIFe, CFA, ASFE"_s},
    {"es", "dataRestorePreviewRecordCount", &AppLocalizations::dataRestorePreviewRecordCount, u"Registros"_s},
    {"es", "aboutBuild", &AppLocalizations::aboutBuild, u"Compilación"_s},
    {"es", "legalScreenTitle", &AppLocalizations::legalScreenTitle, u"Legal"_s},
    {"es", "dashboardNoUpcomingTasks", &AppLocalizations::dashboardNoUpcomingTasks, u"No hay tareas próximas — estás al día."_s},
    {"es", "taskCategoryGeneral", &AppLocalizations::taskCategoryGeneral, u"General"_s},
    {"es", "taskCategoryVeterinary", &AppLocalizations::taskCategoryVeterinary, u"Veterinario"_s},
    {"es", "taskCategoryBreeding", &AppLocalizations::taskCategoryBreeding, u"Cría"_s},
    {"es", "taskCategoryLitter", &AppLocalizations::taskCategoryLitter, u"Camada"_s},
    {"es", "taskCategoryKitten", &AppLocalizations::taskCategoryKitten, u"Gatito"_s},
    {"es", "taskCategoryAdministrative", &AppLocalizations::taskCategoryAdministrative, u"Administrativo"_s},
    {"es", "contractTypeKittenReservation", &AppLocalizations::contractTypeKittenReservation, u"Contrato de reserva de gatito (depósito del 50 %)"_s},
    {"es", "contractTypeKittenPurchaseInFull", &AppLocalizations::contractTypeKittenPurchaseInFull, u"Contrato de compra de gatito (pagado en su totalidad)"_s},
    {"es", "contractTypeSaleAgreement", &AppLocalizations::contractTypeSaleAgreement, u"Contrato de venta"_s},
    {"es", "contractTypeHealthGuarantee", &AppLocalizations::contractTypeHealthGuarantee, u"Garantía de salud"_s},
    {"es", "contractTypeSpayNeuterAgreement", &AppLocalizations::contractTypeSpayNeuterAgreement, u"Contrato de esterilización"_s},
    {"es", "contractTypeStudAgreement", &AppLocalizations::contractTypeStudAgreement, u"Contrato de monta"_s},
    {"es", "contractTypeCoOwnership", &AppLocalizations::contractTypeCoOwnership, u"Contrato de copropiedad"_s},
    {"es", "contractTypeOther", &AppLocalizations::contractTypeOther, u"Otro"_s},
    {"es", "temperamentPeople", &AppLocalizations::temperamentPeople, u"Personas"_s},
    {"es", "temperamentChildren", &AppLocalizations::temperamentChildren, u"Niños"_s},
    {"es", "temperamentCats", &AppLocalizations::temperamentCats, u"Otros gatos"_s},
    {"es", "temperamentOtherAnimals", &AppLocalizations::temperamentOtherAnimals, u"Otros animales"_s},
    {"es", "temperamentStrangers", &AppLocalizations::temperamentStrangers, u"Desconocidos"_s},
    {"es", "temperamentHandling", &AppLocalizations::temperamentHandling, u"Manejo"_s},
    {"es", "temperamentGrooming", &AppLocalizations::temperamentGrooming, u"Aseo"_s},
    {"es", "temperamentVeterinaryHandling", &AppLocalizations::temperamentVeterinaryHandling, u"Manejo veterinario"_s},
    {"es", "temperamentNoiseSensitivity", &AppLocalizations::temperamentNoiseSensitivity, u"Sensibilidad a los ruidos"_s},
    {"es", "temperamentFear", &AppLocalizations::temperamentFear, u"Miedo"_s},
    {"es", "temperamentAnxiety", &AppLocalizations::temperamentAnxiety, u"Ansiedad"_s},
    {"es", "temperamentCarrierAndTravel", &AppLocalizations::temperamentCarrierAndTravel, u"Transportín y viajes"_s},
    {"es", "temperamentAggression", &AppLocalizations::temperamentAggression, u"Agresividad"_s},
    {"es", "temperamentLitterBoxHabits", &AppLocalizations::temperamentLitterBoxHabits, u"Uso del arenero"_s},
    {"es", "temperamentPlayfulness", &AppLocalizations::temperamentPlayfulness, u"Juego y actividad"_s},
    {"es", "temperamentEnvironmentalStability", &AppLocalizations::temperamentEnvironmentalStability, u"Estabilidad ante el entorno"_s},
    {"es", "temperamentRatingNotObserved", &AppLocalizations::temperamentRatingNotObserved, u"No observado"_s},
    {"es", "temperamentRatingNeedsWork", &AppLocalizations::temperamentRatingNeedsWork, u"Necesita trabajo"_s},
    {"es", "temperamentRatingDeveloping", &AppLocalizations::temperamentRatingDeveloping, u"En desarrollo"_s},
    {"es", "temperamentRatingReliable", &AppLocalizations::temperamentRatingReliable, u"Fiable"_s},
    {"es", "temperamentRatingExcellent", &AppLocalizations::temperamentRatingExcellent, u"Excelente"_s},
    {"es", "welfareSevereBrachycephaly", &AppLocalizations::welfareSevereBrachycephaly, u"Braquicefalia grave"_s},
    {"es", "welfareRespiratoryCompromise", &AppLocalizations::welfareRespiratoryCompromise, u"Compromiso respiratorio"_s},
    {"es", "welfareNarrowNostrils", &AppLocalizations::welfareNarrowNostrils, u"Narinas estrechas / conductos lagrimales obstruidos"_s},
    {"es", "welfareCongenitalDeafness", &AppLocalizations::welfareCongenitalDeafness, u"Sordera congénita (p. ej. blanco dominante, ojos azules)"_s},
    {"es", "welfareSevereOrthopedicAbnormalities", &AppLocalizations::welfareSevereOrthopedicAbnormalities, u"Anomalías esqueléticas (osteocondrodisplasia, defectos espinales Manx)"_s},
    {"es", "welfareExtremeBodyProportions", &AppLocalizations::welfareExtremeBodyProportions, u"Proporciones corporales extremas"_s},
    {"es", "welfareReproductiveDifficulty", &AppLocalizations::welfareReproductiveDifficulty, u"Dificultad reproductiva"_s},
    {"es", "welfareNaturalMatingDifficulty", &AppLocalizations::welfareNaturalMatingDifficulty, u"Dificultad de monta natural"_s},
    {"es", "welfareHighRiskPregnancy", &AppLocalizations::welfareHighRiskPregnancy, u"Embarazo de alto riesgo"_s},
    {"es", "welfareHighRiskDelivery", &AppLocalizations::welfareHighRiskDelivery, u"Parto de alto riesgo"_s},
    {"es", "welfarePreviousCSection", &AppLocalizations::welfarePreviousCSection, u"Cesárea previa"_s},
    {"es", "welfareSeriousInheritedNeurologicalConditions", &AppLocalizations::welfareSeriousInheritedNeurologicalConditions, u"Afecciones neurológicas hereditarias graves"_s},
    {"es", "welfareSeriousInheritedEyeDisease", &AppLocalizations::welfareSeriousInheritedEyeDisease, u"Enfermedad ocular hereditaria grave"_s},
    {"es", "welfareSeriousChronicDisease", &AppLocalizations::welfareSeriousChronicDisease, u"Enfermedad crónica grave"_s},
    {"es", "welfareSevereDentalJawAbnormalities", &AppLocalizations::welfareSevereDentalJawAbnormalities, u"Anomalías dentales/mandibulares graves"_s},
    {"es", "welfareStatusNotAssessed", &AppLocalizations::welfareStatusNotAssessed, u"Sin evaluar"_s},
    {"es", "welfareStatusNoConcernObserved", &AppLocalizations::welfareStatusNoConcernObserved, u"Sin problemas observados"_s},
    {"es", "welfareStatusPossibleConcern", &AppLocalizations::welfareStatusPossibleConcern, u"Posible problema — se recomienda seguimiento veterinario"_s},
    {"es", "welfareStatusConfirmedConcern", &AppLocalizations::welfareStatusConfirmedConcern, u"Problema confirmado (veterinario)"_s},
    {"es", "catFormSectionPhysical", &AppLocalizations::catFormSectionPhysical, u"Características físicas"_s},
    {"es", "catProfileTabOverview", &AppLocalizations::catProfileTabOverview, u"Resumen"_s},
    {"es", "catDeleteBlockedClose", &AppLocalizations::catDeleteBlockedClose, u"Cerrar"_s},
    {"es", "breedingStageMated", &AppLocalizations::breedingStageMated, u"Cubierta"_s},
    // fr
    {"fr", "navDashboard", &AppLocalizations::navDashboard, u"Tableau de bord"_s},
    {"fr", "navCats", &AppLocalizations::navCats, u"Mes chats"_s},
    {"fr", "navHealth", &AppLocalizations::navHealth, u"Tests de santé"_s},
    {"fr", "navBreeding", &AppLocalizations::navBreeding, u"Élevage"_s},
    {"fr", "navPregnancy", &AppLocalizations::navPregnancy, u"Gestation"_s},
    {"fr", "navLitters", &AppLocalizations::navLitters, u"Mise bas"_s},
    {"fr", "navKittens", &AppLocalizations::navKittens, u"Chatons"_s},
    {"fr", "navBuyers", &AppLocalizations::navBuyers, u"Acheteurs"_s},
    {"fr", "navContracts", &AppLocalizations::navContracts, u"Contrats"_s},
    {"fr", "navVetRecords", &AppLocalizations::navVetRecords, u"Dossiers vétérinaires"_s},
    {"fr", "navDocuments", &AppLocalizations::navDocuments, u"Documents"_s},
    {"fr", "navTasks", &AppLocalizations::navTasks, u"Calendrier"_s},
    {"fr", "navFinancials", &AppLocalizations::navFinancials, u"Finances"_s},
    {"fr", "navReports", &AppLocalizations::navReports, u"Rapports"_s},
    {"fr", "navPedigree", &AppLocalizations::navPedigree, u"Pedigree"_s},
    {"fr", "navSettings", &AppLocalizations::navSettings, u"Paramètres"_s},
    {"fr", "navLegalDocuments", &AppLocalizations::navLegalDocuments, u"Documents légaux"_s},
    {"fr", "navEducation", &AppLocalizations::navEducation, u"Éducation"_s},
    {"fr", "navMore", &AppLocalizations::navMore, u"Plus"_s},
    {"fr", "commonCancel", &AppLocalizations::commonCancel, u"Annuler"_s},
    {"fr", "commonDelete", &AppLocalizations::commonDelete, u"Supprimer"_s},
    {"fr", "commonSelectDate", &AppLocalizations::commonSelectDate, u"Sélectionner une date"_s},
    {"fr", "errorMissingRegisteredName", &AppLocalizations::errorMissingRegisteredName, u"Le nom inscrit est obligatoire."_s},
    {"fr", "routeNotFoundTitle", &AppLocalizations::routeNotFoundTitle, u"Introuvable"_s},
    {"fr", "settingsCatterySectionTitle", &AppLocalizations::settingsCatterySectionTitle, u"Profil de l’élevage"_s},
    {"fr", "catteryProfileEditLabel", &AppLocalizations::catteryProfileEditLabel, u"Modifier le profil de l'élevage"_s},
    {"fr", "settingsLanguageSystemDefault", &AppLocalizations::settingsLanguageSystemDefault, u"Langue du système"_s},
    {"fr", "settingsAppearanceSystem", &AppLocalizations::settingsAppearanceSystem, u"Système par défaut"_s},
    {"fr", "settingsLegalSectionTitle", &AppLocalizations::settingsLegalSectionTitle, u"Mentions légales"_s},
    {"fr", "settingsAboutSectionTitle", &AppLocalizations::settingsAboutSectionTitle, u"À propos"_s},
    {"fr", "catteryProfileTitle", &AppLocalizations::catteryProfileTitle, u"Profil de l’élevage"_s},
    {"fr", "catteryProfileNameHint", &AppLocalizations::catteryProfileNameHint, u"ex. Chatterie des Sables d'Argent"_s},
    {"fr", "catteryProfileRegistryOrgHint", &AppLocalizations::catteryProfileRegistryOrgHint, u"ex. LOOF, TICA, FIFe, CFA"_s},
    {"fr", "setupSkip", &AppLocalizations::setupSkip, u"Plus tard"_s},
    {"fr", "dataRestorePreviewRecordCount", &AppLocalizations::dataRestorePreviewRecordCount, u"Fiches"_s},
    {"fr", "aboutBuild", &AppLocalizations::aboutBuild, u"Build"_s},
    {"fr", "legalScreenTitle", &AppLocalizations::legalScreenTitle, u"Mentions légales"_s},
    {"fr", "taskCategoryGeneral", &AppLocalizations::taskCategoryGeneral, u"Général"_s},
    {"fr", "taskCategoryVeterinary", &AppLocalizations::taskCategoryVeterinary, u"Vétérinaire"_s},
    {"fr", "taskCategoryBreeding", &AppLocalizations::taskCategoryBreeding, u"Reproduction"_s},
    {"fr", "taskCategoryLitter", &AppLocalizations::taskCategoryLitter, u"Portée"_s},
    {"fr", "taskCategoryKitten", &AppLocalizations::taskCategoryKitten, u"Chaton"_s},
    {"fr", "taskCategoryAdministrative", &AppLocalizations::taskCategoryAdministrative, u"Administratif"_s},
    {"fr", "contractTypeKittenReservation", &AppLocalizations::contractTypeKittenReservation, u"Contrat de réservation de chaton (acompte de 50 %)"_s},
    {"fr", "contractTypeKittenPurchaseInFull", &AppLocalizations::contractTypeKittenPurchaseInFull, u"Contrat d'achat de chaton (payé en totalité)"_s},
    {"fr", "contractTypeSaleAgreement", &AppLocalizations::contractTypeSaleAgreement, u"Contrat de vente"_s},
    {"fr", "contractTypeHealthGuarantee", &AppLocalizations::contractTypeHealthGuarantee, u"Garantie de santé"_s},
    {"fr", "contractTypeSpayNeuterAgreement", &AppLocalizations::contractTypeSpayNeuterAgreement, u"Contrat de stérilisation"_s},
    {"fr", "contractTypeStudAgreement", &AppLocalizations::contractTypeStudAgreement, u"Contrat de saillie"_s},
    {"fr", "contractTypeCoOwnership", &AppLocalizations::contractTypeCoOwnership, u"Contrat de copropriété"_s},
    {"fr", "contractTypeOther", &AppLocalizations::contractTypeOther, u"Autre"_s},
    {"fr", "temperamentPeople", &AppLocalizations::temperamentPeople, u"Personnes"_s},
    {"fr", "temperamentChildren", &AppLocalizations::temperamentChildren, u"Enfants"_s},
    {"fr", "temperamentCats", &AppLocalizations::temperamentCats, u"Autres chats"_s},
    {"fr", "temperamentOtherAnimals", &AppLocalizations::temperamentOtherAnimals, u"Autres animaux"_s},
    {"fr", "temperamentStrangers", &AppLocalizations::temperamentStrangers, u"Inconnus"_s},
    {"fr", "temperamentHandling", &AppLocalizations::temperamentHandling, u"Manipulation"_s},
    {"fr", "temperamentGrooming", &AppLocalizations::temperamentGrooming, u"Toilettage"_s},
    {"fr", "temperamentVeterinaryHandling", &AppLocalizations::temperamentVeterinaryHandling, u"Manipulation vétérinaire"_s},
    {"fr", "temperamentNoiseSensitivity", &AppLocalizations::temperamentNoiseSensitivity, u"Sensibilité aux bruits"_s},
    {"fr", "temperamentFear", &AppLocalizations::temperamentFear, u"Peur"_s},
    {"fr", "temperamentAnxiety", &AppLocalizations::temperamentAnxiety, u"Anxiété"_s},
    {"fr", "temperamentCarrierAndTravel", &AppLocalizations::temperamentCarrierAndTravel, u"Caisse de transport et voyage"_s},
    {"fr", "temperamentAggression", &AppLocalizations::temperamentAggression, u"Agressivité"_s},
    {"fr", "temperamentLitterBoxHabits", &AppLocalizations::temperamentLitterBoxHabits, u"Propreté (litière)"_s},
    {"fr", "temperamentPlayfulness", &AppLocalizations::temperamentPlayfulness, u"Jeu et activité"_s},
    {"fr", "temperamentEnvironmentalStability", &AppLocalizations::temperamentEnvironmentalStability, u"Stabilité face à l'environnement"_s},
    {"fr", "temperamentRatingNotObserved", &AppLocalizations::temperamentRatingNotObserved, u"Non observé"_s},
    {"fr", "temperamentRatingNeedsWork", &AppLocalizations::temperamentRatingNeedsWork, u"À travailler"_s},
    {"fr", "temperamentRatingDeveloping", &AppLocalizations::temperamentRatingDeveloping, u"En progression"_s},
    {"fr", "temperamentRatingReliable", &AppLocalizations::temperamentRatingReliable, u"Fiable"_s},
    {"fr", "temperamentRatingExcellent", &AppLocalizations::temperamentRatingExcellent, u"Excellent"_s},
    {"fr", "welfareSevereBrachycephaly", &AppLocalizations::welfareSevereBrachycephaly, u"Brachycéphalie sévère"_s},
    {"fr", "welfareRespiratoryCompromise", &AppLocalizations::welfareRespiratoryCompromise, u"Compromission respiratoire"_s},
    {"fr", "welfareNarrowNostrils", &AppLocalizations::welfareNarrowNostrils, u"Narines étroites / canaux lacrymaux obstrués"_s},
    {"fr", "welfareCongenitalDeafness", &AppLocalizations::welfareCongenitalDeafness, u"Surdité congénitale (ex. blanc dominant, yeux bleus)"_s},
    {"fr", "welfareSevereOrthopedicAbnormalities", &AppLocalizations::welfareSevereOrthopedicAbnormalities, u"Anomalies squelettiques (ostéochondrodysplasie, défauts vertébraux Manx)"_s},
    {"fr", "welfareExtremeBodyProportions", &AppLocalizations::welfareExtremeBodyProportions, u"Proportions corporelles extrêmes"_s},
    {"fr", "welfareReproductiveDifficulty", &AppLocalizations::welfareReproductiveDifficulty, u"Difficulté de reproduction"_s},
    {"fr", "welfareNaturalMatingDifficulty", &AppLocalizations::welfareNaturalMatingDifficulty, u"Difficulté d'accouplement naturel"_s},
    {"fr", "welfareHighRiskPregnancy", &AppLocalizations::welfareHighRiskPregnancy, u"Grossesse à haut risque"_s},
    {"fr", "welfareHighRiskDelivery", &AppLocalizations::welfareHighRiskDelivery, u"Mise bas à haut risque"_s},
    {"fr", "welfarePreviousCSection", &AppLocalizations::welfarePreviousCSection, u"Césarienne antérieure"_s},
    {"fr", "welfareSeriousInheritedNeurologicalConditions", &AppLocalizations::welfareSeriousInheritedNeurologicalConditions, u"Affections neurologiques héréditaires graves"_s},
    {"fr", "welfareSeriousInheritedEyeDisease", &AppLocalizations::welfareSeriousInheritedEyeDisease, u"Maladie oculaire héréditaire grave"_s},
    {"fr", "welfareSeriousChronicDisease", &AppLocalizations::welfareSeriousChronicDisease, u"Maladie chronique grave"_s},
    {"fr", "welfareSevereDentalJawAbnormalities", &AppLocalizations::welfareSevereDentalJawAbnormalities, u"Anomalies dentaires/mâchoire sévères"_s},
    {"fr", "welfareStatusNotAssessed", &AppLocalizations::welfareStatusNotAssessed, u"Non évalué"_s},
    {"fr", "welfareStatusNoConcernObserved", &AppLocalizations::welfareStatusNoConcernObserved, u"Aucune préoccupation observée"_s},
    {"fr", "welfareStatusPossibleConcern", &AppLocalizations::welfareStatusPossibleConcern, u"Préoccupation possible — suivi vétérinaire recommandé"_s},
    {"fr", "welfareStatusConfirmedConcern", &AppLocalizations::welfareStatusConfirmedConcern, u"Préoccupation confirmée (vétérinaire)"_s},
    {"fr", "ethicalBreedingTitle", &AppLocalizations::ethicalBreedingTitle, u"Principes d'élevage éthique"_s},
    {"fr", "eduEthicsTitle", &AppLocalizations::eduEthicsTitle, u"Principes de reproduction éthique"_s},
    {"fr", "catFormRegisteredName", &AppLocalizations::catFormRegisteredName, u"Nom inscrit au LOF"_s},
    {"fr", "catFormSire", &AppLocalizations::catFormSire, u"Père"_s},
    {"fr", "catFormDam", &AppLocalizations::catFormDam, u"Mère"_s},
    {"fr", "catProfileTabOverview", &AppLocalizations::catProfileTabOverview, u"Aperçu"_s},
    {"fr", "catProfileAddHealthRecord", &AppLocalizations::catProfileAddHealthRecord, u"Ajouter un événement de santé"_s},
    {"fr", "catDeleteBlockedClose", &AppLocalizations::catDeleteBlockedClose, u"Fermer"_s},
    {"fr", "healthFormReason", &AppLocalizations::healthFormReason, u"Motif"_s},
    {"fr", "healthFormDosage", &AppLocalizations::healthFormDosage, u"Posologie"_s},
    {"fr", "healthTypeDeworming", &AppLocalizations::healthTypeDeworming, u"Vermifugation"_s},
    {"fr", "vetRecordsTabDewormings", &AppLocalizations::vetRecordsTabDewormings, u"Vermifuges"_s},
    {"fr", "geneticFormInheritancePattern", &AppLocalizations::geneticFormInheritancePattern, u"Mode de transmission"_s},
    {"fr", "geneticResultClear", &AppLocalizations::geneticResultClear, u"Indemne"_s},
    {"fr", "geneticResultAffected", &AppLocalizations::geneticResultAffected, u"Atteint"_s},
    {"fr", "geneticPatternXLinkedRecessive", &AppLocalizations::geneticPatternXLinkedRecessive, u"Lié à l'X récessif"_s},
    {"fr", "compatibilityRelatednessLabel", &AppLocalizations::compatibilityRelatednessLabel, u"Apparentement"_s},
    {"fr", "bloodTypeA", &AppLocalizations::bloodTypeA, u"Groupe A"_s},
    {"fr", "breedingStageMated", &AppLocalizations::breedingStageMated, u"Accouplée"_s},
    {"fr", "breedingStageKittened", &AppLocalizations::breedingStageKittened, u"Mise bas effectuée"_s},
    {"fr", "breedingFormSectionKittening", &AppLocalizations::breedingFormSectionKittening, u"Mise bas"_s},
    {"fr", "matingMethodNatural", &AppLocalizations::matingMethodNatural, u"Naturelle"_s},
    {"fr", "milestoneMated", &AppLocalizations::milestoneMated, u"Saillie"_s},
    {"fr", "milestoneKittened", &AppLocalizations::milestoneKittened, u"Mise bas"_s},
    {"fr", "paymentCategoryDeposit", &AppLocalizations::paymentCategoryDeposit, u"Acompte"_s},
    {"fr", "expenseCategoryStudFee", &AppLocalizations::expenseCategoryStudFee, u"Frais de saillie"_s},
    // it
    {"it", "navDashboard", &AppLocalizations::navDashboard, u"Cruscotto"_s},
    {"it", "navCats", &AppLocalizations::navCats, u"I miei gatti"_s},
    {"it", "navHealth", &AppLocalizations::navHealth, u"Test sanitari"_s},
    {"it", "navBreeding", &AppLocalizations::navBreeding, u"Allevamento"_s},
    {"it", "navPregnancy", &AppLocalizations::navPregnancy, u"Gravidanza"_s},
    {"it", "navLitters", &AppLocalizations::navLitters, u"Parto"_s},
    {"it", "navKittens", &AppLocalizations::navKittens, u"Gattini"_s},
    {"it", "navBuyers", &AppLocalizations::navBuyers, u"Acquirenti"_s},
    {"it", "navContracts", &AppLocalizations::navContracts, u"Contratti"_s},
    {"it", "navVetRecords", &AppLocalizations::navVetRecords, u"Registri veterinari"_s},
    {"it", "navDocuments", &AppLocalizations::navDocuments, u"Documenti"_s},
    {"it", "navTasks", &AppLocalizations::navTasks, u"Calendario"_s},
    {"it", "navFinancials", &AppLocalizations::navFinancials, u"Finanze"_s},
    {"it", "navReports", &AppLocalizations::navReports, u"Rapporti"_s},
    {"it", "navPedigree", &AppLocalizations::navPedigree, u"Pedigree"_s},
    {"it", "navSettings", &AppLocalizations::navSettings, u"Impostazioni"_s},
    {"it", "navLegalDocuments", &AppLocalizations::navLegalDocuments, u"Documenti legali"_s},
    {"it", "navEducation", &AppLocalizations::navEducation, u"Formazione"_s},
    {"it", "navMore", &AppLocalizations::navMore, u"Altro"_s},
    {"it", "commonCancel", &AppLocalizations::commonCancel, u"Annulla"_s},
    {"it", "commonDelete", &AppLocalizations::commonDelete, u"Elimina"_s},
    {"it", "commonSelectDate", &AppLocalizations::commonSelectDate, u"Seleziona data"_s},
    {"it", "errorFixBeforeSaving", &AppLocalizations::errorFixBeforeSaving, u"Correggi i campi evidenziati prima di salvare."_s},
    {"it", "routeNotFoundTitle", &AppLocalizations::routeNotFoundTitle, u"Non trovato"_s},
    {"it", "settingsCatterySectionTitle", &AppLocalizations::settingsCatterySectionTitle, u"Profilo dell'allevamento"_s},
    {"it", "settingsLanguageSystemDefault", &AppLocalizations::settingsLanguageSystemDefault, u"Lingua di sistema"_s},
    {"it", "settingsAppearanceSystem", &AppLocalizations::settingsAppearanceSystem, u"Predefinito di sistema"_s},
    {"it", "settingsLegalSectionTitle", &AppLocalizations::settingsLegalSectionTitle, u"Informazioni legali"_s},
    {"it", "settingsAboutSectionTitle", &AppLocalizations::settingsAboutSectionTitle, u"Informazioni"_s},
    {"it", "catteryProfileTitle", &AppLocalizations::catteryProfileTitle, u"Profilo dell'allevamento"_s},
    {"it", "catteryProfileNameHint", &AppLocalizations::catteryProfileNameHint, u"es. Allevamento Valle d'Argento"_s},
    {"it", "catteryProfileRegistryOrgHint", &AppLocalizations::catteryProfileRegistryOrgHint, u"es. ANFI, FIFe, TICA, CFA"_s},
    {"it", "dataRestorePreviewRecordCount", &AppLocalizations::dataRestorePreviewRecordCount, u"Record"_s},
    {"it", "aboutBuild", &AppLocalizations::aboutBuild, u"Build"_s},
    {"it", "legalScreenTitle", &AppLocalizations::legalScreenTitle, u"Informazioni legali"_s},
    {"it", "dashboardNoUpcomingTasks", &AppLocalizations::dashboardNoUpcomingTasks, u"Nessuna attività in programma — sei in pari."_s},
    {"it", "taskCategoryGeneral", &AppLocalizations::taskCategoryGeneral, u"Generale"_s},
    {"it", "taskCategoryVeterinary", &AppLocalizations::taskCategoryVeterinary, u"Veterinaria"_s},
    {"it", "taskCategoryBreeding", &AppLocalizations::taskCategoryBreeding, u"Riproduzione"_s},
    {"it", "taskCategoryLitter", &AppLocalizations::taskCategoryLitter, u"Cucciolata"_s},
    {"it", "taskCategoryKitten", &AppLocalizations::taskCategoryKitten, u"Gattino"_s},
    {"it", "taskCategoryAdministrative", &AppLocalizations::taskCategoryAdministrative, u"Amministrativa"_s},
    {"it", "contractTypeKittenReservation", &AppLocalizations::contractTypeKittenReservation, u"Contratto di prenotazione del gattino (acconto del 50%)"_s},
    {"it", "contractTypeKittenPurchaseInFull", &AppLocalizations::contractTypeKittenPurchaseInFull, u"Contratto di acquisto del gattino (pagato per intero)"_s},
    {"it", "contractTypeSaleAgreement", &AppLocalizations::contractTypeSaleAgreement, u"Contratto di vendita"_s},
    {"it", "contractTypeHealthGuarantee", &AppLocalizations::contractTypeHealthGuarantee, u"Garanzia sanitaria"_s},
    {"it", "contractTypeSpayNeuterAgreement", &AppLocalizations::contractTypeSpayNeuterAgreement, u"Contratto di sterilizzazione"_s},
    {"it", "contractTypeStudAgreement", &AppLocalizations::contractTypeStudAgreement, u"Contratto di monta"_s},
    {"it", "contractTypeCoOwnership", &AppLocalizations::contractTypeCoOwnership, u"Contratto di comproprietà"_s},
    {"it", "contractTypeOther", &AppLocalizations::contractTypeOther, u"Altro"_s},
    {"it", "temperamentPeople", &AppLocalizations::temperamentPeople, u"Persone"_s},
    {"it", "temperamentChildren", &AppLocalizations::temperamentChildren, u"Bambini"_s},
    {"it", "temperamentCats", &AppLocalizations::temperamentCats, u"Altri gatti"_s},
    {"it", "temperamentOtherAnimals", &AppLocalizations::temperamentOtherAnimals, u"Altri animali"_s},
    {"it", "temperamentStrangers", &AppLocalizations::temperamentStrangers, u"Estranei"_s},
    {"it", "temperamentHandling", &AppLocalizations::temperamentHandling, u"Manipolazione"_s},
    {"it", "temperamentGrooming", &AppLocalizations::temperamentGrooming, u"Toelettatura"_s},
    {"it", "temperamentVeterinaryHandling", &AppLocalizations::temperamentVeterinaryHandling, u"Manipolazione veterinaria"_s},
    {"it", "temperamentNoiseSensitivity", &AppLocalizations::temperamentNoiseSensitivity, u"Sensibilità ai rumori"_s},
    {"it", "temperamentFear", &AppLocalizations::temperamentFear, u"Paura"_s},
    {"it", "temperamentAnxiety", &AppLocalizations::temperamentAnxiety, u"Ansia"_s},
    {"it", "temperamentCarrierAndTravel", &AppLocalizations::temperamentCarrierAndTravel, u"Trasportino e viaggi"_s},
    {"it", "temperamentAggression", &AppLocalizations::temperamentAggression, u"Aggressività"_s},
    {"it", "temperamentLitterBoxHabits", &AppLocalizations::temperamentLitterBoxHabits, u"Uso della lettiera"_s},
    {"it", "temperamentPlayfulness", &AppLocalizations::temperamentPlayfulness, u"Gioco e attività"_s},
    {"it", "temperamentEnvironmentalStability", &AppLocalizations::temperamentEnvironmentalStability, u"Stabilità ambientale"_s},
    {"it", "temperamentRatingNotObserved", &AppLocalizations::temperamentRatingNotObserved, u"Non osservato"_s},
    {"it", "temperamentRatingNeedsWork", &AppLocalizations::temperamentRatingNeedsWork, u"Da migliorare"_s},
    {"it", "temperamentRatingDeveloping", &AppLocalizations::temperamentRatingDeveloping, u"In sviluppo"_s},
    {"it", "temperamentRatingReliable", &AppLocalizations::temperamentRatingReliable, u"Affidabile"_s},
    {"it", "temperamentRatingExcellent", &AppLocalizations::temperamentRatingExcellent, u"Eccellente"_s},
    {"it", "welfareSevereBrachycephaly", &AppLocalizations::welfareSevereBrachycephaly, u"Brachicefalia grave"_s},
    {"it", "welfareRespiratoryCompromise", &AppLocalizations::welfareRespiratoryCompromise, u"Compromissione respiratoria"_s},
    {"it", "welfareNarrowNostrils", &AppLocalizations::welfareNarrowNostrils, u"Narici strette / dotti lacrimali ostruiti"_s},
    {"it", "welfareCongenitalDeafness", &AppLocalizations::welfareCongenitalDeafness, u"Sordità congenita (es. bianco dominante, occhi azzurri)"_s},
    {"it", "welfareSevereOrthopedicAbnormalities", &AppLocalizations::welfareSevereOrthopedicAbnormalities, u"Anomalie scheletriche (osteocondrodisplasia, difetti spinali Manx)"_s},
    {"it", "welfareExtremeBodyProportions", &AppLocalizations::welfareExtremeBodyProportions, u"Proporzioni corporee estreme"_s},
    {"it", "welfareReproductiveDifficulty", &AppLocalizations::welfareReproductiveDifficulty, u"Difficoltà riproduttiva"_s},
    {"it", "welfareNaturalMatingDifficulty", &AppLocalizations::welfareNaturalMatingDifficulty, u"Difficoltà di accoppiamento naturale"_s},
    {"it", "welfareHighRiskPregnancy", &AppLocalizations::welfareHighRiskPregnancy, u"Gravidanza ad alto rischio"_s},
    {"it", "welfareHighRiskDelivery", &AppLocalizations::welfareHighRiskDelivery, u"Parto ad alto rischio"_s},
    {"it", "welfarePreviousCSection", &AppLocalizations::welfarePreviousCSection, u"Precedente taglio cesareo"_s},
    {"it", "welfareSeriousInheritedNeurologicalConditions", &AppLocalizations::welfareSeriousInheritedNeurologicalConditions, u"Gravi condizioni neurologiche ereditarie"_s},
    {"it", "welfareSeriousInheritedEyeDisease", &AppLocalizations::welfareSeriousInheritedEyeDisease, u"Grave malattia oculare ereditaria"_s},
    {"it", "welfareSeriousChronicDisease", &AppLocalizations::welfareSeriousChronicDisease, u"Grave malattia cronica"_s},
    {"it", "welfareSevereDentalJawAbnormalities", &AppLocalizations::welfareSevereDentalJawAbnormalities, u"Gravi anomalie dentali/mascellari"_s},
    {"it", "welfareStatusNotAssessed", &AppLocalizations::welfareStatusNotAssessed, u"Non valutato"_s},
    {"it", "welfareStatusNoConcernObserved", &AppLocalizations::welfareStatusNoConcernObserved, u"Nessuna criticità osservata"_s},
    {"it", "welfareStatusPossibleConcern", &AppLocalizations::welfareStatusPossibleConcern, u"Possibile criticità — si raccomanda un controllo veterinario"_s},
    {"it", "welfareStatusConfirmedConcern", &AppLocalizations::welfareStatusConfirmedConcern, u"Criticità confermata (veterinaria)"_s},
    {"it", "ethicalBreedingTitle", &AppLocalizations::ethicalBreedingTitle, u"Principi di allevamento etico"_s},
    {"it", "eduEthicsTitle", &AppLocalizations::eduEthicsTitle, u"Principi di riproduzione etica"_s},
    {"it", "catsRetired", &AppLocalizations::catsRetired, u"Ritirato dalla riproduzione"_s},
    {"it", "catFormRegisteredName", &AppLocalizations::catFormRegisteredName, u"Nome di iscrizione"_s},
    {"it", "catFormRegistrationNumber", &AppLocalizations::catFormRegistrationNumber, u"Numero di iscrizione"_s},
    {"it", "catFormRegistrationOrg", &AppLocalizations::catFormRegistrationOrg, u"Ente di iscrizione"_s},
    {"it", "catFormMarkings", &AppLocalizations::catFormMarkings, u"Macchie/segni"_s},
    {"it", "catProfileAddHealthRecord", &AppLocalizations::catProfileAddHealthRecord, u"Aggiungi evento sanitario"_s},
    {"it", "catDeleteBlockedClose", &AppLocalizations::catDeleteBlockedClose, u"Chiudi"_s},
    {"it", "healthTypeOther", &AppLocalizations::healthTypeOther, u"Altro"_s},
    {"it", "documentCategoryOther", &AppLocalizations::documentCategoryOther, u"Altro"_s},
    {"it", "geneticResultClear", &AppLocalizations::geneticResultClear, u"Esente"_s},
    {"it", "calculatorSons", &AppLocalizations::calculatorSons, u"Figli maschi"_s},
    {"it", "calculatorDaughters", &AppLocalizations::calculatorDaughters, u"Figlie femmine"_s},
    {"it", "breedingStageKittened", &AppLocalizations::breedingStageKittened, u"Parto avvenuto"_s},
    {"it", "milestoneMated", &AppLocalizations::milestoneMated, u"Accoppiamento"_s},
    {"it", "milestoneKittened", &AppLocalizations::milestoneKittened, u"Parto"_s},
    {"it", "kittenFormMarkings", &AppLocalizations::kittenFormMarkings, u"Macchie"_s},
    {"it", "kittenFormRegistrationNumber", &AppLocalizations::kittenFormRegistrationNumber, u"Numero di registrazione"_s},
    {"it", "placementStatusPlaced", &AppLocalizations::placementStatusPlaced, u"Collocato"_s},
    {"it", "paymentCategoryDeposit", &AppLocalizations::paymentCategoryDeposit, u"Caparra"_s},
    {"it", "paymentCategoryOther", &AppLocalizations::paymentCategoryOther, u"Altro"_s},
    {"it", "expenseCategoryOther", &AppLocalizations::expenseCategoryOther, u"Altro"_s},
};

// Keys that show the same text as another key in every language.
const std::pair<CatalogText, CatalogText> sameTextKeys[] = {
    {&AppLocalizations::catteryProfileTitle, &AppLocalizations::settingsCatterySectionTitle},
    {&AppLocalizations::aboutTitle, &AppLocalizations::settingsAboutViewAbout},
    {&AppLocalizations::legalScreenTitle, &AppLocalizations::settingsLegalSectionTitle},
    {&AppLocalizations::vetRecordsEmptyBody, &AppLocalizations::healthEmptyBody},
    {&AppLocalizations::errorMissingTaskTitle, &AppLocalizations::errorMissingDocumentTitle},
    {&AppLocalizations::contractFormSigned, &AppLocalizations::contractsSigned},
};

// Texts equal to the English one are allowed only where the language uses the same word.
struct SameWord {
    // Compared with the code from availableCatalogs, so it has to be written the same way, in
    // lower case. A row with another code matches nothing and therefore excuses nothing.
    const char* language;
    // Compared with the name of an entry in catalogTextKeys. Here the name does decide the result,
    // unlike the key in GivenText: with a misspelt name the row has no effect, and the test for
    // untranslated texts reports the key as if the row were not there.
    const char* key;
    // For the reader only; isSameWord does not look at it. It records why the equal text is a real
    // word of the language and not a forgotten translation, which is the question the next person
    // will ask.
    const char* reason;
};

// A row excuses one key in one language, not a word wherever it appears. That is why French
// "Notes" takes thirteen rows, one for each key that shows it: a new form with a notes field needs
// a row of its own. A row only permits equality and does not demand it, so when a listed text is
// later translated differently, no test asks for the row to be removed. English has no rows,
// because the test that uses this table leaves English out.
const SameWord sameWordAsEnglish[] = {
    {"de", "taskCategoryKitten", "German breeders say \"Kitten\""},
    {"de", "temperamentHandling", "\"Handling\" is the German term for handling an animal"},
    {"de", "temperamentAggression", "the German word is \"Aggression\""},
    {"de", "aboutBuild", "the build number keeps the technical term"},
    {"de", "aboutVersion", "the German word is \"Version\""},
    {"de", "contractFormKitten", "German breeders say \"Kitten\""},
    {"de", "geneticFormMutation", "the German word is \"Mutation\""},
    {"de", "buyerFormName", "the German word is \"Name\""},
    {"es", "taskCategoryGeneral", "the Spanish word is \"General\""},
    {"es", "settingsLegalSectionTitle", "the Spanish word is \"Legal\""},
    {"es", "legalScreenTitle", "the Spanish word is \"Legal\""},
    {"fr", "navDocuments", "the French word is \"Documents\""},
    {"fr", "navPedigree", "French breeders say \"Pedigree\""},
    {"fr", "temperamentRatingExcellent", "the French word is \"Excellent\""},
    {"fr", "aboutBuild", "the build number keeps the technical term"},
    {"it", "navPedigree", "Italian breeders say \"Pedigree\""},
    {"it", "aboutBuild", "the build number keeps the technical term"},
    {"fr", "taskFormNotes", "the French word is \"Notes\""},
    {"fr", "contractFormNotes", "the French word is \"Notes\""},
    {"fr", "temperamentAxisNotes", "the French word is \"Notes\""},
    {"fr", "welfareConcernNotes", "the French word is \"Notes\""},
    {"fr", "catFormNotes", "the French word is \"Notes\""},
    {"fr", "weightHistoryNotes", "the French word is \"Notes\""},
    {"fr", "healthFormNotes", "the French word is \"Notes\""},
    {"fr", "documentFormNotes", "the French word is \"Notes\""},
    {"fr", "breedingFormGeneralNotes", "the French word is \"Notes\""},
    {"fr", "litterFormNotes", "the French word is \"Notes\""},
    {"fr", "kittenFormNotes", "the French word is \"Notes\""},
    {"fr", "buyerFormNotes", "the French word is \"Notes\""},
    {"fr", "expenseFormNotes", "the French word is \"Notes\""},
    {"fr", "contractFormDate", "the French word is \"Date\""},
    {"fr", "weightHistoryDate", "the French word is \"Date\""},
    {"fr", "healthFormDate", "the French word is \"Date\""},
    {"fr", "documentFormDate", "the French word is \"Date\""},
    {"fr", "weightEntryDate", "the French word is \"Date\""},
    {"fr", "paymentDate", "the French word is \"Date\""},
    {"fr", "expenseFormDate", "the French word is \"Date\""},
    {"fr", "aboutVersion", "the French word is \"Version\""},
    {"fr", "catFormSectionIdentification", "the French word is \"Identification\""},
    {"fr", "healthFormType", "the French word is \"Type\""},
    {"fr", "healthTypeVaccination", "the French word is \"Vaccination\""},
    {"fr", "vetRecordsTabVaccinations", "the French word is \"Vaccinations\""},
    {"fr", "expenseCategoryVaccinations", "the French word is \"Vaccinations\""},
    {"fr", "geneticFormMutation", "the French word is \"Mutation\""},
    {"fr", "geneticFormVariant", "the French word is \"Variant\""},
    {"fr", "geneticFormChromosome", "the French word is \"Chromosome\""},
    {"fr", "geneticFormSource", "the French word is \"Source\""},
    {"fr", "breedTestsSourceLabel", "the French word is \"Source\""},
    {"fr", "pregnancyConfirmationPalpation", "the French word is \"Palpation\""},
    {"fr", "documentCategoryPedigree", "French breeders say \"Pedigree\""},
    {"es", "catFormColor", "the Spanish word is \"Color\""},
    {"es", "kittenFormColor", "the Spanish word is \"Color\""},
    {"it", "documentCategoryPedigree", "Italian breeders say \"Pedigree\""},
    {"it", "geneticFormGeneName", "the Italian word is \"Gene\""},
};

// Tells whether a key may show the English text in the given language. Both parts must match the
// same row: "fr" with "navDocuments" is found, while "de" with "navDocuments" is not, so a German
// catalog that says "Documents" is still reported. TranslationsDifferFromEnglishUnlessTheSameWord
// asks this before it compares a text.
bool isSameWord(const QString& language, const char* key)
{
    // A plain walk through the table is enough for a test of this size, and neither the order of
    // the rows nor a row given twice changes the answer. The key is turned into a std::string so
    // that the characters are compared; two const char pointers with == would compare addresses,
    // and equal names from two tables could count as different.
    for (const auto& allowed : sameWordAsEnglish)
        if (language == QLatin1String(allowed.language) && std::string(key) == allowed.key)
            return true;
    // The strict answer is the default: what nobody has listed has to be translated.
    return false;
}

} // namespace

// Looks at each text of each language for three signs of an unfinished entry: nothing to show, a
// brace, and three full stops in a row. The checks are independent and do not stop the test, so
// one run lists all the texts that need work.
TEST(CatalogTexts, EveryKeyHasTextWithoutLeftOverPlaceholders)
{
    // English is included here, unlike in the comparison with English below, since an empty or
    // unfilled text is just as wrong in the source language.
    for (const auto& available : availableCatalogs()) {
        // Each pass builds its own catalog and frees it at the end of the pass. The language set
        // current elsewhere in the program plays no part, because the texts are read from this
        // object directly.
        const auto catalog = available.make();
        // The test sees just the getters listed in catalogTextKeys. A getter that is missing from
        // that table is not examined by this test or by the other loops over it.
        for (const auto& key : catalogTextKeys) {
            const QString text = textOf(*catalog, key.text);
            // Trimmed first, so a text made of nothing but spaces counts as empty; on the screen
            // it would look the same as a missing one.
            EXPECT_FALSE(text.trimmed().isEmpty()) << available.code.toStdString() << ": " << key.name;
            // One brace of either kind is enough to fail. A text such as "{count} Katzen" would
            // fail, and so would one where only half of the placeholder was removed. As a
            // consequence no catalog text in the table can use a brace as an ordinary character.
            EXPECT_FALSE(text.contains(u'{') || text.contains(u'}'))
                << available.code.toStdString() << ": " << key.name << " " << text.toStdString();
            // Looks for three separate full stops. The single character "…" is a different one and
            // passes, and that is the form the texts have to use.
            EXPECT_FALSE(text.contains(u"..."_s)) << available.code.toStdString() << ": " << key.name;
        }
    }
}

// Goes through the table of fixed translations and compares each with what its catalog says now.
// The comparison is not fatal, so after a change to several texts one run shows every row that no
// longer agrees. If a wording is changed on purpose, the row has to change together with the
// catalog.
TEST(CatalogTexts, GivenTranslationsAreExact)
{
    // The rows are grouped by language only for the reader; each is checked on its own, so a new
    // row can stand anywhere in the table.
    for (const auto& given : givenTexts) {
        // A catalog is built for each row anew. That costs a little time but keeps the rows
        // independent and allows them to be in any order. The pointer is not tested for null,
        // because availableCatalog either returns a catalog or throws.
        const auto catalog = availableCatalog(QString::fromLatin1(given.language));
        // The message adds language and key, since the two texts alone do not tell which row
        // failed: "Sonstiges", for example, is the expected text of five German keys.
        EXPECT_EQ(textOf(*catalog, given.text), given.expected) << given.language << ": " << given.key;
    }
}

// Compares two keys inside the same catalog, never across languages. With six pairs and five
// languages that makes thirty comparisons. No wording is prescribed here: a pair may be reworded
// freely as long as both keys change together.
TEST(CatalogTexts, SharedTextsAgreeInEveryLanguage)
{
    // English takes part too, so a pair belongs in the table only if it agrees in all five
    // languages. Keys that agree in some languages and differ in others are handled by the next
    // test.
    for (const auto& available : availableCatalogs()) {
        const auto catalog = available.make();
        // In German the first pair gives "Cattery-/Betriebsprofil" twice and the third
        // "Rechtliches" twice. If just one text of a pair were changed, the same thing would have
        // two names in the program.
        for (const auto& [a, b] : sameTextKeys)
            EXPECT_EQ(textOf(*catalog, a), textOf(*catalog, b)) << available.code.toStdString();
    }
}

// Holds the cases that cannot go into sameTextKeys, because whether two keys agree depends on the
// language. English is handled first with its own expectations; the other four then share the
// checks below, with one exception for Spanish. The checks work in both directions: a pair that
// becomes equal where it has to differ fails just as one that drifts apart.
TEST(CatalogTexts, TextsThatDifferOnlyInSomeLanguages)
{
    for (const auto& available : availableCatalogs()) {
        const auto catalog = available.make();
        // Converted once, since a failure message cannot take a QString directly everywhere and
        // several checks below use the code.
        const std::string code = available.code.toStdString();
        // English needs a branch of its own because the first two relations are exactly the other
        // way round from those in the translations.
        if (available.code == u"en") {
            // English uses one phrase for both settings, the language and the appearance. This is
            // the opposite of what the translations have to do further down.
            EXPECT_EQ(catalog->settingsLanguageSystemDefault(), catalog->settingsAppearanceSystem());
            // Here and on the next line the two English texts differ only in their capital
            // letters, and the comparison respects case. The entry is written like a sentence, the
            // screen title with each word capitalised; making them alike in either direction fails
            // one of the two checks.
            EXPECT_EQ(catalog->breedTestsEntryTitle(), u"Recommended health tests"_s);
            EXPECT_EQ(catalog->breedTestsScreenTitle(), u"Recommended Health Tests"_s);
            // The checks below would fail for English, where the first pair is equal and the
            // second differs. The ethics titles are skipped along with them, so for English
            // nothing is said about that pair here.
            continue;
        }
        // The translations name what is followed in each case: German has "Systemsprache" for the
        // language and "Systemstandard" for the appearance, Spanish "Idioma del sistema" and
        // "Predeterminado del sistema". One phrase copied to both keys, as English allows, would
        // be reported here.
        EXPECT_NE(catalog->settingsLanguageSystemDefault(), catalog->settingsAppearanceSystem()) << code;
        // The difference in capitals belongs to English alone; in the other four languages screen
        // title and entry must be the same text, down to the case of each letter.
        EXPECT_EQ(catalog->breedTestsScreenTitle(), catalog->breedTestsEntryTitle()) << code;
        // Spanish uses one title for both ethics pages, while German, French and Italian have two.
        // French, for example, has "Principes de reproduction éthique" for eduEthicsTitle and
        // "Principes d'élevage éthique" for ethicalBreedingTitle. A further language would fall
        // into the second branch and need two different titles, unless it is added to this
        // condition.
        if (available.code == u"es")
            EXPECT_EQ(catalog->eduEthicsTitle(), catalog->ethicalBreedingTitle());
        else
            EXPECT_NE(catalog->eduEthicsTitle(), catalog->ethicalBreedingTitle()) << code;
    }
}

// A legitimate same word goes into sameWordAsEnglish, with a reason.
TEST(CatalogTexts, TranslationsDifferFromEnglishUnlessTheSameWord)
{
    // One English catalog serves as the yardstick for all languages, so it is built once and
    // outside the loop.
    const AppLocalizationsEn english;
    for (const auto& available : availableCatalogs()) {
        // Compared with itself, English would fail for each key that is not listed in
        // sameWordAsEnglish.
        if (available.code == u"en")
            continue;
        const auto catalog = available.make();
        // Goes through the complete key table and not only through the fixed translations, so a
        // newly added text that was merely copied from English is noticed in each language without
        // a new row anywhere.
        for (const auto& key : catalogTextKeys) {
            // Asked before the comparison, so a listed key is not compared at all. For "de" and
            // "aboutBuild" the loop moves on, and the German "Build" raises no failure; the same
            // word under a key that is not listed would go on to the check below.
            if (isSameWord(available.code, key.name))
                continue;
            // Only an exact match counts as untranslated. A text that differs from the English one
            // in a single letter, a capital or a space passes, so this check finds forgotten
            // entries but does not judge the quality of a translation. The message names language
            // and key, which are just the two values a new row in sameWordAsEnglish needs.
            EXPECT_NE(textOf(*catalog, key.text), textOf(english, key.text))
                << available.code.toStdString() << ": " << key.name;
        }
    }
}

// French sets a space before "?", ":" and ";".
TEST(CatalogTexts, FrenchSpacesBeforeDoublePunctuation)
{
    // The rule belongs to French typography, so only this catalog is read; in the other languages
    // a mark directly after the word is normal.
    const auto french = availableCatalog(u"fr"_s);
    // One failure does not end the loop, so a single run lists all the French texts that need a
    // space.
    for (const auto& key : catalogTextKeys) {
        const QString text = textOf(*french, key.text);
        // Starts at the second character, because each step looks back at the one before it. A
        // text that is empty or has only one character skips the loop, and a mark at the very
        // beginning is never examined, as nothing stands before it.
        for (qsizetype i = 1; i < text.size(); ++i) {
            const QChar c = text[i];
            // Only a mark directly after a letter is reported. In "Nom:" the colon at index 3
            // follows "m" and fails; in "Nom :" it follows a space and passes, and a no-break
            // space passes as well because it is not a letter. Digits and closing brackets before
            // the mark are let through, so a time such as "12:30" raises no failure. A text with
            // two such places is reported twice, once for each.
            if ((c == u'?' || c == u':' || c == u';') && text[i - 1].isLetter())
                ADD_FAILURE() << key.name << ": " << text.toStdString();
        }
    }
}
