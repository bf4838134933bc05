/*
 * Supplies the program's German texts, one method for each text. Most return a fixed literal.
 * Those with parameters join literals with values the caller has already formatted, and the
 * counted ones give pluralText a singular and a plural form, some also a zero form. The texts
 * address the reader formally as Sie. Several repeat a label, limit or screen name that another
 * method here returns, so a change to one often has to be carried over to its partners.
 */
#include "l10n/app_localizations_de.h"

#include "l10n/count_format.h"
#include "l10n/plural.h"

using namespace Qt::Literals::StringLiterals;

// Hands "de" to the base class, which keeps it as the locale name. The counted texts below pass
// localeName() to pluralText, so this code goes together with the singular and plural forms
// written here.
AppLocalizationsDe::AppLocalizationsDe()
    : AppLocalizations(u"de"_s)
{
}

// Navigation, common actions and errors

QString AppLocalizationsDe::navDashboard() const { return u"Übersicht"_s; }

QString AppLocalizationsDe::navCats() const { return u"Meine Katzen"_s; }

// Says health tests, narrower than the method's name; the vet papers have their own entry in
// navVetRecords, and the health tab of a cat reads just "Gesundheit".
QString AppLocalizationsDe::navHealth() const { return u"Gesundheitstests"_s; }

QString AppLocalizationsDe::navBreeding() const { return u"Zucht"_s; }

QString AppLocalizationsDe::navPregnancy() const { return u"Trächtigkeit"_s; }

// Singular, unlike the empty list's title "Noch keine Würfe". German changes the vowel in the
// plural, so a search for "Wurf" does not find the texts that say "Würfe".
QString AppLocalizationsDe::navLitters() const { return u"Wurf"_s; }

QString AppLocalizationsDe::navKittens() const { return u"Kitten"_s; }

QString AppLocalizationsDe::navBuyers() const { return u"Käufer"_s; }

QString AppLocalizationsDe::navContracts() const { return u"Verträge"_s; }

QString AppLocalizationsDe::navVetRecords() const { return u"Tierarztunterlagen"_s; }

QString AppLocalizationsDe::navDocuments() const { return u"Dokumente"_s; }

// Tasks appear in the navigation as a calendar, while the texts of the task page itself speak of
// "Aufgaben".
QString AppLocalizationsDe::navTasks() const { return u"Kalender"_s; }

QString AppLocalizationsDe::navFinancials() const { return u"Finanzen"_s; }

QString AppLocalizationsDe::navReports() const { return u"Berichte"_s; }

// "Ahnentafel" is the pedigree as a chart. The section of the cat form where the parents are
// entered is called "Abstammung" instead, meaning descent.
QString AppLocalizationsDe::navPedigree() const { return u"Ahnentafel"_s; }

QString AppLocalizationsDe::navSettings() const { return u"Einstellungen"_s; }

// Kept apart from navDocuments by the adjective: these are the program's legal texts, not the
// papers a breeder records.
QString AppLocalizationsDe::navLegalDocuments() const { return u"Rechtliche Dokumente"_s; }

// Reads "knowledge", where the method's name says education.
QString AppLocalizationsDe::navEducation() const { return u"Wissen"_s; }

QString AppLocalizationsDe::navMore() const { return u"Mehr"_s; }

QString AppLocalizationsDe::commonSave() const { return u"Speichern"_s; }

QString AppLocalizationsDe::commonCancel() const { return u"Abbrechen"_s; }

QString AppLocalizationsDe::commonDelete() const { return u"Löschen"_s; }

QString AppLocalizationsDe::commonEdit() const { return u"Bearbeiten"_s; }

QString AppLocalizationsDe::commonAdd() const { return u"Hinzufügen"_s; }

// "Keine" agrees with a feminine or plural noun, such as "Katze". Beside a masculine noun such as
// "Käufer" German would need a different ending, so check the noun before using it in a new place.
QString AppLocalizationsDe::commonNone() const { return u"Keine"_s; }

QString AppLocalizationsDe::commonSelectDate() const { return u"Datum auswählen"_s; }

// Says "entry" without naming its kind, so it fits different records. Cats, buyers and the
// deletion of all data have confirmation titles of their own.
QString AppLocalizationsDe::commonConfirmDeleteTitle() const { return u"Diesen Eintrag löschen?"_s; }

// The same sentence stands inside the longer warnings for restoring a backup, deleting all data
// and deleting a cat; reword them together.
QString AppLocalizationsDe::commonConfirmDeleteBody() const
{
    return u"Dies kann nicht rückgängig gemacht werden."_s;
}

QString AppLocalizationsDe::platformPreviewZoomIn() const { return u"Vergrößern"_s; }

QString AppLocalizationsDe::platformPreviewZoomOut() const { return u"Verkleinern"_s; }

// Names the result, the width of the page, where the two zoom texts above name an action.
QString AppLocalizationsDe::platformPreviewFitWidth() const { return u"Seitenbreite"_s; }

// Both numbers go in as they are given and nothing is added to the page, so the caller must count
// from 1: page 2 of 5 becomes "Seite 2 von 5". No plural form is needed, because "Seite" names the
// one page shown.
QString AppLocalizationsDe::platformPreviewPageOf(int page, int count) const
{
    return u"Seite "_s + plainCount(page) + u" von "_s + plainCount(count);
}

QString AppLocalizationsDe::platformPrint() const { return u"Drucken"_s; }

QString AppLocalizationsDe::platformClose() const { return u"Schließen"_s; }

// Ends in the single character "…" and not in three full stops; platformSaveCopyTitle does the
// same.
QString AppLocalizationsDe::platformSaveAsPdf() const { return u"Als PDF speichern…"_s; }

QString AppLocalizationsDe::platformPdfDamaged() const
{
    return u"Dieses Dokument kann nicht angezeigt werden, weil seine PDF-Daten beschädigt sind."_s;
}

// Speaks of handing the document to the printer and makes no statement about whether paper came
// out.
QString AppLocalizationsDe::platformPrintFailed() const
{
    return u"Das Dokument konnte nicht an den Drucker gesendet werden."_s;
}

QString AppLocalizationsDe::platformSaveCopyTitle() const { return u"Kopie speichern…"_s; }

// Holds just the readable name. The file pattern is not part of the text, so the caller has to
// supply it, as with the JSON and picture filters below.
QString AppLocalizationsDe::platformPdfFilter() const { return u"PDF-Dokumente"_s; }

// The path stands in the middle because German puts the participle last: "Die PDF-Datei wurde
// unter", then the path, then "gespeichert." The spaces around the path belong to the two literals
// and would be missed if trimmed.
QString AppLocalizationsDe::platformPdfSaved(const QString& path) const
{
    return u"Die PDF-Datei wurde unter "_s + path + u" gespeichert."_s;
}

QString AppLocalizationsDe::platformOpen() const { return u"Öffnen"_s; }

// Blames a missing program for PDF documents, so it suits a failed attempt to open one, not a file
// that could not be read.
QString AppLocalizationsDe::platformOpenFailed() const
{
    return u"Es wurde kein Programm zum Öffnen von PDF-Dokumenten gefunden."_s;
}

// Built like platformPdfSaved, with the path between the two halves of the verb. Here "konnte
// nicht" comes before the path and "gespeichert werden" after it, so neither literal makes sense
// without the other.
QString AppLocalizationsDe::platformSaveFailed(const QString& path) const
{
    return u"Die Datei konnte nicht unter "_s + path + u" gespeichert werden."_s;
}

QString AppLocalizationsDe::platformOpenBackupTitle() const { return u"Sicherungsdatei öffnen"_s; }

QString AppLocalizationsDe::platformSaveBackupTitle() const { return u"Sicherungsdatei speichern"_s; }

QString AppLocalizationsDe::platformJsonFilter() const { return u"JSON-Dateien"_s; }

// Covers whatever is not a plain file on this computer; the text does not say what was chosen
// instead.
QString AppLocalizationsDe::platformFileNotRegular() const
{
    return u"Es kann nur eine gewöhnliche Datei auf diesem Computer geöffnet werden."_s;
}

// The limit of 1 GiB is written out, not passed in. dataBackupTooLarge names the same figure as
// the reason for not saving a backup, so if the limit moves, both sentences have to follow.
QString AppLocalizationsDe::platformFileTooLarge() const
{
    return u"Die Datei ist größer als 1 GiB und kann nicht geöffnet werden."_s;
}

QString AppLocalizationsDe::platformFileUnreadable() const { return u"Die Datei konnte nicht gelesen werden."_s; }

QString AppLocalizationsDe::platformImagesFilter() const { return u"Bilder"_s; }

QString AppLocalizationsDe::platformChoosePicture() const { return u"Bild auswählen"_s; }

// Points to marked fields, so it only makes sense once the form has shown which fields are wrong.
QString AppLocalizationsDe::errorFixBeforeSaving() const
{
    return u"Bitte korrigieren Sie die markierten Felder, bevor Sie speichern."_s;
}

// Uses "Zuchtname", the label that catFormRegisteredName gives the field. validateCat reports the
// name as missing when nothing but white space was typed, so the text says required and not empty.
QString AppLocalizationsDe::errorMissingRegisteredName() const
{
    return u"Der Zuchtname ist erforderlich."_s;
}

// validateCat compares full date-times, so a birth time later today counts as the future too. The
// text speaks of the date alone.
QString AppLocalizationsDe::errorFutureDateOfBirth() const
{
    return u"Das Geburtsdatum darf nicht in der Zukunft liegen."_s;
}

// States the range of validateCat, which accepts 1 and 9 and refuses 0 and 10. The label and the
// helper text of the field give the same two ends, so a new scale means changing three texts and
// the rule.
QString AppLocalizationsDe::errorInvalidBodyConditionScore() const
{
    return u"Der Körperkonditionsindex muss zwischen 1 und 9 liegen."_s;
}

// "Above zero" and not "not negative", since validateCat refuses a height of 0 as well; 0.5 would
// pass.
QString AppLocalizationsDe::errorInvalidHeight() const { return u"Die Größe muss über null liegen."_s; }

// One sentence for both parents: validateCat appends a single error whether the cat is entered as
// its own sire, its own dam or both, so the text cannot say which one it was.
QString AppLocalizationsDe::errorCatIsOwnParent() const
{
    return u"Eine Katze kann nicht ihr eigener Vater oder ihre eigene Mutter sein."_s;
}

// General wording without naming the record. Both validateExpense and validateHealthRecord have a
// rule of this kind.
QString AppLocalizationsDe::errorFutureDate() const
{
    return u"Das Datum darf nicht in der Zukunft liegen."_s;
}

// Only a date before the birth breaks the rule in validateHealthRecord and validateGeneticTest; an
// equal date-time passes, which is why the text says "not before" and not "after".
QString AppLocalizationsDe::errorDateBeforeBirth() const
{
    return u"Das Datum darf nicht vor dem Geburtsdatum der Katze liegen."_s;
}

// The name says negative, but validateHealthRecord refuses 0 kg too, so the text asks for more
// than zero.
QString AppLocalizationsDe::errorNegativeWeight() const { return u"Das Gewicht muss über null liegen."_s; }

// Here zero is fine: validateHealthRecord refuses -1 day and accepts 0 days, hence "not negative"
// where the weight text above says "above zero".
QString AppLocalizationsDe::errorInvalidDuration() const { return u"Die Dauer darf nicht negativ sein."_s; }

// "Gen" is also the label of the field, from geneticFormGeneName, so the reader can find it by the
// word.
QString AppLocalizationsDe::errorMissingGeneName() const { return u"Das Gen ist erforderlich."_s; }

QString AppLocalizationsDe::errorMissingDiseaseOrTraitName() const
{
    return u"Der Name der Erkrankung oder des Merkmals ist erforderlich."_s;
}

// Fits two rules, as validateBreedingRecord and validateLitter both compare the sire with the dam.
QString AppLocalizationsDe::errorSireIsDam() const
{
    return u"Vater und Mutter können nicht dieselbe Katze sein."_s;
}

// Compares with "Deckdatum", the label of the mating date in the breeding form. A confirmation at
// the very time of the mating passes the rule.
QString AppLocalizationsDe::errorPregnancyConfirmedBeforeMating() const
{
    return u"Das Datum der Trächtigkeitsbestätigung darf nicht vor dem Deckdatum liegen."_s;
}

// "Wurfdatum" is the form's label for the kittening date and "Deckdatum" the one for the mating.
// Renaming either label would leave this sentence pointing at a field that no longer carries the
// name.
QString AppLocalizationsDe::errorKitteningBeforeMating() const
{
    return u"Das Wurfdatum darf nicht vor dem Deckdatum liegen."_s;
}

// A count of 0 is valid, so the text says "not negative". validateBreedingRecord refuses -1,
// accepts 0 and skips a count that was left empty.
QString AppLocalizationsDe::errorNegativeLiveBirths() const
{
    return u"Die Zahl der Lebendgeburten darf nicht negativ sein."_s;
}

QString AppLocalizationsDe::errorNegativeStillbirths() const
{
    return u"Die Zahl der Totgeburten darf nicht negativ sein."_s;
}

// Names both things the field takes, a name or some other mark, as its label "Name oder Kennung"
// does. validateKitten treats white space alone as missing.
QString AppLocalizationsDe::errorMissingIdentifier() const
{
    return u"Ein Name oder eine Kennung ist erforderlich."_s;
}

QString AppLocalizationsDe::errorInvalidBirthWeight() const
{
    return u"Das Geburtsgewicht muss über null liegen."_s;
}

// validateExpense accepts an amount of 0, so the text does not ask for more than zero. Payments
// are stricter: paymentMissingAmount does ask for it.
QString AppLocalizationsDe::errorNegativeAmount() const { return u"Der Betrag darf nicht negativ sein."_s; }
// German normally writes decimals with a comma, but the text asks for a point, so the example has
// to stay "12.5". Turning it into "12,5" to suit the language would contradict the sentence.
QString AppLocalizationsDe::errorNumberUnreadable() const { return u"Bitte eine Zahl mit Punkt als Dezimaltrennzeichen eingeben, etwa 12.5."_s; }

// Same sentence as errorMissingDocumentTitle below, kept apart so that either can be worded for
// its own form.
QString AppLocalizationsDe::errorMissingTaskTitle() const { return u"Ein Titel ist erforderlich."_s; }

QString AppLocalizationsDe::errorMissingDocumentTitle() const { return u"Ein Titel ist erforderlich."_s; }

QString AppLocalizationsDe::routeNotFoundTitle() const { return u"Nicht gefunden"_s; }

// Sets the path in German quotation marks, low at the start and high at the end. The path "/x"
// gives: Keine Route für „/x“. The closing mark is a typographic character and so does not end the
// literal.
QString AppLocalizationsDe::routeNotFoundBody(const QString& path) const
{
    return u"Keine Route für „"_s + path + u"“."_s;
}

// Joins the sign, the owner and the year with single spaces. The year goes through plainCount,
// like the page numbers of the preview, and not through the compact style used for counted things.
QString AppLocalizationsDe::copyrightLine(const QString& owner, int year) const
{
    return u"© "_s + owner + u" "_s + plainCount(year);
}

// Settings, cattery profile and setup

QString AppLocalizationsDe::settingsCatterySectionTitle() const { return u"Cattery-/Betriebsprofil"_s; }

// "Reused" is the point of this text: the profile is entered once and then appears in other
// places, so a change there is seen beyond the settings.
QString AppLocalizationsDe::settingsCatterySectionDescription() const
{
    return u"Name, Kontaktdaten und Verbandsangaben Ihrer Cattery — sie werden in Katzeneinträgen und Berichten wiederverwendet."_s;
}

QString AppLocalizationsDe::catteryProfileEditLabel() const { return u"Cattery-Profil bearbeiten"_s; }

QString AppLocalizationsDe::catteryProfileNotSetYet() const { return u"Noch nicht festgelegt"_s; }

QString AppLocalizationsDe::settingsLanguageSectionTitle() const { return u"Sprache"_s; }

