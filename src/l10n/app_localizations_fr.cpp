/*
 * Returns the French wording the application shows, one const method per text, grouped by area
 * from navigation to payments. Methods without parameters hand back a fixed literal; those with
 * parameters either join their arguments between literals or choose a singular or plural form
 * through pluralText with localeName(). Nothing here changes any state, so the methods can be
 * called in any order and as often as needed. Labels, limits and rules quoted in one text often
 * recur in another, and only manual care keeps them in agreement.
 */
#include "l10n/app_localizations_fr.h"

#include "l10n/count_format.h"
#include "l10n/plural.h"

using namespace Qt::Literals::StringLiterals;

// The language tag goes to the base class once, here. The counting methods further down ask
// localeName() for the locale instead of writing the tag again, so the choice of plural rules
// isn't repeated in each of them.
AppLocalizationsFr::AppLocalizationsFr()
    : AppLocalizations(u"fr"_s)
{
}

// Navigation, common actions and errors

QString AppLocalizationsFr::navDashboard() const { return u"Tableau de bord"_s; }

QString AppLocalizationsFr::navCats() const { return u"Mes chats"_s; }

// First of many literals with accented letters. They are typed directly and not as escapes, so the
// source has to be saved and compiled as UTF-8; with another encoding the accents would come out
// as wrong characters in the interface while the code still built.
QString AppLocalizationsFr::navHealth() const { return u"Tests de santé"_s; }

QString AppLocalizationsFr::navBreeding() const { return u"Élevage"_s; }

QString AppLocalizationsFr::navPregnancy() const { return u"Gestation"_s; }

// The menu entry uses the word for the birth itself, while the litter screens and forms speak of a
// "portée". Anyone looking for the litter texts by their French wording has to search for both.
QString AppLocalizationsFr::navLitters() const { return u"Mise bas"_s; }

QString AppLocalizationsFr::navKittens() const { return u"Chatons"_s; }

QString AppLocalizationsFr::navBuyers() const { return u"Acheteurs"_s; }

QString AppLocalizationsFr::navContracts() const { return u"Contrats"_s; }

QString AppLocalizationsFr::navVetRecords() const { return u"Dossiers vétérinaires"_s; }

QString AppLocalizationsFr::navDocuments() const { return u"Documents"_s; }

// The visible word is the one for a calendar, although the screens behind the task texts speak of
// "tâches". A change to the menu label therefore doesn't call for a change in the task form or
// list.
QString AppLocalizationsFr::navTasks() const { return u"Calendrier"_s; }

QString AppLocalizationsFr::navFinancials() const { return u"Finances"_s; }

QString AppLocalizationsFr::navReports() const { return u"Rapports"_s; }

QString AppLocalizationsFr::navPedigree() const { return u"Pedigree"_s; }

QString AppLocalizationsFr::navSettings() const { return u"Paramètres"_s; }

QString AppLocalizationsFr::navLegalDocuments() const { return u"Documents légaux"_s; }

QString AppLocalizationsFr::navEducation() const { return u"Éducation"_s; }

QString AppLocalizationsFr::navMore() const { return u"Plus"_s; }

QString AppLocalizationsFr::commonSave() const { return u"Enregistrer"_s; }

QString AppLocalizationsFr::commonCancel() const { return u"Annuler"_s; }

QString AppLocalizationsFr::commonDelete() const { return u"Supprimer"_s; }

QString AppLocalizationsFr::commonEdit() const { return u"Modifier"_s; }

QString AppLocalizationsFr::commonAdd() const { return u"Ajouter"_s; }

// Masculine form, which stands alone as an answer to "which one?". It can't be put in front of a
// feminine noun such as "portée", which would need "Aucune", so don't build sentences from it.
QString AppLocalizationsFr::commonNone() const { return u"Aucun"_s; }

QString AppLocalizationsFr::commonSelectDate() const { return u"Sélectionner une date"_s; }

// French sets a space before a question mark, colon, semicolon and exclamation mark. The gap
// before "?" is therefore part of the text here and in the other confirmation titles, and removing
// it as a stray blank would be an error. "Fiche" is a neutral word for a record, which lets one
// title serve different kinds of record.
QString AppLocalizationsFr::commonConfirmDeleteTitle() const { return u"Supprimer cette fiche ?"_s; }

QString AppLocalizationsFr::commonConfirmDeleteBody() const { return u"Cette action est irréversible."_s; }


QString AppLocalizationsFr::platformPreviewZoomIn() const { return u"Zoom avant"_s; }

QString AppLocalizationsFr::platformPreviewZoomOut() const { return u"Zoom arrière"_s; }

QString AppLocalizationsFr::platformPreviewFitWidth() const { return u"Pleine largeur"_s; }

// Built by joining, with both numbers passed through plainCount: page 2 of 5 reads "Page 2 sur 5".
// The page comes first and the total second; both are int, so the compiler won't notice if a
// caller swaps them. Page numbers are meant for people and so have to start at 1, not at an index
// of 0.
QString AppLocalizationsFr::platformPreviewPageOf(int page, int count) const
{
    return u"Page "_s + plainCount(page) + u" sur "_s + plainCount(count);
}

QString AppLocalizationsFr::platformPrint() const { return u"Imprimer"_s; }

QString AppLocalizationsFr::platformClose() const { return u"Fermer"_s; }

// The ellipsis follows the usual desktop convention for a command that asks for something more,
// here a destination, before it acts. Keep it as part of the label.
QString AppLocalizationsFr::platformSaveAsPdf() const { return u"Enregistrer en PDF…"_s; }

// Blames the contents of the document, not the access to it. A file that can't be read at all has
// its own text in platformFileUnreadable, so the two cases shouldn't be merged.
QString AppLocalizationsFr::platformPdfDamaged() const
{
    return u"Impossible d'afficher ce document : ses données PDF sont endommagées."_s;
}

QString AppLocalizationsFr::platformPrintFailed() const
{
    return u"Le document n'a pas pu être envoyé à l'imprimante."_s;
}

QString AppLocalizationsFr::platformSaveCopyTitle() const { return u"Enregistrer une copie…"_s; }

// Only the readable half of a file filter. A Qt file dialog also wants the pattern in brackets, as
// in "Documents PDF (*.pdf)", and that has to be added by whoever builds the filter. The JSON and
// image filters below follow the same rule.
QString AppLocalizationsFr::platformPdfFilter() const { return u"Documents PDF"_s; }

// The path is joined in unchanged and isn't substituted into a template, so a percent sign or a
// brace in a folder name has no special meaning. The closing full stop comes directly after the
// path: "copie.pdf" gives "… dans copie.pdf.", where the last dot belongs to the sentence and not
// to the file name.
QString AppLocalizationsFr::platformPdfSaved(const QString& path) const
{
    return u"Le PDF a été enregistré dans "_s + path + u"."_s;
}

QString AppLocalizationsFr::platformOpen() const { return u"Ouvrir"_s; }

// Names one specific cause, that no program is set up for PDF documents. It would mislead the user
// if shown for a missing or damaged file.
QString AppLocalizationsFr::platformOpenFailed() const
{
    return u"Aucun programme permettant d'ouvrir les documents PDF n'a été trouvé."_s;
}

// The counterpart of platformPdfSaved, but worded for any file and not only for a PDF, so it also
// fits a failed backup or export. The path is again joined in as it stands, followed by the full
// stop of the sentence.
QString AppLocalizationsFr::platformSaveFailed(const QString& path) const
{
    return u"Impossible d'enregistrer le fichier dans "_s + path + u"."_s;
}

QString AppLocalizationsFr::platformOpenBackupTitle() const { return u"Ouvrir un fichier de sauvegarde"_s; }

QString AppLocalizationsFr::platformSaveBackupTitle() const { return u"Enregistrer le fichier de sauvegarde"_s; }

QString AppLocalizationsFr::platformJsonFilter() const { return u"Fichiers JSON"_s; }

// Speaks of an ordinary file on this computer, which excludes folders, devices and the like. It
// tells the user that the kind of item is the problem, as opposed to its size or its contents,
// which have their own messages.
QString AppLocalizationsFr::platformFileNotRegular() const
{
    return u"Seul un fichier ordinaire de cet ordinateur peut être ouvert."_s;
}

// The limit is written into the sentence. "Gio" is the French abbreviation for the binary unit, so
// 1 Gio is 1024 × 1024 × 1024 = 1,073,741,824 bytes and not a round thousand million. If the
// accepted size ever changes, this text and dataBackupTooLarge both have to change with it.
QString AppLocalizationsFr::platformFileTooLarge() const
{
    return u"Le fichier dépasse 1 Gio et ne peut pas être ouvert."_s;
}

QString AppLocalizationsFr::platformFileUnreadable() const { return u"Impossible de lire le fichier."_s; }

QString AppLocalizationsFr::platformImagesFilter() const { return u"Images"_s; }

QString AppLocalizationsFr::platformChoosePicture() const { return u"Choisir une image"_s; }
// Points the user to fields that are marked on the form, so it makes sense only together with the
// message shown at each field. It doesn't itself say what is wrong.
QString AppLocalizationsFr::errorFixBeforeSaving() const
{
    return u"Veuillez corriger les champs signalés avant d'enregistrer."_s;
}

QString AppLocalizationsFr::errorMissingRegisteredName() const
{
    return u"Le nom inscrit est obligatoire."_s;
}

// Today's date is still acceptable by this wording: a kitten born today isn't in the future. The
// check behind the message has to treat the current day as valid to agree with it.
QString AppLocalizationsFr::errorFutureDateOfBirth() const
{
    return u"La date de naissance ne peut pas être dans le futur."_s;
}

// Both ends are included, so 1 and 9 are valid while 0 and 10 are not. The same range stands in
// the field label catFormBodyConditionScore and in catFormBcsHelper, which explains the two ends;
// the three have to change together.
QString AppLocalizationsFr::errorInvalidBodyConditionScore() const
{
    return u"La note d'état corporel doit être comprise entre 1 et 9."_s;
}

// The text asks for more than zero, so 0 is refused and 0.5 is accepted. A height left blank is a
// different case from a height of zero and shouldn't lead to this message.
QString AppLocalizationsFr::errorInvalidHeight() const { return u"La taille doit être supérieure à zéro."_s; }

QString AppLocalizationsFr::errorCatIsOwnParent() const
{
    return u"Un chat ne peut pas être son propre père ou sa propre mère."_s;
}

QString AppLocalizationsFr::errorFutureDate() const { return u"La date ne peut pas être dans le futur."_s; }

// Compares with the birth date of the cat and rules out only earlier days. An event on the day of
// birth itself is allowed by the wording.
QString AppLocalizationsFr::errorDateBeforeBirth() const
{
    return u"La date ne peut pas être antérieure à la date de naissance du chat."_s;
}

// Despite the word "Negative" in the name, the text demands a weight above zero, so a value of 0
// is refused too. Compare errorNegativeAmount, where zero is allowed.
QString AppLocalizationsFr::errorNegativeWeight() const { return u"Le poids doit être supérieur à zéro."_s; }

// Here zero is acceptable and only values below it are refused, unlike the height and weight
// messages around it. A treatment given on a single day can therefore be entered as 0 days without
// contradicting the text.
QString AppLocalizationsFr::errorInvalidDuration() const { return u"La durée ne peut pas être négative."_s; }

QString AppLocalizationsFr::errorMissingGeneName() const { return u"Le gène est obligatoire."_s; }

QString AppLocalizationsFr::errorMissingDiseaseOrTraitName() const
{
    return u"Le nom de la maladie ou du caractère est obligatoire."_s;
}

// Applies to a pair of parents, where the same cat was picked on both sides. The related
// errorCatIsOwnParent covers a different loop: a cat entered as parent of itself.
QString AppLocalizationsFr::errorSireIsDam() const
{
    return u"Le père et la mère ne peuvent pas être le même chat."_s;
}

// Only an earlier confirmation is refused. With a mating on 10 March, a confirmation on 9 March
// fails and one on 10 March passes. errorKitteningBeforeMating follows the same pattern, so the
// mating date is the lower bound for both later events.
QString AppLocalizationsFr::errorPregnancyConfirmedBeforeMating() const
{
    return u"La date de confirmation de la gestation ne peut pas être antérieure à la date d'accouplement."_s;
}

QString AppLocalizationsFr::errorKitteningBeforeMating() const
{
    return u"La date de mise bas ne peut pas être antérieure à la date d'accouplement."_s;
}

// Zero has to stay valid, because a litter can consist of stillborn kittens only. The stillbirth
// message below is the mirror case: there zero is the ordinary and hoped-for value.
QString AppLocalizationsFr::errorNegativeLiveBirths() const
{
    return u"Le nombre de chatons nés vivants ne peut pas être négatif."_s;
}

QString AppLocalizationsFr::errorNegativeStillbirths() const
{
    return u"Le nombre de chatons mort-nés ne peut pas être négatif."_s;
}

QString AppLocalizationsFr::errorMissingIdentifier() const
{
    return u"Un nom ou un identifiant est obligatoire."_s;
}

// Asks for a weight above zero, in line with the general weight message. An unknown birth weight
// should be left empty and not entered as 0, which this text refuses.
QString AppLocalizationsFr::errorInvalidBirthWeight() const
{
    return u"Le poids de naissance doit être supérieur à zéro."_s;
}

// An amount of 0 is permitted here, for instance for something received free of charge. Payments
// are stricter: paymentMissingAmount asks for more than zero.
QString AppLocalizationsFr::errorNegativeAmount() const { return u"Le montant ne peut pas être négatif."_s; }
// The text asks for a point although French normally writes a decimal comma, so the sample has to
// stay "12.5". Turning it into "12,5" to suit French habit would show the user the very form that
// the sentence rules out. The other number hints in this class keep the same convention.
QString AppLocalizationsFr::errorNumberUnreadable() const { return u"Saisissez un nombre avec un point comme séparateur décimal, par exemple 12.5."_s; }

QString AppLocalizationsFr::errorMissingTaskTitle() const { return u"Un titre est obligatoire."_s; }

// Same wording as the task title message but a separate method, so that either one can be reworded
// for its own form without affecting the other.
QString AppLocalizationsFr::errorMissingDocumentTitle() const { return u"Un titre est obligatoire."_s; }

QString AppLocalizationsFr::routeNotFoundTitle() const { return u"Introuvable"_s; }

// The path is set between French quotation marks, and the inner spaces belong to the literals on
// either side: "/x" becomes « /x ». Dropping them while editing would glue the marks to the path.
// An empty path leaves only the marks and their spaces.
QString AppLocalizationsFr::routeNotFoundBody(const QString& path) const
{
    return u"Aucun itinéraire pour « "_s + path + u" »."_s;
}

// Order is sign, owner, year, with single spaces between. The year is an identifier and not a
// quantity, so it mustn't get the French thousands gap ("2 025"); that is why it belongs with
// plainCount and not with a formatter for amounts.
QString AppLocalizationsFr::copyrightLine(const QString& owner, int year) const
{
    return u"© "_s + owner + u" "_s + plainCount(year);
}

// Settings, cattery profile and setup

QString AppLocalizationsFr::settingsCatterySectionTitle() const { return u"Profil de l’élevage"_s; }

// Tells the user that the details entered once are used again in cat records and reports. If a
// later change stops using the profile in one of those places, this sentence has to be reworded.
QString AppLocalizationsFr::settingsCatterySectionDescription() const
{
    return u"Le nom de votre élevage, vos coordonnées et vos informations de registre — réutilisés dans les fiches des chats et dans les rapports."_s;
}

QString AppLocalizationsFr::catteryProfileEditLabel() const { return u"Modifier le profil de l'élevage"_s; }

QString AppLocalizationsFr::catteryProfileNotSetYet() const { return u"Pas encore renseigné"_s; }