// Promises that the change takes effect at once. That holds only while open pages fetch their
// texts again after a new catalog has been set.
QString AppLocalizationsDe::settingsLanguageSectionDescription() const
{
    return u"Wählen Sie die Anzeigesprache der App. Die Änderung gilt sofort, ein Neustart ist nicht nötig."_s;
}

// Reads "system language", while the matching choice for the appearance is "Systemstandard"; the
// two defaults are worded for their own section.
QString AppLocalizationsDe::settingsLanguageSystemDefault() const { return u"Systemsprache"_s; }

QString AppLocalizationsDe::settingsAppearanceSectionTitle() const { return u"Darstellung"_s; }

QString AppLocalizationsDe::settingsAppearanceSectionDescription() const
{
    return u"Legen Sie fest, wie Kestova aussieht."_s;
}

QString AppLocalizationsDe::settingsAppearanceSystem() const { return u"Systemstandard"_s; }

QString AppLocalizationsDe::settingsAppearanceLight() const { return u"Hell"_s; }

QString AppLocalizationsDe::settingsAppearanceDark() const { return u"Dunkel"_s; }

QString AppLocalizationsDe::settingsUnitsSectionTitle() const { return u"Einheiten"_s; }

// Speaks of how weights are shown. The labels that end in "(kg)" name the unit a value is typed
// in, and they are fixed texts that do not follow this choice.
QString AppLocalizationsDe::settingsUnitsSectionDescription() const
{
    return u"Wählen Sie, in welcher Einheit Gewichte in der gesamten App angezeigt werden."_s;
}

QString AppLocalizationsDe::settingsUnitsKilograms() const { return u"Kilogramm (kg)"_s; }

QString AppLocalizationsDe::settingsUnitsPounds() const { return u"Pfund (lb)"_s; }

QString AppLocalizationsDe::settingsCurrencySectionTitle() const { return u"Währung"_s; }

// Names expense amounts and the way they are displayed; the text says nothing about converting
// them.
QString AppLocalizationsDe::settingsCurrencySectionDescription() const
{
    return u"Wählen Sie die Währung, in der Ausgabenbeträge angezeigt werden."_s;
}

QString AppLocalizationsDe::settingsDataSectionTitle() const { return u"Daten"_s; }

// Lists four things the data page offers: back up, restore, export and delete. Each has its own
// title and description further down.
QString AppLocalizationsDe::settingsDataSectionDescription() const
{
    return u"Sichern, wiederherstellen, exportieren oder löschen Sie Ihre Kestova-Daten."_s;
}

QString AppLocalizationsDe::settingsDataViewData() const { return u"Daten verwalten"_s; }

QString AppLocalizationsDe::settingsLegalSectionTitle() const { return u"Rechtliches"_s; }

// Mentions the breeder guides next to the legal documents, so this section is described as leading
// to both.
QString AppLocalizationsDe::settingsLegalSectionSummary() const
{
    return u"Züchterratgeber und rechtliche Dokumente: Nutzungsbedingungen, Datenschutz, Haftungsausschlüsse und weitere Hinweise."_s;
}

QString AppLocalizationsDe::settingsLegalViewAll() const { return u"Rechtliche Dokumente anzeigen"_s; }

QString AppLocalizationsDe::settingsAboutSectionTitle() const { return u"Über die App"_s; }

QString AppLocalizationsDe::settingsAboutSectionDescription() const
{
    return u"Version, Angaben zum Entwickler und Hinweise zu Open-Source-Software."_s;
}

QString AppLocalizationsDe::settingsAboutViewAbout() const { return u"Über Kestova"_s; }

// Same words as settingsCatterySectionTitle, so the section and the page it leads to carry one
// name. setupWelcomeBody quotes that name as well.
QString AppLocalizationsDe::catteryProfileTitle() const { return u"Cattery-/Betriebsprofil"_s; }

QString AppLocalizationsDe::catteryProfileInfoHeading() const { return u"Angaben zur Cattery"_s; }

QString AppLocalizationsDe::catteryProfileName() const { return u"Name der Cattery"_s; }

// An invented cattery name that shows the usual form. Translating it back into a neutral word
// would lose the hint.
QString AppLocalizationsDe::catteryProfileNameHint() const { return u"z. B. Cattery vom Silberwald"_s; }

QString AppLocalizationsDe::catteryProfileOwnerName() const { return u"Name des Inhabers"_s; }

QString AppLocalizationsDe::catteryProfileEmail() const { return u"E-Mail"_s; }

QString AppLocalizationsDe::catteryProfilePhone() const { return u"Telefon"_s; }

QString AppLocalizationsDe::catteryProfileAddress() const { return u"Adresse"_s; }

QString AppLocalizationsDe::catteryProfileCity() const { return u"Ort"_s; }

// Names the state and the canton side by side, because German is used in countries that divide
// themselves in different ways.
QString AppLocalizationsDe::catteryProfileProvince() const { return u"Bundesland / Kanton"_s; }

QString AppLocalizationsDe::catteryProfilePostalCode() const { return u"Postleitzahl"_s; }

QString AppLocalizationsDe::catteryProfileWebsite() const { return u"Internetseite"_s; }

QString AppLocalizationsDe::catteryProfileRegistryHeading() const { return u"Zuchtverband & Rasse"_s; }

QString AppLocalizationsDe::catteryProfileRegistryOrg() const { return u"Zuchtverband"_s; }

QString AppLocalizationsDe::catteryProfileRegistryOrgHint() const
{
    return u"z. B. TICA, CFA, FIFe, 1. DEKZV"_s;
}

// One field for two numbers, that of the association and that of the breeder; the slash keeps them
// from reading as two separate fields.
QString AppLocalizationsDe::catteryProfileRegistryNumber() const { return u"Verbands-/Züchternummer"_s; }

QString AppLocalizationsDe::catteryProfilePrimaryBreed() const { return u"Hauptrasse"_s; }

QString AppLocalizationsDe::catteryProfileNotes() const { return u"Notizen / Beschreibung"_s; }

QString AppLocalizationsDe::catteryProfileNotesHint() const
{
    return u"Beschreibung der Cattery, Zuchtphilosophie…"_s;
}

QString AppLocalizationsDe::catteryProfileSave() const { return u"Cattery-Profil speichern"_s; }

QString AppLocalizationsDe::catteryProfileSaved() const { return u"Cattery-Profil gespeichert"_s; }

// The dash separates greeting and request. The body below says "now or later": the details can be
// changed at a later time.
QString AppLocalizationsDe::setupWelcomeTitle() const
{
    return u"Willkommen — richten Sie Ihre Cattery ein"_s;
}

// Quotes the way to the profile as "Einstellungen → Cattery-/Betriebsprofil". Those are the texts
// of navSettings and settingsCatterySectionTitle, so renaming either label would send the reader
// to a place that does not exist under that name.
QString AppLocalizationsDe::setupWelcomeBody() const
{
    return u"Tragen Sie Ihre Angaben und die Ihrer Cattery ein: Ihren Namen als Züchter, den Namen der Cattery, Ihre Adresse und etwaige Verbands- oder Züchternummern. Diese Angaben erscheinen als Briefkopf auf Ihren Verträgen, Kitten-Vereinbarungen und Berichten. Sie können sie jederzeit unter Einstellungen → Cattery-/Betriebsprofil ändern."_s;
}

// Says "later" and not "skip", in keeping with the welcome text, which tells the reader that the
// details can be filled in at a later time.
QString AppLocalizationsDe::setupSkip() const { return u"Später"_s; }

// Data management, about and legal

QString AppLocalizationsDe::dataCreateBackup() const { return u"Sicherung erstellen"_s; }

// Warns that the pictures themselves are not in the file and that it records just where each one
// was stored. Restoring on another computer therefore cannot bring the pictures along, which the
// reader has to learn before relying on the backup.
QString AppLocalizationsDe::dataCreateBackupBody() const
{
    return u"Speichern Sie Ihre Datensätze und Ihr Cattery-Profil in einer Datei Ihrer Wahl. Fotos sind nicht enthalten: Die Datei hält nur fest, wo jedes Foto gespeichert war."_s;
}

QString AppLocalizationsDe::dataRestoreBackup() const { return u"Sicherung wiederherstellen"_s; }

// "Replace" is meant literally: the restored file takes the place of the present data and is not
// merged with it. The warning in the restore preview says the same at more length.
QString AppLocalizationsDe::dataRestoreBackupBody() const
{
    return u"Ersetzen Sie Ihre aktuellen Daten durch eine zuvor erstellte Sicherungsdatei."_s;
}

QString AppLocalizationsDe::dataExportData() const { return u"Daten exportieren"_s; }

// Describes the export by its purpose, own records or taking the data elsewhere, so that it is not
// taken for the backup above.
QString AppLocalizationsDe::dataExportDataBody() const
{
    return u"Speichern Sie Ihre Daten als portable JSON-Datei, für Ihre eigenen Unterlagen oder um sie anderswohin mitzunehmen."_s;
}

QString AppLocalizationsDe::dataDeleteAllData() const { return u"Alle Daten löschen"_s; }

QString AppLocalizationsDe::dataDeleteAllDataBody() const
{
    return u"Entfernen Sie dauerhaft alle Datensätze, die Kestova auf diesem Gerät gespeichert hat."_s;
}

// Only the part with the noun depends on the count: 1 gives "1 Datensatz in " and 3 gives "3
// Datensätze in ". The path is added after pluralText has returned, so a path that happens to
// contain braces is not treated as a form, and " gespeichert." closes the sentence.
QString AppLocalizationsDe::dataBackupCreatedBody(int count, const QString& path) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} Datensatz in "_s, .other = u"{count} Datensätze in "_s}) +
           path + u" gespeichert."_s;
}

QString AppLocalizationsDe::dataExportSuccessTitle() const { return u"Daten exportiert"_s; }

// States that nothing was changed, so it suits a cancel that comes before the first write and not
// one in the middle.
QString AppLocalizationsDe::dataOperationCancelled() const
{
    return u"Abgebrochen — es wurden keine Änderungen vorgenommen."_s;
}

// Promises that a file already there under the same name is untouched. That depends on the save
// replacing the old file only once the new one is complete.
QString AppLocalizationsDe::dataBackupSaveFailed() const
{
    return u"Die Sicherung konnte nicht gespeichert werden. Eine vorhandene Datei mit diesem Namen blieb unverändert."_s;
}

// Gives the reason along with the limit: a file above 1 GiB could be written but not opened again,
// as platformFileTooLarge tells the reader. Saying that nothing was saved keeps the reader from
// looking for a partial file.
QString AppLocalizationsDe::dataBackupTooLarge() const
{
    return u"Die Sicherung wäre größer als 1 GiB und damit zu groß für eine Wiederherstellung. Es wurde nichts gespeichert."_s;
}

QString AppLocalizationsDe::dataRestorePreviewTitle() const { return u"Diese Sicherung wiederherstellen?"_s; }

QString AppLocalizationsDe::dataRestorePreviewDate() const { return u"Datum der Sicherung"_s; }

QString AppLocalizationsDe::dataRestorePreviewAppVersion() const { return u"App-Version"_s; }

QString AppLocalizationsDe::dataRestorePreviewRecordCount() const { return u"Datensätze"_s; }

QString AppLocalizationsDe::dataRestorePreviewFileSize() const { return u"Dateigröße"_s; }

// Says that the data on the device is replaced by what the backup holds. Records added since the
// backup was made are therefore lost, which is what the closing sentence makes final.
QString AppLocalizationsDe::dataRestorePreviewWarning() const
{
    return u"Beim Wiederherstellen werden alle derzeit auf diesem Gerät vorhandenen Daten durch den Inhalt dieser Sicherung ersetzt. Dies kann nicht rückgängig gemacht werden."_s;
}

// Written in the first person, as the reader's own decision, and it names the loss before the
// gain: replace my data, then restore.
QString AppLocalizationsDe::dataRestoreConfirm() const
{
    return u"Meine Daten ersetzen und wiederherstellen"_s;
}

QString AppLocalizationsDe::dataRestoreSuccessTitle() const { return u"Sicherung wiederhergestellt"_s; }

// For a file that was read but is not a backup of this program. Trouble with reading the file
// itself has its own texts among the platform messages.
QString AppLocalizationsDe::dataRestoreInvalidFile() const
{
    return u"Diese Datei ist keine gültige Kestova-Sicherung."_s;
}

QString AppLocalizationsDe::dataRestoreFailed() const
{
    return u"Die Sicherung konnte nicht wiederhergestellt werden. Bitte versuchen Sie es erneut."_s;
}

// A half success: the records are restored but the profile is not saved. It must not be swapped
// for dataRestoreFailed, which would invite the reader to run the whole restore again.
QString AppLocalizationsDe::dataRestoreProfileNotSaved() const
{
    return u"Die Datensätze wurden wiederhergestellt, das Cattery-Profil konnte jedoch nicht gespeichert werden. Bitte prüfen Sie es in den Einstellungen."_s;
}

QString AppLocalizationsDe::dataDeleteAllConfirmTitle() const { return u"Alle Daten löschen?"_s; }

// Lists twelve kinds of records in the order in which the context hands out its repositories, with
// the breeds left out because the text says they stay. A new kind of record needs a place in this
// list, or the reader agrees to more than was named. What survives is listed too: breeds, settings
// and the cattery profile.
QString AppLocalizationsDe::dataDeleteAllConfirmBody() const
{
    return u"Dadurch werden alle auf diesem Computer gespeicherten Katzen, Gesundheitseinträge, Gentests, Verpaarungen, Würfe, Kitten, Käufer, Zahlungen, Ausgaben, Aufgaben, Verträge und Dokumente sowie die Kopien der Fotos Ihrer Katzen dauerhaft entfernt. Die mitgelieferten Rassen, Ihre Einstellungen und Ihr Cattery-Profil bleiben erhalten. Dies kann nicht rückgängig gemacht werden. Erstellen Sie am besten zuvor eine Sicherung."_s;
}

// Shorter than the title, but still naming the scope: "delete everything" and not a bare "delete"
// like commonDelete.
QString AppLocalizationsDe::dataDeleteAllConfirmButton() const { return u"Alles löschen"_s; }

QString AppLocalizationsDe::dataDeleteAllSuccessTitle() const { return u"Alle Daten gelöscht"_s; }

QString AppLocalizationsDe::aboutTitle() const { return u"Über Kestova"_s; }

// Ends on the same two principles that open ethicalBreedingBody, health before looks and welfare
// before profit, so the two texts should stay in step.
QString AppLocalizationsDe::aboutPurpose() const
{
    return u"Eine Anwendung für ethische Katzenzucht zur Planung, Weiterbildung und Verwaltung von Gesundheitsunterlagen, Ahnentafeln, Genetik, Fortpflanzung und Würfen — Gesundheit vor Aussehen, Wohlergehen vor Profit."_s;
}

QString AppLocalizationsDe::aboutVersion() const { return u"Version"_s; }

QString AppLocalizationsDe::aboutBuild() const { return u"Build"_s; }

QString AppLocalizationsDe::aboutDeveloper() const { return u"Entwickler"_s; }

QString AppLocalizationsDe::legalScreenTitle() const { return u"Rechtliches"_s; }

QString AppLocalizationsDe::aboutLicensesTitle() const { return u"Open-Source-Lizenzen"_s; }

QString AppLocalizationsDe::aboutLicensesBody() const
{
    return u"Kestova basiert auf Open-Source-Software. Sehen Sie sich die Lizenz jedes verwendeten Pakets an."_s;
}

// Calls the documents drafts and sends the reader to a lawyer; shortening it must not drop either
// part, as the rest of the text leans on them.
QString AppLocalizationsDe::legalNotAdviceBanner() const
{
    return u"Dies sind professionelle Dokumententwürfe der Anwendung, keine auf eine bestimmte Rechtsordnung zugeschnittene Rechtsberatung. Lassen Sie sie von einem qualifizierten Rechtsbeistand prüfen, bevor Sie sich darauf stützen."_s;
}

// Dashboard, tasks and reports

QString AppLocalizationsDe::dashboardSubtitle() const
{
    return u"Hier sehen Sie, was in Ihrer Cattery los ist."_s;
}

QString AppLocalizationsDe::dashboardStatCatsTotal() const { return u"Katzen"_s; }

QString AppLocalizationsDe::dashboardStatFavourites() const { return u"Favoriten"_s; }

// Reads "open tasks", which is wider than due today: a task without a due date is open as well.
QString AppLocalizationsDe::dashboardStatTasksDue() const { return u"Offene Aufgaben"_s; }

QString AppLocalizationsDe::dashboardUpcomingTasksTitle() const { return u"Anstehende Aufgaben"_s; }

QString AppLocalizationsDe::dashboardSeeAll() const { return u"Alle anzeigen"_s; }

// The second half says that the reader is up to date, so it suits a list with nothing left to do
// better than one that could not be read.
QString AppLocalizationsDe::dashboardNoUpcomingTasks() const
{
    return u"Keine anstehenden Aufgaben — Sie haben alles erledigt."_s;
}

QString AppLocalizationsDe::dashboardQuickActionsTitle() const { return u"Schnellaktionen"_s; }

QString AppLocalizationsDe::dashboardWelcomeTitle() const { return u"Willkommen bei Kestova"_s; }

QString AppLocalizationsDe::dashboardWelcomeBody() const
{
    return u"Fügen Sie Ihre erste Katze hinzu, um loszulegen — Gesundheitseinträge, Ahnentafel und mehr bauen darauf auf."_s;
}

QString AppLocalizationsDe::tasksViewList() const { return u"Listenansicht"_s; }

QString AppLocalizationsDe::tasksViewCalendar() const { return u"Kalenderansicht"_s; }

QString AppLocalizationsDe::tasksAddTask() const { return u"Aufgabe hinzufügen"_s; }

QString AppLocalizationsDe::tasksEmptyTitle() const { return u"Noch keine Aufgaben"_s; }

QString AppLocalizationsDe::tasksEmptyBody() const
{
    return u"Legen Sie Erinnerungen für Tierarztbesuche, Zuchtmeilensteine, Wurfnachsorge und alles andere an, was Sie in Ihrer Cattery im Blick behalten müssen."_s;
}

// Predicate adjectives do not change in German, so both forms use the same word: 1 gives "1
// überfällig" and 4 gives "4 überfällig". The singular writes its 1 directly, the plural leaves
// the place to {count}.
QString AppLocalizationsDe::tasksSectionOverdue(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 überfällig"_s, .other = u"{count} überfällig"_s});
}

QString AppLocalizationsDe::tasksSectionUpcoming(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 bevorstehend"_s, .other = u"{count} bevorstehend"_s});
}

// Built like the two headings above, so the three sections of the list read alike.
QString AppLocalizationsDe::tasksSectionCompleted(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 erledigt"_s, .other = u"{count} erledigt"_s});
}

QString AppLocalizationsDe::tasksCalendarSelectDay() const
{
    return u"Wählen Sie einen Tag aus, um dessen Aufgaben zu sehen."_s;
}

QString AppLocalizationsDe::tasksCalendarNoTasksThisDay() const { return u"Keine Aufgaben an diesem Tag."_s; }

QString AppLocalizationsDe::taskFormTitleNew() const { return u"Neue Aufgabe"_s; }

QString AppLocalizationsDe::taskFormTitleEdit() const { return u"Aufgabe bearbeiten"_s; }

// "Titel" here is the heading of a task. The cat form uses the same German word for show titles,
// so the two labels must not be merged although they read alike.
QString AppLocalizationsDe::taskFormTitleLabel() const { return u"Titel"_s; }

QString AppLocalizationsDe::taskFormCategory() const { return u"Kategorie"_s; }

QString AppLocalizationsDe::taskFormDueDate() const { return u"Fälligkeitsdatum"_s; }

// A task may go without a due date; this text fills the place where the date would stand.
QString AppLocalizationsDe::taskFormNoDueDate() const { return u"Kein Fälligkeitsdatum"_s; }

// The label itself says that the link to a cat is optional; expenseFormCat uses the same words.
QString AppLocalizationsDe::taskFormCat() const { return u"Zugehörige Katze (optional)"_s; }

QString AppLocalizationsDe::taskFormNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::taskFormLoadFailed() const { return u"Diese Aufgabe konnte nicht gelesen werden."_s; }

QString AppLocalizationsDe::taskFormSaveFailed() const { return u"Die Aufgabe konnte nicht gespeichert werden."_s; }

QString AppLocalizationsDe::taskFormDeleteFailed() const { return u"Die Aufgabe konnte nicht gelöscht werden."_s; }

QString AppLocalizationsDe::taskCategoryGeneral() const { return u"Allgemein"_s; }

QString AppLocalizationsDe::taskCategoryVeterinary() const { return u"Tierärztlich"_s; }

QString AppLocalizationsDe::taskCategoryBreeding() const { return u"Zucht"_s; }

QString AppLocalizationsDe::taskCategoryLitter() const { return u"Wurf"_s; }

QString AppLocalizationsDe::taskCategoryKitten() const { return u"Kitten"_s; }

QString AppLocalizationsDe::taskCategoryAdministrative() const { return u"Verwaltung"_s; }

QString AppLocalizationsDe::reportsCatHealthSectionTitle() const
{
    return u"Katzen- und Gesundheitsberichte"_s;
}

QString AppLocalizationsDe::reportsCatReportTitle() const { return u"Katzenbericht"_s; }

QString AppLocalizationsDe::reportsCatReportBody() const
{
    return u"Zusammenfassung von Identifikation, körperlichen Merkmalen, Wesen, Wohlergehen und Gesundheit einer Katze."_s;
}

QString AppLocalizationsDe::reportsHealthReportTitle() const { return u"Gesundheitsbericht"_s; }

// Covers one cat or the whole cattery. reportsAllCats, "all cats", names the second choice.
QString AppLocalizationsDe::reportsHealthReportBody() const
{
    return u"Alle Gesundheitseinträge einer Katze oder Ihrer gesamten Cattery."_s;
}

QString AppLocalizationsDe::reportsAdvancedGeneticsSectionTitle() const
{
    return u"Berichte zur erweiterten Genetik"_s;
}

QString AppLocalizationsDe::reportsProfessionalSectionTitle() const
{
    return u"Professionelle Cattery-Berichte"_s;
}

QString AppLocalizationsDe::reportsLitterReportTitle() const { return u"Wurfbericht"_s; }

// Names the litter's total expenses along with its kittens, so this report shows the costs as one
// sum. The single items belong to the expense report.
QString AppLocalizationsDe::reportsLitterReportBody() const
{
    return u"Mutter, Vater, Angaben zur Geburt, alle Kitten und die Gesamtausgaben des Wurfs."_s;
}

QString AppLocalizationsDe::reportsExpenseReportTitle() const { return u"Ausgabenbericht"_s; }

// A running total adds up line by line: expenses of 100, 50 and 25 show 100, 150 and 175.
QString AppLocalizationsDe::reportsExpenseReportBody() const
{
    return u"Alle Ausgaben eines Wurfs mit laufender Summe."_s;
}

QString AppLocalizationsDe::reportsFinancialReportTitle() const { return u"Finanzbericht"_s; }

// Defines the three figures of the page: income from buyers' payments, the cattery's expenses, and
// "Saldo" as their difference. Payments of 1000 and expenses of 400 leave 600; with the amounts
// exchanged the balance is negative.
QString AppLocalizationsDe::reportsFinancialReportBody() const
{
    return u"Gesamteinnahmen aus Käuferzahlungen, Gesamtausgaben der Cattery und der Saldo."_s;
}

QString AppLocalizationsDe::reportsAllCats() const { return u"Alle Katzen"_s; }

QString AppLocalizationsDe::reportsSelectLitter() const { return u"Wurf auswählen"_s; }

QString AppLocalizationsDe::reportsNoDataToExport() const
{
    return u"Noch keine Einträge für diesen Bericht vorhanden."_s;
}

// The bracket limits the claim to recorded ancestors: a short list means little was entered, not
// that the cat has no more forebears.
QString AppLocalizationsDe::reportSectionPedigreeSummary() const
{
    return u"Abstammung (erfasste Vorfahren)"_s;
}

// "Neither nor" covers the case where both parents are missing; with one parent entered the
// sentence would be untrue.
QString AppLocalizationsDe::reportPedigreeNoAncestors() const
{
    return u"Weder Vater noch Mutter erfasst."_s;
}

QString AppLocalizationsDe::reportSectionLitterOverview() const { return u"Wurfübersicht"_s; }

// Financials and contracts

QString AppLocalizationsDe::financialTotalIncome() const { return u"Gesamteinnahmen"_s; }

QString AppLocalizationsDe::financialTotalExpenses() const { return u"Gesamtausgaben"_s; }

// "Saldo" can be negative as well as positive, unlike a word for profit, and it is the term used
// in the description of the financial report.
QString AppLocalizationsDe::financialNet() const { return u"Saldo"_s; }

QString AppLocalizationsDe::financialsEmptyTitle() const { return u"Noch keine Buchungen"_s; }

QString AppLocalizationsDe::financialsEmptyBody() const
{
    return u"Hier erscheinen die Zahlungen und Ausgaben, die Sie erfassen."_s;
}

QString AppLocalizationsDe::contractsAddContract() const { return u"Vertrag hinzufügen"_s; }

QString AppLocalizationsDe::contractsEmptyTitle() const { return u"Noch keine Verträge"_s; }

QString AppLocalizationsDe::contractsEmptyBody() const
{
    return u"Fügen Sie einen Kaufvertrag, eine Gesundheitsgarantie oder einen anderen Vertrag hinzu, um ein druckfertiges, professionell formuliertes Dokument zu erstellen."_s;
}

QString AppLocalizationsDe::contractsSigned() const { return u"Unterschrieben"_s; }

// Says that the signature is still to come, the counterpart of "Unterschrieben" above.
QString AppLocalizationsDe::contractsPending() const { return u"Unterschrift ausstehend"_s; }

QString AppLocalizationsDe::contractFormTitleNew() const { return u"Neuer Vertrag"_s; }

QString AppLocalizationsDe::contractFormTitleEdit() const { return u"Vertrag bearbeiten"_s; }

QString AppLocalizationsDe::contractFormType() const { return u"Vertragsart"_s; }

QString AppLocalizationsDe::contractFormKitten() const { return u"Kitten"_s; }

QString AppLocalizationsDe::contractFormBuyer() const { return u"Käufer"_s; }

QString AppLocalizationsDe::contractFormDate() const { return u"Datum"_s; }

QString AppLocalizationsDe::contractFormPurchasePrice() const { return u"Kaufpreis"_s; }

// The amount arrives as finished text, with its currency if there is to be one; this method just
// puts the label in front.
QString AppLocalizationsDe::contractFormPaidInFull(const QString& amount) const
{
    return u"Vollständig bezahlt: "_s + amount;
}

// The word "half" is fixed here and nothing is calculated, so the caller has to pass two amounts
// that bear it out: a price of 1000 needs 500 and 500. contractTypeKittenReservation says 50 % and
// kittenPlacementReservedHelp says half, so a different deposit share touches all three texts.
QString AppLocalizationsDe::contractFormDepositBalance(const QString& deposit, const QString& balance) const
{
    return u"Anzahlung (Hälfte): "_s + deposit + u" · Restbetrag bei Abholung: "_s + balance;
}

QString AppLocalizationsDe::contractFormSigned() const { return u"Unterschrieben"_s; }

QString AppLocalizationsDe::contractFormNotes() const { return u"Notizen"_s; }

// Names three people who sign and date: buyer, breeder and a witness. The signing happens on the
// printed or shared PDF, not in the program.
QString AppLocalizationsDe::contractFormSignatureHint() const
{
    return u"Drucken oder teilen Sie das PDF, damit Käufer, Züchter und ein Zeuge es jeweils unterschreiben und datieren können."_s;
}

QString AppLocalizationsDe::contractFormPrintPdf() const { return u"Drucken"_s; }

QString AppLocalizationsDe::contractFormSharePdf() const { return u"Teilen / per E-Mail senden"_s; }

// A typed "1,500" can mean one and a half or fifteen hundred, and the two examples, 1500 and 1.5,
// are those two readings written without the comma. The example keeps the point, though German
// prose would write a comma.
QString AppLocalizationsDe::contractFormPriceAmbiguous() const
{
    return u"Ist das ein Dezimalkomma oder ein Tausendertrennzeichen? Geben Sie den Preis ohne es ein, z. B. 1500 oder 1.5."_s;
}

// For input that is no number in either reading; the doubtful comma has its own text above. The
// example 1499.50 shows that the point separates the decimals.
QString AppLocalizationsDe::contractFormPriceUnreadable() const
{
    return u"Geben Sie den Preis als Zahl ein, z. B. 1500 oder 1499.50."_s;
}

QString AppLocalizationsDe::contractWriteFailed() const
{
    return u"Der Vertrag konnte nicht gespeichert werden. Bitte versuchen Sie es erneut."_s;
}

// Joins two failures, creating the document and storing it, so it does not tell the reader which
// of them happened.
QString AppLocalizationsDe::contractPdfFailed() const
{
    return u"Das Vertragsdokument konnte nicht erstellt oder gespeichert werden."_s;
}

// The bracket tells this contract from the next one, where the price is paid in full. The figure
// is part of the label and must agree with the deposit text of the form.
QString AppLocalizationsDe::contractTypeKittenReservation() const
{
    return u"Kitten-Reservierungsvertrag (50 % Anzahlung)"_s;
}

QString AppLocalizationsDe::contractTypeKittenPurchaseInFull() const
{
    return u"Kitten-Kaufvertrag (vollständig bezahlt)"_s;
}

// The general contract of sale. The one for a kitten paid in full carries "Kitten-" in front and
// its payment in brackets, so the two can be told apart in a list.
QString AppLocalizationsDe::contractTypeSaleAgreement() const { return u"Kaufvertrag"_s; }

QString AppLocalizationsDe::contractTypeHealthGuarantee() const { return u"Gesundheitsgarantie"_s; }

QString AppLocalizationsDe::contractTypeSpayNeuterAgreement() const { return u"Kastrationsvertrag"_s; }

QString AppLocalizationsDe::contractTypeStudAgreement() const { return u"Decksvertrag"_s; }

QString AppLocalizationsDe::contractTypeCoOwnership() const { return u"Mitbesitzvertrag"_s; }

QString AppLocalizationsDe::contractTypeOther() const { return u"Sonstiges"_s; }

// Temperament, welfare and education

QString AppLocalizationsDe::temperamentPeople() const { return u"Menschen"_s; }

QString AppLocalizationsDe::temperamentChildren() const { return u"Kinder"_s; }

QString AppLocalizationsDe::temperamentCats() const { return u"Andere Katzen"_s; }

QString AppLocalizationsDe::temperamentOtherAnimals() const { return u"Andere Tiere"_s; }

QString AppLocalizationsDe::temperamentStrangers() const { return u"Fremde"_s; }

// "Handling" is kept as a loan word, here and in the entry for the vet, so the two traits read as
// a pair.
QString AppLocalizationsDe::temperamentHandling() const { return u"Handling"_s; }

QString AppLocalizationsDe::temperamentGrooming() const { return u"Fellpflege"_s; }

QString AppLocalizationsDe::temperamentVeterinaryHandling() const { return u"Handling beim Tierarzt"_s; }

QString AppLocalizationsDe::temperamentNoiseSensitivity() const { return u"Geräuschempfindlichkeit"_s; }

// "Angst" is the fear itself, while "Ängstlichkeit" in the next text is the lasting tendency to be
// anxious. The two are rated separately, so they should not be given one word.
QString AppLocalizationsDe::temperamentFear() const { return u"Angst"_s; }

QString AppLocalizationsDe::temperamentAnxiety() const { return u"Ängstlichkeit"_s; }