QString AppLocalizationsFr::settingsLanguageSectionTitle() const { return u"Langue"_s; }

// Promises that the language changes at once. The methods return finished text, not a live link to
// it, so a label that already holds French keeps it until it asks the newly chosen localization
// object again. Screens have to refresh their texts after a switch for the promise to hold.
QString AppLocalizationsFr::settingsLanguageSectionDescription() const
{
    return u"Choisissez la langue d'affichage de l'application. Elle s'applique immédiatement, sans redémarrage."_s;
}

QString AppLocalizationsFr::settingsLanguageSystemDefault() const { return u"Langue du système"_s; }

QString AppLocalizationsFr::settingsAppearanceSectionTitle() const { return u"Apparence"_s; }

// The application's name is written directly into this sentence and into several others, among
// them the about, welcome and backup texts. It isn't inserted from one place, so a change of name
// means going through the literals one by one.
QString AppLocalizationsFr::settingsAppearanceSectionDescription() const
{
    return u"Choisissez l'apparence de Kestova."_s;
}

QString AppLocalizationsFr::settingsAppearanceSystem() const { return u"Système par défaut"_s; }

QString AppLocalizationsFr::settingsAppearanceLight() const { return u"Clair"_s; }

QString AppLocalizationsFr::settingsAppearanceDark() const { return u"Sombre"_s; }

QString AppLocalizationsFr::settingsUnitsSectionTitle() const { return u"Unités"_s; }

// Speaks of how weights are displayed, not of how they are entered or kept. Some form labels, such
// as catFormWeightKg, name kilograms outright and so don't follow this choice.
QString AppLocalizationsFr::settingsUnitsSectionDescription() const
{
    return u"Choisissez comment les poids sont affichés dans toute l'application."_s;
}

QString AppLocalizationsFr::settingsUnitsKilograms() const { return u"Kilogrammes (kg)"_s; }

QString AppLocalizationsFr::settingsUnitsPounds() const { return u"Livres (lb)"_s; }

QString AppLocalizationsFr::settingsCurrencySectionTitle() const { return u"Devise"_s; }

// Describes a choice of the currency shown with expense amounts and mentions no conversion. An
// amount of 100 is meant to read as 100 in whichever currency is selected, so the wording
// shouldn't be changed to suggest an exchange.
QString AppLocalizationsFr::settingsCurrencySectionDescription() const
{
    return u"Choisissez la devise affichée pour le montant des dépenses."_s;
}

QString AppLocalizationsFr::settingsDataSectionTitle() const { return u"Données"_s; }

QString AppLocalizationsFr::settingsDataSectionDescription() const
{
    return u"Sauvegardez, restaurez, exportez ou supprimez vos données Kestova."_s;
}

QString AppLocalizationsFr::settingsDataViewData() const { return u"Gérer les données"_s; }

QString AppLocalizationsFr::settingsLegalSectionTitle() const { return u"Mentions légales"_s; }

QString AppLocalizationsFr::settingsLegalSectionSummary() const
{
    return u"Guides de l'éleveur et documents légaux : conditions d'utilisation, confidentialité, avertissements et autres mentions."_s;
}

QString AppLocalizationsFr::settingsLegalViewAll() const { return u"Voir les documents légaux"_s; }

QString AppLocalizationsFr::settingsAboutSectionTitle() const { return u"À propos"_s; }

QString AppLocalizationsFr::settingsAboutSectionDescription() const
{
    return u"Version, informations sur le développeur et mentions des logiciels open source."_s;
}

QString AppLocalizationsFr::settingsAboutViewAbout() const { return u"À propos de Kestova"_s; }

// Has the same wording as settingsCatterySectionTitle, down to the curly apostrophe, so the
// settings entry and the page it leads to carry one name. setupWelcomeBody quotes that name as
// well; edit all three together.
QString AppLocalizationsFr::catteryProfileTitle() const { return u"Profil de l’élevage"_s; }

QString AppLocalizationsFr::catteryProfileInfoHeading() const { return u"Informations sur l'élevage"_s; }

QString AppLocalizationsFr::catteryProfileName() const { return u"Nom de l'élevage"_s; }

QString AppLocalizationsFr::catteryProfileNameHint() const { return u"ex. Chatterie des Sables d'Argent"_s; }

QString AppLocalizationsFr::catteryProfileOwnerName() const { return u"Nom du propriétaire"_s; }

QString AppLocalizationsFr::catteryProfileEmail() const { return u"E-mail"_s; }

QString AppLocalizationsFr::catteryProfilePhone() const { return u"Téléphone"_s; }

QString AppLocalizationsFr::catteryProfileAddress() const { return u"Adresse"_s; }

QString AppLocalizationsFr::catteryProfileCity() const { return u"Ville"_s; }

QString AppLocalizationsFr::catteryProfileProvince() const { return u"Région / Province"_s; }

QString AppLocalizationsFr::catteryProfilePostalCode() const { return u"Code postal"_s; }

QString AppLocalizationsFr::catteryProfileWebsite() const { return u"Site web"_s; }

QString AppLocalizationsFr::catteryProfileRegistryHeading() const { return u"Registre et race"_s; }

QString AppLocalizationsFr::catteryProfileRegistryOrg() const { return u"Organisme de registre"_s; }

QString AppLocalizationsFr::catteryProfileRegistryOrgHint() const { return u"ex. LOOF, TICA, FIFe, CFA"_s; }

// One field accepts either kind of number, which is why the label offers both with a slash.
// Splitting it would need a second label and a second field.
QString AppLocalizationsFr::catteryProfileRegistryNumber() const
{
    return u"Numéro de registre / d'éleveur"_s;
}

QString AppLocalizationsFr::catteryProfilePrimaryBreed() const { return u"Race principale"_s; }

QString AppLocalizationsFr::catteryProfileNotes() const { return u"Notes / présentation"_s; }

QString AppLocalizationsFr::catteryProfileNotesHint() const
{
    return u"Présentation de l'élevage, philosophie d'élevage…"_s;
}

QString AppLocalizationsFr::catteryProfileSave() const { return u"Enregistrer le profil de l'élevage"_s; }

QString AppLocalizationsFr::catteryProfileSaved() const { return u"Profil de l'élevage enregistré"_s; }

QString AppLocalizationsFr::setupWelcomeTitle() const { return u"Bienvenue — configurez votre élevage"_s; }

// Ends with directions to the place where the details can be changed: "Paramètres → Profil de
// l’élevage". These words copy navSettings and settingsCatterySectionTitle by hand. If either
// label is reworded and this text is not, new users are sent to a menu entry that doesn't exist.
QString AppLocalizationsFr::setupWelcomeBody() const
{
    return u"Parlez-nous de vous et de votre élevage : votre nom d'éleveur, le nom de l'élevage, votre adresse et vos éventuels numéros de registre ou d'éleveur. Ces informations figurent en en-tête de vos contrats, de vos documents de cession de chatons et de vos rapports. Vous pouvez les modifier à tout moment dans Paramètres → Profil de l’élevage."_s;
}

QString AppLocalizationsFr::setupSkip() const { return u"Plus tard"_s; }

// Data management, about and legal

QString AppLocalizationsFr::dataCreateBackup() const { return u"Créer une sauvegarde"_s; }

// States plainly that photos are left out and that only the location of each one is kept. The user
// needs to know this before relying on the file: after a restore on another computer the records
// come back, but the stored locations lead to pictures only if the pictures are there too.
QString AppLocalizationsFr::dataCreateBackupBody() const
{
    return u"Enregistrez vos fiches et le profil de votre chatterie dans le fichier de votre choix. Les photos n'y figurent pas : le fichier garde seulement l'emplacement de chaque photo."_s;
}

QString AppLocalizationsFr::dataRestoreBackup() const { return u"Restaurer une sauvegarde"_s; }

// Says "replace", not "add". Records entered since the backup was made aren't merged with it;
// dataRestorePreviewWarning repeats the point at the moment of decision.
QString AppLocalizationsFr::dataRestoreBackupBody() const
{
    return u"Remplacez vos données actuelles par un fichier de sauvegarde créé précédemment."_s;
}

QString AppLocalizationsFr::dataExportData() const { return u"Exporter les données"_s; }

// Presents the JSON file as something for the user's own archive or for use elsewhere, which sets
// it apart from the backup, whose purpose is to be restored here. Keep the two descriptions
// distinct so that users pick the right one.
QString AppLocalizationsFr::dataExportDataBody() const
{
    return u"Enregistrez vos données dans un fichier JSON portable, pour vos propres archives ou pour les transférer ailleurs."_s;
}

QString AppLocalizationsFr::dataDeleteAllData() const { return u"Supprimer toutes les données"_s; }

QString AppLocalizationsFr::dataDeleteAllDataBody() const
{
    return u"Effacez définitivement toutes les fiches enregistrées par Kestova sur cet appareil."_s;
}

// Only the first half goes through pluralText; the path is added afterwards. That order matters,
// because a folder that happened to be called "{count}" is then left alone instead of being taken
// for the placeholder. With 3 and "b.json" the result is "3 fiches enregistrées dans b.json.". The
// participle agrees with "fiche", so it changes with the number and both forms have to be written
// out in full, each ending in a space for the path.
QString AppLocalizationsFr::dataBackupCreatedBody(int count, const QString& path) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} fiche enregistrée dans "_s, .other = u"{count} fiches enregistrées dans "_s}) +
           path + u"."_s;
}

QString AppLocalizationsFr::dataExportSuccessTitle() const { return u"Données exportées"_s; }

// Used for a step the user broke off. It assures them that nothing changed, so it may be shown
// only if the operation stopped before the first write.
QString AppLocalizationsFr::dataOperationCancelled() const
{
    return u"Annulé — aucune modification n'a été effectuée."_s;
}

// The second sentence is a promise about an older file with the same name. It holds only if the
// new backup is written elsewhere first and takes over the name at the very end; writing straight
// over the old file would make this message untrue after a failure halfway.
QString AppLocalizationsFr::dataBackupSaveFailed() const
{
    return u"La sauvegarde n'a pas pu être enregistrée. Un fichier existant portant ce nom est resté tel quel."_s;
}

// Links saving to restoring: a file above 1 Gio could be written but not read back, so it is
// refused at the outset. The figure matches the one in platformFileTooLarge. The text also says
// that nothing was stored, so the size has to be known before a file is left behind.
QString AppLocalizationsFr::dataBackupTooLarge() const
{
    return u"La sauvegarde dépasserait 1 Gio, plus qu'une restauration ne peut lire. Rien n'a été enregistré."_s;
}

QString AppLocalizationsFr::dataRestorePreviewTitle() const { return u"Restaurer cette sauvegarde ?"_s; }

QString AppLocalizationsFr::dataRestorePreviewDate() const { return u"Date de la sauvegarde"_s; }

QString AppLocalizationsFr::dataRestorePreviewAppVersion() const { return u"Version de l'application"_s; }

QString AppLocalizationsFr::dataRestorePreviewRecordCount() const { return u"Fiches"_s; }

QString AppLocalizationsFr::dataRestorePreviewFileSize() const { return u"Taille du fichier"_s; }

// Belongs to the preview, that is, before anything has been replaced. It covers all data now on
// the device, including records that the backup knows nothing about, and says that there is no way
// back.
QString AppLocalizationsFr::dataRestorePreviewWarning() const
{
    return u"La restauration remplacera toutes les données actuellement présentes sur cet appareil par le contenu de cette sauvegarde. Cette action est irréversible."_s;
}

// The button repeats the consequence, replacing the data, and not just "restore". A user who skips
// the warning above still reads it on the button itself.
QString AppLocalizationsFr::dataRestoreConfirm() const { return u"Remplacer mes données et restaurer"_s; }

QString AppLocalizationsFr::dataRestoreSuccessTitle() const { return u"Sauvegarde restaurée"_s; }

// Means that the chosen file isn't recognised as a backup. Trying again with the same file won't
// help, so there is no such advice here, in contrast to dataRestoreFailed, which does suggest a
// new attempt.
QString AppLocalizationsFr::dataRestoreInvalidFile() const
{
    return u"Ce fichier n'est pas une sauvegarde Kestova valide."_s;
}

QString AppLocalizationsFr::dataRestoreFailed() const
{
    return u"Impossible de restaurer cette sauvegarde. Veuillez réessayer."_s;
}

// Describes a half-finished outcome: the records are already replaced, but the cattery profile
// isn't stored. It must not be swapped for dataRestoreFailed, which would lead the user to believe
// that the old records are still there. The user is sent to the settings because the profile is
// the only part left to check.
QString AppLocalizationsFr::dataRestoreProfileNotSaved() const
{
    return u"Les fiches ont été restaurées, mais le profil de l'élevage n'a pas pu être enregistré. Veuillez le vérifier dans les paramètres."_s;
}

QString AppLocalizationsFr::dataDeleteAllConfirmTitle() const { return u"Supprimer toutes les données ?"_s; }

// The two lists are a commitment: what disappears (the records and the copies of the photos) and
// what remains (built-in breeds, settings and cattery profile). When a new kind of record is
// added, or deletion covers more or less than before, the lists have to follow. The advice to make
// a backup comes last, just before the decision, but as the backup text says, such a file doesn't
// contain the photos.
QString AppLocalizationsFr::dataDeleteAllConfirmBody() const
{
    return u"Cette action supprime définitivement tous les chats, fiches de santé, tests génétiques, accouplements, portées, chatons, acheteurs, paiements, dépenses, tâches, contrats et documents enregistrés sur cet ordinateur, ainsi que les copies des photos de vos chats. Les races intégrées, vos paramètres et le profil de votre chatterie sont conservés. Cette action est irréversible. Pensez à créer d'abord une sauvegarde."_s;
}

QString AppLocalizationsFr::dataDeleteAllConfirmButton() const { return u"Tout supprimer"_s; }

QString AppLocalizationsFr::dataDeleteAllSuccessTitle() const
{
    return u"Toutes les données ont été supprimées"_s;
}

QString AppLocalizationsFr::aboutTitle() const { return u"À propos de Kestova"_s; }

// Ends with the order of priorities, health before looks and welfare before profit.
// ethicalBreedingBody opens with the same two statements, so a reworded motto should be changed in
// both.
QString AppLocalizationsFr::aboutPurpose() const
{
    return u"Une application éthique de planification de l'élevage félin, de formation, de suivi de santé, de pedigree, de génétique, de reproduction et de gestion des portées — la santé avant l'apparence, le bien-être avant le profit."_s;
}

QString AppLocalizationsFr::aboutVersion() const { return u"Version"_s; }

QString AppLocalizationsFr::aboutBuild() const { return u"Build"_s; }

QString AppLocalizationsFr::aboutDeveloper() const { return u"Développeur"_s; }

QString AppLocalizationsFr::legalScreenTitle() const { return u"Mentions légales"_s; }

QString AppLocalizationsFr::aboutLicensesTitle() const { return u"Licences open source"_s; }

QString AppLocalizationsFr::aboutLicensesBody() const
{
    return u"Kestova repose sur des logiciels open source. Consultez la licence de chaque paquet utilisé."_s;
}

// Warns that the legal documents are drafts and not advice for a particular jurisdiction. It is
// meant to stand beside those documents; showing them without it would change what the user is
// told about them.
QString AppLocalizationsFr::legalNotAdviceBanner() const
{
    return u"Il s'agit de projets de documents professionnels pour l'application, et non d'un conseil juridique propre à une juridiction. Faites-les relire par un conseiller juridique qualifié avant de vous y fier."_s;
}

// Dashboard, tasks and reports

QString AppLocalizationsFr::dashboardSubtitle() const
{
    return u"Voici ce qui se passe dans votre élevage."_s;
}

QString AppLocalizationsFr::dashboardStatCatsTotal() const { return u"Chats"_s; }