QString AppLocalizationsDe::temperamentCarrierAndTravel() const { return u"Transportbox & Reisen"_s; }

QString AppLocalizationsDe::temperamentAggression() const { return u"Aggression"_s; }

QString AppLocalizationsDe::temperamentLitterBoxHabits() const { return u"Katzenklo-Sauberkeit"_s; }

QString AppLocalizationsDe::temperamentPlayfulness() const { return u"Spiel & Aktivität"_s; }

QString AppLocalizationsDe::temperamentEnvironmentalStability() const { return u"Umweltstabilität"_s; }

// Not the lowest step of the scale but the absence of a rating. The steps proper run from "Braucht
// Übung" through "In Entwicklung" and "Zuverlässig" to "Ausgezeichnet".
QString AppLocalizationsDe::temperamentRatingNotObserved() const { return u"Nicht beobachtet"_s; }

QString AppLocalizationsDe::temperamentRatingNeedsWork() const { return u"Braucht Übung"_s; }

QString AppLocalizationsDe::temperamentRatingDeveloping() const { return u"In Entwicklung"_s; }

QString AppLocalizationsDe::temperamentRatingReliable() const { return u"Zuverlässig"_s; }

QString AppLocalizationsDe::temperamentRatingExcellent() const { return u"Ausgezeichnet"_s; }

QString AppLocalizationsDe::temperamentGeneralNotes() const { return u"Allgemeine Notizen zum Wesen"_s; }

QString AppLocalizationsDe::temperamentAxisNotes() const { return u"Notizen"_s; }

// Says who observed, the breeder or owner, and what the result is not, a professional assessment.
// welfareDisclaimer does the same for the health side and adds the vet as a source.
QString AppLocalizationsDe::temperamentDisclaimer() const
{
    return u"Standardisierte Beobachtungen des Züchters/Besitzers — keine professionelle Verhaltensbeurteilung."_s;
}

QString AppLocalizationsDe::welfareSevereBrachycephaly() const { return u"Schwere Brachyzephalie"_s; }

QString AppLocalizationsDe::welfareRespiratoryCompromise() const { return u"Beeinträchtigte Atmung"_s; }

// Wider than the method's name: the text covers blocked tear ducts as well as narrow nostrils, so
// a concern about either belongs here.
QString AppLocalizationsDe::welfareNarrowNostrils() const
{
    return u"Enge Nasenlöcher / verstopfte Tränenkanäle"_s;
}

// The examples in brackets, dominant white and blue eyes, link this entry to
// eduColourGeneticsBody, which advises a hearing test for white kittens.
QString AppLocalizationsDe::welfareCongenitalDeafness() const
{
    return u"Angeborene Taubheit (z. B. dominantes Weiß, blaue Augen)"_s;
}

// The text speaks of changes to the skeleton and names two groups, those of folded-ear cats and
// the spinal defects of tailless ones. Both are explained in eduDominantTraitsBody.
QString AppLocalizationsDe::welfareSevereOrthopedicAbnormalities() const
{
    return u"Skelettveränderungen (Osteochondrodysplasie, Manx-Wirbelsäulendefekte)"_s;
}

QString AppLocalizationsDe::welfareExtremeBodyProportions() const { return u"Extreme Körperproportionen"_s; }

QString AppLocalizationsDe::welfareReproductiveDifficulty() const
{
    return u"Fortpflanzungsschwierigkeiten"_s;
}

QString AppLocalizationsDe::welfareNaturalMatingDifficulty() const
{
    return u"Schwierigkeiten bei natürlicher Paarung"_s;
}

QString AppLocalizationsDe::welfareHighRiskPregnancy() const { return u"Risikoträchtigkeit"_s; }

QString AppLocalizationsDe::welfareHighRiskDelivery() const { return u"Risikogeburt"_s; }

QString AppLocalizationsDe::welfarePreviousCSection() const { return u"Vorheriger Kaiserschnitt"_s; }

QString AppLocalizationsDe::welfareSeriousInheritedNeurologicalConditions() const
{
    return u"Schwerwiegende erbliche neurologische Erkrankungen"_s;
}

QString AppLocalizationsDe::welfareSeriousInheritedEyeDisease() const
{
    return u"Schwerwiegende erbliche Augenerkrankung"_s;
}

QString AppLocalizationsDe::welfareSeriousChronicDisease() const
{
    return u"Schwerwiegende chronische Erkrankung"_s;
}

QString AppLocalizationsDe::welfareSevereDentalJawAbnormalities() const
{
    return u"Schwere Zahn-/Kieferanomalien"_s;
}

// No judgement has been made yet. This must stay apart from "Keine Auffälligkeit beobachtet",
// which says that someone looked and found nothing.
QString AppLocalizationsDe::welfareStatusNotAssessed() const { return u"Nicht beurteilt"_s; }

QString AppLocalizationsDe::welfareStatusNoConcernObserved() const
{
    return u"Keine Auffälligkeit beobachtet"_s;
}

// The second half recommends a check by a vet, since this status rests on an observation. The next
// one, a confirmed concern, carries the vet in brackets because that check has taken place.
QString AppLocalizationsDe::welfareStatusPossibleConcern() const
{
    return u"Mögliche Auffälligkeit — tierärztliche Abklärung empfohlen"_s;
}

QString AppLocalizationsDe::welfareStatusConfirmedConcern() const
{
    return u"Bestätigte Auffälligkeit (tierärztlich)"_s;
}

QString AppLocalizationsDe::welfareGeneralNotes() const { return u"Allgemeine Notizen zum Wohlergehen"_s; }

QString AppLocalizationsDe::welfareConcernNotes() const { return u"Notizen"_s; }

// Names two sources, the breeder or owner and a vet, and then rules out the program as a third: it
// passes on what was entered and makes no diagnosis.
QString AppLocalizationsDe::welfareDisclaimer() const
{
    return u"Standardisierte Beobachtungen des Züchters/Besitzers oder Angaben eines Tierarztes — diese App stellt keine Diagnosen und trifft keine tierärztlichen Feststellungen."_s;
}

QString AppLocalizationsDe::ethicalBreedingTitle() const
{
    return u"Grundsätze verantwortungsvoller Zucht"_s;
}

// Opens with the two principles that close aboutPurpose. The last sentence turns against breeding
// from a cat merely because it has papers, titles or looks, so the tests named before it stay the
// measure.
QString AppLocalizationsDe::ethicalBreedingBody() const
{
    return u"Gesundheit vor Aussehen. Wohlergehen vor Profit. Berücksichtigen Sie Wesen, genetische Vielfalt und den Erhalt der Rasse, beziehen Sie Ihren Tierarzt ein, führen Sie die angemessenen Gesundheitstests durch und planen Sie Ihre lebenslange Verantwortung als Züchter sowie die Vermittlung der Kitten. Züchten Sie nie mit einer Katze, nur weil sie registriert ist, Titel trägt oder schön aussieht."_s;
}

QString AppLocalizationsDe::educationOpenGuides() const { return u"Züchterratgeber"_s; }

QString AppLocalizationsDe::educationScreenBody() const
{
    return u"Nachschlagewissen zu ethischer Zucht, Gesundheitstests und Rassestandards."_s;
}

QString AppLocalizationsDe::eduEthicsTitle() const { return u"Grundsätze ethischer Zucht"_s; }

// The ages and conditions are advice in prose and no rule in the shown validators:
// validateBreedingRecord compares dates and counts, not the age of the dam.
QString AppLocalizationsDe::eduEthicsBody() const
{
    return u"Züchten Sie nur mit Katzen, die die für ihre Rasse empfohlenen Gesundheitstests bestanden haben und deren Blutgruppe bekannt ist. Stellen Sie Wesen und körperliche Gesundheit über extremes Aussehen. Haben Sie für jedes Kitten, das Sie züchten, einen Plan — auch für die Rücknahme, falls ein neues Zuhause nicht passt. Lassen Sie eine Kätzin erst decken, wenn sie körperlich ausgereift ist — in der Regel mit mindestens 10–12 Monaten und gut entwickelt —, gönnen Sie ihr zwischen den Würfen Zeit zur Erholung und züchten Sie nie mit Katzen, die bekannte erbliche Erkrankungen haben. Halten Sie unkastrierte Kater und rollige Kätzinnen in sicheren, abwechslungsreich gestalteten Unterkünften und lassen Sie sie niemals frei laufen."_s;
}

QString AppLocalizationsDe::eduHealthCertTitle() const
{
    return u"Gesundheitsuntersuchungen für Zuchtkatzen"_s;
}

// Sets blood typing and heart screening before the breed's own DNA tests. breedTestsEmptyBody
// falls back on just those two for a breed without a list, so the texts support each other.
QString AppLocalizationsDe::eduHealthCertBody() const
{
    return u"Die Basisuntersuchungen jeder Zuchtkatze beginnen mit der Blutgruppe (A, B oder AB). Testen Sie auf FeLV und FIV und stellen Sie sicher, dass beide Ergebnisse vor jedem Deckakt und vor dem Einzug einer neuen Katze in Ihre Cattery negativ sind. Ergänzen Sie die für die Rasse relevanten DNA-Tests, etwa auf PKD1, PK-Def, PRA, SMA und die bekannten HCM-Mutationen. Lassen Sie bei Rassen, die zur hypertrophen Kardiomyopathie neigen, einen Herzultraschall durch einen tierärztlichen Kardiologen durchführen und wiederholen Sie ihn regelmäßig: Ein unauffälliger Befund ist nur eine Momentaufnahme, denn HCM kann sich auch später im Leben entwickeln. Prüfen Sie, ob die Mikrochipnummer auf jedem Zertifikat mit der Katze übereinstimmt."_s;
}

QString AppLocalizationsDe::eduCoiTitle() const { return u"Den Inzuchtkoeffizienten verstehen"_s; }

// Explains why few recorded generations make the result too low: a shared ancestor further back is
// not counted. With parents who are full siblings and otherwise unrelated forebears the value is
// 25 %; if their own parents are not entered, nothing of that shows.
QString AppLocalizationsDe::eduCoiBody() const
{
    return u"Der Inzuchtkoeffizient (COI) schätzt anhand der in der Ahnentafel erfassten Generationen die Wahrscheinlichkeit, dass die beiden Kopien eines Gens, die ein Kitten erbt, identisch sind, weil sie von einem gemeinsamen Vorfahren stammen. Ein niedrigerer COI bedeutet eine genetisch vielfältigere Verpaarung. Eine Ahnentafel mit wenigen Generationen kann den COI zu niedrig ausweisen, weil weiter zurückliegende gemeinsame Vorfahren nicht mitgezählt werden. Der COI ersetzt keine DNA-basierte Verwandtschaftsanalyse."_s;
}

QString AppLocalizationsDe::eduKitteningTitle() const { return u"Checkliste zur Geburtsvorbereitung"_s; }

// The days, minutes and hours are fixed prose. If the program's estimate of the due date is
// changed, the length of pregnancy stated here does not follow and has to be compared by hand.
QString AppLocalizationsDe::eduKitteningBody() const
{
    return u"Die Trächtigkeit dauert etwa 63–67 Tage (im Durchschnitt 65), gerechnet ab dem ersten Deckakt. Stellen Sie etwa eine Woche vor dem errechneten Termin eine Wurfkiste an einem ruhigen, warmen Ort auf. Halten Sie bereit: saubere Handtücher, eine Grammwaage, eine sterile Schere und Faden oder Klemmen, Aufzuchtmilch für Kitten und eine Flasche, eine sichere Wärmequelle und die Notdienstnummer Ihres Tierarztes. Anzeichen der beginnenden Geburt sind Unruhe, Nestbau, Futterverweigerung, ein Abfall der Körpertemperatur und lautes Rufen. Die Kitten kommen meist im Abstand von 10–60 Minuten. Rufen Sie den Tierarzt, wenn die Kätzin 20–30 Minuten lang kräftig presst, ohne dass ein Kitten kommt, wenn zwischen zwei Kitten mehr als 2 Stunden vergehen, obwohl weitere erwartet werden, wenn vor dem ersten Kitten grünschwarzer oder blutiger Ausfluss auftritt oder wenn sie schwach oder sichtlich in Not wirkt. Wiegen Sie jedes Kitten bei der Geburt und danach täglich."_s;
}

QString AppLocalizationsDe::eduFelineCycleTitle() const { return u"Der Fortpflanzungszyklus der Katze"_s; }

// Explains why a date counted from one mating is an estimate: several matings over one to three
// days are usual, and ovulation is set off by mating. The method names for confirming a pregnancy
// match the choices of the form, palpation, ultrasound and X-ray.
QString AppLocalizationsDe::eduFelineCycleBody() const
{
    return u"Kätzinnen sind saisonal polyöstrisch: sie werden alle 2–3 Wochen für etwa 4–10 Tage rollig, und manche Wohnungskätzinnen werden das ganze Jahr über rollig. Katzen sind induzierte Ovulatoren, daher erhöhen mehrere Deckakte über 1–3 Tage die Chance auf eine Befruchtung. Ein steriler Deckakt kann eine Scheinträchtigkeit von etwa 5–7 Wochen auslösen. Ein Wurf kann mehr als einen Vater haben; ein DNA-Abstammungstest unterscheidet sie. Die Trächtigkeit lässt sich per Ultraschall ab etwa Tag 15–20 oder durch Abtasten um Tag 17–25 bestätigen, und nach etwa Tag 45 lassen sich die Kitten auf einem Röntgenbild zählen. Häufige Rolligkeit ohne Deckakt erschöpft eine Kätzin."_s;
}

QString AppLocalizationsDe::eduBloodTypeTitle() const
{
    return u"Blutgruppen und neonatale Isoerythrolyse"_s;
}

// Gives the background to the two warnings further down. A is dominant over B, so a dam of type B
// mated to a sire with two A copies has kittens of type A throughout, and with one A and one B
// copy about half of them. The span of 16 to 24 hours is repeated in niRiskHighBody and must agree
// with it.
QString AppLocalizationsDe::eduBloodTypeBody() const
{
    return u"Katzen haben die Blutgruppe A, B oder selten AB, wobei A dominant gegenüber B ist. Katzen der Blutgruppe B tragen starke natürliche Antikörper gegen Blutgruppe A, die eine Kätzin der Gruppe B am ersten Tag mit dem Kolostrum an ihre Kitten weitergibt. Kitten der Gruppe A von einer B-Kätzin, die von einem A- oder AB-Kater gedeckt wurde, können an neonataler Isoerythrolyse erkranken, wenn sie in den ersten 16–24 Stunden bei ihr trinken; sie verläuft oft tödlich. Bestimmen Sie zur Vorbeugung die Blutgruppe jeder Zuchtkatze und tragen Sie sie in ihrem Profil ein; vermeiden Sie dann entweder Verpaarungen von B-Kätzin × A-Kater, oder bestimmen Sie die Blutgruppe der Kitten bei der Geburt und lassen Sie die Kitten der Gruppe A am ersten Tag von einer Ammenkätzin säugen oder füttern Sie sie von Hand. Blutgruppe B ist häufig bei Rassen wie Britisch Kurzhaar, Devon Rex und Cornish Rex sowie in manchen Perser-/Exotic-, Birma- und Ragdoll-Linien."_s;
}

QString AppLocalizationsDe::eduKittenDevTitle() const { return u"Entwicklung der Kitten und Abgabealter"_s; }

// Gives 12 to 13 weeks as the earliest age for leaving. The two placement help texts say 12 weeks,
// so moving the age here means checking those as well.
QString AppLocalizationsDe::eduKittenDevBody() const
{
    return u"Wiegen Sie Kitten in den ersten zwei Wochen täglich: Das Geburtsgewicht verdoppelt sich in etwa 7–10 Tagen, und ein Kitten, das länger als einen Tag Gewicht verliert oder nicht zunimmt, muss zum Tierarzt. Die Augen öffnen sich mit 7–14 Tagen, die Ohren mit etwa 2 Wochen; mit etwa 3 Wochen laufen die Kitten, und ab etwa 4 Wochen bekommen sie weiches Futter und lernen das Katzenklo kennen. Die Sozialisierungsphase reicht etwa von der 2. bis zur 7. Woche: Lassen Sie die Kitten täglich von mehreren verschiedenen Menschen behutsam in die Hand nehmen, und lassen Sie sie die gewöhnlichen Geräusche des Haushalts hören. Entwurmen Sie sie und beginnen Sie die Grundimpfungen (Panleukopenie, Herpesvirus und Calicivirus) mit etwa 8–9 Wochen, mit einer Auffrischung 3–4 Wochen später; Impfungen gegen FeLV und Tollwut richten sich nach dem Risiko und den örtlichen Vorschriften. Kitten ziehen frühestens mit 12–13 Wochen in ihr neues Zuhause — geimpft, gechippt und tierärztlich untersucht."_s;
}

QString AppLocalizationsDe::eduColourGeneticsTitle() const { return u"Grundlagen der Fellfarbengenetik"_s; }

// The letters are gene symbols and stay as they are: a capital for the dominant copy, a small one
// for the recessive. A male has one X and so shows O or o, a female with O/o shows both colours.
// The last sentence refers to the calculator by its title "Vererbungsrechner" and to its X-linked
// choice.
QString AppLocalizationsDe::eduColourGeneticsBody() const
{
    return u"Rot (Orange) wird X-chromosomal vererbt: Ein Kater ist entweder O oder o, eine Kätzin dagegen O/O, o/o oder schildpattfarben O/o. Deshalb sind Schildpattkatzen fast immer weiblich, und ein Schildpattkater ist meist XXY und unfruchtbar. Die Verdünnung (d/d) ist rezessiv und macht aus Schwarz Blau, aus Rot Creme und aus Chocolate Lilac. Colourpoint (cs) ist rezessiv und temperaturabhängig. Tabbyzeichnungen zeigen sich nur bei Agouti-Katzen (A_); einfarbige Katzen sind a/a. Langhaar ist rezessiv (l/l). Dominantes Weiß (W) überdeckt alle anderen Farben und ist zusammen mit blauen Augen mit Taubheit verbunden; lassen Sie weiße Kitten daher auf ihr Gehör testen (BAER). Der Vererbungsrechner behandelt monogene Merkmale, und seine X-chromosomale Option passt zum Orange-Gen."_s;
}

QString AppLocalizationsDe::eduDominantTraitsTitle() const { return u"Fold-, Manx- und Kurzbein-Gene"_s; }

// Gives the reason for the rule at the end: when both parents carry one copy, a quarter of the
// kittens can be expected to inherit two. dominantTraitPairingWarning is the short form of the
// same rule, so the two should agree.
QString AppLocalizationsDe::eduDominantTraitsBody() const
{
    return u"Einige rasseprägende dominante Gene sind in doppelter Dosis schädlich. Jede Scottish Fold trägt das Fd-Gen und entwickelt in gewissem Maß eine Osteochondrodysplasie, und Kitten aus Fold × Fold sind schwer betroffen. Das Manx-Gen M für Schwanzlosigkeit ist in doppelter Dosis schon vor der Geburt tödlich, und schwanzlose Katzen können am Manx-Syndrom leiden. Die kurzen Beine der Munchkin gehen auf ein dominantes Chondrodysplasie-Gen zurück. Die Regel: Verpaaren Sie nie zwei Katzen, die beide das Merkmal zeigen. Zuchtverbände und einige Länder schränken diese Rassen ein."_s;
}

// Cats

QString AppLocalizationsDe::catsAddCat() const { return u"Katze hinzufügen"_s; }

QString AppLocalizationsDe::catsSearchHint() const { return u"Katzen suchen"_s; }

QString AppLocalizationsDe::catsFavoritesOnly() const { return u"Nur Favoriten"_s; }

QString AppLocalizationsDe::catsEmptyTitle() const { return u"Noch keine Katzen"_s; }

QString AppLocalizationsDe::catsEmptyBody() const
{
    return u"Fügen Sie Ihre erste Katze hinzu, um loszulegen."_s;
}

// Both forms hold {count}, so 1 gives "1 Jahr" and 4 gives "4 Jahre". German also uses the plural
// with zero, so a kitten in its first year needs no wording of its own.
QString AppLocalizationsDe::catsAgeYears(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} Jahr"_s, .other = u"{count} Jahre"_s});
}

QString AppLocalizationsDe::catsAgeUnknown() const { return u"Alter unbekannt"_s; }

// Says that the cat was taken out of breeding, which is narrower than a general word for retired
// and says nothing about its health or whereabouts.
QString AppLocalizationsDe::catsRetired() const { return u"Aus der Zucht genommen"_s; }

// Worded as the action, add to favourites, not as a state. It therefore belongs to a cat that is
// not a favourite yet, and catsUnfavorite to one that is.
QString AppLocalizationsDe::catsFavorite() const { return u"Zu Favoriten hinzufügen"_s; }

QString AppLocalizationsDe::catsUnfavorite() const { return u"Aus Favoriten entfernen"_s; }

// "Kater" and "Kätzin" name the sexes with certainty, whereas "Katze" stands for a cat of either
// sex in the other texts.
QString AppLocalizationsDe::catsSexMale() const { return u"Kater"_s; }

QString AppLocalizationsDe::catsSexFemale() const { return u"Kätzin"_s; }

QString AppLocalizationsDe::catFormTitleNew() const { return u"Katze hinzufügen"_s; }

QString AppLocalizationsDe::catFormTitleEdit() const { return u"Katze bearbeiten"_s; }

QString AppLocalizationsDe::catFormSectionIdentification() const { return u"Identifikation"_s; }

QString AppLocalizationsDe::catFormSectionPhysical() const { return u"Körperliche Merkmale"_s; }

QString AppLocalizationsDe::catFormSectionPedigree() const { return u"Abstammung"_s; }

QString AppLocalizationsDe::catFormSectionTemperament() const { return u"Wesen"_s; }

QString AppLocalizationsDe::catFormSectionWelfareReview() const { return u"Wohlergehensprüfung"_s; }

QString AppLocalizationsDe::catFormRegisteredName() const { return u"Zuchtname"_s; }

QString AppLocalizationsDe::catFormCallName() const { return u"Rufname"_s; }

QString AppLocalizationsDe::catFormSex() const { return u"Geschlecht"_s; }

QString AppLocalizationsDe::catFormDateOfBirth() const { return u"Geburtsdatum"_s; }

QString AppLocalizationsDe::catFormBreed() const { return u"Rasse"_s; }

QString AppLocalizationsDe::catFormSelectBreed() const { return u"Rasse auswählen"_s; }

// A cat's number in the stud book. The kitten form says "Registriernummer" and the profile
// "Verbands-/Züchternummer", so the three numbers are told apart by their labels.
QString AppLocalizationsDe::catFormRegistrationNumber() const { return u"Zuchtbuchnummer"_s; }

QString AppLocalizationsDe::catFormRegistrationOrg() const { return u"Zuchtverband"_s; }

QString AppLocalizationsDe::catFormMicrochipNumber() const { return u"Mikrochipnummer"_s; }

QString AppLocalizationsDe::catFormTattoo() const { return u"Tätowierung"_s; }

QString AppLocalizationsDe::catFormDnaProfileNumber() const { return u"DNA-Profilnummer"_s; }

QString AppLocalizationsDe::catFormBreederName() const { return u"Züchter"_s; }

QString AppLocalizationsDe::catFormOwnerName() const { return u"Besitzer"_s; }

QString AppLocalizationsDe::catFormCountry() const { return u"Land"_s; }

QString AppLocalizationsDe::catFormLocation() const { return u"Standort"_s; }

// Show titles, not a heading; the helper text below makes that clear with its abbreviations.
QString AppLocalizationsDe::catFormTitles() const { return u"Titel"_s; }

// Says that the field is free text, since the associations use different title systems. Nothing
// here suggests a fixed list, so the abbreviations are just examples.
QString AppLocalizationsDe::catFormTitlesHelper() const
{
    return u"z. B. CH, GC, SGC, IW — Freitext, die Titelsysteme unterscheiden sich je nach Zuchtverband."_s;
}

QString AppLocalizationsDe::catFormColor() const { return u"Farbe"_s; }

QString AppLocalizationsDe::catFormVariety() const { return u"Varietät"_s; }

QString AppLocalizationsDe::catFormCoatType() const { return u"Fellart"_s; }

QString AppLocalizationsDe::catFormCoatLength() const { return u"Felllänge"_s; }

QString AppLocalizationsDe::catFormMarkings() const { return u"Zeichnung"_s; }

// Carries the range in the label. The same ends, 1 and 9, stand in the helper text, in the error
// text and in validateCat.
QString AppLocalizationsDe::catFormBodyConditionScore() const { return u"Körperkonditionsindex (1–9)"_s; }

// Explains both ends of the scale and adds that 4 to 5 is usually ideal. That middle is advice:
// validateCat accepts a 2 as readily as a 5.
QString AppLocalizationsDe::catFormBcsHelper() const
{
    return u"1 = stark untergewichtig, 9 = stark übergewichtig; 4–5 ist in der Regel ideal."_s;
}

QString AppLocalizationsDe::catFormHeight() const { return u"Größe (cm)"_s; }

// The German sentence asks for a point, so the example must stay 4.2. The health form repeats that
// number for a weight in kilograms.
QString AppLocalizationsDe::catFormNumberUnreadable() const { return u"Geben Sie eine Zahl mit Punkt als Dezimaltrennzeichen ein, zum Beispiel 4.2."_s; }

// The example 5 is a whole number that also lies inside the range of the body condition score, so
// it can be typed as it stands.
QString AppLocalizationsDe::catFormWholeNumberRequired() const { return u"Geben Sie eine ganze Zahl ein, zum Beispiel 5."_s; }

QString AppLocalizationsDe::catFormBloodType() const { return u"Blutgruppe"_s; }

// Tells the reader where the type comes from, a test card or a DNA test, and why it is asked for.
// Without it the warning about a pairing has nothing to go by and can only say that the types are
// unconfirmed.
QString AppLocalizationsDe::catFormBloodTypeHelper() const
{
    return u"Blutgruppe A/B/AB der Katze laut Blutgruppen-Testkarte oder DNA-Test. Wird benötigt, um eine neonatale Isoerythrolyse zu vermeiden."_s;
}

// "Vater" and "Mutter" stand for sire and dam in the other texts too, among them the errors, the
// calculator and the blood type warnings, so a special breeder's term here would break the link.
QString AppLocalizationsDe::catFormSire() const { return u"Vater"_s; }

QString AppLocalizationsDe::catFormDam() const { return u"Mutter"_s; }

QString AppLocalizationsDe::catFormSelectCat() const { return u"Katze auswählen"_s; }

QString AppLocalizationsDe::catFormNotes() const { return u"Notizen"_s; }

// Without a unit, unlike catFormWeightKg just below, so it can stand beside a weight shown in
// pounds.
QString AppLocalizationsDe::catFormWeight() const { return u"Gewicht"_s; }

QString AppLocalizationsDe::catFormWeightKg() const { return u"Gewicht (kg)"_s; }

QString AppLocalizationsDe::catFormChoosePhoto() const { return u"Foto auswählen"_s; }

QString AppLocalizationsDe::catFormChangePhoto() const { return u"Foto ändern"_s; }

QString AppLocalizationsDe::catFormRemovePhoto() const { return u"Foto entfernen"_s; }

QString AppLocalizationsDe::catFormAdditionalPhotosTitle() const { return u"Weitere Fotos"_s; }

// One text for a picture that could not be read and one that could not be copied. It promises that
// the photos stay as they were, so the old picture must not be dropped before the new one is in
// place.
QString AppLocalizationsDe::catFormPhotoUnreadable() const { return u"Dieses Bild konnte nicht gelesen oder kopiert werden. Die Fotos bleiben unverändert."_s; }

QString AppLocalizationsDe::catFormAddWeightEntry() const { return u"Gewichtseintrag hinzufügen"_s; }

QString AppLocalizationsDe::catFormEditWeightEntry() const { return u"Gewichtseintrag bearbeiten"_s; }

QString AppLocalizationsDe::catFormNoWeightEntries() const { return u"Noch keine Gewichtseinträge."_s; }

// Tells the reader that the input is still there, which is true only if the form stays open with
// its fields unchanged after the failure.
QString AppLocalizationsDe::catFormSaveFailed() const { return u"Die Katze konnte nicht gespeichert werden. Ihre Eingaben sind noch da."_s; }

QString AppLocalizationsDe::weightHistoryDate() const { return u"Datum"_s; }

QString AppLocalizationsDe::weightHistoryNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::catProfileTabOverview() const { return u"Übersicht"_s; }

QString AppLocalizationsDe::catProfileTabHealth() const { return u"Gesundheit"_s; }

QString AppLocalizationsDe::catProfileTabGenetics() const { return u"Genetik"_s; }

QString AppLocalizationsDe::catProfileViewPedigree() const { return u"Ahnentafel anzeigen"_s; }

QString AppLocalizationsDe::catProfileAddHealthRecord() const { return u"Gesundheitseintrag hinzufügen"_s; }

QString AppLocalizationsDe::catProfileAddGeneticTest() const { return u"Gentest hinzufügen"_s; }

QString AppLocalizationsDe::catProfileHealthEmptyTitle() const { return u"Noch keine Gesundheitseinträge"_s; }

QString AppLocalizationsDe::catProfileHealthEmptyBody() const
{
    return u"Fügen Sie einen Tierarztbesuch, eine Impfung oder ein anderes Gesundheitsereignis hinzu."_s;
}

QString AppLocalizationsDe::catProfileGeneticsEmptyTitle() const { return u"Noch keine Gentests"_s; }

QString AppLocalizationsDe::catProfileGeneticsEmptyBody() const
{
    return u"Fügen Sie ein DNA- oder Gentestergebnis für diese Katze hinzu."_s;
}

QString AppLocalizationsDe::catProfileNotFound() const { return u"Katze nicht gefunden"_s; }

QString AppLocalizationsDe::catDeleteConfirmTitle() const { return u"Diese Katze löschen?"_s; }

// Names what goes with the cat, its profile, health entries and genetic tests, and what happens to
// its offspring: they keep their record and lose just the link to this parent. Breeding records
// and litters are not mentioned because they block the deletion, as catDeleteBlockedBody explains.
QString AppLocalizationsDe::catDeleteConfirmBody() const
{
    return u"Dadurch werden das Profil, die Gesundheitseinträge und die Gentestergebnisse dieser Katze dauerhaft gelöscht. Ist diese Katze als Vater oder Mutter einer anderen Katze erfasst, wird diese Abstammungsverknüpfung entfernt — der Eintrag der anderen Katze selbst bleibt davon unberührt. Dies kann nicht rückgängig gemacht werden."_s;
}

QString AppLocalizationsDe::catDeleteBlockedTitle() const
{
    return u"Diese Katze kann nicht gelöscht werden"_s;
}

// Offers two ways out, removing the breeding records and litters first or keeping the profile. The
// deletion service is built with the repositories of both kinds, which are the ones this text
// names.
QString AppLocalizationsDe::catDeleteBlockedBody() const
{
    return u"Diese Katze ist in einer oder mehreren Verpaarungen oder Würfen als Vater oder Mutter erfasst. Entfernen Sie zuerst diese Einträge, oder behalten Sie das Profil dieser Katze für die Geschichte Ihrer Cattery."_s;
}

QString AppLocalizationsDe::catDeleteBlockedClose() const { return u"Schließen"_s; }

// Claims that nothing was changed, so the steps of a deletion have to succeed or fail as a whole
// for the sentence to be true.
QString AppLocalizationsDe::catDeleteFailed() const { return u"Die Katze konnte nicht gelöscht werden. Es wurde nichts geändert."_s; }

// Health and documents

QString AppLocalizationsDe::healthEmptyTitle() const { return u"Noch keine Gesundheitseinträge"_s; }