QString AppLocalizationsFr::dashboardStatFavourites() const { return u"Favoris"_s; }

QString AppLocalizationsFr::dashboardStatTasksDue() const { return u"Tâches à faire"_s; }

QString AppLocalizationsFr::dashboardUpcomingTasksTitle() const { return u"Tâches à venir"_s; }

QString AppLocalizationsFr::dashboardSeeAll() const { return u"Tout voir"_s; }

QString AppLocalizationsFr::dashboardNoUpcomingTasks() const
{
    return u"Aucune tâche à venir — vous êtes à jour."_s;
}

QString AppLocalizationsFr::dashboardQuickActionsTitle() const { return u"Actions rapides"_s; }

QString AppLocalizationsFr::dashboardWelcomeTitle() const { return u"Bienvenue dans Kestova"_s; }

QString AppLocalizationsFr::dashboardWelcomeBody() const
{
    return u"Ajoutez votre premier chat pour commencer — suivi de santé, pedigree et bien plus encore se construisent à partir de là."_s;
}

QString AppLocalizationsFr::tasksViewList() const { return u"Vue liste"_s; }

QString AppLocalizationsFr::tasksViewCalendar() const { return u"Vue calendrier"_s; }

QString AppLocalizationsFr::tasksAddTask() const { return u"Ajouter une tâche"_s; }

QString AppLocalizationsFr::tasksEmptyTitle() const { return u"Aucune tâche pour le moment"_s; }

QString AppLocalizationsFr::tasksEmptyBody() const
{
    return u"Ajoutez des rappels pour les visites chez le vétérinaire, les étapes de la reproduction, le suivi des portées et tout ce que votre élevage doit surveiller."_s;
}

// "En retard" doesn't vary in number, so the two forms differ only in the figure. The method is
// still split in two because the neighbouring headings do need agreement, and one shape for the
// three makes them easier to compare: 4 gives "4 en retard".
QString AppLocalizationsFr::tasksSectionOverdue(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 en retard"_s, .other = u"{count} en retard"_s});
}

QString AppLocalizationsFr::tasksSectionUpcoming(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 à venir"_s, .other = u"{count} à venir"_s});
}

// The participle agrees with the unspoken noun "tâches": "1 terminée", but "5 terminées". It is
// feminine for that reason and couldn't be reused to count contracts or chats, which are
// masculine.
QString AppLocalizationsFr::tasksSectionCompleted(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 terminée"_s, .other = u"{count} terminées"_s});
}

QString AppLocalizationsFr::tasksCalendarSelectDay() const
{
    return u"Sélectionnez un jour pour voir ses tâches."_s;
}

QString AppLocalizationsFr::tasksCalendarNoTasksThisDay() const { return u"Aucune tâche ce jour-là."_s; }

QString AppLocalizationsFr::taskFormTitleNew() const { return u"Nouvelle tâche"_s; }

QString AppLocalizationsFr::taskFormTitleEdit() const { return u"Modifier la tâche"_s; }

QString AppLocalizationsFr::taskFormTitleLabel() const { return u"Titre"_s; }

QString AppLocalizationsFr::taskFormCategory() const { return u"Catégorie"_s; }

QString AppLocalizationsFr::taskFormDueDate() const { return u"Échéance"_s; }

// An explicit text for a task without a date, so the field doesn't look as if it had failed to
// load. The task remains valid without one; only the title is required by errorMissingTaskTitle.
QString AppLocalizationsFr::taskFormNoDueDate() const { return u"Aucune échéance"_s; }

// The word "facultatif" in the label tells the user that the link to a cat may be left out.
// expenseFormCat carries the same label, and if the link ever became compulsory in one form, only
// that label should change.
QString AppLocalizationsFr::taskFormCat() const { return u"Chat concerné (facultatif)"_s; }

QString AppLocalizationsFr::taskFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::taskFormLoadFailed() const { return u"Impossible de lire cette tâche."_s; }

QString AppLocalizationsFr::taskFormSaveFailed() const { return u"Impossible d’enregistrer la tâche."_s; }

QString AppLocalizationsFr::taskFormDeleteFailed() const { return u"Impossible de supprimer la tâche."_s; }

QString AppLocalizationsFr::taskCategoryGeneral() const { return u"Général"_s; }

QString AppLocalizationsFr::taskCategoryVeterinary() const { return u"Vétérinaire"_s; }

// Tasks use "Reproduction" where the menu uses "Élevage", which in French can also mean the
// cattery as a whole. The narrower word avoids that double meaning for a category.
QString AppLocalizationsFr::taskCategoryBreeding() const { return u"Reproduction"_s; }

QString AppLocalizationsFr::taskCategoryLitter() const { return u"Portée"_s; }

QString AppLocalizationsFr::taskCategoryKitten() const { return u"Chaton"_s; }

QString AppLocalizationsFr::taskCategoryAdministrative() const { return u"Administratif"_s; }

QString AppLocalizationsFr::reportsCatHealthSectionTitle() const
{
    return u"Rapports sur les chats et la santé"_s;
}

QString AppLocalizationsFr::reportsCatReportTitle() const { return u"Rapport du chat"_s; }

// Lists what the report contains. A section added to or removed from the cat report should be
// reflected here, since this is what the user goes by when choosing a report.
QString AppLocalizationsFr::reportsCatReportBody() const
{
    return u"Synthèse de l'identification, des caractéristiques physiques, du tempérament, du bien-être et de la santé d'un chat."_s;
}

QString AppLocalizationsFr::reportsHealthReportTitle() const { return u"Rapport de santé"_s; }

// Covers two scopes, a single cat or the whole cattery. The second corresponds to the choice "Tous
// les chats" in reportsAllCats, so the two texts depend on each other.
QString AppLocalizationsFr::reportsHealthReportBody() const
{
    return u"Tous les événements de santé d'un chat, ou de l'ensemble de votre élevage."_s;
}

QString AppLocalizationsFr::reportsAdvancedGeneticsSectionTitle() const
{
    return u"Rapports de génétique avancée"_s;
}

QString AppLocalizationsFr::reportsProfessionalSectionTitle() const
{
    return u"Rapports professionnels de l'élevage"_s;
}

QString AppLocalizationsFr::reportsLitterReportTitle() const { return u"Rapport de portée"_s; }

// Ends with the total of the expenses only. The individual items belong to the expense report
// described below, and that difference is what helps the user to choose between the two.
QString AppLocalizationsFr::reportsLitterReportBody() const
{
    return u"Mère, père, détails de la mise bas, chaque chaton et le total des dépenses de la portée."_s;
}

QString AppLocalizationsFr::reportsExpenseReportTitle() const { return u"Rapport de dépenses"_s; }

// Limited to one litter, with each item and a running total. For example, items of 40, 60 and 100
// run to 40, 100 and 200. Expenses across the whole cattery are the subject of the financial
// report instead.
QString AppLocalizationsFr::reportsExpenseReportBody() const
{
    return u"Toutes les dépenses d'une portée, avec un total cumulé."_s;
}

QString AppLocalizationsFr::reportsFinancialReportTitle() const { return u"Rapport financier"_s; }

// Sets out the sum behind the report: payments from buyers on one side, cattery expenses on the
// other, and the difference as the net result. Payments of 2000 and expenses of 1500 leave 500;
// with the figures reversed the result is -500, so the word "résultat" is right for a loss as well
// as a gain.
QString AppLocalizationsFr::reportsFinancialReportBody() const
{
    return u"Total des recettes issues des paiements des acheteurs, total des dépenses de l'élevage et résultat net."_s;
}

QString AppLocalizationsFr::reportsAllCats() const { return u"Tous les chats"_s; }

QString AppLocalizationsFr::reportsSelectLitter() const { return u"Sélectionner une portée"_s; }

// Says that there is nothing to include yet, which isn't a failure to produce the report. An empty
// selection should lead here and not to an error text.
QString AppLocalizationsFr::reportsNoDataToExport() const
{
    return u"Aucune fiche à inclure dans ce rapport pour le moment."_s;
}

// The bracket restricts the section to ancestors that have been recorded. Gaps in it mean missing
// entries and not that an ancestor doesn't exist.
QString AppLocalizationsFr::reportSectionPedigreeSummary() const
{
    return u"Pedigree (ascendants enregistrés)"_s;
}

// Denies both parents at once with "ni … ni", so it fits only when neither is recorded. With just
// one of them known the sentence would be wrong.
QString AppLocalizationsFr::reportPedigreeNoAncestors() const { return u"Ni père ni mère enregistrés."_s; }

QString AppLocalizationsFr::reportSectionLitterOverview() const { return u"Aperçu de la portée"_s; }

// Financials and contracts

QString AppLocalizationsFr::financialTotalIncome() const { return u"Total des recettes"_s; }

QString AppLocalizationsFr::financialTotalExpenses() const { return u"Total des dépenses"_s; }

QString AppLocalizationsFr::financialNet() const { return u"Résultat net"_s; }

QString AppLocalizationsFr::financialsEmptyTitle() const { return u"Aucune transaction pour le moment"_s; }

QString AppLocalizationsFr::financialsEmptyBody() const
{
    return u"Les paiements et les dépenses que vous enregistrez apparaîtront ici."_s;
}

QString AppLocalizationsFr::contractsAddContract() const { return u"Ajouter un contrat"_s; }

QString AppLocalizationsFr::contractsEmptyTitle() const { return u"Aucun contrat pour le moment"_s; }

QString AppLocalizationsFr::contractsEmptyBody() const
{
    return u"Ajoutez un contrat de vente, une garantie de santé ou un autre contrat pour générer un document imprimable, rédigé de manière professionnelle."_s;
}

QString AppLocalizationsFr::contractsSigned() const { return u"Signé"_s; }

// Names the state in full because a bare "en attente" could also be read as waiting for payment.
// Its opposite is contractsSigned.
QString AppLocalizationsFr::contractsPending() const { return u"En attente de signature"_s; }

QString AppLocalizationsFr::contractFormTitleNew() const { return u"Nouveau contrat"_s; }

QString AppLocalizationsFr::contractFormTitleEdit() const { return u"Modifier le contrat"_s; }

QString AppLocalizationsFr::contractFormType() const { return u"Type de contrat"_s; }

QString AppLocalizationsFr::contractFormKitten() const { return u"Chaton"_s; }

QString AppLocalizationsFr::contractFormBuyer() const { return u"Acheteur"_s; }

QString AppLocalizationsFr::contractFormDate() const { return u"Date"_s; }

QString AppLocalizationsFr::contractFormPurchasePrice() const { return u"Prix d'achat"_s; }

// The amount arrives as finished text, so the number of decimals and the currency sign are settled
// by the caller. Nothing is added after it, not even a full stop, because this is a line of
// figures and not a sentence.
QString AppLocalizationsFr::contractFormPaidInFull(const QString& amount) const
{
    return u"Payé en totalité : "_s + amount;
}

// The label says that the deposit is half, so the caller has to pass half the price: 1500 gives
// "Acompte (moitié) : 750 · Solde à la remise : 750". The two parts should add up to the price,
// which needs care with odd cents. Both parameters are strings, so a swap of deposit and balance
// compiles without complaint and shows only when the two differ.
QString AppLocalizationsFr::contractFormDepositBalance(const QString& deposit, const QString& balance) const
{
    return u"Acompte (moitié) : "_s + deposit + u" · Solde à la remise : "_s + balance;
}

QString AppLocalizationsFr::contractFormSigned() const { return u"Signé"_s; }

QString AppLocalizationsFr::contractFormNotes() const { return u"Notes"_s; }

// Three people sign and date the paper: buyer, breeder and witness. The generated document has to
// offer a place for each of them, otherwise this instruction can't be followed. Signing takes
// place on the printed or shared copy and not in the form.
QString AppLocalizationsFr::contractFormSignatureHint() const
{
    return u"Imprimez ou partagez le PDF afin que l'acheteur, l'éleveur et un témoin puissent chacun le signer et le dater."_s;
}

QString AppLocalizationsFr::contractFormPrintPdf() const { return u"Imprimer"_s; }

QString AppLocalizationsFr::contractFormSharePdf() const { return u"Partager / envoyer par e-mail"_s; }

// Meant for an entry such as "1,500", which reads as 1.5 with a decimal comma and as 1500 with a
// thousands separator, a factor of a thousand apart. The user is asked instead of being given a
// guess, and the two samples show exactly these two readings typed without the comma. They have to
// keep the point for that reason.
QString AppLocalizationsFr::contractFormPriceAmbiguous() const
{
    return u"Est-ce une virgule décimale ou un séparateur de milliers ? Saisissez le prix sans elle, par exemple 1500 ou 1.5."_s;
}

// For entries that aren't a number at all, as opposed to the doubtful comma above. The samples
// show one whole price and one with cents, the latter with a point as in the other number hints.
QString AppLocalizationsFr::contractFormPriceUnreadable() const
{
    return u"Saisissez le prix sous forme de nombre, par exemple 1500 ou 1499.50."_s;
}

// Concerns the contract record in the application. The next message deals with the printable
// document, so after a failure the user can tell which of the two is missing.
QString AppLocalizationsFr::contractWriteFailed() const
{
    return u"Impossible d'enregistrer le contrat. Veuillez réessayer."_s;
}

// Covers both creating the document and storing it, because the user's position is the same in
// either case: there is no file to sign.
QString AppLocalizationsFr::contractPdfFailed() const
{
    return u"Impossible de créer ou d'enregistrer le document du contrat."_s;
}

// The share is part of the name: 50 % on reservation. It has to agree with "moitié" in
// contractFormDepositBalance and in kittenPlacementReservedHelp. French puts a space before the
// percent sign, as here.
QString AppLocalizationsFr::contractTypeKittenReservation() const
{
    return u"Contrat de réservation de chaton (acompte de 50 %)"_s;
}

QString AppLocalizationsFr::contractTypeKittenPurchaseInFull() const
{
    return u"Contrat d'achat de chaton (payé en totalité)"_s;
}

QString AppLocalizationsFr::contractTypeSaleAgreement() const { return u"Contrat de vente"_s; }

QString AppLocalizationsFr::contractTypeHealthGuarantee() const { return u"Garantie de santé"_s; }

// One French word covers the operation for both sexes, so the two English terms in the method name
// don't need two words here.
QString AppLocalizationsFr::contractTypeSpayNeuterAgreement() const { return u"Contrat de stérilisation"_s; }

QString AppLocalizationsFr::contractTypeStudAgreement() const { return u"Contrat de saillie"_s; }

QString AppLocalizationsFr::contractTypeCoOwnership() const { return u"Contrat de copropriété"_s; }

QString AppLocalizationsFr::contractTypeOther() const { return u"Autre"_s; }

// Temperament, welfare and education

QString AppLocalizationsFr::temperamentPeople() const { return u"Personnes"_s; }

QString AppLocalizationsFr::temperamentChildren() const { return u"Enfants"_s; }

QString AppLocalizationsFr::temperamentCats() const { return u"Autres chats"_s; }

QString AppLocalizationsFr::temperamentOtherAnimals() const { return u"Autres animaux"_s; }

QString AppLocalizationsFr::temperamentStrangers() const { return u"Inconnus"_s; }

QString AppLocalizationsFr::temperamentHandling() const { return u"Manipulation"_s; }

QString AppLocalizationsFr::temperamentGrooming() const { return u"Toilettage"_s; }

QString AppLocalizationsFr::temperamentVeterinaryHandling() const { return u"Manipulation vétérinaire"_s; }

// From a dislike of noise to litter box habits, the axis names are neutral headings that are read
// together with a rating. "Peur" with "Excellent" says that the cat copes very well, not that its
// fear is great, which is why the ratings below are worded as progress and not as amounts.
QString AppLocalizationsFr::temperamentNoiseSensitivity() const { return u"Sensibilité aux bruits"_s; }

QString AppLocalizationsFr::temperamentFear() const { return u"Peur"_s; }

QString AppLocalizationsFr::temperamentAnxiety() const { return u"Anxiété"_s; }

QString AppLocalizationsFr::temperamentCarrierAndTravel() const { return u"Caisse de transport et voyage"_s; }

QString AppLocalizationsFr::temperamentAggression() const { return u"Agressivité"_s; }

QString AppLocalizationsFr::temperamentLitterBoxHabits() const { return u"Propreté (litière)"_s; }

QString AppLocalizationsFr::temperamentPlayfulness() const { return u"Jeu et activité"_s; }

QString AppLocalizationsFr::temperamentEnvironmentalStability() const
{
    return u"Stabilité face à l'environnement"_s;
}

// Stands outside the scale: it says that nobody has looked yet. It mustn't be counted as the
// lowest rating when the others are compared; the scale proper starts with "À travailler" and
// rises through "En progression" and "Fiable" to "Excellent".
QString AppLocalizationsFr::temperamentRatingNotObserved() const { return u"Non observé"_s; }

QString AppLocalizationsFr::temperamentRatingNeedsWork() const { return u"À travailler"_s; }

QString AppLocalizationsFr::temperamentRatingDeveloping() const { return u"En progression"_s; }

QString AppLocalizationsFr::temperamentRatingReliable() const { return u"Fiable"_s; }

QString AppLocalizationsFr::temperamentRatingExcellent() const { return u"Excellent"_s; }

QString AppLocalizationsFr::temperamentGeneralNotes() const
{
    return u"Notes générales sur le tempérament"_s;
}

QString AppLocalizationsFr::temperamentAxisNotes() const { return u"Notes"_s; }

// Keeps the ratings in their place as notes by breeder or owner. It should accompany them wherever
// they are shown or printed, since "Fiable" or "Excellent" could otherwise pass for an expert's
// verdict.
QString AppLocalizationsFr::temperamentDisclaimer() const
{
    return u"Observations standardisées consignées par l'éleveur ou le propriétaire — et non une évaluation comportementale professionnelle."_s;
}

QString AppLocalizationsFr::welfareSevereBrachycephaly() const { return u"Brachycéphalie sévère"_s; }

QString AppLocalizationsFr::welfareRespiratoryCompromise() const { return u"Compromission respiratoire"_s; }

// The text covers more than the method name: blocked tear ducts are included with narrow nostrils.
// A cat with only one of the two problems is therefore recorded under this heading as well.
QString AppLocalizationsFr::welfareNarrowNostrils() const
{
    return u"Narines étroites / canaux lacrymaux obstrués"_s;
}

QString AppLocalizationsFr::welfareCongenitalDeafness() const
{
    return u"Surdité congénitale (ex. blanc dominant, yeux bleus)"_s;
}

// Names examples that tie in with eduDominantTraitsBody: the cartilage and bone disease of Fold
// cats and the vertebral defects of the Manx. The heading is about the skeleton in general, so
// other defects of that kind belong here too.
QString AppLocalizationsFr::welfareSevereOrthopedicAbnormalities() const
{
    return u"Anomalies squelettiques (ostéochondrodysplasie, défauts vertébraux Manx)"_s;
}

QString AppLocalizationsFr::welfareExtremeBodyProportions() const
{
    return u"Proportions corporelles extrêmes"_s;
}

QString AppLocalizationsFr::welfareReproductiveDifficulty() const { return u"Difficulté de reproduction"_s; }

QString AppLocalizationsFr::welfareNaturalMatingDifficulty() const
{
    return u"Difficulté d'accouplement naturel"_s;
}

QString AppLocalizationsFr::welfareHighRiskPregnancy() const { return u"Grossesse à haut risque"_s; }

QString AppLocalizationsFr::welfareHighRiskDelivery() const { return u"Mise bas à haut risque"_s; }

QString AppLocalizationsFr::welfarePreviousCSection() const { return u"Césarienne antérieure"_s; }

QString AppLocalizationsFr::welfareSeriousInheritedNeurologicalConditions() const
{
    return u"Affections neurologiques héréditaires graves"_s;
}

QString AppLocalizationsFr::welfareSeriousInheritedEyeDisease() const
{
    return u"Maladie oculaire héréditaire grave"_s;
}

QString AppLocalizationsFr::welfareSeriousChronicDisease() const { return u"Maladie chronique grave"_s; }

QString AppLocalizationsFr::welfareSevereDentalJawAbnormalities() const
{
    return u"Anomalies dentaires/mâchoire sévères"_s;
}

// "Not assessed" and "no concern observed" are deliberately separate. The first says that nobody
// checked and the second that somebody did, so an item nobody has looked at has to show the first
// one.
QString AppLocalizationsFr::welfareStatusNotAssessed() const { return u"Non évalué"_s; }

QString AppLocalizationsFr::welfareStatusNoConcernObserved() const
{
    return u"Aucune préoccupation observée"_s;
}

// Carries its own advice to have a vet follow it up, because the observation comes from a
// layperson at this stage. The status after it is reserved for a vet's finding.
QString AppLocalizationsFr::welfareStatusPossibleConcern() const
{
    return u"Préoccupation possible — suivi vétérinaire recommandé"_s;
}

// The bracket names the vet as the source. This status shouldn't be chosen on the strength of the
// owner's own observation, for which the previous one exists.
QString AppLocalizationsFr::welfareStatusConfirmedConcern() const
{
    return u"Préoccupation confirmée (vétérinaire)"_s;
}

QString AppLocalizationsFr::welfareGeneralNotes() const { return u"Notes générales sur le bien-être"_s; }

QString AppLocalizationsFr::welfareConcernNotes() const { return u"Notes"_s; }

// Differs from the temperament notice in one respect: the entries may also come from a vet. The
// application only records them and draws no conclusion, which has to remain true if any automatic
// evaluation is ever added.
QString AppLocalizationsFr::welfareDisclaimer() const
{
    return u"Observations standardisées consignées par l'éleveur ou le propriétaire, ou signalées par un vétérinaire — cette application n'établit aucun diagnostic et ne rend aucune conclusion vétérinaire."_s;
}

QString AppLocalizationsFr::ethicalBreedingTitle() const { return u"Principes d'élevage éthique"_s; }

QString AppLocalizationsFr::ethicalBreedingBody() const
{
    return u"La santé avant l'apparence. Le bien-être avant le profit. Tenez compte du tempérament, de la diversité génétique et de la préservation de la race, associez votre vétérinaire, réalisez les tests de santé appropriés, et anticipez le placement des chatons ainsi que votre responsabilité d'éleveur tout au long de leur vie. Ne faites jamais reproduire un chat simplement parce qu'il est inscrit, titré ou beau."_s;
}

QString AppLocalizationsFr::educationOpenGuides() const { return u"Guides de l'éleveur"_s; }

QString AppLocalizationsFr::educationScreenBody() const
{
    return u"Documentation de référence sur l'élevage éthique, les tests de santé et les standards de race."_s;
}

QString AppLocalizationsFr::eduEthicsTitle() const { return u"Principes de reproduction éthique"_s; }

// Two conditions apply to a female before mating, not one: an age of at least 10–12 months in
// general and full physical development. A cat of 12 months that is still growing meets only the
// first. The figures are guidance in a text and aren't enforced by anything in this class.
QString AppLocalizationsFr::eduEthicsBody() const
{
    return u"Ne faites reproduire que des chats qui ont passé les tests de santé recommandés pour leur race et dont le groupe sanguin est connu. Privilégiez le tempérament et la bonne constitution plutôt qu'une apparence extrême. Prévoyez un avenir pour chaque chaton que vous faites naître, y compris sa reprise si un placement ne se passe pas bien. Ne faites pas reproduire une femelle avant sa maturité physique (en général à 10–12 mois au moins, et une fois bien développée), laissez-lui le temps de récupérer entre deux portées, et ne faites jamais reproduire des chats atteints d'affections héréditaires connues. Hébergez les mâles entiers et les femelles en chaleur dans des installations sûres et enrichies, sans jamais les laisser divaguer."_s;
}

QString AppLocalizationsFr::eduHealthCertTitle() const { return u"Dépistages de santé des reproducteurs"_s; }

// Disease names follow French usage: "CMH" stands for cardiomyopathie hypertrophique, the heart
// disease known as HCM in English, whereas FeLV, FIV and the names of DNA tests stay as
// laboratories print them. Translating those would stop users from finding them on a certificate.
// The text also explains why a normal heart scan has to be repeated, so don't shorten it to a
// single test.
QString AppLocalizationsFr::eduHealthCertBody() const
{
    return u"Les contrôles de base de tout reproducteur commencent par le groupe sanguin (A, B ou AB). Faites dépister le FeLV et le FIV, et assurez-vous que les deux résultats sont négatifs avant tout accouplement et avant l'arrivée d'un nouveau chat dans votre élevage. Ajoutez les tests ADN pertinents pour la race, comme PKD1, PK-Def, PRA, SMA et les mutations connues de la CMH. Pour les races prédisposées à la cardiomyopathie hypertrophique, faites réaliser une échographie cardiaque par un vétérinaire cardiologue, et renouvelez-la : un examen normal n'est qu'un instantané, car la CMH peut apparaître plus tard dans la vie. Vérifiez que le numéro de puce électronique inscrit sur chaque certificat correspond bien au chat."_s;
}

QString AppLocalizationsFr::eduCoiTitle() const { return u"Comprendre le coefficient de consanguinité"_s; }

// Worked example: when full siblings without inbreeding of their own are mated, each of the two
// shared parents contributes (1/2)^3 = 12.5 %, together 25 %. If the pedigree doesn't record those
// parents, the same mating calculates as 0 %. That is the underestimate the text warns of, and the
// reason why a low figure from a shallow pedigree proves little.
QString AppLocalizationsFr::eduCoiBody() const
{
    return u"Le coefficient de consanguinité (COI) estime la probabilité que les deux copies d'un gène héritées par un chaton soient identiques parce qu'elles proviennent d'un ancêtre commun, d'après les générations enregistrées dans le pedigree. Plus le COI est bas, plus l'accouplement est diversifié. Un pedigree peu profond peut sous-estimer le COI, car les ancêtres communs plus éloignés ne sont pas comptés. Le COI ne remplace pas un test d'apparentement fondé sur l'ADN."_s;
}

QString AppLocalizationsFr::eduKitteningTitle() const { return u"Liste de préparation à la mise bas"_s; }

// The span of 63–67 days has 65 as its middle and is counted from the first mating: 1 March plus
// 65 days is 5 May. Further on, units change from days to minutes and hours, with the thresholds
// for calling the vet at 20–30 minutes of hard straining and more than 2 hours between kittens.
// When editing, keep each figure with its unit and its condition, since readers act on them during
// a birth.
QString AppLocalizationsFr::eduKitteningBody() const
{
    return u"La gestation dure environ 63–67 jours (65 en moyenne), à compter du premier accouplement. Installez une caisse de mise bas dans un endroit calme et chaud environ une semaine avant le terme. Préparez des serviettes propres, une balance précise au gramme, des ciseaux stériles et du fil ou des clamps, du lait maternisé pour chatons et un biberon, une source de chaleur sans danger et le numéro de garde de votre vétérinaire. Les signes du travail sont notamment l'agitation, la recherche d'un nid, le refus de s'alimenter, une baisse de la température corporelle et des vocalisations. Les chatons naissent généralement à 10–60 minutes d'intervalle. Appelez le vétérinaire si la femelle pousse fort pendant 20–30 minutes sans expulser de chaton, s'il s'écoule plus de 2 heures entre deux chatons alors que d'autres sont attendus, en cas d'écoulement vert-noir ou sanglant avant le premier chaton, ou si elle semble faible ou en détresse. Pesez chaque chaton à la naissance, puis chaque jour."_s;
}

QString AppLocalizationsFr::eduFelineCycleTitle() const { return u"Le cycle reproductif de la chatte"_s; }

// Day numbers for the checks are counted from mating and come in a fixed sequence: ultrasound from
// about day 15–20, palpation around day 17–25 and X-ray after about day 45. Only the last is named
// for counting kittens. Because several matings and several sires are possible, the first mating
// is the reference used in the kittening guide.
QString AppLocalizationsFr::eduFelineCycleBody() const
{
    return u"Les femelles sont polyœstriennes saisonnières : elles entrent en chaleur toutes les 2–3 semaines pendant environ 4–10 jours, et certaines femelles vivant en intérieur ont des cycles toute l'année. La chatte est à ovulation provoquée, si bien que plusieurs accouplements sur 1–3 jours augmentent les chances de conception. Un accouplement stérile peut provoquer une pseudogestation d'environ 5–7 semaines. Une même portée peut avoir plusieurs pères ; un test de filiation ADN permet de les distinguer. La gestation peut être confirmée par échographie à partir du 15e–20e jour environ ou par palpation vers le 17e–25e jour, et les chatons peuvent être comptés sur une radiographie après le 45e jour environ. Des chaleurs fréquentes sans accouplement épuisent la femelle."_s;
}

QString AppLocalizationsFr::eduBloodTypeTitle() const
{
    return u"Groupes sanguins et isoérythrolyse néonatale"_s;
}

// Since A is dominant over B, a B cat carries two B copies. A B female mated to a male with two A
// copies has only type A kittens; with a male carrying one A and one B, about half are type A.
// Those are the kittens at risk from her first milk. The figure of 16–24 hours and the preventive
// steps recur in niRiskHighBody, so a correction here has to be made there too.
QString AppLocalizationsFr::eduBloodTypeBody() const
{
    return u"Les chats sont de groupe sanguin A, B ou, plus rarement, AB, et A est dominant sur B. Les chats du groupe B portent de puissants anticorps naturels contre le groupe A, qu'une femelle du groupe B transmet à ses chatons par le colostrum le premier jour. Lorsqu'une femelle B a été accouplée à un mâle A ou AB, ses chatons du groupe A qui tètent dans les 16–24 premières heures peuvent développer une isoérythrolyse néonatale, souvent mortelle. Pour la prévenir, déterminez le groupe sanguin de chaque reproducteur et notez-le sur son profil, puis évitez les accouplements femelle B × mâle A, ou bien déterminez le groupe des chatons à la naissance et confiez les chatons du groupe A à une nourrice ou nourrissez-les au biberon pendant le premier jour. Le groupe B est fréquent dans des races comme le British Shorthair, le Devon Rex et le Cornish Rex, ainsi que dans certaines lignées de Persan/Exotic, de Sacré de Birmanie et de Ragdoll."_s;
}

QString AppLocalizationsFr::eduKittenDevTitle() const
{
    return u"Développement du chaton et âge de départ"_s;
}

// Ages run from birth to departure and mix days, weeks and a repeat interval. A first vaccination
// at 8 weeks with a booster 3–4 weeks later falls at 11–12 weeks, just before the earliest
// departure at 12–13 weeks. The age of 12 weeks is also the one named in the two placement help
// texts, so moving the departure age affects those as well.
QString AppLocalizationsFr::eduKittenDevBody() const
{
    return u"Pesez les chatons chaque jour pendant les deux premières semaines : le poids de naissance double environ en 7–10 jours, et un chaton qui perd du poids ou n'en prend pas pendant plus d'une journée doit voir le vétérinaire. Les yeux s'ouvrent à 7–14 jours et les oreilles vers 2 semaines ; les chatons marchent vers 3 semaines et commencent la nourriture molle et le bac à litière à partir de 4 semaines environ. La période de socialisation s'étend d'environ 2 à 7 semaines : manipulez les chatons avec douceur chaque jour, en faisant intervenir plusieurs personnes, et habituez-les aux bruits ordinaires de la maison. Vermifugez-les et commencez les vaccinations essentielles (panleucopénie, herpèsvirus et calicivirus) vers 8–9 semaines, avec un rappel 3–4 semaines plus tard ; la vaccination contre le FeLV et la rage dépend du risque et de la réglementation locale. Les chatons rejoignent leur nouveau foyer à 12–13 semaines au plus tôt, vaccinés, identifiés par puce électronique et examinés par un vétérinaire."_s;
}