QString AppLocalizationsDe::healthEmptyBody() const
{
    return u"Gesundheitseinträge, die Sie für eine Ihrer Katzen hinzufügen, erscheinen hier."_s;
}

// The space after "Für" is part of the literal and separates it from the name: "Mina" gives "Für
// Mina".
QString AppLocalizationsDe::healthForCat(const QString& name) const { return u"Für "_s + name; }

QString AppLocalizationsDe::healthFormTitleNew() const { return u"Gesundheitseintrag hinzufügen"_s; }

QString AppLocalizationsDe::healthFormTitleEdit() const { return u"Gesundheitseintrag bearbeiten"_s; }

QString AppLocalizationsDe::healthFormType() const { return u"Art"_s; }

QString AppLocalizationsDe::healthFormDate() const { return u"Datum"_s; }

QString AppLocalizationsDe::healthFormReason() const { return u"Anlass"_s; }

QString AppLocalizationsDe::healthFormVeterinarian() const { return u"Tierarzt"_s; }

QString AppLocalizationsDe::healthFormDiagnosis() const { return u"Diagnose"_s; }

QString AppLocalizationsDe::healthFormTreatment() const { return u"Behandlung"_s; }

QString AppLocalizationsDe::healthFormMedication() const { return u"Medikament"_s; }

QString AppLocalizationsDe::healthFormDosage() const { return u"Dosierung"_s; }

QString AppLocalizationsDe::healthFormDurationDays() const { return u"Dauer (Tage)"_s; }

QString AppLocalizationsDe::healthFormWeightKg() const { return u"Gewicht (kg)"_s; }

QString AppLocalizationsDe::healthFormNotes() const { return u"Notizen"_s; }

// Asks for whole days, so 7 is accepted and 1.5 is not. Whether the number itself is allowed is a
// separate question, answered by errorInvalidDuration.
QString AppLocalizationsDe::healthFormDurationUnreadable() const { return u"Geben Sie ganze Tage ein, zum Beispiel 7."_s; }

// Names the unit because the field takes kilograms, whatever unit weights are shown in, and keeps
// the point in 4.2 although German would write a comma.
QString AppLocalizationsDe::healthFormWeightUnreadable() const { return u"Geben Sie das Gewicht in Kilogramm mit Punkt ein, zum Beispiel 4.2."_s; }

// Says that nothing was changed, without telling saving from deleting, so it can serve both.
QString AppLocalizationsDe::healthFormWriteFailed() const { return u"Die Änderung konnte nicht gespeichert werden. Es wurde nichts geändert."_s; }

QString AppLocalizationsDe::healthTypeVeterinaryVisit() const { return u"Tierarztbesuch"_s; }

QString AppLocalizationsDe::healthTypeVaccination() const { return u"Impfung"_s; }

QString AppLocalizationsDe::healthTypeDeworming() const { return u"Entwurmung"_s; }

QString AppLocalizationsDe::healthTypeParasitePrevention() const { return u"Parasitenprophylaxe"_s; }

QString AppLocalizationsDe::healthTypeDentalCare() const { return u"Zahnpflege"_s; }

QString AppLocalizationsDe::healthTypeSurgery() const { return u"Operation"_s; }

// "Laborbefund" is the finding of a laboratory, which may cover many kinds of test; genetic
// results have their own forms and texts.
QString AppLocalizationsDe::healthTypeLaboratoryResult() const { return u"Laborbefund"_s; }

QString AppLocalizationsDe::healthTypeImaging() const { return u"Bildgebung"_s; }

QString AppLocalizationsDe::healthTypeSpecialistReport() const { return u"Fachtierärztlicher Befund"_s; }

QString AppLocalizationsDe::healthTypeOrthopedicExam() const { return u"Orthopädische Untersuchung"_s; }

QString AppLocalizationsDe::healthTypeEyeExam() const { return u"Augenuntersuchung"_s; }

QString AppLocalizationsDe::healthTypeCardiacExam() const { return u"Herzuntersuchung"_s; }

QString AppLocalizationsDe::healthTypeOther() const { return u"Sonstiges"_s; }

// The three tabs use the plural of the matching health types, "Tierarztbesuch", "Impfung" and
// "Entwurmung", so the words should change in pairs.
QString AppLocalizationsDe::vetRecordsTabVisits() const { return u"Tierarztbesuche"_s; }

QString AppLocalizationsDe::vetRecordsTabVaccinations() const { return u"Impfungen"_s; }

QString AppLocalizationsDe::vetRecordsTabDewormings() const { return u"Entwurmungen"_s; }

QString AppLocalizationsDe::vetRecordsEmptyTitle() const
{
    return u"Noch keine Einträge in dieser Kategorie"_s;
}

// Word for word the text of healthEmptyBody; the title above differs, as here the entries may
// exist under another tab.
QString AppLocalizationsDe::vetRecordsEmptyBody() const
{
    return u"Gesundheitseinträge, die Sie für eine Ihrer Katzen hinzufügen, erscheinen hier."_s;
}

QString AppLocalizationsDe::documentsAddDocument() const { return u"Dokument hinzufügen"_s; }

QString AppLocalizationsDe::documentsEmptyTitle() const { return u"Noch keine Dokumente"_s; }

QString AppLocalizationsDe::documentsEmptyBody() const
{
    return u"Behalten Sie Registrierungsunterlagen, Gesundheitszeugnisse, Ahnentafeln und andere wichtige Papiere im Blick."_s;
}

QString AppLocalizationsDe::documentFormTitleNew() const { return u"Neues Dokument"_s; }

QString AppLocalizationsDe::documentFormTitleEdit() const { return u"Dokument bearbeiten"_s; }

QString AppLocalizationsDe::documentFormTitleLabel() const { return u"Titel"_s; }

QString AppLocalizationsDe::documentFormCat() const { return u"Katze"_s; }

QString AppLocalizationsDe::documentFormCategory() const { return u"Kategorie"_s; }

QString AppLocalizationsDe::documentFormDate() const { return u"Datum"_s; }

// "Place of storage", while the method's name speaks of a file: what is entered is a hint to where
// the paper or file is kept.
QString AppLocalizationsDe::documentFormFileReference() const { return u"Ablageort"_s; }

// Makes plain that the program does not keep the file itself. The reader must therefore look after
// it separately, and a backup cannot contain it.
QString AppLocalizationsDe::documentFormFileReferenceHelper() const
{
    return u"Ein Hinweis, wo das Papierdokument oder die digitale Datei aufbewahrt wird — diese App speichert die Datei selbst nicht."_s;
}

QString AppLocalizationsDe::documentFormNotes() const { return u"Notizen"_s; }

// Advises going back and opening the document again, because the form cannot fill itself after a
// failed read. formLoadFailed gives the same advice for other entries.
QString AppLocalizationsDe::documentFormLoadFailed() const { return u"Das Dokument konnte nicht gelesen werden. Gehen Sie zurück und öffnen Sie es erneut."_s; }

// Speaks of the change and promises that nothing was lost, so both the stored document and the
// typed values should still be there when it appears.
QString AppLocalizationsDe::documentFormWriteFailed() const { return u"Die Änderung konnte nicht gespeichert werden. Es ging nichts verloren; bitte versuchen Sie es erneut."_s; }

QString AppLocalizationsDe::documentCategoryRegistration() const { return u"Registrierung"_s; }

QString AppLocalizationsDe::documentCategoryHealth() const { return u"Gesundheit"_s; }

QString AppLocalizationsDe::documentCategoryPedigree() const { return u"Ahnentafel"_s; }

QString AppLocalizationsDe::documentCategoryInsurance() const { return u"Versicherung"_s; }

QString AppLocalizationsDe::documentCategoryContract() const { return u"Vertrag"_s; }

QString AppLocalizationsDe::documentCategoryOther() const { return u"Sonstiges"_s; }

// Genetics, pedigree and blood types

QString AppLocalizationsDe::geneticFormTitleNew() const { return u"Gentest hinzufügen"_s; }

QString AppLocalizationsDe::geneticFormTitleEdit() const { return u"Gentest bearbeiten"_s; }

QString AppLocalizationsDe::geneticFormGeneName() const { return u"Gen"_s; }

QString AppLocalizationsDe::geneticFormDiseaseOrTrait() const { return u"Erkrankung oder Merkmal"_s; }

QString AppLocalizationsDe::geneticFormResult() const { return u"Ergebnis"_s; }

QString AppLocalizationsDe::geneticFormInheritancePattern() const { return u"Erbgang"_s; }

QString AppLocalizationsDe::geneticFormLaboratory() const { return u"Labor"_s; }

QString AppLocalizationsDe::geneticFormTestDate() const { return u"Testdatum"_s; }

QString AppLocalizationsDe::geneticFormCertificateNumber() const { return u"Zertifikatsnummer"_s; }

QString AppLocalizationsDe::geneticFormGenotype() const { return u"Genotyp-Notation"_s; }

// Asks for the laboratory's own notation, so the value is kept as written and not turned into the
// results below. The examples show that the style differs from gene to gene.
QString AppLocalizationsDe::geneticFormGenotypeHelper() const
{
    return u"Die Originalnotation des Labors, falls angegeben (z. B. N/N, N/PKD, b/b)."_s;
}

QString AppLocalizationsDe::geneticFormMutation() const { return u"Mutation"_s; }

QString AppLocalizationsDe::geneticFormVariant() const { return u"Variante"_s; }

QString AppLocalizationsDe::geneticFormChromosome() const { return u"Chromosom"_s; }

QString AppLocalizationsDe::geneticFormSource() const { return u"Quelle"_s; }

QString AppLocalizationsDe::geneticFormInterpretationNotes() const
{
    return u"Hinweise zur Interpretation"_s;
}

// "Frei", "Träger" and "Betroffen" are quoted word for word in calculatorInsufficientInfo, so
// renaming one of them means changing that sentence.
QString AppLocalizationsDe::geneticResultClear() const { return u"Frei"_s; }

QString AppLocalizationsDe::geneticResultCarrier() const { return u"Träger"_s; }

QString AppLocalizationsDe::geneticResultAffected() const { return u"Betroffen"_s; }

QString AppLocalizationsDe::geneticResultAtRisk() const { return u"Risikobehaftet"_s; }

// "Unknown" means that a result is missing or unclear, while "Nicht getestet" below says that no
// test was made. The calculator cannot work with either of them.
QString AppLocalizationsDe::geneticResultUnknown() const { return u"Unbekannt"_s; }

QString AppLocalizationsDe::geneticResultNotTested() const { return u"Nicht getestet"_s; }

// This pattern and the next two are the ones calculatorComplexPatternNotice offers as a way out,
// in the same words.
QString AppLocalizationsDe::geneticPatternAutosomalRecessive() const { return u"Autosomal-rezessiv"_s; }

QString AppLocalizationsDe::geneticPatternAutosomalDominant() const { return u"Autosomal-dominant"_s; }

QString AppLocalizationsDe::geneticPatternXLinkedRecessive() const { return u"X-chromosomal-rezessiv"_s; }

// Puts "unknown" and "several genes or complex" into one choice, since the calculator can treat
// neither of them.
QString AppLocalizationsDe::geneticPatternUnknownOrComplex() const
{
    return u"Unbekannt / polygen oder komplex"_s;
}

QString AppLocalizationsDe::geneticsEmptyTitle() const { return u"Noch keine Gentests"_s; }

QString AppLocalizationsDe::geneticsEmptyBody() const
{
    return u"Gentestergebnisse, die Sie für eine Ihrer Katzen hinzufügen, erscheinen hier."_s;
}

QString AppLocalizationsDe::geneticsCalculatorEntryTitle() const { return u"Vererbungsrechner"_s; }

QString AppLocalizationsDe::geneticsCalculatorEntryBody() const
{
    return u"Schätzen Sie die Wahrscheinlichkeiten für die Nachkommen bei einem einzelnen Gen."_s;
}

QString AppLocalizationsDe::geneticsCalculatorTitle() const { return u"Vererbungsrechner"_s; }

// Limits the tool to single genes with simple inheritance. For a recessive gene and two carriers
// the expected shares are one quarter clear, one half carriers and one quarter affected.
QString AppLocalizationsDe::calculatorIntro() const
{
    return u"Schätzen Sie die Wahrscheinlichkeit jedes möglichen Ergebnisses für ein einzelnes Gen anhand des bekannten Status beider Elterntiere. Dies ist ein Lernwerkzeug ausschließlich für einfache mendelsche Merkmale."_s;
}

QString AppLocalizationsDe::calculatorSireStatus() const { return u"Status des Vaters"_s; }

QString AppLocalizationsDe::calculatorDamStatus() const { return u"Status der Mutter"_s; }

// Lists the three patterns that can be calculated, in the words of their labels. A further
// single-gene pattern would have to be added to the sentence.
QString AppLocalizationsDe::calculatorComplexPatternNotice() const
{
    return u"Dieser Rechner gilt nicht für polygene oder komplex vererbte Merkmale — wählen Sie einen bestimmten monogenen Erbgang (autosomal-rezessiv, autosomal-dominant oder X-chromosomal-rezessiv), um eine Berechnung durchzuführen."_s;
}

// Quotes the three results that count as a clear status. For an X-linked gene the sire must be
// clear or affected, because a male has one X chromosome and so cannot carry the variant unseen.
// The words in quotation marks must match the labels of the results.
QString AppLocalizationsDe::calculatorInsufficientInfo() const
{
    return u"Die Angaben reichen für eine Berechnung nicht aus. Beide Elterntiere benötigen für dieses Gen einen eindeutigen Status „Frei“, „Träger“ oder „Betroffen“ (bei X-chromosomalem Erbgang muss der Vater „Frei“ oder „Betroffen“ sein, nicht „Träger“)."_s;
}

QString AppLocalizationsDe::calculatorAllOffspring() const { return u"Alle Nachkommen"_s; }

// Sons and daughters are named separately because an X-linked gene reaches them differently. With
// a carrier dam and a clear sire, half of the sons can be expected to be affected and none of the
// daughters, though half of those are carriers.
QString AppLocalizationsDe::calculatorSons() const { return u"Söhne"_s; }

QString AppLocalizationsDe::calculatorDaughters() const { return u"Töchter"_s; }

// A share of one quarter is an average over many litters. Four kittens may contain no affected one
// or two of them, which is what the text warns about.
QString AppLocalizationsDe::calculatorDisclaimer() const
{
    return u"Statistischer Erwartungswert — keine Vorhersage des genauen Ergebnisses eines Wurfs."_s;
}

QString AppLocalizationsDe::compatibilityScreenTitle() const { return u"Zuchtverträglichkeitsanalyse"_s; }

QString AppLocalizationsDe::compatibilityEntryBody() const
{
    return u"Erweiterter COI, Verwandtschaftsgrad, gemeinsame Vorfahren und eine genbezogene Risikomatrix für eine geplante Verpaarung."_s;
}

QString AppLocalizationsDe::compatibilityCoiLabel() const
{
    return u"Erweiterter Inzuchtkoeffizient (COI)"_s;
}

QString AppLocalizationsDe::compatibilityRelatednessLabel() const { return u"Verwandtschaftsgrad"_s; }

QString AppLocalizationsDe::compatibilityNoCommonAncestors() const
{
    return u"In den vorhandenen Abstammungsdaten wurden keine gemeinsamen Vorfahren gefunden."_s;
}

// Counts how far back a shared ancestor lies: 1 gives "1 Generation zurück" and 3 gives "3
// Generationen zurück". The last word stays the same and so stands in both forms.
QString AppLocalizationsDe::compatibilityGenerationsBack(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} Generation zurück"_s, .other = u"{count} Generationen zurück"_s});
}

QString AppLocalizationsDe::compatibilityDiversityLabel() const
{
    return u"Genetische Vielfalt (auf Basis der Ahnentafel)"_s;
}

// The percentage comes in without its sign, because " %" with the space German puts before it is
// added here. For "Mina" and "50" the text begins "Mina: 50 %". If 14 ancestors are recorded and 7
// different cats stand behind them, 50 is the share meant.
QString AppLocalizationsDe::compatibilityDiversityForCat(const QString& name, const QString& percent) const
{
    return name + u": "_s + percent + u" % der erfassten Vorfahren sind eigenständige Individuen"_s;
}