QString AppLocalizationsFr::eduColourGeneticsTitle() const
{
    return u"Bases de la génétique des couleurs de robe"_s;
}

// Upper and lower case carry meaning in the gene symbols: O is red and o is not, so automatic
// capitals or spelling correction would reverse a statement. Worked example: a red male (O) and a
// black female (o/o) have black sons, who get their only X from the mother, and tortoiseshell
// daughters (O/o). This is the case the last sentence refers to when it recommends the X-linked
// option.
QString AppLocalizationsFr::eduColourGeneticsBody() const
{
    return u"Le roux est lié à l'X : un mâle est soit O, soit o, tandis qu'une femelle est O/O, o/o ou écaille de tortue O/o ; les écailles de tortue sont donc presque toujours des femelles, et un mâle écaille de tortue est généralement XXY et stérile. La dilution (d/d) est récessive et transforme le noir en bleu, le roux en crème et le chocolat en lilas. Le colourpoint (cs) est récessif et sensible à la température. Les motifs tabby n'apparaissent que chez les chats agouti (A_) ; les chats unis sont a/a. Le poil long est récessif (l/l). Le blanc dominant (W) masque toutes les autres couleurs et, associé aux yeux bleus, est lié à la surdité : faites tester l'audition des chatons blancs (BAER). Le calculateur de transmission traite les caractères monogéniques, et son option liée à l'X convient au gène roux."_s;
}

QString AppLocalizationsFr::eduDominantTraitsTitle() const { return u"Gènes Fold, Manx et pattes courtes"_s; }

// The rule against mating two affected cats follows from the numbers: if each parent has one copy,
// on average one kitten in four gets two. For the Manx gene these die before birth, and for the
// Fold gene they are severely ill. dominantTraitPairingWarning gives the same rule in short form
// for a planned pair.
QString AppLocalizationsFr::eduDominantTraitsBody() const
{
    return u"Certains gènes dominants qui définissent une race sont nocifs en double dose. Tout Scottish Fold porte le gène Fd et développe un certain degré d'ostéochondrodysplasie, et les chatons issus d'un accouplement Fold × Fold sont gravement atteints. Le gène M de l'absence de queue du Manx est létal avant la naissance en double dose, et les chats sans queue peuvent souffrir du syndrome du Manx. Les pattes courtes du Munchkin proviennent d'un gène dominant de chondrodysplasie. La règle : n'accouplez jamais deux chats qui présentent tous deux le caractère. Les registres et certains pays restreignent ces races."_s;
}

// Cats

QString AppLocalizationsFr::catsAddCat() const { return u"Ajouter un chat"_s; }

QString AppLocalizationsFr::catsSearchHint() const { return u"Rechercher des chats"_s; }

QString AppLocalizationsFr::catsFavoritesOnly() const { return u"Favoris uniquement"_s; }

QString AppLocalizationsFr::catsEmptyTitle() const { return u"Aucun chat pour le moment"_s; }

QString AppLocalizationsFr::catsEmptyBody() const { return u"Ajoutez votre premier chat pour commencer."_s; }

// Both forms use the placeholder, so the figure shown is the one passed in: 3 gives "3 ans".
// French takes the singular for 0 as well as for 1 ("0 an"), which is a good reason not to write a
// fixed 1 into a singular form.
QString AppLocalizationsFr::catsAgeYears(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} an"_s, .other = u"{count} ans"_s});
}

// For a cat without a known birth date. It has to be chosen by the caller before an age is worked
// out, because catsAgeYears needs a number and has no form for "unknown".
QString AppLocalizationsFr::catsAgeUnknown() const { return u"Âge inconnu"_s; }

QString AppLocalizationsFr::catsRetired() const { return u"Retiré de la reproduction"_s; }

// The label states what a click does and not how things stand: this text belongs to a cat that
// isn't a favourite yet, and the next one to a cat that already is. Swapping them would describe
// the opposite of what happens.
QString AppLocalizationsFr::catsFavorite() const { return u"Ajouter aux favoris"_s; }

QString AppLocalizationsFr::catsUnfavorite() const { return u"Retirer des favoris"_s; }

QString AppLocalizationsFr::catsSexMale() const { return u"Mâle"_s; }

QString AppLocalizationsFr::catsSexFemale() const { return u"Femelle"_s; }

QString AppLocalizationsFr::catFormTitleNew() const { return u"Ajouter un chat"_s; }

QString AppLocalizationsFr::catFormTitleEdit() const { return u"Modifier le chat"_s; }

QString AppLocalizationsFr::catFormSectionIdentification() const { return u"Identification"_s; }

QString AppLocalizationsFr::catFormSectionPhysical() const { return u"Caractéristiques physiques"_s; }

QString AppLocalizationsFr::catFormSectionPedigree() const { return u"Ascendance"_s; }

QString AppLocalizationsFr::catFormSectionTemperament() const { return u"Tempérament"_s; }

QString AppLocalizationsFr::catFormSectionWelfareReview() const { return u"Bilan de bien-être"_s; }

QString AppLocalizationsFr::catFormRegisteredName() const { return u"Nom inscrit au LOF"_s; }

QString AppLocalizationsFr::catFormCallName() const { return u"Nom d'usage"_s; }

QString AppLocalizationsFr::catFormSex() const { return u"Sexe"_s; }

QString AppLocalizationsFr::catFormDateOfBirth() const { return u"Date de naissance"_s; }

QString AppLocalizationsFr::catFormBreed() const { return u"Race"_s; }

QString AppLocalizationsFr::catFormSelectBreed() const { return u"Sélectionner une race"_s; }

QString AppLocalizationsFr::catFormRegistrationNumber() const { return u"Numéro d'inscription"_s; }

QString AppLocalizationsFr::catFormRegistrationOrg() const { return u"Organisme d'inscription"_s; }

QString AppLocalizationsFr::catFormMicrochipNumber() const { return u"Numéro de puce électronique"_s; }

QString AppLocalizationsFr::catFormTattoo() const { return u"Tatouage"_s; }

QString AppLocalizationsFr::catFormDnaProfileNumber() const { return u"Numéro de profil ADN"_s; }

QString AppLocalizationsFr::catFormBreederName() const { return u"Éleveur"_s; }

QString AppLocalizationsFr::catFormOwnerName() const { return u"Propriétaire"_s; }

QString AppLocalizationsFr::catFormCountry() const { return u"Pays"_s; }

QString AppLocalizationsFr::catFormLocation() const { return u"Lieu"_s; }

QString AppLocalizationsFr::catFormTitles() const { return u"Titres"_s; }

QString AppLocalizationsFr::catFormTitlesHelper() const
{
    // Explains that titles are free text because registries use different systems. Entries can't
    // be expected to follow a list, so nothing should try to sort or check them by these
    // abbreviations.
    return u"ex. CH, GC, SGC, IW — texte libre, les systèmes de titres varient selon le registre."_s;
}

QString AppLocalizationsFr::catFormColor() const { return u"Couleur"_s; }

QString AppLocalizationsFr::catFormVariety() const { return u"Variété"_s; }

QString AppLocalizationsFr::catFormCoatType() const { return u"Type de poil"_s; }

QString AppLocalizationsFr::catFormCoatLength() const { return u"Longueur du poil"_s; }

QString AppLocalizationsFr::catFormMarkings() const { return u"Marques"_s; }

// The range in the label repeats the limits of errorInvalidBodyConditionScore, so users see them
// before they make a mistake.
QString AppLocalizationsFr::catFormBodyConditionScore() const { return u"Note d'état corporel (1–9)"_s; }

// Gives the direction of the scale, which isn't obvious: a higher figure isn't better. 1 is
// severely thin, 9 is severely obese and the ideal lies at 4–5, so a score of 7 means overweight
// and not good condition.
QString AppLocalizationsFr::catFormBcsHelper() const
{
    return u"1 = maigreur sévère, 9 = obésité sévère ; 4–5 est généralement idéal."_s;
}

// The unit is part of the label, so the number in the field is in centimetres. A height entered in
// metres, such as 0.25, would still be above zero and pass that check, which makes the visible
// unit important.
QString AppLocalizationsFr::catFormHeight() const { return u"Taille (cm)"_s; }

// Same rule as errorNumberUnreadable with a sample of a size that suits a cat's weight. The point
// has to stay in "4.2" although French prose would write a comma.
QString AppLocalizationsFr::catFormNumberUnreadable() const { return u"Saisissez un nombre avec un point comme séparateur décimal, par exemple 4.2."_s; }

// For fields that don't take fractions, such as the body score: 5 is accepted and 4.5 isn't. The
// sample lies inside the range 1–9, so it remains valid when copied literally.
QString AppLocalizationsFr::catFormWholeNumberRequired() const { return u"Saisissez un nombre entier, par exemple 5."_s; }

QString AppLocalizationsFr::catFormBloodType() const { return u"Groupe sanguin"_s; }

// Tells the user why the field matters: without a recorded group, the risk for newborn kittens
// can't be judged. niRiskUnknownBody asks for the same entry when a pair is planned.
QString AppLocalizationsFr::catFormBloodTypeHelper() const
{
    return u"Groupe sanguin félin A/B/AB, déterminé par une carte de groupage sanguin ou un test ADN. Indispensable pour éviter l'isoérythrolyse néonatale."_s;
}

QString AppLocalizationsFr::catFormSire() const { return u"Père"_s; }

QString AppLocalizationsFr::catFormDam() const { return u"Mère"_s; }

QString AppLocalizationsFr::catFormSelectCat() const { return u"Sélectionner un chat"_s; }

QString AppLocalizationsFr::catFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::catFormWeight() const { return u"Poids"_s; }

// Names kilograms outright, in contrast to catFormWeight just above, which leaves the unit open.
// Use this one only where the number really is in kilograms, whatever display unit has been chosen
// in the settings.
QString AppLocalizationsFr::catFormWeightKg() const { return u"Poids (kg)"_s; }

QString AppLocalizationsFr::catFormChoosePhoto() const { return u"Choisir une photo"_s; }

QString AppLocalizationsFr::catFormChangePhoto() const { return u"Changer de photo"_s; }

QString AppLocalizationsFr::catFormRemovePhoto() const { return u"Supprimer la photo"_s; }

QString AppLocalizationsFr::catFormAdditionalPhotosTitle() const { return u"Photos supplémentaires"_s; }

// Covers reading and copying the picture in one message and says that the photos are as before. An
// existing photo may therefore be replaced only after the new copy has succeeded.
QString AppLocalizationsFr::catFormPhotoUnreadable() const { return u"Cette image n'a pas pu être lue ou copiée. Les photos n'ont pas changé."_s; }

QString AppLocalizationsFr::catFormAddWeightEntry() const { return u"Ajouter une pesée"_s; }

QString AppLocalizationsFr::catFormEditWeightEntry() const { return u"Modifier la pesée"_s; }

QString AppLocalizationsFr::catFormNoWeightEntries() const { return u"Aucune pesée pour le moment."_s; }

// Promises that what was typed is still there. The form has to stay open with its contents after a
// failed save; closing it or loading the record again would break that promise.
QString AppLocalizationsFr::catFormSaveFailed() const { return u"Le chat n'a pas pu être enregistré. Vos saisies sont conservées."_s; }

QString AppLocalizationsFr::weightHistoryDate() const { return u"Date"_s; }

QString AppLocalizationsFr::weightHistoryNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::catProfileTabOverview() const { return u"Aperçu"_s; }

QString AppLocalizationsFr::catProfileTabHealth() const { return u"Santé"_s; }

QString AppLocalizationsFr::catProfileTabGenetics() const { return u"Génétique"_s; }

QString AppLocalizationsFr::catProfileViewPedigree() const { return u"Voir le pedigree"_s; }

QString AppLocalizationsFr::catProfileAddHealthRecord() const { return u"Ajouter un événement de santé"_s; }

QString AppLocalizationsFr::catProfileAddGeneticTest() const { return u"Ajouter un test génétique"_s; }

QString AppLocalizationsFr::catProfileHealthEmptyTitle() const
{
    return u"Aucun événement de santé pour le moment"_s;
}

QString AppLocalizationsFr::catProfileHealthEmptyBody() const
{
    return u"Ajoutez une visite vétérinaire, une vaccination ou un autre événement de santé."_s;
}

QString AppLocalizationsFr::catProfileGeneticsEmptyTitle() const
{
    return u"Aucun test génétique pour le moment"_s;
}

QString AppLocalizationsFr::catProfileGeneticsEmptyBody() const
{
    return u"Ajoutez un résultat de test ADN ou génétique pour ce chat."_s;
}

QString AppLocalizationsFr::catProfileNotFound() const { return u"Chat introuvable"_s; }

QString AppLocalizationsFr::catDeleteConfirmTitle() const { return u"Supprimer ce chat ?"_s; }

// Health events and genetic results go with the cat, but a cat of which it is a parent stays and
// only loses the link. The gap this leaves in that pedigree can affect later COI figures. Matings
// and litters are treated differently: they prevent the deletion, as the next two texts explain.
QString AppLocalizationsFr::catDeleteConfirmBody() const
{
    return u"Le profil de ce chat, ses événements de santé et ses résultats de tests génétiques seront définitivement supprimés. Si ce chat est enregistré comme père ou mère d'un autre chat, ce lien de pedigree sera effacé — la fiche de l'autre chat restera intacte. Cette action est irréversible."_s;
}

QString AppLocalizationsFr::catDeleteBlockedTitle() const { return u"Impossible de supprimer ce chat"_s; }

// Gives the way out as well as the reason: remove the matings or litters first, or keep the
// profile. Being a parent in a mating or litter blocks deletion, whereas being a parent in another
// cat's profile only clears the link.
QString AppLocalizationsFr::catDeleteBlockedBody() const
{
    return u"Ce chat est enregistré comme père ou mère dans un ou plusieurs accouplements ou portées. Supprimez d'abord ces fiches, ou conservez le profil de ce chat pour l'historique de votre élevage."_s;
}

QString AppLocalizationsFr::catDeleteBlockedClose() const { return u"Fermer"_s; }

// Says that nothing was changed, which is true only if the cat, its health events and its test
// results are removed together or not at all.
QString AppLocalizationsFr::catDeleteFailed() const { return u"Le chat n'a pas pu être supprimé. Rien n'a été modifié."_s; }

// Health and documents

QString AppLocalizationsFr::healthEmptyTitle() const { return u"Aucun événement de santé pour le moment"_s; }

QString AppLocalizationsFr::healthEmptyBody() const
{
    return u"Les événements de santé que vous ajoutez pour l'un de vos chats apparaîtront ici."_s;
}

// The name comes last after a fixed "Pour", a word that isn't shortened before a vowel, so no name
// needs special treatment: "Mina" gives "Pour Mina" and "Alba" gives "Pour Alba".
QString AppLocalizationsFr::healthForCat(const QString& name) const { return u"Pour "_s + name; }

QString AppLocalizationsFr::healthFormTitleNew() const { return u"Ajouter un événement de santé"_s; }

QString AppLocalizationsFr::healthFormTitleEdit() const { return u"Modifier l'événement de santé"_s; }

QString AppLocalizationsFr::healthFormType() const { return u"Type"_s; }

QString AppLocalizationsFr::healthFormDate() const { return u"Date"_s; }

QString AppLocalizationsFr::healthFormReason() const { return u"Motif"_s; }

QString AppLocalizationsFr::healthFormVeterinarian() const { return u"Vétérinaire"_s; }

QString AppLocalizationsFr::healthFormDiagnosis() const { return u"Diagnostic"_s; }

QString AppLocalizationsFr::healthFormTreatment() const { return u"Traitement"_s; }

QString AppLocalizationsFr::healthFormMedication() const { return u"Médicament"_s; }

QString AppLocalizationsFr::healthFormDosage() const { return u"Posologie"_s; }

// The unit in brackets fixes what the number means: two weeks are entered as 14. The matching
// error text asks for whole days.
QString AppLocalizationsFr::healthFormDurationDays() const { return u"Durée (jours)"_s; }

QString AppLocalizationsFr::healthFormWeightKg() const { return u"Poids (kg)"_s; }

QString AppLocalizationsFr::healthFormNotes() const { return u"Notes"_s; }

// Repeats the unit of the label, so that someone who typed "1 semaine" learns that 7 is expected.
// Fractions of a day aren't accepted by this wording.
QString AppLocalizationsFr::healthFormDurationUnreadable() const { return u"Saisissez un nombre entier de jours, par exemple 7."_s; }

// Names both things that can go wrong, the unit and the decimal sign. Someone who thinks in pounds
// has to convert first: 9.3 lb is about 4.2 kg.
QString AppLocalizationsFr::healthFormWeightUnreadable() const { return u"Saisissez le poids en kilogrammes avec un point, par exemple 4.2."_s; }

QString AppLocalizationsFr::healthFormWriteFailed() const { return u"La modification n'a pas pu être enregistrée. Rien n’a été changé."_s; }

QString AppLocalizationsFr::healthTypeVeterinaryVisit() const { return u"Visite vétérinaire"_s; }

QString AppLocalizationsFr::healthTypeVaccination() const { return u"Vaccination"_s; }

QString AppLocalizationsFr::healthTypeDeworming() const { return u"Vermifugation"_s; }

QString AppLocalizationsFr::healthTypeParasitePrevention() const { return u"Prévention antiparasitaire"_s; }

QString AppLocalizationsFr::healthTypeDentalCare() const { return u"Soins dentaires"_s; }

QString AppLocalizationsFr::healthTypeSurgery() const { return u"Chirurgie"_s; }

QString AppLocalizationsFr::healthTypeLaboratoryResult() const { return u"Résultat de laboratoire"_s; }

QString AppLocalizationsFr::healthTypeImaging() const { return u"Imagerie"_s; }

QString AppLocalizationsFr::healthTypeSpecialistReport() const { return u"Compte rendu de spécialiste"_s; }

QString AppLocalizationsFr::healthTypeOrthopedicExam() const { return u"Examen orthopédique"_s; }

QString AppLocalizationsFr::healthTypeEyeExam() const { return u"Examen ophtalmologique"_s; }

QString AppLocalizationsFr::healthTypeCardiacExam() const { return u"Examen cardiaque"_s; }

QString AppLocalizationsFr::healthTypeOther() const { return u"Autre"_s; }

QString AppLocalizationsFr::vetRecordsTabVisits() const { return u"Visites vétérinaires"_s; }

// The tabs of the vet records single out three kinds of health event. Kinds without a tab in these
// texts, such as surgery, still have names in the healthType group above.
QString AppLocalizationsFr::vetRecordsTabVaccinations() const { return u"Vaccinations"_s; }

QString AppLocalizationsFr::vetRecordsTabDewormings() const { return u"Vermifuges"_s; }

// Refers to the category on display and not to the whole history. Other tabs may well have
// entries, which is why it isn't worded like healthEmptyTitle.
QString AppLocalizationsFr::vetRecordsEmptyTitle() const
{
    return u"Aucun événement dans cette catégorie pour le moment"_s;
}

QString AppLocalizationsFr::vetRecordsEmptyBody() const
{
    return u"Les événements de santé que vous ajoutez pour l'un de vos chats apparaîtront ici."_s;
}

QString AppLocalizationsFr::documentsAddDocument() const { return u"Ajouter un document"_s; }

QString AppLocalizationsFr::documentsEmptyTitle() const { return u"Aucun document pour le moment"_s; }

QString AppLocalizationsFr::documentsEmptyBody() const
{
    return u"Gardez la trace des papiers d'inscription, des certificats de santé, des pedigrees et des autres documents importants."_s;
}

QString AppLocalizationsFr::documentFormTitleNew() const { return u"Nouveau document"_s; }

QString AppLocalizationsFr::documentFormTitleEdit() const { return u"Modifier le document"_s; }

QString AppLocalizationsFr::documentFormTitleLabel() const { return u"Titre"_s; }

QString AppLocalizationsFr::documentFormCat() const { return u"Chat"_s; }

QString AppLocalizationsFr::documentFormCategory() const { return u"Catégorie"_s; }

QString AppLocalizationsFr::documentFormDate() const { return u"Date"_s; }

QString AppLocalizationsFr::documentFormFileReference() const { return u"Référence du fichier"_s; }

// Clarifies that the field holds a remark about where the document is kept and not the document
// itself. Nothing should promise to open it, and neither deletion nor backup in the application
// can be taken to include the file.
QString AppLocalizationsFr::documentFormFileReferenceHelper() const
{
    return u"Une note indiquant où le document papier ou numérique est conservé — cette application ne stocke pas le fichier lui-même."_s;
}

QString AppLocalizationsFr::documentFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::documentFormLoadFailed() const { return u"Impossible de lire le document. Revenez en arrière et rouvrez-le."_s; }

// Says that nothing was lost, so the entries have to remain in the form for the next attempt. It
// is neutral about what was being changed and can serve for saving as well as for deleting.
QString AppLocalizationsFr::documentFormWriteFailed() const { return u"La modification n'a pas pu être enregistrée. Rien n'a été perdu ; veuillez réessayer."_s; }

QString AppLocalizationsFr::documentCategoryRegistration() const { return u"Inscription"_s; }

QString AppLocalizationsFr::documentCategoryHealth() const { return u"Santé"_s; }

QString AppLocalizationsFr::documentCategoryPedigree() const { return u"Pedigree"_s; }

QString AppLocalizationsFr::documentCategoryInsurance() const { return u"Assurance"_s; }

QString AppLocalizationsFr::documentCategoryContract() const { return u"Contrat"_s; }

QString AppLocalizationsFr::documentCategoryOther() const { return u"Autre"_s; }

// Genetics, pedigree and blood types

QString AppLocalizationsFr::geneticFormTitleNew() const { return u"Ajouter un test génétique"_s; }

QString AppLocalizationsFr::geneticFormTitleEdit() const { return u"Modifier le test génétique"_s; }

QString AppLocalizationsFr::geneticFormGeneName() const { return u"Gène"_s; }

QString AppLocalizationsFr::geneticFormDiseaseOrTrait() const { return u"Maladie ou caractère"_s; }

QString AppLocalizationsFr::geneticFormResult() const { return u"Résultat"_s; }

QString AppLocalizationsFr::geneticFormInheritancePattern() const { return u"Mode de transmission"_s; }

QString AppLocalizationsFr::geneticFormLaboratory() const { return u"Laboratoire"_s; }

QString AppLocalizationsFr::geneticFormTestDate() const { return u"Date du test"_s; }

QString AppLocalizationsFr::geneticFormCertificateNumber() const { return u"Numéro de certificat"_s; }

QString AppLocalizationsFr::geneticFormGenotype() const { return u"Notation du génotype"_s; }

// Asks for the laboratory's own notation, unchanged. In "N/PKD" one copy is normal and the other
// carries the mutation, while "N/N" has two normal copies. It is kept beside the simplified result
// so that the original finding can be checked later.
QString AppLocalizationsFr::geneticFormGenotypeHelper() const
{
    return u"La notation brute du laboratoire, si elle est indiquée (ex. N/N, N/PKD, b/b)."_s;
}

QString AppLocalizationsFr::geneticFormMutation() const { return u"Mutation"_s; }

QString AppLocalizationsFr::geneticFormVariant() const { return u"Variant"_s; }

QString AppLocalizationsFr::geneticFormChromosome() const { return u"Chromosome"_s; }

QString AppLocalizationsFr::geneticFormSource() const { return u"Source"_s; }

QString AppLocalizationsFr::geneticFormInterpretationNotes() const { return u"Notes d'interprétation"_s; }

// The words "Indemne", "Porteur" and "Atteint" are quoted with the same capitals in
// calculatorInsufficientInfo. If one of them is reworded here, that explanation has to follow, or
// users will look for a choice that isn't in the list.
QString AppLocalizationsFr::geneticResultClear() const { return u"Indemne"_s; }

QString AppLocalizationsFr::geneticResultCarrier() const { return u"Porteur"_s; }

QString AppLocalizationsFr::geneticResultAffected() const { return u"Atteint"_s; }

QString AppLocalizationsFr::geneticResultAtRisk() const { return u"À risque"_s; }

// "Unknown" leaves open whether a test was made, while "not tested" below says that none was. The
// calculator can't work with either, because it needs a definite status for both parents.
QString AppLocalizationsFr::geneticResultUnknown() const { return u"Inconnu"_s; }

QString AppLocalizationsFr::geneticResultNotTested() const { return u"Non testé"_s; }

QString AppLocalizationsFr::geneticPatternAutosomalRecessive() const { return u"Autosomique récessif"_s; }

QString AppLocalizationsFr::geneticPatternAutosomalDominant() const { return u"Autosomique dominant"_s; }

// The order of the words is the French one and is repeated in lower case in
// calculatorComplexPatternNotice. The three patterns listed there are the ones the calculator
// handles.
QString AppLocalizationsFr::geneticPatternXLinkedRecessive() const { return u"Lié à l'X récessif"_s; }

// Brings together patterns that can't be reduced to one gene with those nobody knows. They have
// the same consequence: calculatorComplexPatternNotice declines the calculation and asks for a
// definite pattern.
QString AppLocalizationsFr::geneticPatternUnknownOrComplex() const
{
    return u"Inconnu / polygénique ou complexe"_s;
}

QString AppLocalizationsFr::geneticsEmptyTitle() const { return u"Aucun test génétique pour le moment"_s; }

QString AppLocalizationsFr::geneticsEmptyBody() const
{
    return u"Les résultats de tests génétiques que vous ajoutez pour l'un de vos chats apparaîtront ici."_s;
}

QString AppLocalizationsFr::geneticsCalculatorEntryTitle() const { return u"Calculateur de transmission"_s; }

QString AppLocalizationsFr::geneticsCalculatorEntryBody() const
{
    return u"Estimez les probabilités pour la descendance sur un seul gène."_s;
}

QString AppLocalizationsFr::geneticsCalculatorTitle() const { return u"Calculateur de transmission"_s; }

// Restricts the tool to simple Mendelian traits. As an example of what it estimates: two carriers
// of an autosomal recessive gene have on average 25 % clear, 50 % carrier and 25 % affected
// kittens.
QString AppLocalizationsFr::calculatorIntro() const
{
    return u"Estimez la probabilité de chaque résultat pour un seul gène, à partir du statut connu des deux parents. Cet outil pédagogique ne s'applique qu'aux caractères mendéliens simples."_s;
}

QString AppLocalizationsFr::calculatorSireStatus() const { return u"Statut du père"_s; }

QString AppLocalizationsFr::calculatorDamStatus() const { return u"Statut de la mère"_s; }

// Explains a refusal as well as the way forward: choose one of the three single-gene patterns. The
// names in the bracket have to agree with the geneticPattern texts, since the user looks for them
// in that list.
QString AppLocalizationsFr::calculatorComplexPatternNotice() const
{
    return u"Ce calculateur ne s'applique pas aux caractères polygéniques ou à transmission complexe — sélectionnez un mode de transmission monogénique précis (autosomique récessif, autosomique dominant ou lié à l'X récessif) pour lancer le calcul."_s;
}

// Each parent needs a definite status. The extra rule for X-linked genes comes from biology: a
// male normally has a single X, so he either has the variant or doesn't and can't be a silent
// carrier. A female has two and can. The status names are copies of the result labels and have to
// match them.
QString AppLocalizationsFr::calculatorInsufficientInfo() const
{
    return u"Informations insuffisantes pour le calcul. Les deux parents doivent avoir un statut déterminé pour ce gène : Indemne, Porteur ou Atteint (pour un gène lié à l'X, le père doit être Indemne ou Atteint, et non Porteur)."_s;
}

// One heading for the whole litter and two for the sexes below, since an X-linked gene gives them
// different odds. With a clear sire and a carrier dam, half the sons are expected to be affected,
// while no daughter is affected and half of them are carriers. For other genes the sexes don't
// differ.
QString AppLocalizationsFr::calculatorAllOffspring() const { return u"Toute la descendance"_s; }

QString AppLocalizationsFr::calculatorSons() const { return u"Fils"_s; }

QString AppLocalizationsFr::calculatorDaughters() const { return u"Filles"_s; }

// Guards against reading percentages as a count of kittens. With two carriers, one kitten in four
// is expected to be affected, yet in a litter of four the chance that none is affected is (3/4)^4,
// or about 32 %.
QString AppLocalizationsFr::calculatorDisclaimer() const
{
    return u"Espérance statistique — et non une prédiction du résultat exact d'une portée."_s;
}

QString AppLocalizationsFr::compatibilityScreenTitle() const
{
    return u"Analyse de compatibilité d'accouplement"_s;
}

QString AppLocalizationsFr::compatibilityEntryBody() const
{
    return u"COI avancé, apparentement, ancêtres communs et matrice de risque gène par gène pour un couple envisagé."_s;
}

QString AppLocalizationsFr::compatibilityCoiLabel() const
{
    return u"Coefficient de consanguinité avancé (COI)"_s;
}

QString AppLocalizationsFr::compatibilityRelatednessLabel() const { return u"Apparentement"_s; }

// Limits the statement to the available pedigree data. Finding none isn't proof that the cats are
// unrelated, because ancestors further back may simply not be recorded.
QString AppLocalizationsFr::compatibilityNoCommonAncestors() const
{
    return u"Aucun ancêtre commun trouvé dans les données de pedigree disponibles."_s;
}

// Tells how far back a shared ancestor lies: 1 is the parents' generation as seen from the cat and
// 2 the grandparents'. Only the noun changes between the two forms; "en arrière" stays the same.
QString AppLocalizationsFr::compatibilityGenerationsBack(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} génération en arrière"_s, .other = u"{count} générations en arrière"_s});
}

QString AppLocalizationsFr::compatibilityDiversityLabel() const
{
    return u"Diversité génétique (d'après le pedigree)"_s;
}

// The literal supplies the percent sign with its French space, so the caller passes the bare
// figure; "86 %" would appear with the sign twice. If 12 of 14 recorded ancestors are distinct,
// the share is about 86: "Mina : 86 % des ancêtres …". Both arguments are strings, so their order
// has to be watched.
QString AppLocalizationsFr::compatibilityDiversityForCat(const QString& name, const QString& percent) const
{
    return name + u" : "_s + percent + u" % des ancêtres enregistrés sont des individus distincts"_s;
}

// Needed because the label above speaks of genetic diversity although only recorded ancestors are
// counted. No marker data are available for a DNA-based figure, so label and notice should be
// shown together.
QString AppLocalizationsFr::compatibilityDiversityDisclaimer() const
{
    return u"Une mesure de l'exhaustivité du pedigree, et non une estimation de la diversité fondée sur l'ADN — cette application ne dispose d'aucune donnée de marqueurs à l'échelle du génome pour la calculer."_s;
}

QString AppLocalizationsFr::compatibilityGeneticRiskLabel() const { return u"Matrice de risque génétique"_s; }