// Says what the percentage does not show: it is taken from the recorded pedigree, not from DNA,
// and a gap in the records changes it.
QString AppLocalizationsDe::compatibilityDiversityDisclaimer() const
{
    return u"Ein Maß für die Vollständigkeit der Ahnentafel, keine DNA-basierte Schätzung der Vielfalt — diese App verfügt über keine genomweiten Markerdaten, aus denen sich diese berechnen ließe."_s;
}

QString AppLocalizationsDe::compatibilityGeneticRiskLabel() const { return u"Genetische Risikomatrix"_s; }

// A gene can only be compared when both cats have a test for it. Two tests for different genes
// leave this text standing even though each cat has been tested.
QString AppLocalizationsDe::compatibilityNoSharedGeneticTests() const
{
    return u"Für die beiden Katzen gibt es noch kein übereinstimmend getestetes Gen zum Vergleichen."_s;
}

QString AppLocalizationsDe::compatibilityExportPdf() const { return u"PDF-Bericht exportieren"_s; }

QString AppLocalizationsDe::compatibilityExportFailed() const { return u"Der Bericht konnte nicht erstellt werden."_s; }

// The date comes as finished text, so its format is chosen by the caller, not by the translation.
QString AppLocalizationsDe::compatibilityGeneratedOn(const QString& date) const
{
    return u"Erstellt am "_s + date;
}

QString AppLocalizationsDe::breedTestsEntryTitle() const { return u"Empfohlene Gesundheitstests"_s; }

QString AppLocalizationsDe::breedTestsEntryBody() const
{
    return u"Rassespezifische DNA-Tests und Untersuchungsprogramme (HCM, PKD, PK-Def, PRA und mehr)."_s;
}

QString AppLocalizationsDe::breedTestsScreenTitle() const { return u"Empfohlene Gesundheitstests"_s; }

// Sends the reader to the association, the breed club and the vet for the rules in force, because
// the lists in the program are fixed while those rules change.
QString AppLocalizationsDe::breedTestsDisclaimer() const
{
    return u"Die Tests sind zusammen mit dem Labor oder dem Untersuchungsprogramm aufgeführt, das sie anbietet. Die Zuchtregeln unterscheiden sich je nach Zuchtverband und Land und ändern sich im Lauf der Zeit; klären Sie die aktuellen Anforderungen daher mit Ihrem Zuchtverband, Ihrem Rasseclub und Ihrem Tierarzt. Dies ist keine tierärztliche Beratung."_s;
}

QString AppLocalizationsDe::breedTestsCategoryRegistryRequired() const
{
    return u"Vom Zuchtverband vorgeschrieben"_s;
}

// The method's name speaks of the breed club, but the text says just "recommended examination /
// DNA test" and does not claim who recommends it.
QString AppLocalizationsDe::breedTestsCategoryBreedClubRecommended() const
{
    return u"Empfohlene Untersuchung / DNA-Test"_s;
}

QString AppLocalizationsDe::breedTestsCategoryAdditionalOptional() const
{
    return u"Zusätzlich / optional"_s;
}

QString AppLocalizationsDe::breedTestsSourceLabel() const { return u"Quelle"_s; }

QString AppLocalizationsDe::breedTestsEmptyTitle() const { return u"Keine empfohlenen Tests hinterlegt"_s; }

// A missing list does not mean that no test is needed, so the text still names blood typing and
// heart screening as useful for a breeding cat of whatever breed.
QString AppLocalizationsDe::breedTestsEmptyBody() const
{
    return u"Für diese Rasse ist noch keine rassespezifische Testliste hinterlegt. Blutgruppenbestimmung und HCM-Untersuchung sind für jede Zuchtkatze sinnvoll."_s;
}

QString AppLocalizationsDe::pedigreePickerEmptyTitle() const { return u"Noch keine Katzen"_s; }

QString AppLocalizationsDe::pedigreePickerEmptyBody() const
{
    return u"Fügen Sie Katzen hinzu und erfassen Sie Vater/Mutter, um eine Ahnentafel zu sehen."_s;
}

// "Neither nor yet": fits a cat for which both parents are missing, in which case its pedigree
// would consist of the cat alone.
QString AppLocalizationsDe::pedigreePickerNoParentsRecorded() const
{
    return u"Noch weder Vater noch Mutter erfasst"_s;
}

QString AppLocalizationsDe::pedigreeGenerations() const { return u"Generationen"_s; }

// Counts the generations to be shown: 1 gives "1 Generation" and 4 gives "4 Generationen".
// compatibilityGenerationsBack uses the same nouns but adds "zurück", as it measures a distance.
QString AppLocalizationsDe::pedigreeGenerationsCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} Generation"_s, .other = u"{count} Generationen"_s});
}

QString AppLocalizationsDe::pedigreeCoiLabel() const { return u"Inzuchtkoeffizient (COI)"_s; }

// The value may be too low when parents are missing, since a shared ancestor that was not entered
// cannot be counted. eduCoiBody gives the reader the longer explanation.
QString AppLocalizationsDe::pedigreeIncompleteNotice() const
{
    return u"Abstammungsangaben unvollständig — die COI-Berechnung ist möglicherweise unzuverlässig."_s;
}

QString AppLocalizationsDe::pedigreeCoiDisclaimer() const
{
    return u"Der COI ist eine Schätzung auf Basis der Ahnentafel und misst nicht direkt die tatsächliche DNA einer einzelnen Katze."_s;
}

// Marks a cat that appears in more than one place of the pedigree. If it stands on both the sire's
// and the dam's side, it adds to the inbreeding coefficient.
QString AppLocalizationsDe::pedigreeDuplicateAncestor() const { return u"Mehrfach vorkommender Vorfahre"_s; }

QString AppLocalizationsDe::pedigreeNodeUnknown() const { return u"Unbekannt"_s; }

QString AppLocalizationsDe::pedigreeLoadFailed() const { return u"Die Ahnentafel konnte nicht gelesen werden. Gehen Sie zurück und öffnen Sie sie erneut."_s; }

// One label for "not tested" and "unknown", unlike the genetic results, which keep the two apart.
// For the blood type warning both lead to the same answer, that the types must be found out first.
QString AppLocalizationsDe::bloodTypeUnknown() const { return u"Nicht getestet / unbekannt"_s; }

QString AppLocalizationsDe::bloodTypeA() const { return u"Gruppe A"_s; }

QString AppLocalizationsDe::bloodTypeB() const { return u"Gruppe B"_s; }

QString AppLocalizationsDe::bloodTypeAB() const { return u"Gruppe AB"_s; }

QString AppLocalizationsDe::niRiskHighTitle() const { return u"Risiko einer neonatalen Isoerythrolyse"_s; }

// States the dangerous combination, a dam of type B with a sire of type A or AB. The other way
// round is not named, because the harm comes from the antibodies in the dam's first milk. The
// steps follow in order of time: plan with the vet beforehand, type the kittens at birth, then
// keep A and AB kittens from the dam for 16 to 24 hours.
QString AppLocalizationsDe::niRiskHighBody() const
{
    return u"Die Mutter hat Blutgruppe B und der Vater Blutgruppe A oder AB. Kitten, die Blutgruppe A erben, können sterben, wenn sie das Kolostrum der Mutter trinken. Bestimmen Sie bei der Geburt die Blutgruppe jedes Kittens aus Nabelschnurblut. Lassen Sie Kitten der Gruppen A und AB in den ersten 16–24 Stunden nicht bei der Mutter trinken, sondern setzen Sie eine Ammenkätzin der Gruppe A ein oder füttern Sie sie von Hand — planen Sie dies vor der Geburt mit Ihrem Tierarzt."_s;
}

QString AppLocalizationsDe::niRiskUnknownTitle() const { return u"Blutgruppen nicht bestätigt"_s; }

// For a pairing in which a blood type is missing: it explains the risk conditionally, "if", and
// does not claim that it exists. Once both types are recorded, the text above or none at all is
// the right one.
QString AppLocalizationsDe::niRiskUnknownBody() const
{
    return u"Erfassen Sie vor diesem Deckakt die Blutgruppen beider Katzen. Hat die Mutter Blutgruppe B und der Vater Blutgruppe A oder AB, besteht für die Kitten das Risiko einer neonatalen Isoerythrolyse."_s;
}

// Two parents that show the trait each carry the gene, so about one kitten in four can be expected
// to get two copies. The brackets name the three traits that eduDominantTraitsBody describes.
QString AppLocalizationsDe::dominantTraitPairingWarning() const
{
    return u"Verpaaren Sie nie zwei Katzen, die beide das Merkmal zeigen (Faltohren, Schwanzlosigkeit oder kurze Beine). Kitten mit zwei Kopien des Gens leiden an schweren Skeletterkrankungen oder sterben vor der Geburt."_s;
}

// Breeding and litters

QString AppLocalizationsDe::breedingAddRecord() const { return u"Verpaarung planen"_s; }

QString AppLocalizationsDe::breedingEmptyTitle() const { return u"Noch keine Verpaarungen erfasst"_s; }

QString AppLocalizationsDe::breedingEmptyBody() const
{
    return u"Planen Sie eine Verpaarung, um Trächtigkeit, Geburt und den daraus entstehenden Wurf zu verfolgen."_s;
}

QString AppLocalizationsDe::breedingDashboardActiveBreedings() const { return u"Aktive Verpaarungen"_s; }

QString AppLocalizationsDe::breedingDashboardActiveLitters() const { return u"Aktive Würfe"_s; }

QString AppLocalizationsDe::breedingDashboardKittensAvailable() const { return u"Verfügbare Kitten"_s; }

// The three stages are participles that describe the queen: mated, pregnant, has given birth. The
// milestones further down name the events instead, so the two sets are not interchangeable.
QString AppLocalizationsDe::breedingStageMated() const { return u"Gedeckt"_s; }

QString AppLocalizationsDe::breedingStagePregnant() const { return u"Trächtig"_s; }

QString AppLocalizationsDe::breedingStageKittened() const { return u"Geworfen"_s; }

QString AppLocalizationsDe::breedingFormTitleNew() const { return u"Verpaarung planen"_s; }

QString AppLocalizationsDe::breedingFormTitleEdit() const { return u"Verpaarung bearbeiten"_s; }

QString AppLocalizationsDe::breedingFormSectionMating() const { return u"Deckakt"_s; }

QString AppLocalizationsDe::breedingFormMatingDate() const { return u"Deckdatum"_s; }

QString AppLocalizationsDe::breedingFormMatingMethod() const { return u"Deckmethode"_s; }

// The method's name speaks of progesterone, but the text asks for notes on heat and mating. Go by
// the text when deciding what is stored in the field.
QString AppLocalizationsDe::breedingFormProgesteroneNotes() const
{
    return u"Rolligkeit & Deckakt-Notizen"_s;
}

QString AppLocalizationsDe::breedingFormSectionPregnancy() const { return u"Trächtigkeit"_s; }

QString AppLocalizationsDe::breedingFormPregnancyConfirmed() const { return u"Trächtigkeit bestätigt"_s; }

QString AppLocalizationsDe::breedingFormPregnancyConfirmedDate() const { return u"Bestätigt am"_s; }

QString AppLocalizationsDe::breedingFormPregnancyConfirmationMethod() const
{
    return u"Bestätigungsmethode"_s;
}

// "Errechnet" marks the date as calculated, not observed. The milestone uses the shorter
// "Errechneter Termin" for the same date.
QString AppLocalizationsDe::breedingFormEstimatedDueDate() const { return u"Errechneter Geburtstermin"_s; }

// Here "Wurf" means the act of giving birth; in the litter texts the same word means the kittens
// born. The fields of this section, "Wurfdatum" and the two birth counts, make the sense clear.
QString AppLocalizationsDe::breedingFormSectionKittening() const { return u"Wurf"_s; }

QString AppLocalizationsDe::breedingFormKitteningDate() const { return u"Wurfdatum"_s; }

// Counts the kittens born alive, and the next label those born dead. They are two separate
// numbers, so 4 and 1 mean five kittens in all.
QString AppLocalizationsDe::breedingFormLiveBirths() const { return u"Lebendgeburten"_s; }

QString AppLocalizationsDe::breedingFormStillbirths() const { return u"Totgeburten"_s; }

QString AppLocalizationsDe::breedingFormKitteningComplicationsNotes() const
{
    return u"Geburtskomplikationen"_s;
}

QString AppLocalizationsDe::breedingFormGeneralNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::breedingFormCreateLitter() const
{
    return u"Wurf aus dieser Verpaarung anlegen"_s;
}

// The example 4 is a typical count. A number with decimals is refused by this text, a negative one
// by the errors for the birth counts.
QString AppLocalizationsDe::breedingFormWholeNumber() const { return u"Bitte eine ganze Zahl eingeben, z. B. 4."_s; }

QString AppLocalizationsDe::breedingSaveFailed() const { return u"Die Verpaarung konnte nicht gespeichert werden. Bitte versuchen Sie es erneut."_s; }

QString AppLocalizationsDe::breedingDeleteFailed() const { return u"Die Verpaarung konnte nicht gelöscht werden. Bitte versuchen Sie es erneut."_s; }

QString AppLocalizationsDe::breedingLoadFailed() const { return u"Die Verpaarung konnte nicht gelesen werden."_s; }

QString AppLocalizationsDe::matingMethodNatural() const { return u"Natürlich"_s; }

QString AppLocalizationsDe::matingMethodArtificialInsemination() const { return u"Künstliche Besamung"_s; }

// Means that the pregnancy has not been confirmed, which does not say that there is none. The
// three methods that follow are the ones eduFelineCycleBody names.
QString AppLocalizationsDe::pregnancyConfirmationNone() const { return u"Nicht bestätigt"_s; }

QString AppLocalizationsDe::pregnancyConfirmationPalpation() const { return u"Abtasten"_s; }

QString AppLocalizationsDe::pregnancyConfirmationUltrasound() const { return u"Ultraschall"_s; }

QString AppLocalizationsDe::pregnancyConfirmationRadiograph() const { return u"Röntgen"_s; }

QString AppLocalizationsDe::pregnancyTrackerTitle() const { return u"Trächtigkeitsverlauf"_s; }

QString AppLocalizationsDe::milestoneMated() const { return u"Deckakt"_s; }

QString AppLocalizationsDe::milestoneConfirmed() const { return u"Bestätigt"_s; }

QString AppLocalizationsDe::milestoneDueDate() const { return u"Errechneter Termin"_s; }

QString AppLocalizationsDe::milestoneKittened() const { return u"Kitten geboren"_s; }

// Zero has its own words, since "0 days to go" would read oddly: 0 gives "Heute fällig", 1 gives
// "Noch 1 Tag bis zum Termin" and 12 gives "Noch 12 Tage bis zum Termin". A date already past
// belongs to pregnancyDaysOverdue, so the caller must not pass a negative number.
QString AppLocalizationsDe::pregnancyDaysUntilDue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.zero = u"Heute fällig"_s, .one = u"Noch 1 Tag bis zum Termin"_s, .other = u"Noch {count} Tage bis zum Termin"_s});
}

// Takes the days since the due date as a positive number: 1 gives "1 Tag überfällig" and 3 gives
// "3 Tage überfällig". There is no form for zero, because the due day itself is covered by "Heute
// fällig" above.
QString AppLocalizationsDe::pregnancyDaysOverdue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.one = u"1 Tag überfällig"_s, .other = u"{count} Tage überfällig"_s});
}

QString AppLocalizationsDe::breedingDetailViewLitter() const { return u"Wurf anzeigen"_s; }

QString AppLocalizationsDe::pregnancyPastBreedings() const { return u"Frühere Verpaarungen"_s; }

QString AppLocalizationsDe::pregnancyEmptyTitle() const { return u"Keine aktiven Trächtigkeiten"_s; }