// A gene can be compared only when both cats have been tested for it. Each cat may have results of
// its own, and this text is still right if no gene appears in both lists.
QString AppLocalizationsFr::compatibilityNoSharedGeneticTests() const
{
    return u"Aucun gène n'a encore été testé chez les deux chats pour permettre une comparaison."_s;
}

QString AppLocalizationsFr::compatibilityExportPdf() const { return u"Exporter le rapport PDF"_s; }

QString AppLocalizationsFr::compatibilityExportFailed() const { return u"Le rapport n'a pas pu être créé."_s; }

// The date is passed in as text, so its format and language are the caller's responsibility.
// "Généré le" expects a day right after it, as in "Généré le 5 mai".
QString AppLocalizationsFr::compatibilityGeneratedOn(const QString& date) const
{
    return u"Généré le "_s + date;
}

QString AppLocalizationsFr::breedTestsEntryTitle() const { return u"Tests de santé recommandés"_s; }

QString AppLocalizationsFr::breedTestsEntryBody() const
{
    return u"Tests ADN et programmes de dépistage propres à la race (CMH, PKD, PK-Def, PRA et autres)."_s;
}

QString AppLocalizationsFr::breedTestsScreenTitle() const { return u"Tests de santé recommandés"_s; }

// Says that the rules differ between registries and countries and change over time. The list of
// tests is a starting point for questions, which is why three places to ask are named.
QString AppLocalizationsFr::breedTestsDisclaimer() const
{
    return u"Les tests sont indiqués avec le laboratoire ou le programme de dépistage qui les propose. Les règles d'élevage diffèrent selon le registre et le pays et évoluent avec le temps ; vérifiez donc les exigences actuelles auprès de votre registre, de votre club de race et de votre vétérinaire. Ceci ne constitue pas un avis vétérinaire."_s;
}

// First of three levels, going from compulsory through recommended to optional. Order and wording
// should keep that gradation visible, because it tells breeders what they can't leave out.
QString AppLocalizationsFr::breedTestsCategoryRegistryRequired() const
{
    return u"Exigé par le registre de la race"_s;
}

// The wording speaks only of a recommended screening or DNA test and doesn't mention a breed club,
// although the method name does. Don't rely on the displayed text to tell who made the
// recommendation.
QString AppLocalizationsFr::breedTestsCategoryBreedClubRecommended() const
{
    return u"Dépistage / test ADN recommandé"_s;
}

QString AppLocalizationsFr::breedTestsCategoryAdditionalOptional() const
{
    return u"Complémentaire / facultatif"_s;
}

QString AppLocalizationsFr::breedTestsSourceLabel() const { return u"Source"_s; }

QString AppLocalizationsFr::breedTestsEmptyTitle() const { return u"Aucun test recommandé enregistré"_s; }

// An empty list means that nothing is recorded for this breed and not that no test is needed. The
// general advice on blood typing and heart screening is there so that the user doesn't draw the
// wrong conclusion.
QString AppLocalizationsFr::breedTestsEmptyBody() const
{
    return u"Aucune liste de tests propre à cette race n'est encore enregistrée. Le groupage sanguin et le dépistage de la CMH sont judicieux pour tout chat reproducteur."_s;
}

QString AppLocalizationsFr::pedigreePickerEmptyTitle() const { return u"Aucun chat pour le moment"_s; }

QString AppLocalizationsFr::pedigreePickerEmptyBody() const
{
    return u"Ajoutez des chats et indiquez leur père et leur mère pour afficher un pedigree."_s;
}

QString AppLocalizationsFr::pedigreePickerNoParentsRecorded() const
{
    return u"Ni père ni mère enregistrés pour le moment"_s;
}

QString AppLocalizationsFr::pedigreeGenerations() const { return u"Générations"_s; }

// Used for the depth of a pedigree, while compatibilityGenerationsBack describes a distance to an
// ancestor. Depth adds up quickly: 3 generations have 2 + 4 + 8 = 14 places for ancestors.
QString AppLocalizationsFr::pedigreeGenerationsCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} génération"_s, .other = u"{count} générations"_s});
}

QString AppLocalizationsFr::pedigreeCoiLabel() const { return u"Coefficient de consanguinité (COI)"_s; }

// A warning about reliability, not an error: the figure can still be shown. Missing ancestors
// usually make it too low, since shared ones among them can't be counted.
QString AppLocalizationsFr::pedigreeIncompleteNotice() const
{
    return u"Informations de pedigree incomplètes — le calcul du COI peut être peu fiable."_s;
}

// Holds for a complete pedigree too. Full siblings have the same pedigree figure and can still
// have inherited different copies, so the estimate says nothing certain about a single cat's DNA.
QString AppLocalizationsFr::pedigreeCoiDisclaimer() const
{
    return u"Le COI est une estimation fondée sur le pedigree et ne mesure pas directement l'ADN réel d'un chat."_s;
}

// Marks a cat that appears in more than one place in the tree. Such repeats reduce the share of
// distinct ancestors and, where they link both parents, raise the COI.
QString AppLocalizationsFr::pedigreeDuplicateAncestor() const { return u"Ancêtre répété"_s; }

QString AppLocalizationsFr::pedigreeNodeUnknown() const { return u"Inconnu"_s; }

QString AppLocalizationsFr::pedigreeLoadFailed() const { return u"Impossible de lire le pedigree. Revenez en arrière et rouvrez-le."_s; }

// Merges "not tested" and "unknown", which the genetic results keep apart. For the blood group the
// difference has no practical effect: in both cases the risk can't be ruled out.
QString AppLocalizationsFr::bloodTypeUnknown() const { return u"Non testé / inconnu"_s; }

QString AppLocalizationsFr::bloodTypeA() const { return u"Groupe A"_s; }

QString AppLocalizationsFr::bloodTypeB() const { return u"Groupe B"_s; }

// AB is a group of its own and not a note that a cat carries both A and B. The text in
// eduBloodTypeBody calls it the rarest of the three.
QString AppLocalizationsFr::bloodTypeAB() const { return u"Groupe AB"_s; }

QString AppLocalizationsFr::niRiskHighTitle() const { return u"Risque d'isoérythrolyse néonatale"_s; }

// Applies to one direction only: dam B with sire A or AB. A dam of group A with a sire of group B
// isn't the case described here, so sire and dam must not be exchanged when the condition is
// tested. The advice concerns A and AB kittens during the first 16–24 hours, the same span as in
// eduBloodTypeBody. It has to be read before the birth, because a foster mother or bottle feeding
// needs preparation.
QString AppLocalizationsFr::niRiskHighBody() const
{
    return u"La mère est du groupe B et le père du groupe A ou AB. Les chatons qui héritent du groupe A peuvent mourir s'ils boivent son colostrum. Déterminez le groupe sanguin de chaque chaton dès la naissance à partir du sang du cordon. Empêchez les chatons des groupes A et AB de téter leur mère pendant les 16–24 premières heures, en recourant à une nourrice du groupe A ou à l'alimentation au biberon, à prévoir avec votre vétérinaire avant la mise bas."_s;
}

QString AppLocalizationsFr::niRiskUnknownTitle() const { return u"Groupes sanguins non confirmés"_s; }

// For a pair in which at least one group is missing. It describes the dangerous combination so
// that the user sees why the entry matters, but doesn't claim that this pair has it.
QString AppLocalizationsFr::niRiskUnknownBody() const
{
    return u"Enregistrez le groupe sanguin des deux chats avant cet accouplement. Si la mère est du groupe B et le père du groupe A ou AB, les chatons risquent une isoérythrolyse néonatale."_s;
}

// Concerns a pair in which both cats show the trait; a cat that shows it mated to one that doesn't
// can't pass on two copies of such a dominant gene. The reasons are set out in
// eduDominantTraitsBody, and both texts should name the same three traits.
QString AppLocalizationsFr::dominantTraitPairingWarning() const
{
    return u"N'accouplez jamais deux chats qui présentent tous deux le caractère (oreilles repliées, absence de queue ou pattes courtes). Les chatons porteurs de deux copies du gène souffrent d'une grave maladie du squelette ou meurent avant la naissance."_s;
}

// Breeding and litters

QString AppLocalizationsFr::breedingAddRecord() const { return u"Planifier un accouplement"_s; }

QString AppLocalizationsFr::breedingEmptyTitle() const
{
    return u"Aucun accouplement enregistré pour le moment"_s;
}

QString AppLocalizationsFr::breedingEmptyBody() const
{
    return u"Planifiez un accouplement pour commencer à suivre la gestation, la mise bas et la portée qui en résulte."_s;
}

QString AppLocalizationsFr::breedingDashboardActiveBreedings() const { return u"Accouplements en cours"_s; }

QString AppLocalizationsFr::breedingDashboardActiveLitters() const { return u"Portées en cours"_s; }

QString AppLocalizationsFr::breedingDashboardKittensAvailable() const { return u"Chatons disponibles"_s; }

// "Accouplée" and the next stage, "Gestante", are feminine because they describe the female and
// not the record. The third stage is a noun phrase instead, so it needs no agreement with her.
QString AppLocalizationsFr::breedingStageMated() const { return u"Accouplée"_s; }

QString AppLocalizationsFr::breedingStagePregnant() const { return u"Gestante"_s; }

QString AppLocalizationsFr::breedingStageKittened() const { return u"Mise bas effectuée"_s; }

QString AppLocalizationsFr::breedingFormTitleNew() const { return u"Planifier un accouplement"_s; }

QString AppLocalizationsFr::breedingFormTitleEdit() const { return u"Modifier l'accouplement"_s; }

QString AppLocalizationsFr::breedingFormSectionMating() const { return u"Accouplement"_s; }

QString AppLocalizationsFr::breedingFormMatingDate() const { return u"Date d'accouplement"_s; }

QString AppLocalizationsFr::breedingFormMatingMethod() const { return u"Méthode d'accouplement"_s; }

// The displayed label asks for notes on heat and mating, although the method name speaks of
// progesterone. The wording decides what users enter, so expect general remarks in this field and
// not only hormone values.
QString AppLocalizationsFr::breedingFormProgesteroneNotes() const
{
    return u"Notes sur les chaleurs et l'accouplement"_s;
}

QString AppLocalizationsFr::breedingFormSectionPregnancy() const { return u"Gestation"_s; }

QString AppLocalizationsFr::breedingFormPregnancyConfirmed() const { return u"Gestation confirmée"_s; }

QString AppLocalizationsFr::breedingFormPregnancyConfirmedDate() const { return u"Confirmée le"_s; }

QString AppLocalizationsFr::breedingFormPregnancyConfirmationMethod() const
{
    return u"Méthode de confirmation"_s;
}

// An estimate, as the label says. With the average in eduKitteningBody, 65 days after the mating
// date, a mating on 1 March points to about 5 May, with a normal span from 3 to 7 May.
QString AppLocalizationsFr::breedingFormEstimatedDueDate() const { return u"Terme estimé"_s; }

QString AppLocalizationsFr::breedingFormSectionKittening() const { return u"Mise bas"_s; }

QString AppLocalizationsFr::breedingFormKitteningDate() const { return u"Date de mise bas"_s; }

QString AppLocalizationsFr::breedingFormLiveBirths() const { return u"Chatons nés vivants"_s; }

QString AppLocalizationsFr::breedingFormStillbirths() const { return u"Chatons mort-nés"_s; }

QString AppLocalizationsFr::breedingFormKitteningComplicationsNotes() const
{
    return u"Complications de mise bas"_s;
}

QString AppLocalizationsFr::breedingFormGeneralNotes() const { return u"Notes"_s; }

// Starts from the mating on display, which is what ties the new litter to its parents. If the form
// has unsaved changes, the question in breedingCreateLitterUnsavedTitle comes first.
QString AppLocalizationsFr::breedingFormCreateLitter() const
{
    return u"Créer une portée depuis cet accouplement"_s;
}

// Suits the two birth counts, which can't be fractions. Zero is a whole number as well, so an
// entry of 0 shouldn't bring up this text.
QString AppLocalizationsFr::breedingFormWholeNumber() const { return u"Saisissez un nombre entier, par exemple 4."_s; }

QString AppLocalizationsFr::breedingSaveFailed() const { return u"Impossible d'enregistrer l'accouplement. Veuillez réessayer."_s; }

QString AppLocalizationsFr::breedingDeleteFailed() const { return u"Impossible de supprimer l'accouplement. Veuillez réessayer."_s; }

QString AppLocalizationsFr::breedingLoadFailed() const { return u"Impossible de lire l'accouplement."_s; }

// Feminine because it completes "méthode d'accouplement". A reworded field label with a masculine
// noun would require "Naturel".
QString AppLocalizationsFr::matingMethodNatural() const { return u"Naturelle"_s; }

QString AppLocalizationsFr::matingMethodArtificialInsemination() const
{
    return u"Insémination artificielle"_s;
}

// Refers to the pregnancy, hence the feminine ending. It is the choice for a pregnancy without
// confirmation and belongs in the same list as the three methods below.
QString AppLocalizationsFr::pregnancyConfirmationNone() const { return u"Non confirmée"_s; }

QString AppLocalizationsFr::pregnancyConfirmationPalpation() const { return u"Palpation"_s; }

QString AppLocalizationsFr::pregnancyConfirmationUltrasound() const { return u"Échographie"_s; }

QString AppLocalizationsFr::pregnancyConfirmationRadiograph() const { return u"Radiographie"_s; }

QString AppLocalizationsFr::pregnancyTrackerTitle() const { return u"Suivi de gestation"_s; }

QString AppLocalizationsFr::milestoneMated() const { return u"Saillie"_s; }

QString AppLocalizationsFr::milestoneConfirmed() const { return u"Confirmée"_s; }

QString AppLocalizationsFr::milestoneDueDate() const { return u"Terme prévu"_s; }

QString AppLocalizationsFr::milestoneKittened() const { return u"Mise bas"_s; }

// Counts the days still to go, with a form of its own for the due day: 0 gives "Terme
// aujourd'hui", 1 gives "Terme dans 1 jour" and 12 gives "Terme dans 12 jours". Designated
// initializers have to follow the order in which the members are declared, so zero stays before
// one and other. Once the date has passed, the caller has to switch to pregnancyDaysOverdue
// instead of passing a negative number.
QString AppLocalizationsFr::pregnancyDaysUntilDue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.zero = u"Terme aujourd'hui"_s, .one = u"Terme dans 1 jour"_s, .other = u"Terme dans {count} jours"_s});
}

// Takes the delay as a positive number: three days after the due date, 3 gives "3 jours de
// retard". There is no form for 0 here, because the due day itself already has its text in
// pregnancyDaysUntilDue.
QString AppLocalizationsFr::pregnancyDaysOverdue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.one = u"1 jour de retard"_s, .other = u"{count} jours de retard"_s});
}

QString AppLocalizationsFr::breedingDetailViewLitter() const { return u"Voir la portée"_s; }

QString AppLocalizationsFr::pregnancyPastBreedings() const { return u"Saillies précédentes"_s; }

QString AppLocalizationsFr::pregnancyEmptyTitle() const { return u"Aucune gestation en cours"_s; }

QString AppLocalizationsFr::pregnancyEmptyBody() const
{
    return u"Ajoutez une saillie confirmée pour suivre la gestation."_s;
}

QString AppLocalizationsFr::littersAddLitter() const { return u"Ajouter une portée"_s; }

QString AppLocalizationsFr::littersEmptyTitle() const { return u"Aucune portée pour le moment"_s; }

// Explains that a litter is linked to the mating it came from. That link is what the litter form
// asks for under "Accouplement associé".
QString AppLocalizationsFr::littersEmptyBody() const
{
    return u"Les portées que vous enregistrez apparaîtront ici, reliées à l'accouplement dont elles sont issues."_s;
}
// For a litter that has been deleted since the link to it was made or the page was opened. It
// isn't a reading error, so going back and trying again, as formLoadFailed suggests, would not
// help.
QString AppLocalizationsFr::litterNotFound() const { return u"Cette portée n’existe plus."_s; }