QString AppLocalizationsDe::pregnancyEmptyBody() const
{
    return u"Fügen Sie eine bestätigte Verpaarung hinzu, um die Trächtigkeit zu verfolgen."_s;
}

QString AppLocalizationsDe::littersAddLitter() const { return u"Wurf hinzufügen"_s; }

QString AppLocalizationsDe::littersEmptyTitle() const { return u"Noch keine Würfe"_s; }

QString AppLocalizationsDe::littersEmptyBody() const
{
    return u"Hier erscheinen die Würfe, die Sie erfassen, jeweils verknüpft mit der Verpaarung, aus der sie stammen."_s;
}
// Says that the litter no longer exists, so it suits one that was deleted while a link to it was
// still open.
QString AppLocalizationsDe::litterNotFound() const { return u"Dieser Wurf existiert nicht mehr."_s; }

// "Kitten" is the same word in singular and plural, so the forms for 1 and for more differ in the
// number alone. Zero is put in words: 0 gives "Noch keine Kitten", 1 gives "1 Kitten" and 5 gives
// "5 Kitten".
QString AppLocalizationsDe::litterKittenCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.zero = u"Noch keine Kitten"_s, .one = u"1 Kitten"_s, .other = u"{count} Kitten"_s});
}

QString AppLocalizationsDe::litterFormTitleNew() const { return u"Wurf hinzufügen"_s; }

QString AppLocalizationsDe::litterFormTitleEdit() const { return u"Wurf bearbeiten"_s; }

QString AppLocalizationsDe::litterFormBreedingRecord() const { return u"Verknüpfte Verpaarung"_s; }

QString AppLocalizationsDe::litterFormNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::litterDetailTabOverview() const { return u"Übersicht"_s; }

QString AppLocalizationsDe::litterDetailTabKittens() const { return u"Kitten"_s; }

QString AppLocalizationsDe::litterDetailTabExpenses() const { return u"Ausgaben"_s; }

QString AppLocalizationsDe::litterDetailAddKitten() const { return u"Kitten hinzufügen"_s; }

QString AppLocalizationsDe::litterDetailAddExpense() const { return u"Ausgabe hinzufügen"_s; }

QString AppLocalizationsDe::litterDetailKittensEmptyTitle() const { return u"Noch keine Kitten erfasst"_s; }

QString AppLocalizationsDe::litterDetailKittensEmptyBody() const
{
    return u"Fügen Sie jedes Kitten dieses Wurfs hinzu, um seine Entwicklung und Vermittlung einzeln zu verfolgen."_s;
}

QString AppLocalizationsDe::litterDetailExpensesEmptyTitle() const
{
    return u"Noch keine Ausgaben erfasst"_s;
}

QString AppLocalizationsDe::litterDetailExpensesEmptyBody() const
{
    return u"Erfassen Sie hier die Tierarzt-, Registrierungs- und sonstigen Kosten dieses Wurfs."_s;
}

// The sum arrives already added up and formatted, so this method knows neither the currency nor
// the number of expenses.
QString AppLocalizationsDe::litterDetailExpensesTotal(const QString& total) const
{
    return u"Gesamt: "_s + total;
}

// Kittens, buyers, payments and expenses

QString AppLocalizationsDe::kittensEmptyTitle() const { return u"Noch keine Kitten"_s; }

QString AppLocalizationsDe::kittensEmptyBody() const
{
    return u"Hier erscheinen alle Kitten Ihrer gesamten Cattery, die Sie einem Wurf hinzufügen."_s;
}

// The space after "Aus" belongs to the literal; the litter's name follows it unchanged.
QString AppLocalizationsDe::kittensForLitter(const QString& litter) const { return u"Aus "_s + litter; }

QString AppLocalizationsDe::kittenFormTitleNew() const { return u"Kitten hinzufügen"_s; }

QString AppLocalizationsDe::kittenFormTitleEdit() const { return u"Kitten bearbeiten"_s; }

QString AppLocalizationsDe::kittenFormIdentifier() const { return u"Name oder Kennung"_s; }

QString AppLocalizationsDe::kittenFormColor() const { return u"Farbe"_s; }

QString AppLocalizationsDe::kittenFormMarkings() const { return u"Zeichnung"_s; }

QString AppLocalizationsDe::kittenFormBirthWeightKg() const { return u"Geburtsgewicht (kg)"_s; }

QString AppLocalizationsDe::kittenFormMicrochipNumber() const { return u"Mikrochipnummer"_s; }

QString AppLocalizationsDe::kittenFormRegistrationNumber() const { return u"Registriernummer"_s; }

QString AppLocalizationsDe::kittenFormPlacementStatus() const { return u"Vermittlungsstatus"_s; }

// Starts with "Reserviert", the label from placementStatusReserved, so the reader can match help
// and choice. Half the price is the deposit, as in the contract texts, and the kitten leaves at 12
// weeks at the earliest.
QString AppLocalizationsDe::kittenPlacementReservedHelp() const
{
    return u"Reserviert: Die Hälfte des Preises wird als Anzahlung geleistet; der Restbetrag ist bei Abholung fällig, frühestens im Alter von 12 Wochen."_s;
}

// Starts with the label "Vermittelt" and says that the price is paid in full. The kitten may still
// be with the breeder in this state, because it stays there until it is 12 weeks old.
QString AppLocalizationsDe::kittenPlacementPlacedHelp() const
{
    return u"Vermittelt: vollständig bezahlt; der Züchter behält das Kitten, bis es 12 Wochen alt ist."_s;
}

QString AppLocalizationsDe::kittenFormBuyer() const { return u"Käufer"_s; }

QString AppLocalizationsDe::buyersAddBuyer() const { return u"Käufer hinzufügen"_s; }

// Shows a note that was typed before buyers became linked contacts. It is put last, after a colon
// and without a closing full stop, because its wording is not known here.
QString AppLocalizationsDe::kittenFormLegacyBuyer(const QString& note) const
{
    return u"Käuferhinweis von vor der Einführung verknüpfter Käuferkontakte: "_s + note;
}

QString AppLocalizationsDe::kittenFormContractDocumentPath() const
{
    return u"Verweis auf das Vertragsdokument"_s;
}

// Matches the reserved state and the contract with a 50 % deposit; the purchase contract below
// goes with a kitten paid in full.
QString AppLocalizationsDe::kittenCreateReservationAgreement() const
{
    return u"Reservierungsvertrag erstellen"_s;
}

QString AppLocalizationsDe::kittenCreatePurchaseAgreement() const { return u"Kaufvertrag erstellen"_s; }

QString AppLocalizationsDe::kittenFormWeightHistory() const { return u"Gewichtsverlauf"_s; }

QString AppLocalizationsDe::kittenFormAddWeightEntry() const { return u"Gewichtseintrag hinzufügen"_s; }

QString AppLocalizationsDe::weightEntryDate() const { return u"Datum"_s; }

QString AppLocalizationsDe::weightEntryWeightKg() const { return u"Gewicht (kg)"_s; }

QString AppLocalizationsDe::kittenFormNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::placementStatusAvailable() const { return u"Verfügbar"_s; }

QString AppLocalizationsDe::placementStatusReserved() const { return u"Reserviert"_s; }

QString AppLocalizationsDe::placementStatusPlaced() const { return u"Vermittelt"_s; }

// The kitten stays with the breeder for good. That differs from a placed kitten waiting for its
// pickup, which already has a buyer.
QString AppLocalizationsDe::placementStatusRetainedByBreeder() const { return u"Vom Züchter behalten"_s; }

QString AppLocalizationsDe::placementStatusDeceased() const { return u"Verstorben"_s; }

QString AppLocalizationsDe::buyersSearchHint() const { return u"Käufer suchen"_s; }

QString AppLocalizationsDe::buyersEmptyTitle() const { return u"Noch keine Käufer"_s; }

QString AppLocalizationsDe::buyersEmptyBody() const
{
    return u"Hier erscheinen die Käufer, die Sie hinzufügen; sie lassen sich mit jedem Kitten verknüpfen."_s;
}

QString AppLocalizationsDe::buyersEditBuyer() const { return u"Käufer bearbeiten"_s; }

QString AppLocalizationsDe::buyerFormName() const { return u"Name"_s; }

QString AppLocalizationsDe::buyerMissingName() const { return u"Ein Name ist erforderlich."_s; }

QString AppLocalizationsDe::buyerFormEmail() const { return u"E-Mail"_s; }

QString AppLocalizationsDe::buyerFormPhone() const { return u"Telefon"_s; }

QString AppLocalizationsDe::buyerFormAddress() const { return u"Adresse"_s; }

QString AppLocalizationsDe::buyerFormNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::buyerFormSave() const { return u"Käufer speichern"_s; }

QString AppLocalizationsDe::buyerFormDelete() const { return u"Käufer löschen"_s; }

QString AppLocalizationsDe::buyerFormDeleteConfirmTitle() const { return u"Diesen Käufer löschen?"_s; }

// Tells the reader that linked kittens keep their record and lose just the link, so removing a
// buyer does not remove kittens.
QString AppLocalizationsDe::buyerFormDeleteConfirmBody() const
{
    return u"Dadurch werden die Kontaktdaten des Käufers entfernt. Mit ihm verknüpfte Kitten behalten ihren eigenen Eintrag, nur ohne verknüpften Käufer."_s;
}

QString AppLocalizationsDe::buyerWriteFailed() const
{
    return u"Der Käufer konnte nicht gespeichert werden. Bitte versuchen Sie es erneut."_s;
}

QString AppLocalizationsDe::buyerLinkedKittens() const { return u"Verknüpfte Kitten"_s; }

QString AppLocalizationsDe::buyerNoLinkedKittens() const
{
    return u"Mit diesem Käufer sind noch keine Kitten verknüpft."_s;
}

QString AppLocalizationsDe::paymentsTitle() const { return u"Zahlungen"_s; }

QString AppLocalizationsDe::paymentsEmpty() const { return u"Noch keine Zahlungen erfasst."_s; }

QString AppLocalizationsDe::paymentsAdd() const { return u"Zahlung hinzufügen"_s; }

QString AppLocalizationsDe::paymentAmount() const { return u"Betrag"_s; }

// Asks for more than zero, so 0 is refused along with an empty field. Expenses differ:
// validateExpense lets 0 pass.
QString AppLocalizationsDe::paymentMissingAmount() const
{
    return u"Geben Sie einen Betrag größer als null ein."_s;
}

QString AppLocalizationsDe::paymentCategory() const { return u"Kategorie"_s; }

QString AppLocalizationsDe::paymentDate() const { return u"Datum"_s; }

// "Anzahlung" and, below, "Restbetrag" are the words contractFormDepositBalance uses for the two
// parts of the price. "Gesamtpreis" is for a buyer who pays at once.
QString AppLocalizationsDe::paymentCategoryDeposit() const { return u"Anzahlung"_s; }

QString AppLocalizationsDe::paymentCategoryBalance() const { return u"Restbetrag"_s; }

QString AppLocalizationsDe::paymentCategoryFullPrice() const { return u"Gesamtpreis"_s; }

QString AppLocalizationsDe::paymentCategoryOther() const { return u"Sonstiges"_s; }

QString AppLocalizationsDe::expenseFormTitleNew() const { return u"Ausgabe hinzufügen"_s; }

QString AppLocalizationsDe::expenseFormTitleEdit() const { return u"Ausgabe bearbeiten"_s; }

QString AppLocalizationsDe::expenseFormCategory() const { return u"Kategorie"_s; }

QString AppLocalizationsDe::expenseFormAmount() const { return u"Betrag"_s; }

QString AppLocalizationsDe::expenseFormDate() const { return u"Datum"_s; }

QString AppLocalizationsDe::expenseFormCat() const { return u"Zugehörige Katze (optional)"_s; }

QString AppLocalizationsDe::expenseFormNotes() const { return u"Notizen"_s; }

QString AppLocalizationsDe::expenseCategoryVeterinary() const { return u"Tierarzt"_s; }

// DNA tests are kept apart from the health tests in the next text, so a laboratory bill for a gene
// test belongs here.
QString AppLocalizationsDe::expenseCategoryDna() const { return u"DNA-Tests"_s; }

QString AppLocalizationsDe::expenseCategoryHealthTesting() const { return u"Gesundheitstests"_s; }

QString AppLocalizationsDe::expenseCategoryStudFee() const { return u"Deckgebühr"_s; }

// A general term for help with reproduction. The stud fee has its own category above and is not
// meant here.
QString AppLocalizationsDe::expenseCategoryReproductiveServices() const
{
    return u"Reproduktionsmedizinische Leistungen"_s;
}

QString AppLocalizationsDe::expenseCategoryFood() const { return u"Futter"_s; }

QString AppLocalizationsDe::expenseCategorySupplies() const { return u"Zubehör"_s; }

QString AppLocalizationsDe::expenseCategoryVaccinations() const { return u"Impfungen"_s; }

QString AppLocalizationsDe::expenseCategoryMicrochips() const { return u"Mikrochips"_s; }

QString AppLocalizationsDe::expenseCategoryRegistration() const { return u"Registrierung"_s; }

QString AppLocalizationsDe::expenseCategoryTransportation() const { return u"Transport"_s; }

QString AppLocalizationsDe::expenseCategoryAdvertising() const { return u"Werbung"_s; }

QString AppLocalizationsDe::expenseCategoryEmergencyCare() const { return u"Notfallversorgung"_s; }

QString AppLocalizationsDe::expenseCategoryOther() const { return u"Sonstiges"_s; }

QString AppLocalizationsDe::catFormLoadFailed() const
{
    return u"Diese Katze konnte nicht gelesen werden."_s;
}

// The adjective "aktive" is the same in both forms and the noun alone changes: 1 gives "1 aktive
// Trächtigkeit" and 2 gives "2 aktive Trächtigkeiten".
QString AppLocalizationsDe::pregnancyActivePregnancyCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} aktive Trächtigkeit"_s, .other = u"{count} aktive Trächtigkeiten"_s});
}
// Speaks of an "entry" so that it fits different forms; tasks, documents, cats and breeding
// records have texts of their own.
QString AppLocalizationsDe::formLoadFailed() const { return u"Dieser Eintrag konnte nicht gelesen werden. Gehen Sie zurück und öffnen Sie ihn erneut."_s; }

QString AppLocalizationsDe::catFavoriteFailed() const { return u"Der Favorit konnte nicht geändert werden. Bitte versuchen Sie es erneut."_s; }

// Says that some of the details are missing, so parts of the page may still be shown next to it.
// formLoadFailed is for an entry that could not be read at all.
QString AppLocalizationsDe::commonReadFailed() const { return u"Einige Angaben konnten nicht gelesen werden. Gehen Sie zurück und öffnen Sie die Seite erneut."_s; }

QString AppLocalizationsDe::compatibilityFailed() const { return u"Die Zuchtverträglichkeit konnte nicht berechnet werden. Bitte versuchen Sie es erneut."_s; }

QString AppLocalizationsDe::aboutReadFailed() const { return u"Die Versionsangaben konnten nicht gelesen werden."_s; }

// The question and the three texts below belong together: the body gives the reason, and the two
// answers are to save and go on or to stay on the form.
QString AppLocalizationsDe::breedingCreateLitterUnsavedTitle() const { return u"Verpaarung zuerst speichern?"_s; }

// Explains why saving comes first: the litter is linked to the breeding record as it is stored, so
// a changed mating date that exists just in the form would not be taken into account.
QString AppLocalizationsDe::breedingCreateLitterUnsavedBody() const { return u"Der Wurf wird mit der Verpaarung verknüpft, wie sie gespeichert ist. Ihre Änderungen hier sind noch nicht gespeichert."_s; }

// Names both steps in their order. Going on makes sense only after the save has succeeded, since
// the litter needs the stored record.
QString AppLocalizationsDe::breedingCreateLitterSaveFirst() const { return u"Speichern und fortfahren"_s; }

QString AppLocalizationsDe::breedingCreateLitterStay() const { return u"Hierbleiben"_s; }