// Three forms: 0 gives a whole phrase with "pour le moment" instead of a bare figure, 1 gives "1
// chaton" and 5 gives "5 chatons". The zero phrase repeats kittensEmptyTitle, so change both if
// the wording is revised.
QString AppLocalizationsFr::litterKittenCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.zero = u"Aucun chaton pour le moment"_s, .one = u"1 chaton"_s, .other = u"{count} chatons"_s});
}

QString AppLocalizationsFr::litterFormTitleNew() const { return u"Ajouter une portée"_s; }

QString AppLocalizationsFr::litterFormTitleEdit() const { return u"Modifier la portée"_s; }

QString AppLocalizationsFr::litterFormBreedingRecord() const { return u"Accouplement associé"_s; }

QString AppLocalizationsFr::litterFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::litterDetailTabOverview() const { return u"Aperçu"_s; }

QString AppLocalizationsFr::litterDetailTabKittens() const { return u"Chatons"_s; }

QString AppLocalizationsFr::litterDetailTabExpenses() const { return u"Dépenses"_s; }

QString AppLocalizationsFr::litterDetailAddKitten() const { return u"Ajouter un chaton"_s; }

QString AppLocalizationsFr::litterDetailAddExpense() const { return u"Ajouter une dépense"_s; }

QString AppLocalizationsFr::litterDetailKittensEmptyTitle() const
{
    return u"Aucun chaton enregistré pour le moment"_s;
}

QString AppLocalizationsFr::litterDetailKittensEmptyBody() const
{
    return u"Ajoutez chaque chaton de cette portée pour suivre son développement et son placement."_s;
}

QString AppLocalizationsFr::litterDetailExpensesEmptyTitle() const
{
    return u"Aucune dépense enregistrée pour le moment"_s;
}

QString AppLocalizationsFr::litterDetailExpensesEmptyBody() const
{
    return u"Suivez ici les frais vétérinaires, d'inscription et autres coûts de cette portée."_s;
}

// The total is finished text with its currency, because this method adds nothing after it. French
// sets a space before the colon as well as after it, and both are in the literal.
QString AppLocalizationsFr::litterDetailExpensesTotal(const QString& total) const
{
    return u"Total : "_s + total;
}

// Kittens, buyers, payments and expenses

QString AppLocalizationsFr::kittensEmptyTitle() const { return u"Aucun chaton pour le moment"_s; }

QString AppLocalizationsFr::kittensEmptyBody() const
{
    return u"Les chatons que vous ajoutez à une portée apparaîtront ici, pour l'ensemble de votre élevage."_s;
}

QString AppLocalizationsFr::kittensForLitter(const QString& litter) const { return u"De "_s + litter; }

QString AppLocalizationsFr::kittenFormTitleNew() const { return u"Ajouter un chaton"_s; }

QString AppLocalizationsFr::kittenFormTitleEdit() const { return u"Modifier le chaton"_s; }

QString AppLocalizationsFr::kittenFormIdentifier() const { return u"Nom ou identifiant"_s; }

QString AppLocalizationsFr::kittenFormColor() const { return u"Couleur"_s; }

QString AppLocalizationsFr::kittenFormMarkings() const { return u"Marques"_s; }

QString AppLocalizationsFr::kittenFormBirthWeightKg() const { return u"Poids de naissance (kg)"_s; }

QString AppLocalizationsFr::kittenFormMicrochipNumber() const { return u"Numéro de puce électronique"_s; }

QString AppLocalizationsFr::kittenFormRegistrationNumber() const { return u"Numéro d'enregistrement"_s; }

QString AppLocalizationsFr::kittenFormPlacementStatus() const { return u"Statut de placement"_s; }

// Spells out the terms behind the status: half the price now and the rest at handover, which isn't
// before 12 weeks of age. For a price of 1200 that means 600 on reservation and 600 later. The
// half has to agree with the 50 % in contractTypeKittenReservation.
QString AppLocalizationsFr::kittenPlacementReservedHelp() const
{
    return u"Réservé : la moitié du prix est versée à titre d'acompte ; le solde est dû à la remise du chaton, pas avant l'âge de 12 semaines."_s;
}

// "Placed" means paid in full and not that the kitten has left: it can still live with the breeder
// until it is 12 weeks old. Code or reports that take this status as proof of departure would be
// mistaken.
QString AppLocalizationsFr::kittenPlacementPlacedHelp() const
{
    return u"Placé : payé en totalité ; l'éleveur garde le chaton jusqu'à ses 12 semaines."_s;
}

QString AppLocalizationsFr::kittenFormBuyer() const { return u"Acheteur"_s; }

QString AppLocalizationsFr::buyersAddBuyer() const { return u"Ajouter un acheteur"_s; }

// Shows a free-text remark from the time before buyers were linked contacts. The note isn't turned
// into a buyer but shown as it is, so the information stays readable until someone links the right
// contact. Without a note nothing would follow the colon, so the line is useful only when there is
// one.
QString AppLocalizationsFr::kittenFormLegacyBuyer(const QString& note) const
{
    return u"Note sur l'acheteur (avant que les acheteurs ne soient des contacts associés) : "_s + note;
}

QString AppLocalizationsFr::kittenFormContractDocumentPath() const
{
    return u"Référence du document de contrat"_s;
}

// Offers the contract for a reserved kitten with a deposit, while the next method offers the one
// for payment in full. They correspond to contractTypeKittenReservation and
// contractTypeKittenPurchaseInFull.
QString AppLocalizationsFr::kittenCreateReservationAgreement() const
{
    return u"Créer un contrat de réservation"_s;
}

QString AppLocalizationsFr::kittenCreatePurchaseAgreement() const { return u"Créer un contrat d'achat"_s; }

QString AppLocalizationsFr::kittenFormWeightHistory() const { return u"Historique des pesées"_s; }

QString AppLocalizationsFr::kittenFormAddWeightEntry() const { return u"Ajouter une pesée"_s; }

QString AppLocalizationsFr::weightEntryDate() const { return u"Date"_s; }

QString AppLocalizationsFr::weightEntryWeightKg() const { return u"Poids (kg)"_s; }

QString AppLocalizationsFr::kittenFormNotes() const { return u"Notes"_s; }

// The statuses are adjectives in the masculine, in agreement with "chaton" and not with the sex of
// the animal. "Gardé par l'éleveur" marks a kitten that isn't for sale, which is different from
// one that hasn't found a buyer yet.
QString AppLocalizationsFr::placementStatusAvailable() const { return u"Disponible"_s; }

QString AppLocalizationsFr::placementStatusReserved() const { return u"Réservé"_s; }

QString AppLocalizationsFr::placementStatusPlaced() const { return u"Placé"_s; }

QString AppLocalizationsFr::placementStatusRetainedByBreeder() const { return u"Gardé par l'éleveur"_s; }

QString AppLocalizationsFr::placementStatusDeceased() const { return u"Décédé"_s; }

QString AppLocalizationsFr::buyersSearchHint() const { return u"Rechercher des acheteurs"_s; }

QString AppLocalizationsFr::buyersEmptyTitle() const { return u"Aucun acheteur pour le moment"_s; }

QString AppLocalizationsFr::buyersEmptyBody() const
{
    return u"Les acheteurs que vous ajoutez apparaîtront ici et pourront être associés à n'importe quel chaton."_s;
}

QString AppLocalizationsFr::buyersEditBuyer() const { return u"Modifier l'acheteur"_s; }

QString AppLocalizationsFr::buyerFormName() const { return u"Nom"_s; }

QString AppLocalizationsFr::buyerMissingName() const { return u"Un nom est obligatoire."_s; }

QString AppLocalizationsFr::buyerFormEmail() const { return u"E-mail"_s; }

QString AppLocalizationsFr::buyerFormPhone() const { return u"Téléphone"_s; }

QString AppLocalizationsFr::buyerFormAddress() const { return u"Adresse"_s; }

QString AppLocalizationsFr::buyerFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::buyerFormSave() const { return u"Enregistrer l'acheteur"_s; }

QString AppLocalizationsFr::buyerFormDelete() const { return u"Supprimer l'acheteur"_s; }

QString AppLocalizationsFr::buyerFormDeleteConfirmTitle() const { return u"Supprimer cet acheteur ?"_s; }

// Only the contact is deleted: linked kittens keep their records and just lose the buyer. This has
// to stay true in storage, where deleting a buyer must clear the link and not remove the kitten
// along with it.
QString AppLocalizationsFr::buyerFormDeleteConfirmBody() const
{
    return u"Cette action supprime les coordonnées de l'acheteur. Tout chaton qui lui est associé conserve sa propre fiche, simplement sans acheteur associé."_s;
}

QString AppLocalizationsFr::buyerWriteFailed() const
{
    return u"Impossible d'enregistrer l'acheteur. Veuillez réessayer."_s;
}

QString AppLocalizationsFr::buyerLinkedKittens() const { return u"Chatons associés"_s; }

QString AppLocalizationsFr::buyerNoLinkedKittens() const
{
    return u"Aucun chaton associé à cet acheteur pour le moment."_s;
}

QString AppLocalizationsFr::paymentsTitle() const { return u"Paiements"_s; }

QString AppLocalizationsFr::paymentsEmpty() const { return u"Aucun paiement enregistré pour le moment."_s; }

QString AppLocalizationsFr::paymentsAdd() const { return u"Ajouter un paiement"_s; }

QString AppLocalizationsFr::paymentAmount() const { return u"Montant"_s; }

// Zero isn't a payment, so the text asks for more than that. Expenses follow a milder rule in
// errorNegativeAmount, where only values below zero are refused; the two messages aren't
// interchangeable.
QString AppLocalizationsFr::paymentMissingAmount() const
{
    return u"Saisissez un montant supérieur à zéro."_s;
}

QString AppLocalizationsFr::paymentCategory() const { return u"Catégorie"_s; }

QString AppLocalizationsFr::paymentDate() const { return u"Date"_s; }

// Deposit and balance are the two halves of a reservation, and "Prix total" is the single payment
// of a purchase in full. For a price of 1200 the books show either 600 and 600 or 1200 once.
// Recording all three for the same kitten would count its price twice in the income.
QString AppLocalizationsFr::paymentCategoryDeposit() const { return u"Acompte"_s; }

QString AppLocalizationsFr::paymentCategoryBalance() const { return u"Solde"_s; }

QString AppLocalizationsFr::paymentCategoryFullPrice() const { return u"Prix total"_s; }

QString AppLocalizationsFr::paymentCategoryOther() const { return u"Autre"_s; }

QString AppLocalizationsFr::expenseFormTitleNew() const { return u"Ajouter une dépense"_s; }

QString AppLocalizationsFr::expenseFormTitleEdit() const { return u"Modifier la dépense"_s; }

QString AppLocalizationsFr::expenseFormCategory() const { return u"Catégorie"_s; }

QString AppLocalizationsFr::expenseFormAmount() const { return u"Montant"_s; }

QString AppLocalizationsFr::expenseFormDate() const { return u"Date"_s; }

QString AppLocalizationsFr::expenseFormCat() const { return u"Chat concerné (facultatif)"_s; }

QString AppLocalizationsFr::expenseFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsFr::expenseCategoryVeterinary() const { return u"Vétérinaire"_s; }

// DNA tests have a category of their own, separate from the other health tests just below. Costs
// that fit both should always go to the same one, otherwise totals for each category can't be
// compared.
QString AppLocalizationsFr::expenseCategoryDna() const { return u"Tests ADN"_s; }

QString AppLocalizationsFr::expenseCategoryHealthTesting() const { return u"Tests de santé"_s; }

QString AppLocalizationsFr::expenseCategoryStudFee() const { return u"Frais de saillie"_s; }

QString AppLocalizationsFr::expenseCategoryReproductiveServices() const
{
    return u"Services de reproduction"_s;
}

QString AppLocalizationsFr::expenseCategoryFood() const { return u"Alimentation"_s; }

QString AppLocalizationsFr::expenseCategorySupplies() const { return u"Fournitures"_s; }

QString AppLocalizationsFr::expenseCategoryVaccinations() const { return u"Vaccinations"_s; }

QString AppLocalizationsFr::expenseCategoryMicrochips() const { return u"Puces électroniques"_s; }

QString AppLocalizationsFr::expenseCategoryRegistration() const { return u"Inscription"_s; }

QString AppLocalizationsFr::expenseCategoryTransportation() const { return u"Transport"_s; }

QString AppLocalizationsFr::expenseCategoryAdvertising() const { return u"Publicité"_s; }

// Set apart from the ordinary vet category, so that unforeseen costs of a litter remain visible
// beside planned ones.
QString AppLocalizationsFr::expenseCategoryEmergencyCare() const { return u"Soins d'urgence"_s; }

QString AppLocalizationsFr::expenseCategoryOther() const { return u"Autre"_s; }

QString AppLocalizationsFr::catFormLoadFailed() const
{
    return u"Impossible de lire ce chat."_s;
}

// Both forms carry the placeholder, so the number always shows: 1 gives "1 gestation en cours" and
// 2 gives "2 gestations en cours". For an empty list there is a separate title,
// pregnancyEmptyTitle, which reads better than a count of zero.
QString AppLocalizationsFr::pregnancyActivePregnancyCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} gestation en cours"_s, .other = u"{count} gestations en cours"_s});
}
// General text for a form whose record couldn't be read, with advice to go back and open it again.
// It names no kind of record and can therefore serve several forms, while cats and tasks have
// messages of their own.
QString AppLocalizationsFr::formLoadFailed() const { return u"Impossible de lire cet enregistrement. Revenez en arrière et rouvrez-le."_s; }

QString AppLocalizationsFr::catFavoriteFailed() const { return u"Le favori n'a pas pu être modifié. Veuillez réessayer."_s; }

// Says that some of the information is missing, so part of the page may be correct. Empty areas
// shown beside this message must not be taken to mean that there are no records.
QString AppLocalizationsFr::commonReadFailed() const { return u"Certaines informations n'ont pas pu être lues. Revenez en arrière et rouvrez la page."_s; }

// Reports a calculation that didn't finish. It is distinct from compatibilityNoCommonAncestors,
// which is a valid result; showing that one after a failure would give false reassurance about a
// pair.
QString AppLocalizationsFr::compatibilityFailed() const { return u"La compatibilité n'a pas pu être calculée. Veuillez réessayer."_s; }

QString AppLocalizationsFr::aboutReadFailed() const { return u"Les informations de version n'ont pas pu être lues."_s; }

// Opens a dialog made up of four texts: this title, the explanation and the two buttons below. It
// is needed only when the mating form has changes that haven't been saved.
QString AppLocalizationsFr::breedingCreateLitterUnsavedTitle() const { return u"Enregistrer d'abord l'accouplement ?"_s; }

// Gives the reason for the question: the new litter is linked to the mating as it is stored, so
// changes still on the screen, such as a different sire, wouldn't be part of it. Saving therefore
// has to succeed before the litter is created.
QString AppLocalizationsFr::breedingCreateLitterUnsavedBody() const { return u"La portée est liée à l'accouplement tel qu'il est enregistré. Vos modifications ici ne sont pas encore enregistrées."_s; }

QString AppLocalizationsFr::breedingCreateLitterSaveFirst() const { return u"Enregistrer et continuer"_s; }

// Stays in the form with the changes untouched and unsaved. Together with "Enregistrer et
// continuer" it leaves two ways out, and neither of them creates a litter from an outdated mating
// record.
QString AppLocalizationsFr::breedingCreateLitterStay() const { return u"Rester"_s; }
