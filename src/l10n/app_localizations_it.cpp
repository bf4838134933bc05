/*
 * Supplies the Italian wording of the application's interface as const methods that build and
 * return a QString. Most return one fixed literal; the rest join text or numbers from the caller
 * to fixed pieces, or hand a count with its singular and plural wordings to pluralText. The
 * constructor gives the base class the language code it, and the counted texts pass localeName()
 * along with the number. No method needs another to have run first, so callers may ask for texts
 * in any order. Several texts quote limits, labels or number formats that other texts here repeat,
 * and those have to be changed together.
 */
#include "l10n/app_localizations_it.h"

#include "l10n/count_format.h"
#include "l10n/plural.h"

using namespace Qt::Literals::StringLiterals;

// The _s suffix, made visible by the using directive above, turns a UTF-16 literal into a QString
// whose characters are laid down at compile time, so a plain getter converts nothing when it is
// called. The encoding the compiler assumes for this source must match the one it is stored in, or
// letters such as è, the guillemets and the ellipsis come out wrong.
AppLocalizationsIt::AppLocalizationsIt()
    : AppLocalizations(u"it"_s)
{
}

// Navigation, common actions and errors

QString AppLocalizationsIt::navDashboard() const { return u"Cruscotto"_s; }

QString AppLocalizationsIt::navCats() const { return u"I miei gatti"_s; }

QString AppLocalizationsIt::navHealth() const { return u"Test sanitari"_s; }

// Allevamento has two senses in these texts: the activity here and the cattery itself in the
// settings, profile and welcome texts. Single matings are called accoppiamento and the task
// category uses Riproduzione, so a search for one word does not find everything about breeding.
QString AppLocalizationsIt::navBreeding() const { return u"Allevamento"_s; }

QString AppLocalizationsIt::navPregnancy() const { return u"Gravidanza"_s; }

QString AppLocalizationsIt::navLitters() const { return u"Parto"_s; }

QString AppLocalizationsIt::navKittens() const { return u"Gattini"_s; }

QString AppLocalizationsIt::navBuyers() const { return u"Acquirenti"_s; }

QString AppLocalizationsIt::navContracts() const { return u"Contratti"_s; }

QString AppLocalizationsIt::navVetRecords() const { return u"Registri veterinari"_s; }

QString AppLocalizationsIt::navDocuments() const { return u"Documenti"_s; }

// The visible word is Calendario, although the entries themselves are called attività in the task
// texts, such as tasksAddTask. Search for the method name rather than the word on screen when
// tracing this entry.
QString AppLocalizationsIt::navTasks() const { return u"Calendario"_s; }

QString AppLocalizationsIt::navFinancials() const { return u"Finanze"_s; }

QString AppLocalizationsIt::navReports() const { return u"Rapporti"_s; }

QString AppLocalizationsIt::navPedigree() const { return u"Pedigree"_s; }

// setupWelcomeBody spells out the way to the cattery profile beginning with this very word.
// Renaming the entry here without changing that sentence would send new users to a label that does
// not exist.
QString AppLocalizationsIt::navSettings() const { return u"Impostazioni"_s; }

QString AppLocalizationsIt::navLegalDocuments() const { return u"Documenti legali"_s; }

QString AppLocalizationsIt::navEducation() const { return u"Formazione"_s; }

QString AppLocalizationsIt::navMore() const { return u"Altro"_s; }

QString AppLocalizationsIt::commonSave() const { return u"Salva"_s; }

QString AppLocalizationsIt::commonCancel() const { return u"Annulla"_s; }

QString AppLocalizationsIt::commonDelete() const { return u"Elimina"_s; }

QString AppLocalizationsIt::commonEdit() const { return u"Modifica"_s; }

QString AppLocalizationsIt::commonAdd() const { return u"Aggiungi"_s; }

// Nessuno is masculine singular, so it suits an empty choice of a gatto or a documento. A feminine
// noun needs its own wording, as taskFormNoDueDate has with Nessuna scadenza.
QString AppLocalizationsIt::commonNone() const { return u"Nessuno"_s; }

QString AppLocalizationsIt::commonSelectDate() const { return u"Seleziona data"_s; }

// Record is a neutral word that fits any kind of entry. Where the loss deserves a more exact
// question there is a separate title, such as catDeleteConfirmTitle or
// buyerFormDeleteConfirmTitle.
QString AppLocalizationsIt::commonConfirmDeleteTitle() const { return u"Eliminare questo record?"_s; }

QString AppLocalizationsIt::commonConfirmDeleteBody() const
{
    return u"Questa operazione non può essere annullata."_s;
}

QString AppLocalizationsIt::platformPreviewZoomIn() const { return u"Ingrandisci"_s; }

QString AppLocalizationsIt::platformPreviewZoomOut() const { return u"Riduci"_s; }

QString AppLocalizationsIt::platformPreviewFitWidth() const { return u"Adatta alla larghezza"_s; }

// Both numbers go through plainCount and are shown as they come in, with no adjustment. The page
// must therefore already count from one: page 1 and count 3 give Pagina 1 di 3, while a zero-based
// index would give Pagina 0 di 3.
QString AppLocalizationsIt::platformPreviewPageOf(int page, int count) const
{
    return u"Pagina "_s + plainCount(page) + u" di "_s + plainCount(count);
}

QString AppLocalizationsIt::platformPrint() const { return u"Stampa"_s; }

QString AppLocalizationsIt::platformClose() const { return u"Chiudi"_s; }

// The ellipsis is the single character … and not three full stops. By the usual interface
// convention it tells the user that another choice, here the place to save, comes before anything
// happens. platformSaveCopyTitle follows the same form.
QString AppLocalizationsIt::platformSaveAsPdf() const { return u"Salva come PDF…"_s; }

// Blames the data of the document itself, so it fits only when the PDF cannot be rendered. Trouble
// with the printer, with a missing viewer or with writing to disk has its own text below, and
// mixing them would point the user at the wrong cause.
QString AppLocalizationsIt::platformPdfDamaged() const
{
    return u"Impossibile mostrare questo documento: i suoi dati PDF sono danneggiati."_s;
}

QString AppLocalizationsIt::platformPrintFailed() const
{
    return u"Impossibile inviare il documento alla stampante."_s;
}

QString AppLocalizationsIt::platformSaveCopyTitle() const { return u"Salva una copia…"_s; }

// Holds only the readable name of the file kind, without a pattern such as *.pdf. Whoever sets up
// a file dialog has to supply the pattern separately; the same goes for platformJsonFilter and
// platformImagesFilter.
QString AppLocalizationsIt::platformPdfFilter() const { return u"Documenti PDF"_s; }

// The path is joined in with plus and not through QString::arg, so a file name that contains %1 or
// another percent sequence is shown unchanged. The full stop follows directly: /tmp/a.pdf gives Il
// PDF è stato salvato in /tmp/a.pdf. An empty path would leave a gap before the full stop.
QString AppLocalizationsIt::platformPdfSaved(const QString& path) const
{
    return u"Il PDF è stato salvato in "_s + path + u"."_s;
}

QString AppLocalizationsIt::platformOpen() const { return u"Apri"_s; }

// Names one cause, that no program for PDF documents was found. Use it for that case only; a
// damaged document belongs to platformPdfDamaged.
QString AppLocalizationsIt::platformOpenFailed() const
{
    return u"Non è stato trovato alcun programma per aprire i documenti PDF."_s;
}

// Built like platformPdfSaved, but it speaks of il file in general, so it suits a backup or an
// export as well as a PDF. The path should be the one the user chose, since it is the only detail
// that tells them which attempt failed.
QString AppLocalizationsIt::platformSaveFailed(const QString& path) const
{
    return u"Impossibile salvare il file in "_s + path + u"."_s;
}

QString AppLocalizationsIt::platformOpenBackupTitle() const { return u"Apri file di backup"_s; }

QString AppLocalizationsIt::platformSaveBackupTitle() const { return u"Salva file di backup"_s; }

QString AppLocalizationsIt::platformJsonFilter() const { return u"File JSON"_s; }

// Speaks of the kind of thing chosen, not of its content: only a normal file on this computer can
// be opened. A folder or a device fits this text, whereas a normal file that is too big or cannot
// be read has its own message.
QString AppLocalizationsIt::platformFileNotRegular() const
{
    return u"È possibile aprire solo un file normale di questo computer."_s;
}

// One GiB is 1024 × 1024 × 1024 = 1,073,741,824 bytes. Supera means strictly more, so a file of
// exactly that size is not covered by the sentence. dataBackupTooLarge quotes the same limit, and
// both texts must change if the limit does.
QString AppLocalizationsIt::platformFileTooLarge() const
{
    return u"Il file supera 1 GiB e non può essere aperto."_s;
}

QString AppLocalizationsIt::platformFileUnreadable() const { return u"Impossibile leggere il file."_s; }

QString AppLocalizationsIt::platformImagesFilter() const { return u"Immagini"_s; }

QString AppLocalizationsIt::platformChoosePicture() const { return u"Scegli un'immagine"_s; }

// Refers the user to the highlighted fields and names none of them. It makes sense only while at
// least one field is marked; the specific reason comes from the other error texts.
QString AppLocalizationsIt::errorFixBeforeSaving() const
{
    return u"Correggi i campi evidenziati prima di salvare."_s;
}

// Uses the same term, nome di iscrizione, as the field label catFormRegisteredName, which lets the
// user find the field from the message. Change the two together.
QString AppLocalizationsIt::errorMissingRegisteredName() const
{
    return u"Il nome di iscrizione è obbligatorio."_s;
}

QString AppLocalizationsIt::errorFutureDateOfBirth() const
{
    return u"La data di nascita non può essere nel futuro."_s;
}

// The range includes both ends: catFormBcsHelper gives a meaning to 1 and to 9, so those are valid
// scores, while 0 and 10 call for this message. The label catFormBodyConditionScore repeats the
// range, which makes three texts to keep in step.
QString AppLocalizationsIt::errorInvalidBodyConditionScore() const
{
    return u"Il punteggio di condizione corporea deve essere compreso tra 1 e 9."_s;
}

// Maggiore di zero shuts out zero as well as negative heights. The unit is not named here but
// stands in the label catFormHeight, which asks for centimetres.
QString AppLocalizationsIt::errorInvalidHeight() const
{
    return u"L'altezza deve essere maggiore di zero."_s;
}

// One sentence covers father and mother, so it stays right whichever parent field holds the cat
// itself. The different mistake of choosing one cat for both parents is worded by errorSireIsDam.
QString AppLocalizationsIt::errorCatIsOwnParent() const
{
    return u"Un gatto non può essere padre o madre di sé stesso."_s;
}

// Speaks of la data in general and so fits any dated entry. A birth date has the more exact
// errorFutureDateOfBirth. Today is not in the future, so by this wording it is acceptable.
QString AppLocalizationsIt::errorFutureDate() const { return u"La data non può essere nel futuro."_s; }

// Precedente means strictly earlier, so an event on the day of birth itself is not described as an
// error. A cat born on the 10th may have an entry dated the 10th but not the 9th.
QString AppLocalizationsIt::errorDateBeforeBirth() const
{
    return u"La data non può essere precedente alla data di nascita del gatto."_s;
}

// The method name mentions only negative values, but the sentence demands more than zero, so it is
// the right answer to 0 as well as to -1. That differs from errorInvalidDuration, whose wording
// accepts zero.
QString AppLocalizationsIt::errorNegativeWeight() const { return u"Il peso deve essere maggiore di zero."_s; }

// Only negative values are ruled out by the wording, so a duration of 0 days is allowed. If zero
// should ever be refused, this sentence has to change too, because it would then give the wrong
// reason.
QString AppLocalizationsIt::errorInvalidDuration() const { return u"La durata non può essere negativa."_s; }

QString AppLocalizationsIt::errorMissingGeneName() const { return u"Il gene è obbligatorio."_s; }

QString AppLocalizationsIt::errorMissingDiseaseOrTraitName() const
{
    return u"Il nome della malattia o del carattere è obbligatorio."_s;
}

// This is about two parent fields holding the same cat, not about a cat being its own parent. The
// text names no cat, so it works for the cat form as well as for a mating.
QString AppLocalizationsIt::errorSireIsDam() const
{
    return u"Padre e madre non possono essere lo stesso gatto."_s;
}

// The confirmation may fall on the mating day as far as the sentence goes, since only an earlier
// date is excluded. The rule protects the order of the dates: mating first, confirmation and birth
// afterwards.
QString AppLocalizationsIt::errorPregnancyConfirmedBeforeMating() const
{
    return u"La data di conferma della gravidanza non può essere precedente alla data dell'accoppiamento."_s;
}

// Sets the same lower limit as errorPregnancyConfirmedBeforeMating but for the birth. Neither text
// compares the birth with the confirmation, so a birth dated before the confirmation has no
// message of its own here.
QString AppLocalizationsIt::errorKitteningBeforeMating() const
{
    return u"La data del parto non può essere precedente alla data dell'accoppiamento."_s;
}

// Zero is a legitimate entry, because a birth can end without living kittens. Only a value below
// zero fits this sentence, and errorNegativeStillbirths follows the same rule for the other count.
QString AppLocalizationsIt::errorNegativeLiveBirths() const
{
    return u"I nati vivi non possono essere negativi."_s;
}

QString AppLocalizationsIt::errorNegativeStillbirths() const
{
    return u"I nati morti non possono essere negativi."_s;
}

// Either a name or an identifier is enough, in line with the single field label
// kittenFormIdentifier. A kitten that has no name yet can be entered under, say, a collar colour
// or a number.
QString AppLocalizationsIt::errorMissingIdentifier() const
{
    return u"È necessario un nome o un identificativo."_s;
}

// Zero is refused too, since a weight of 0 would mean that nothing was measured. A birth weight
// that is not known should therefore be left out and not written as 0.
QString AppLocalizationsIt::errorInvalidBirthWeight() const
{
    return u"Il peso alla nascita deve essere maggiore di zero."_s;
}

// An amount of 0 passes by this wording. paymentMissingAmount is stricter and asks for more than
// zero, so the two are not interchangeable: 0 fits an expense here but not a payment there.
QString AppLocalizationsIt::errorNegativeAmount() const { return u"L'importo non può essere negativo."_s; }
// Italian normally writes 12,5 with a comma, so the text asks for the point explicitly and shows
// it in the example. If number entry ever accepts a comma, this text changes together with
// catFormNumberUnreadable, healthFormWeightUnreadable and the two price messages of the contract
// form.
QString AppLocalizationsIt::errorNumberUnreadable() const { return u"Inserisci un numero con il punto come separatore decimale, ad esempio 12.5."_s; }

// The wording equals errorMissingDocumentTitle. They stay separate methods so that either form can
// have a more specific sentence without altering the other.
QString AppLocalizationsIt::errorMissingTaskTitle() const { return u"È necessario un titolo."_s; }

QString AppLocalizationsIt::errorMissingDocumentTitle() const { return u"È necessario un titolo."_s; }

QString AppLocalizationsIt::routeNotFoundTitle() const { return u"Non trovato"_s; }

// The guillemets mark where the path begins and ends, which matters when it contains spaces or is
// empty. For /cats/x the result is Nessun percorso per «/cats/x».
QString AppLocalizationsIt::routeNotFoundBody(const QString& path) const
{
    return u"Nessun percorso per «"_s + path + u"»."_s;
}

// The order is owner, then year. The year passes through plainCount, as page numbers do, because a
// year must not be written with a thousands separator. An empty owner would leave two spaces after
// the © sign.
QString AppLocalizationsIt::copyrightLine(const QString& owner, int year) const
{
    return u"© "_s + owner + u" "_s + plainCount(year);
}

// Settings, cattery profile and setup

QString AppLocalizationsIt::settingsCatterySectionTitle() const { return u"Profilo dell'allevamento"_s; }

QString AppLocalizationsIt::settingsCatterySectionDescription() const
{
    return u"Il nome del tuo allevamento, i recapiti e le informazioni di registrazione — riutilizzati nelle schede dei gatti e nei rapporti."_s;
}

QString AppLocalizationsIt::catteryProfileEditLabel() const
{
    return u"Modifica il profilo dell'allevamento"_s;
}

QString AppLocalizationsIt::catteryProfileNotSetYet() const { return u"Non ancora impostato"_s; }

QString AppLocalizationsIt::settingsLanguageSectionTitle() const { return u"Lingua"_s; }

// Promises that a new language applies at once, without a restart. Each getter returns a finished
// QString, and a string already fetched does not change with the language, so screens have to ask
// for their texts again after the switch for this sentence to hold.
QString AppLocalizationsIt::settingsLanguageSectionDescription() const
{
    return u"Scegli la lingua dell'app. Si applica subito, senza bisogno di riavviare."_s;
}

// Names the language of the system explicitly, whereas settingsAppearanceSystem says Predefinito
// di sistema for the theme. The two choices are independent, so the texts should not be swapped or
// merged.
QString AppLocalizationsIt::settingsLanguageSystemDefault() const { return u"Lingua di sistema"_s; }

QString AppLocalizationsIt::settingsAppearanceSectionTitle() const { return u"Aspetto"_s; }

QString AppLocalizationsIt::settingsAppearanceSectionDescription() const
{
    return u"Scegli l'aspetto di Kestova."_s;
}

QString AppLocalizationsIt::settingsAppearanceSystem() const { return u"Predefinito di sistema"_s; }

QString AppLocalizationsIt::settingsAppearanceLight() const { return u"Chiaro"_s; }

QString AppLocalizationsIt::settingsAppearanceDark() const { return u"Scuro"_s; }

QString AppLocalizationsIt::settingsUnitsSectionTitle() const { return u"Unità"_s; }

// Speaks only of how weights are shown. Labels such as catFormWeightKg, healthFormWeightKg and
// weightEntryWeightKg have kg written into the literal and cannot follow a choice of pounds;
// catFormWeight is the wording without a unit.
QString AppLocalizationsIt::settingsUnitsSectionDescription() const
{
    return u"Scegli come vengono mostrati i pesi in tutta l'app."_s;
}

QString AppLocalizationsIt::settingsUnitsKilograms() const { return u"Chilogrammi (kg)"_s; }

QString AppLocalizationsIt::settingsUnitsPounds() const { return u"Libbre (lb)"_s; }

QString AppLocalizationsIt::settingsCurrencySectionTitle() const { return u"Valuta"_s; }

// Describes a currency that is shown with amounts and says nothing about converting them. A user
// who reads this should not expect 100 to turn into another number after a change, so the wording
// would have to grow if conversion were added.
QString AppLocalizationsIt::settingsCurrencySectionDescription() const
{
    return u"Scegli la valuta mostrata per gli importi delle spese."_s;
}

QString AppLocalizationsIt::settingsDataSectionTitle() const { return u"Dati"_s; }

QString AppLocalizationsIt::settingsDataSectionDescription() const
{
    return u"Esegui il backup, ripristina, esporta o elimina i tuoi dati di Kestova."_s;
}

QString AppLocalizationsIt::settingsDataViewData() const { return u"Gestisci i dati"_s; }

QString AppLocalizationsIt::settingsLegalSectionTitle() const { return u"Informazioni legali"_s; }

QString AppLocalizationsIt::settingsLegalSectionSummary() const
{
    return u"Guide per allevatori e documenti legali: termini, privacy, esclusioni di responsabilità e altri avvisi."_s;
}

QString AppLocalizationsIt::settingsLegalViewAll() const { return u"Visualizza i documenti legali"_s; }

QString AppLocalizationsIt::settingsAboutSectionTitle() const { return u"Informazioni"_s; }

QString AppLocalizationsIt::settingsAboutSectionDescription() const
{
    return u"Versione, informazioni sullo sviluppatore e riconoscimenti open source."_s;
}

QString AppLocalizationsIt::settingsAboutViewAbout() const { return u"Informazioni su Kestova"_s; }

// The same words serve as settingsCatterySectionTitle and as the second step of the path in
// setupWelcomeBody. All three should stay equal, or the directions in the welcome text no longer
// match the screen.
QString AppLocalizationsIt::catteryProfileTitle() const { return u"Profilo dell'allevamento"_s; }

QString AppLocalizationsIt::catteryProfileInfoHeading() const { return u"Informazioni sull'allevamento"_s; }

QString AppLocalizationsIt::catteryProfileName() const { return u"Nome dell'allevamento"_s; }

QString AppLocalizationsIt::catteryProfileNameHint() const { return u"es. Allevamento Valle d'Argento"_s; }

QString AppLocalizationsIt::catteryProfileOwnerName() const { return u"Nome del proprietario"_s; }

QString AppLocalizationsIt::catteryProfileEmail() const { return u"E-mail"_s; }

QString AppLocalizationsIt::catteryProfilePhone() const { return u"Telefono"_s; }

QString AppLocalizationsIt::catteryProfileAddress() const { return u"Indirizzo"_s; }

QString AppLocalizationsIt::catteryProfileCity() const { return u"Città"_s; }

// Provincia fits Italian addresses and Stato those of countries divided into states.
// catteryProfilePostalCode follows the same idea, with CAP for Italy and codice postale for the
// rest, so one form serves breeders abroad as well.
QString AppLocalizationsIt::catteryProfileProvince() const { return u"Provincia / Stato"_s; }

QString AppLocalizationsIt::catteryProfilePostalCode() const { return u"CAP / codice postale"_s; }

QString AppLocalizationsIt::catteryProfileWebsite() const { return u"Sito web"_s; }

QString AppLocalizationsIt::catteryProfileRegistryHeading() const { return u"Registro e razza"_s; }

QString AppLocalizationsIt::catteryProfileRegistryOrg() const { return u"Ente di registrazione"_s; }

QString AppLocalizationsIt::catteryProfileRegistryOrgHint() const { return u"es. ANFI, FIFe, TICA, CFA"_s; }

QString AppLocalizationsIt::catteryProfileRegistryNumber() const
{
    return u"Numero di registro / di allevatore"_s;
}

QString AppLocalizationsIt::catteryProfilePrimaryBreed() const { return u"Razza principale"_s; }

QString AppLocalizationsIt::catteryProfileNotes() const { return u"Note / descrizione"_s; }

QString AppLocalizationsIt::catteryProfileNotesHint() const
{
    return u"Descrizione dell'allevamento, filosofia di allevamento…"_s;
}

QString AppLocalizationsIt::catteryProfileSave() const { return u"Salva il profilo dell'allevamento"_s; }

QString AppLocalizationsIt::catteryProfileSaved() const { return u"Profilo dell'allevamento salvato"_s; }

QString AppLocalizationsIt::setupWelcomeTitle() const
{
    return u"Benvenuto — configura il tuo allevamento"_s;
}

// The closing sentence quotes navSettings and catteryProfileTitle around an arrow as the way back
// to this data, so it has to follow any change to those labels. It also calls registry or breeder
// numbers eventuali, which tells the user that they may be left out.
QString AppLocalizationsIt::setupWelcomeBody() const
{
    return u"Raccontaci di te e del tuo allevamento: il tuo nome come allevatore, il nome dell'allevamento, il tuo indirizzo e gli eventuali numeri di registro o di allevatore. Compariranno come intestazione sui tuoi contratti, sugli accordi per i gattini e sui rapporti. Puoi modificarli in qualsiasi momento in Impostazioni → Profilo dell'allevamento."_s;
}

// Per ora matches the promise in setupWelcomeBody that the details can be changed at any time.
// Skipping is presented as a delay and not as a final refusal.
QString AppLocalizationsIt::setupSkip() const { return u"Salta per ora"_s; }

// Data management, about and legal

QString AppLocalizationsIt::dataCreateBackup() const { return u"Crea backup"_s; }

// Warns that photos stay out of the backup and that only the path of each one is kept. A record
// restored on another computer can therefore point to a picture that is not there. If pictures are
// ever packed into the file, this sentence must go.
QString AppLocalizationsIt::dataCreateBackupBody() const
{
    return u"Salva i tuoi record e il profilo del tuo allevamento in un file a tua scelta. Le foto non sono incluse: il file conserva solo il percorso in cui era salvata ogni foto."_s;
}

QString AppLocalizationsIt::dataRestoreBackup() const { return u"Ripristina backup"_s; }

// Sostituisci is meant literally: the restored data takes the place of the present data and is not
// merged with it. dataRestorePreviewWarning and dataRestoreConfirm say the same in the later
// steps, so all three depend on that behaviour.
QString AppLocalizationsIt::dataRestoreBackupBody() const
{
    return u"Sostituisci i dati attuali con un file di backup creato in precedenza."_s;
}

QString AppLocalizationsIt::dataExportData() const { return u"Esporta dati"_s; }

// Presents the export as a JSON file for keeping or for moving data elsewhere, and does not claim
// that it can be restored. Reading data back in is described only in the restore texts, which
// speak of a backup file.
QString AppLocalizationsIt::dataExportDataBody() const
{
    return u"Salva i tuoi dati in un file JSON portabile, per il tuo archivio o per trasferirli altrove."_s;
}

QString AppLocalizationsIt::dataDeleteAllData() const { return u"Elimina tutti i dati"_s; }

// This is the short version. What exactly disappears and what stays is listed in
// dataDeleteAllConfirmBody, so a reader who stops here has not yet been told that settings and the
// cattery profile are kept.
QString AppLocalizationsIt::dataDeleteAllDataBody() const
{
    return u"Rimuovi definitivamente tutti i record salvati da Kestova su questo dispositivo."_s;
}

// Only the participle changes with the number, since record is the same in singular and plural: 1
// gives Salvato 1 record in, 3 gives Salvati 3 record in. The path is added after pluralText has
// returned, so braces in a file name, even a literal {count}, are never taken for the marker. A
// final full stop closes the sentence.
QString AppLocalizationsIt::dataBackupCreatedBody(int count, const QString& path) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"Salvato {count} record in "_s, .other = u"Salvati {count} record in "_s}) +
           path + u"."_s;
}

QString AppLocalizationsIt::dataExportSuccessTitle() const { return u"Dati esportati"_s; }

// States that nothing was changed. It fits a cancel that comes before any writing or replacing has
// begun, whatever the operation was; after a partial change it would mislead.
QString AppLocalizationsIt::dataOperationCancelled() const
{
    return u"Annullato — non è stata apportata alcuna modifica."_s;
}

// Makes a promise about an existing file of the same name: it is as it was. That holds only if the
// old file is replaced after the new content has been written completely, so a direct overwrite
// would make this text untrue.
QString AppLocalizationsIt::dataBackupSaveFailed() const
{
    return u"Non è stato possibile salvare il backup. Un file esistente con quel nome è rimasto com'era."_s;
}

// The conditional supererebbe and the last sentence belong together: the size has to be known
// before a file is left behind. The limit is the one quoted by platformFileTooLarge, and the
// reason given is that a larger backup could be written but not read back.
QString AppLocalizationsIt::dataBackupTooLarge() const
{
    return u"Il backup supererebbe 1 GiB, più di quanto un ripristino possa leggere. Non è stato salvato nulla."_s;
}

QString AppLocalizationsIt::dataRestorePreviewTitle() const { return u"Ripristinare questo backup?"_s; }

QString AppLocalizationsIt::dataRestorePreviewDate() const { return u"Data del backup"_s; }

QString AppLocalizationsIt::dataRestorePreviewAppVersion() const { return u"Versione dell'app"_s; }

// Works as a caption next to a number and holds no number itself. Record does not change in the
// plural, so the caption is right beside 1 as well as beside 250 and needs no plural handling.
QString AppLocalizationsIt::dataRestorePreviewRecordCount() const { return u"Record"_s; }

QString AppLocalizationsIt::dataRestorePreviewFileSize() const { return u"Dimensione del file"_s; }

// The decisive point is tutti i dati: everything on the device is replaced, including entries made
// after the backup. The text also says there is no way back, so it has to be read before the
// restore starts, not after.
QString AppLocalizationsIt::dataRestorePreviewWarning() const
{
    return u"Il ripristino sostituirà tutti i dati attualmente presenti su questo dispositivo con il contenuto di questo backup. L'operazione non può essere annullata."_s;
}

// The button names both effects, replacing and restoring, so that someone who reads only the
// button still learns that the present data goes. Shortening it to Ripristina would lose that
// warning.
QString AppLocalizationsIt::dataRestoreConfirm() const { return u"Sostituisci i miei dati e ripristina"_s; }

QString AppLocalizationsIt::dataRestoreSuccessTitle() const { return u"Backup ripristinato"_s; }

// There is no invitation to try again, because the same file would fail again. dataRestoreFailed
// covers the other case, where the backup may be fine but the restore did not succeed and a second
// attempt makes sense.
QString AppLocalizationsIt::dataRestoreInvalidFile() const
{
    return u"Quel file non è un backup valido di Kestova."_s;
}

QString AppLocalizationsIt::dataRestoreFailed() const
{
    return u"Impossibile ripristinare quel backup. Riprova."_s;
}

// Describes a half success: the records are back, the cattery profile is not. Showing
// dataRestoreFailed instead would wrongly suggest that the old records are still in place, and
// dataRestoreSuccessTitle alone would hide the loss of the profile.
QString AppLocalizationsIt::dataRestoreProfileNotSaved() const
{
    return u"I record sono stati ripristinati, ma non è stato possibile salvare il profilo dell'allevamento. Controllalo nelle impostazioni."_s;
}

QString AppLocalizationsIt::dataDeleteAllConfirmTitle() const { return u"Eliminare tutti i dati?"_s; }

// The list has to match what is really deleted. When a new kind of record is added it belongs
// here, and when something is spared it belongs in the sentence with the breeds, the settings and
// the cattery profile. Copies of cat photos are named as deleted, which matters because
// dataCreateBackupBody says that a backup does not contain them.
QString AppLocalizationsIt::dataDeleteAllConfirmBody() const
{
    return u"Questa operazione rimuove definitivamente tutti i gatti, i record sanitari, i test genetici, gli accoppiamenti, le cucciolate, i gattini, gli acquirenti, i pagamenti, le spese, le attività, i contratti e i documenti salvati su questo computer, insieme alle copie delle foto dei tuoi gatti. Le razze incluse, le tue impostazioni e il profilo del tuo allevamento restano. Non può essere annullata. Valuta di creare prima un backup."_s;
}

QString AppLocalizationsIt::dataDeleteAllConfirmButton() const { return u"Elimina tutto"_s; }

QString AppLocalizationsIt::dataDeleteAllSuccessTitle() const
{
    return u"Tutti i dati sono stati eliminati"_s;
}

QString AppLocalizationsIt::aboutTitle() const { return u"Informazioni su Kestova"_s; }

QString AppLocalizationsIt::aboutPurpose() const
{
    return u"Un'applicazione etica per la pianificazione dell'allevamento felino, la formazione, i registri sanitari, il pedigree, la genetica, la riproduzione e la gestione delle cucciolate — la salute prima dell'aspetto, il benessere prima del profitto."_s;
}

QString AppLocalizationsIt::aboutVersion() const { return u"Versione"_s; }

QString AppLocalizationsIt::aboutBuild() const { return u"Build"_s; }

QString AppLocalizationsIt::aboutDeveloper() const { return u"Sviluppatore"_s; }

QString AppLocalizationsIt::legalScreenTitle() const { return u"Informazioni legali"_s; }

QString AppLocalizationsIt::aboutLicensesTitle() const { return u"Licenze open source"_s; }

// Only the licence and legal notices address the reader as Lei; elsewhere the texts use tu.
QString AppLocalizationsIt::aboutLicensesBody() const
{
    return u"Kestova si basa su software open source. Consulti la licenza di ogni pacchetto utilizzato."_s;
}

QString AppLocalizationsIt::legalNotAdviceBanner() const
{
    return u"Questi documenti sono bozze professionali per l'applicazione, non consulenza legale specifica per una giurisdizione. Li faccia esaminare da un consulente legale qualificato prima di farvi affidamento."_s;
}

// Dashboard, tasks and reports

QString AppLocalizationsIt::dashboardSubtitle() const { return u"Ecco cosa succede nel tuo allevamento."_s; }

QString AppLocalizationsIt::dashboardStatCatsTotal() const { return u"Gatti"_s; }

// Serves as a caption beside a number, so it is always plural and does not agree with the value
// shown. The captions around it work the same way; a sentence that has to agree with its number
// needs pluralText, as tasksSectionOverdue does.
QString AppLocalizationsIt::dashboardStatFavourites() const { return u"Preferiti"_s; }

QString AppLocalizationsIt::dashboardStatTasksDue() const { return u"Attività da svolgere"_s; }

QString AppLocalizationsIt::dashboardUpcomingTasksTitle() const { return u"Attività in programma"_s; }

// Tutte is feminine plural because it refers to le attività. Beside a list of cats or documents it
// would have to be tutti, so this text cannot be reused as a general link.
QString AppLocalizationsIt::dashboardSeeAll() const { return u"Vedi tutte"_s; }

// Goes further than an empty list and tells the user that they are up to date. That is true only
// if no overdue task is waiting either, so an empty list of upcoming tasks alone is not quite
// enough to justify it.
QString AppLocalizationsIt::dashboardNoUpcomingTasks() const
{
    return u"Nessuna attività in programma — sei in pari."_s;
}

QString AppLocalizationsIt::dashboardQuickActionsTitle() const { return u"Azioni rapide"_s; }

QString AppLocalizationsIt::dashboardWelcomeTitle() const { return u"Benvenuto in Kestova"_s; }

QString AppLocalizationsIt::dashboardWelcomeBody() const
{
    return u"Aggiungi il tuo primo gatto per iniziare — eventi sanitari, pedigree e molto altro partono da lì."_s;
}

QString AppLocalizationsIt::tasksViewList() const { return u"Vista elenco"_s; }

QString AppLocalizationsIt::tasksViewCalendar() const { return u"Vista calendario"_s; }

QString AppLocalizationsIt::tasksAddTask() const { return u"Aggiungi attività"_s; }

QString AppLocalizationsIt::tasksEmptyTitle() const { return u"Ancora nessuna attività"_s; }

QString AppLocalizationsIt::tasksEmptyBody() const
{
    return u"Aggiungi promemoria per visite veterinarie, tappe dell'allevamento, controlli delle cucciolate e tutto ciò che il tuo allevamento deve tenere sotto controllo."_s;
}

// The noun attività is left out, which is why the words end in the feminine: 1 gives 1 scaduta, 4
// gives 4 scadute. The singular has the digit written in place of the marker, so it is right only
// as long as that form is chosen for exactly 1. There is no zero wording.
QString AppLocalizationsIt::tasksSectionOverdue(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 scaduta"_s, .other = u"{count} scadute"_s});
}

// In arrivo is the same in both numbers, yet both forms are needed: the singular carries a fixed 1
// and the plural the {count} marker. With 1 the result is 1 in arrivo, with 5 it is 5 in arrivo.
QString AppLocalizationsIt::tasksSectionUpcoming(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 in arrivo"_s, .other = u"{count} in arrivo"_s});
}

// Follows tasksSectionOverdue, with completata for one and completate for several. Like the two
// headings before it, it uses CountStyle::compact, and all three should keep the same style so
// that they look alike side by side.
QString AppLocalizationsIt::tasksSectionCompleted(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 completata"_s, .other = u"{count} completate"_s});
}

QString AppLocalizationsIt::tasksCalendarSelectDay() const
{
    return u"Seleziona un giorno per vederne le attività."_s;
}

// Speaks about one chosen day only. With no day chosen tasksCalendarSelectDay applies, and with no
// tasks at all tasksEmptyTitle does, so these three must not stand in for each other.
QString AppLocalizationsIt::tasksCalendarNoTasksThisDay() const
{
    return u"Nessuna attività in questo giorno."_s;
}

QString AppLocalizationsIt::taskFormTitleNew() const { return u"Nuova attività"_s; }

QString AppLocalizationsIt::taskFormTitleEdit() const { return u"Modifica attività"_s; }

QString AppLocalizationsIt::taskFormTitleLabel() const { return u"Titolo"_s; }

QString AppLocalizationsIt::taskFormCategory() const { return u"Categoria"_s; }

QString AppLocalizationsIt::taskFormDueDate() const { return u"Scadenza"_s; }

// An absent due date is a normal state and not an error, so this reads as a value and not as a
// request to fill something in. No error text demands a due date; only the title has one, in
// errorMissingTaskTitle.
QString AppLocalizationsIt::taskFormNoDueDate() const { return u"Nessuna scadenza"_s; }

QString AppLocalizationsIt::taskFormCat() const { return u"Gatto collegato (facoltativo)"_s; }

QString AppLocalizationsIt::taskFormNotes() const { return u"Note"_s; }

// Reading, saving and deleting a task each have their own failure text, because the user has
// different things to worry about in each. None of the three says whether the entered data is
// still there, unlike catFormSaveFailed.
QString AppLocalizationsIt::taskFormLoadFailed() const { return u"Impossibile leggere questa attività."_s; }

QString AppLocalizationsIt::taskFormSaveFailed() const { return u"Impossibile salvare l'attività."_s; }

QString AppLocalizationsIt::taskFormDeleteFailed() const { return u"Impossibile eliminare l'attività."_s; }

QString AppLocalizationsIt::taskCategoryGeneral() const { return u"Generale"_s; }

// Feminine, to agree with attività or categoria. The expense category for the same field is
// masculine, Veterinario, so the two texts cannot be shared, even though the concepts match.
QString AppLocalizationsIt::taskCategoryVeterinary() const { return u"Veterinaria"_s; }

QString AppLocalizationsIt::taskCategoryBreeding() const { return u"Riproduzione"_s; }

QString AppLocalizationsIt::taskCategoryLitter() const { return u"Cucciolata"_s; }

QString AppLocalizationsIt::taskCategoryKitten() const { return u"Gattino"_s; }

QString AppLocalizationsIt::taskCategoryAdministrative() const { return u"Amministrativa"_s; }

QString AppLocalizationsIt::reportsCatHealthSectionTitle() const { return u"Rapporti su gatti e salute"_s; }

QString AppLocalizationsIt::reportsCatReportTitle() const { return u"Rapporto sul gatto"_s; }

QString AppLocalizationsIt::reportsCatReportBody() const
{
    return u"Riepilogo di identificazione, caratteristiche fisiche, temperamento, benessere e salute di un gatto."_s;
}

QString AppLocalizationsIt::reportsHealthReportTitle() const { return u"Rapporto sanitario"_s; }

// Promises a report for a single cat or for the whole cattery. reportsAllCats is the wording for
// the second choice, and dropping that choice would make this description too broad.
QString AppLocalizationsIt::reportsHealthReportBody() const
{
    return u"Tutti gli eventi sanitari di un gatto o dell'intero allevamento."_s;
}

QString AppLocalizationsIt::reportsAdvancedGeneticsSectionTitle() const
{
    return u"Rapporti di genetica avanzata"_s;
}

QString AppLocalizationsIt::reportsProfessionalSectionTitle() const
{
    return u"Rapporti professionali dell'allevamento"_s;
}

QString AppLocalizationsIt::reportsLitterReportTitle() const { return u"Rapporto sulla cucciolata"_s; }

QString AppLocalizationsIt::reportsLitterReportBody() const
{
    return u"Madre, padre, dettagli del parto, ogni gattino e le spese totali della cucciolata."_s;
}

QString AppLocalizationsIt::reportsExpenseReportTitle() const { return u"Rapporto spese"_s; }

// A running total adds each expense to the sum of those before it. Expenses of 10, 15 and 5 would
// show 10, 25 and 30, and the last figure is the total for the litter.
QString AppLocalizationsIt::reportsExpenseReportBody() const
{
    return u"Tutte le spese di una cucciolata, con un totale progressivo."_s;
}

QString AppLocalizationsIt::reportsFinancialReportTitle() const { return u"Rapporto finanziario"_s; }

// Income here means payments by buyers and nothing else, and the net is what remains after the
// cattery's expenses. Payments of 500 and expenses of 700 leave -200, so the net can be below
// zero.
QString AppLocalizationsIt::reportsFinancialReportBody() const
{
    return u"Entrate totali dai pagamenti degli acquirenti, spese totali dell'allevamento e il netto."_s;
}

QString AppLocalizationsIt::reportsAllCats() const { return u"Tutti i gatti"_s; }

QString AppLocalizationsIt::reportsSelectLitter() const { return u"Seleziona cucciolata"_s; }

// Refers to one report that has nothing to include, not to an empty application. It belongs where
// a report was requested, while the empty lists have titles and hints of their own.
QString AppLocalizationsIt::reportsNoDataToExport() const
{
    return u"Non ci sono ancora record da includere in questo rapporto."_s;
}

QString AppLocalizationsIt::reportSectionPedigreeSummary() const
{
    return u"Pedigree (antenati registrati)"_s;
}

// Denies both parents at once, so it is right only when neither is recorded. With just a father
// known the sentence would be false, even if the rest of the pedigree is empty.
// pedigreePickerNoParentsRecorded is the shorter wording for a picker entry.
QString AppLocalizationsIt::reportPedigreeNoAncestors() const
{
    return u"Nessun padre né madre registrati."_s;
}

QString AppLocalizationsIt::reportSectionLitterOverview() const { return u"Panoramica della cucciolata"_s; }

// Financials and contracts

QString AppLocalizationsIt::financialTotalIncome() const { return u"Entrate totali"_s; }

QString AppLocalizationsIt::financialTotalExpenses() const { return u"Spese totali"_s; }

QString AppLocalizationsIt::financialNet() const { return u"Netto"_s; }

QString AppLocalizationsIt::financialsEmptyTitle() const { return u"Ancora nessuna transazione"_s; }

QString AppLocalizationsIt::financialsEmptyBody() const
{
    return u"I pagamenti e le spese che registri compariranno qui."_s;
}

QString AppLocalizationsIt::contractsAddContract() const { return u"Aggiungi contratto"_s; }

QString AppLocalizationsIt::contractsEmptyTitle() const { return u"Ancora nessun contratto"_s; }

QString AppLocalizationsIt::contractsEmptyBody() const
{
    return u"Aggiungi un contratto di vendita, una garanzia sanitaria o un altro contratto per generare un documento stampabile redatto in modo professionale."_s;
}

// Masculine because it describes il contratto. The text equals contractFormSigned, but this one is
// paired with contractsPending as a state, whereas the other labels a field in the form.
QString AppLocalizationsIt::contractsSigned() const { return u"Firmato"_s; }

QString AppLocalizationsIt::contractsPending() const { return u"In attesa di firma"_s; }

QString AppLocalizationsIt::contractFormTitleNew() const { return u"Nuovo contratto"_s; }

QString AppLocalizationsIt::contractFormTitleEdit() const { return u"Modifica contratto"_s; }

QString AppLocalizationsIt::contractFormType() const { return u"Tipo di contratto"_s; }

QString AppLocalizationsIt::contractFormKitten() const { return u"Gattino"_s; }

QString AppLocalizationsIt::contractFormBuyer() const { return u"Acquirente"_s; }

QString AppLocalizationsIt::contractFormDate() const { return u"Data"_s; }

QString AppLocalizationsIt::contractFormPurchasePrice() const { return u"Prezzo di acquisto"_s; }

// The amount arrives as finished text and is added unchanged, so the currency sign, the decimals
// and the rounding are up to the caller. Nothing here can tell whether the amount is the whole
// price.
QString AppLocalizationsIt::contractFormPaidInFull(const QString& amount) const
{
    return u"Pagato per intero: "_s + amount;
}

// Metà is fixed wording, but the method neither divides nor checks anything. For a price of 1500
// the caller has to pass 750 as the deposit and 750 as the balance. Both arguments are strings, so
// passing them in the wrong order compiles and would show the balance as the deposit.
QString AppLocalizationsIt::contractFormDepositBalance(const QString& deposit, const QString& balance) const
{
    return u"Acconto (metà): "_s + deposit + u" · Saldo alla consegna: "_s + balance;
}

QString AppLocalizationsIt::contractFormSigned() const { return u"Firmato"_s; }

QString AppLocalizationsIt::contractFormNotes() const { return u"Note"_s; }

// Counts three people who sign and date: buyer, breeder and a witness. The printed document has to
// offer a place for each of them for this hint to be of use.
QString AppLocalizationsIt::contractFormSignatureHint() const
{
    return u"Stampa o condividi il PDF affinché l'acquirente, l'allevatore e un testimone possano firmarlo e datarlo."_s;
}

QString AppLocalizationsIt::contractFormPrintPdf() const { return u"Stampa"_s; }

QString AppLocalizationsIt::contractFormSharePdf() const { return u"Condividi / invia per e-mail"_s; }

// An entry such as 1,500 can be read in two ways: with a decimal comma it is 1.5, with a thousands
// separator it is 1500. The two examples in the text are exactly these readings, written so that
// only one meaning is left. Guessing instead could put a price in a contract that is wrong by a
// factor of one thousand.
QString AppLocalizationsIt::contractFormPriceAmbiguous() const
{
    return u"È una virgola decimale o un separatore delle migliaia? Scrivi il prezzo senza, ad esempio 1500 o 1.5."_s;
}

// For entries that are no number at all, in contrast to contractFormPriceAmbiguous, where there
// are two possible numbers. The example 1499.50 shows the decimal point, which an Italian reader
// would not expect.
QString AppLocalizationsIt::contractFormPriceUnreadable() const
{
    return u"Inserisci il prezzo come numero, ad esempio 1500 o 1499.50."_s;
}

QString AppLocalizationsIt::contractWriteFailed() const
{
    return u"Impossibile salvare il contratto. Riprova."_s;
}

// Covers both creating and saving the document in one sentence, so the caller need not tell the
// two apart. A failure to store the contract record itself belongs to contractWriteFailed, which
// suggests another attempt.
QString AppLocalizationsIt::contractPdfFailed() const
{
    return u"Impossibile creare o salvare il documento del contratto."_s;
}

// The 50% is part of the name of this contract and agrees with Acconto (metà) in
// contractFormDepositBalance and with kittenPlacementReservedHelp. A different deposit share would
// have to be changed in all three.
QString AppLocalizationsIt::contractTypeKittenReservation() const
{
    return u"Contratto di prenotazione del gattino (acconto del 50%)"_s;
}

QString AppLocalizationsIt::contractTypeKittenPurchaseInFull() const
{
    return u"Contratto di acquisto del gattino (pagato per intero)"_s;
}

QString AppLocalizationsIt::contractTypeSaleAgreement() const { return u"Contratto di vendita"_s; }

QString AppLocalizationsIt::contractTypeHealthGuarantee() const { return u"Garanzia sanitaria"_s; }

// Sterilizzazione covers the operation for both sexes, so one word is enough where the method name
// uses two. No separate text for males and females is needed.
QString AppLocalizationsIt::contractTypeSpayNeuterAgreement() const
{
    return u"Contratto di sterilizzazione"_s;
}

QString AppLocalizationsIt::contractTypeStudAgreement() const { return u"Contratto di monta"_s; }

QString AppLocalizationsIt::contractTypeCoOwnership() const { return u"Contratto di comproprietà"_s; }

QString AppLocalizationsIt::contractTypeOther() const { return u"Altro"_s; }

// Temperament, welfare and education

QString AppLocalizationsIt::temperamentPeople() const { return u"Persone"_s; }

QString AppLocalizationsIt::temperamentChildren() const { return u"Bambini"_s; }

QString AppLocalizationsIt::temperamentCats() const { return u"Altri gatti"_s; }

QString AppLocalizationsIt::temperamentOtherAnimals() const { return u"Altri animali"_s; }

QString AppLocalizationsIt::temperamentStrangers() const { return u"Estranei"_s; }

QString AppLocalizationsIt::temperamentHandling() const { return u"Manipolazione"_s; }

QString AppLocalizationsIt::temperamentGrooming() const { return u"Toelettatura"_s; }

QString AppLocalizationsIt::temperamentVeterinaryHandling() const { return u"Manipolazione veterinaria"_s; }

QString AppLocalizationsIt::temperamentNoiseSensitivity() const { return u"Sensibilità ai rumori"_s; }

QString AppLocalizationsIt::temperamentFear() const { return u"Paura"_s; }

QString AppLocalizationsIt::temperamentAnxiety() const { return u"Ansia"_s; }

QString AppLocalizationsIt::temperamentCarrierAndTravel() const { return u"Trasportino e viaggi"_s; }

QString AppLocalizationsIt::temperamentAggression() const { return u"Aggressività"_s; }

QString AppLocalizationsIt::temperamentLitterBoxHabits() const { return u"Uso della lettiera"_s; }

QString AppLocalizationsIt::temperamentPlayfulness() const { return u"Gioco e attività"_s; }

QString AppLocalizationsIt::temperamentEnvironmentalStability() const { return u"Stabilità ambientale"_s; }

// Says that nobody has watched for this trait, which is not a poor rating. The scale itself starts
// with temperamentRatingNeedsWork, so treating this value as the lowest step would judge a cat
// that was not assessed.
QString AppLocalizationsIt::temperamentRatingNotObserved() const { return u"Non osservato"_s; }

QString AppLocalizationsIt::temperamentRatingNeedsWork() const { return u"Da migliorare"_s; }

QString AppLocalizationsIt::temperamentRatingDeveloping() const { return u"In sviluppo"_s; }

QString AppLocalizationsIt::temperamentRatingReliable() const { return u"Affidabile"_s; }

QString AppLocalizationsIt::temperamentRatingExcellent() const { return u"Eccellente"_s; }

QString AppLocalizationsIt::temperamentGeneralNotes() const { return u"Note generali sul temperamento"_s; }

QString AppLocalizationsIt::temperamentAxisNotes() const { return u"Note"_s; }

// Attributes the observations to the breeder or owner alone. welfareDisclaimer adds observations
// reported by a veterinarian, so the two disclaimers are not interchangeable.
QString AppLocalizationsIt::temperamentDisclaimer() const
{
    return u"Osservazioni standardizzate registrate dall'allevatore/proprietario — non una valutazione comportamentale professionale."_s;
}

QString AppLocalizationsIt::welfareSevereBrachycephaly() const { return u"Brachicefalia grave"_s; }

QString AppLocalizationsIt::welfareRespiratoryCompromise() const { return u"Compromissione respiratoria"_s; }

QString AppLocalizationsIt::welfareNarrowNostrils() const
{
    return u"Narici strette / dotti lacrimali ostruiti"_s;
}

QString AppLocalizationsIt::welfareCongenitalDeafness() const
{
    return u"Sordità congenita (es. bianco dominante, occhi azzurri)"_s;
}

QString AppLocalizationsIt::welfareSevereOrthopedicAbnormalities() const
{
    return u"Anomalie scheletriche (osteocondrodisplasia, difetti spinali Manx)"_s;
}

QString AppLocalizationsIt::welfareExtremeBodyProportions() const
{
    return u"Proporzioni corporee estreme"_s;
}

QString AppLocalizationsIt::welfareReproductiveDifficulty() const { return u"Difficoltà riproduttiva"_s; }

QString AppLocalizationsIt::welfareNaturalMatingDifficulty() const
{
    return u"Difficoltà di accoppiamento naturale"_s;
}

QString AppLocalizationsIt::welfareHighRiskPregnancy() const { return u"Gravidanza ad alto rischio"_s; }

QString AppLocalizationsIt::welfareHighRiskDelivery() const { return u"Parto ad alto rischio"_s; }

QString AppLocalizationsIt::welfarePreviousCSection() const { return u"Precedente taglio cesareo"_s; }

QString AppLocalizationsIt::welfareSeriousInheritedNeurologicalConditions() const
{
    return u"Gravi condizioni neurologiche ereditarie"_s;
}

QString AppLocalizationsIt::welfareSeriousInheritedEyeDisease() const
{
    return u"Grave malattia oculare ereditaria"_s;
}

QString AppLocalizationsIt::welfareSeriousChronicDisease() const { return u"Grave malattia cronica"_s; }

QString AppLocalizationsIt::welfareSevereDentalJawAbnormalities() const
{
    return u"Gravi anomalie dentali/mascellari"_s;
}

// Nobody has looked yet. welfareStatusNoConcernObserved means that someone has looked and found
// nothing, and showing that text for an empty entry would claim a check that did not take place.
QString AppLocalizationsIt::welfareStatusNotAssessed() const { return u"Non valutato"_s; }

QString AppLocalizationsIt::welfareStatusNoConcernObserved() const
{
    return u"Nessuna criticità osservata"_s;
}

// Marks a suspicion and therefore recommends a visit to the veterinarian. Once a veterinarian has
// confirmed it, welfareStatusConfirmedConcern applies, which says so in brackets and no longer
// gives the advice.
QString AppLocalizationsIt::welfareStatusPossibleConcern() const
{
    return u"Possibile criticità — si raccomanda un controllo veterinario"_s;
}

QString AppLocalizationsIt::welfareStatusConfirmedConcern() const
{
    return u"Criticità confermata (veterinaria)"_s;
}

QString AppLocalizationsIt::welfareGeneralNotes() const { return u"Note generali sul benessere"_s; }

QString AppLocalizationsIt::welfareConcernNotes() const { return u"Note"_s; }

// States that the application neither diagnoses nor assesses. That limits how the other welfare
// texts may be worded: they may report what was seen or recommend a check, but must not draw a
// medical conclusion of their own.
QString AppLocalizationsIt::welfareDisclaimer() const
{
    return u"Osservazioni standardizzate registrate dall'allevatore/proprietario o riferite da un veterinario — questa app non formula diagnosi né valutazioni veterinarie."_s;
}

// Nearly the same as eduEthicsTitle, which says riproduzione etica instead. This title goes with
// the short statement in ethicalBreedingBody, the other with the longer guide, so take care which
// of the two is being edited.
QString AppLocalizationsIt::ethicalBreedingTitle() const { return u"Principi di allevamento etico"_s; }

QString AppLocalizationsIt::ethicalBreedingBody() const
{
    return u"La salute prima dell'aspetto. Il benessere prima del profitto. Considera il temperamento, la diversità genetica e la conservazione della razza; coinvolgi il tuo veterinario, esegui i test sanitari appropriati e pianifica la tua responsabilità di allevatore per tutta la vita dei tuoi gatti e il collocamento di ogni gattino. Non far mai riprodurre un gatto solo perché è registrato, titolato o attraente."_s;
}

QString AppLocalizationsIt::educationOpenGuides() const { return u"Guide per allevatori"_s; }

QString AppLocalizationsIt::educationScreenBody() const
{
    return u"Materiale di riferimento su allevamento etico, test sanitari e standard di razza."_s;
}

QString AppLocalizationsIt::eduEthicsTitle() const { return u"Principi di riproduzione etica"_s; }

QString AppLocalizationsIt::eduEthicsBody() const
{
    return u"Fai riprodurre solo gatti che hanno superato i test sanitari consigliati per la loro razza e di cui è noto il gruppo sanguigno. Privilegia il temperamento e la solidità fisica rispetto a un aspetto estremo. Abbi un piano per ogni gattino, compresa la possibilità di riprenderlo se la nuova casa non funziona. Non far accoppiare una fattrice prima che sia fisicamente matura (di solito ad almeno 10–12 mesi e ben sviluppata), concedile il tempo di riprendersi tra una cucciolata e l'altra e non far riprodurre gatti con malattie ereditarie note. Tieni i maschi interi e le fattrici in calore in spazi sicuri e arricchiti, mai liberi di girare all'aperto."_s;
}

QString AppLocalizationsIt::eduHealthCertTitle() const
{
    return u"Screening sanitario per gatti riproduttori"_s;
}

// Warns that a clear heart scan describes only the day of the examination and has to be repeated.
// A stored result without its date would lose that meaning. The last sentence ties every
// certificate to the cat through the microchip number.
QString AppLocalizationsIt::eduHealthCertBody() const
{
    return u"I controlli di base per ogni gatto riproduttore sono il gruppo sanguigno (A/B/AB), test FeLV e FIV negativi prima di qualsiasi accoppiamento o dell'ingresso di un nuovo gatto, e i test del DNA rilevanti per la razza (PKD1, PK-Def, PRA, SMA e le mutazioni HCM, dove note). Per le razze predisposte alla cardiomiopatia ipertrofica serve un'ecocardiografia eseguita da un cardiologo veterinario, da ripetere nel tempo perché un esito negativo fotografa solo il momento dell'esame e l'HCM può svilupparsi più avanti. Il numero di microchip su ogni certificato deve corrispondere a quello del gatto."_s;
}

QString AppLocalizationsIt::eduCoiTitle() const { return u"Capire il coefficiente di consanguineità"_s; }

// Two limits of the figure are stated here and must not be lost in a shorter version: few recorded
// generations can make it too low, and it does not replace DNA tests. pedigreeIncompleteNotice and
// pedigreeCoiDisclaimer repeat them next to the pedigree figure.
QString AppLocalizationsIt::eduCoiBody() const
{
    return u"Il coefficiente di consanguineità (COI) stima, in base alle generazioni registrate, la probabilità che le due copie di un gene ereditate da un gattino siano identiche perché provengono da un antenato comune. Un COI più basso indica un accoppiamento geneticamente più vario. Un pedigree con poche generazioni può sottostimarlo, perché non conta gli antenati comuni più lontani, e il COI non sostituisce i test di parentela basati sul DNA."_s;
}

QString AppLocalizationsIt::eduKitteningTitle() const { return u"Lista di preparazione al parto"_s; }

// Counts the pregnancy from the first mating: 63 to 67 days, with 65 as the mean. A mating on day
// 0 is thus expected to end around day 65, and the box should be ready about a week earlier, near
// day 58. An expected birth date worked out from another length would contradict this guide.
QString AppLocalizationsIt::eduKitteningBody() const
{
    return u"La gravidanza dura circa 63–67 giorni (65 in media) dal primo accoppiamento. Prepara la cassetta parto in un luogo tranquillo e caldo circa una settimana prima della data prevista e tieni a portata di mano asciugamani puliti, una bilancia al grammo, forbici sterili e filo o clamp, latte sostitutivo e biberon, una fonte di calore e il numero di reperibilità del veterinario. I segni del travaglio sono irrequietezza, ricerca del nido, rifiuto del cibo, un calo della temperatura corporea e vocalizzazioni; i gattini nascono di solito a 10–60 minuti l'uno dall'altro. Chiama il veterinario se ci sono 20–30 minuti di spinte intense senza che nasca un gattino, più di 2 ore tra un gattino e l'altro quando ne mancano ancora, perdite verde-nerastre o ematiche prima del primo gattino, o se la fattrice è debole o sofferente. Pesa ogni gattino alla nascita e poi ogni giorno."_s;
}

QString AppLocalizationsIt::eduFelineCycleTitle() const { return u"Il ciclo riproduttivo felino"_s; }

// The three ways of examining a pregnancy that are named here, palpation, ultrasound and
// radiograph, are also the choices in the pregnancyConfirmation texts. Their time windows differ:
// ultrasound from about day 15 to 20, palpation around day 17 to 25, and counting by radiograph
// only after about day 45.
QString AppLocalizationsIt::eduFelineCycleBody() const
{
    return u"Le gatte sono poliestrali stagionali: vanno in calore ogni 2–3 settimane per circa 4–10 giorni, e alcune gatte che vivono in casa lo fanno tutto l'anno. La gatta ha un'ovulazione indotta, quindi più accoppiamenti nell'arco di 1–3 giorni migliorano il concepimento. Un accoppiamento sterile può causare una pseudogravidanza di circa 5–7 settimane. Una cucciolata può avere più di un padre, cosa verificabile con un test di paternità del DNA. La gravidanza si conferma con l'ecografia a partire dal giorno 15–20 circa o con la palpazione intorno ai giorni 17–25, e i gattini si contano con la radiografia dopo il giorno 45 circa. Calori frequenti senza accoppiamento sfiniscono la fattrice."_s;
}

QString AppLocalizationsIt::eduBloodTypeTitle() const
{
    return u"Gruppi sanguigni e isoeritrolisi neonatale"_s;
}

// The danger lies in one direction: a type B mother mated with an A or AB father. niRiskHighBody
// names the same pairing and the same 16 to 24 hours without the mother's milk, so a correction to
// either figure has to be made in both texts.
QString AppLocalizationsIt::eduBloodTypeBody() const
{
    return u"I gatti hanno i gruppi sanguigni A, B e, raramente, AB; il gruppo A è dominante sul B. I gatti di gruppo B hanno forti anticorpi naturali contro il gruppo A, che una fattrice di gruppo B trasmette ai gattini con il colostro durante il primo giorno. I gattini di gruppo A nati da una fattrice di gruppo B accoppiata con un maschio A o AB che poppano nelle prime 16–24 ore possono sviluppare l'isoeritrolisi neonatale, spesso fatale. Per prevenirla, determina il gruppo sanguigno di ogni gatto riproduttore e registralo nel suo profilo, ed evita gli accoppiamenti fattrice B × maschio A, oppure determina il gruppo dei gattini alla nascita e affida i gattini di gruppo A a una balia o allattali artificialmente per il primo giorno. Il gruppo B è frequente in razze come British Shorthair, Devon Rex, Cornish Rex e in alcune linee di Persiano/Esotico, Sacro di Birmania e Ragdoll."_s;
}

QString AppLocalizationsIt::eduKittenDevTitle() const { return u"Sviluppo del gattino ed età di cessione"_s; }

// The handover age of not before 12 to 13 weeks has to agree with the 12 weeks in
// kittenPlacementReservedHelp and kittenPlacementPlacedHelp. The text also gives a yardstick for
// the weight entries: a kitten of 100 g at birth should reach about 200 g within 7 to 10 days.
QString AppLocalizationsIt::eduKittenDevBody() const
{
    return u"Pesa i gattini ogni giorno per due settimane: il peso alla nascita raddoppia circa in 7–10 giorni, e un gattino che perde peso o non cresce per più di un giorno ha bisogno del veterinario. Gli occhi si aprono a 7–14 giorni e le orecchie intorno alle 2 settimane; camminano a 3 settimane e da circa 4 settimane iniziano con il cibo morbido e la lettiera. Il periodo di socializzazione va all'incirca dalle 2 alle 7 settimane: maneggiali con delicatezza ogni giorno, falli toccare da più persone e abituali ai rumori di casa. Sverminali e fai le vaccinazioni essenziali (panleucopenia, herpesvirus e calicivirus) a partire da circa 8–9 settimane, con un richiamo 3–4 settimane dopo; FeLV e rabbia in base al rischio e alle norme locali. Cedili alla nuova famiglia non prima delle 12–13 settimane, vaccinati, con microchip e visitati da un veterinario."_s;
}

QString AppLocalizationsIt::eduColourGeneticsTitle() const
{
    return u"Basi di genetica del colore del mantello"_s;
}

// The last sentence sends the reader to the calculator and its X-linked option, which appears
// there as geneticPatternXLinkedRecessive. Renaming or removing that option affects this guide
// too. The reason is given at the start: orange sits on the X chromosome, so males and females
// inherit it differently.
QString AppLocalizationsIt::eduColourGeneticsBody() const
{
    return u"Il rosso (arancio) è legato al cromosoma X: un maschio è O oppure o, una femmina O/O, o/o o tartarugata (O/o), quindi le tartarugate sono quasi sempre femmine e un maschio tartarugato è di solito XXY e sterile. La diluizione (d/d) è recessiva e trasforma il nero in blu, il rosso in crema e il cioccolato in lilla. Il colourpoint (cs) è recessivo e sensibile alla temperatura. Il tabby si manifesta solo nei gatti agouti (A_), mentre i solidi sono a/a. Il pelo lungo è recessivo (l/l). Il bianco dominante (W) maschera gli altri colori e, con gli occhi azzurri, è associato alla sordità: fai controllare l'udito dei gattini bianchi (BAER). Il calcolatore di ereditarietà gestisce i caratteri a gene singolo, e la sua opzione legata all'X corrisponde al gene rosso."_s;
}

QString AppLocalizationsIt::eduDominantTraitsTitle() const
{
    return u"Geni Fold, Manx e delle zampe corte"_s;
}

// The rule never to mate two cats that both show the trait appears again in
// dominantTraitPairingWarning, which describes the traits as folded ears, missing tail and short
// legs in place of breed names. Keep the two in agreement, since one explains what the other warns
// about.
QString AppLocalizationsIt::eduDominantTraitsBody() const
{
    return u"Alcuni geni dominanti che definiscono una razza sono dannosi in doppia dose. Ogni Scottish Fold porta il gene Fd e sviluppa un certo grado di osteocondrodisplasia, e i gattini di un accoppiamento Fold × Fold ne soffrono in forma grave. Il gene M dell'assenza di coda del Manx è letale prima della nascita in doppia dose, e i gatti senza coda possono soffrire della sindrome di Manx. Le zampe corte del Munchkin derivano da un gene dominante di condrodisplasia. La regola: non accoppiare mai due gatti che mostrino entrambi il carattere. Gli enti di registrazione e alcuni paesi limitano queste razze."_s;
}

// Cats

QString AppLocalizationsIt::catsAddCat() const { return u"Aggiungi gatto"_s; }

QString AppLocalizationsIt::catsSearchHint() const { return u"Cerca gatti"_s; }

QString AppLocalizationsIt::catsFavoritesOnly() const { return u"Solo preferiti"_s; }

QString AppLocalizationsIt::catsEmptyTitle() const { return u"Ancora nessun gatto"_s; }

QString AppLocalizationsIt::catsEmptyBody() const { return u"Aggiungi il tuo primo gatto per iniziare."_s; }

// Expects whole years. Both forms use the marker, so 1 gives 1 anno and 7 gives 7 anni. A kitten
// under one year has no phrase of its own, because no zero wording is supplied; an age that cannot
// be worked out is covered by catsAgeUnknown.
QString AppLocalizationsIt::catsAgeYears(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} anno"_s, .other = u"{count} anni"_s});
}

QString AppLocalizationsIt::catsAgeUnknown() const { return u"Età sconosciuta"_s; }

QString AppLocalizationsIt::catsRetired() const { return u"Ritirato dalla riproduzione"_s; }

// Names the action and not the state, so it belongs to a cat that is not yet a favourite.
// catsUnfavorite belongs to one that already is. Swapping them would announce the opposite of what
// a click does.
QString AppLocalizationsIt::catsFavorite() const { return u"Aggiungi ai preferiti"_s; }

QString AppLocalizationsIt::catsUnfavorite() const { return u"Rimuovi dai preferiti"_s; }

QString AppLocalizationsIt::catsSexMale() const { return u"Maschio"_s; }

QString AppLocalizationsIt::catsSexFemale() const { return u"Femmina"_s; }

QString AppLocalizationsIt::catFormTitleNew() const { return u"Aggiungi gatto"_s; }

QString AppLocalizationsIt::catFormTitleEdit() const { return u"Modifica gatto"_s; }

QString AppLocalizationsIt::catFormSectionIdentification() const { return u"Identificazione"_s; }

QString AppLocalizationsIt::catFormSectionPhysical() const { return u"Caratteristiche fisiche"_s; }

QString AppLocalizationsIt::catFormSectionPedigree() const { return u"Genealogia"_s; }

QString AppLocalizationsIt::catFormSectionTemperament() const { return u"Temperamento"_s; }

QString AppLocalizationsIt::catFormSectionWelfareReview() const { return u"Valutazione del benessere"_s; }

QString AppLocalizationsIt::catFormRegisteredName() const { return u"Nome di iscrizione"_s; }

QString AppLocalizationsIt::catFormCallName() const { return u"Nome d'uso"_s; }

QString AppLocalizationsIt::catFormSex() const { return u"Sesso"_s; }

QString AppLocalizationsIt::catFormDateOfBirth() const { return u"Data di nascita"_s; }

QString AppLocalizationsIt::catFormBreed() const { return u"Razza"_s; }

QString AppLocalizationsIt::catFormSelectBreed() const { return u"Seleziona razza"_s; }

QString AppLocalizationsIt::catFormRegistrationNumber() const { return u"Numero di iscrizione"_s; }

QString AppLocalizationsIt::catFormRegistrationOrg() const { return u"Ente di iscrizione"_s; }

QString AppLocalizationsIt::catFormMicrochipNumber() const { return u"Numero di microchip"_s; }

QString AppLocalizationsIt::catFormTattoo() const { return u"Tatuaggio"_s; }

QString AppLocalizationsIt::catFormDnaProfileNumber() const { return u"Numero del profilo DNA"_s; }

QString AppLocalizationsIt::catFormBreederName() const { return u"Allevatore"_s; }

QString AppLocalizationsIt::catFormOwnerName() const { return u"Proprietario"_s; }

QString AppLocalizationsIt::catFormCountry() const { return u"Paese"_s; }

QString AppLocalizationsIt::catFormLocation() const { return u"Ubicazione"_s; }

QString AppLocalizationsIt::catFormTitles() const { return u"Titoli"_s; }

QString AppLocalizationsIt::catFormTitlesHelper() const
{
    return u"es. CH, GC, SGC, IW — testo libero, i sistemi di titoli variano a seconda dell'ente."_s;
}

QString AppLocalizationsIt::catFormColor() const { return u"Colore"_s; }

QString AppLocalizationsIt::catFormVariety() const { return u"Varietà"_s; }

QString AppLocalizationsIt::catFormCoatType() const { return u"Tipo di mantello"_s; }

QString AppLocalizationsIt::catFormCoatLength() const { return u"Lunghezza del pelo"_s; }

QString AppLocalizationsIt::catFormMarkings() const { return u"Macchie/segni"_s; }

QString AppLocalizationsIt::catFormBodyConditionScore() const
{
    return u"Punteggio di condizione corporea (1–9)"_s;
}

// Explains the ends and the middle of the scale: 1 is severely underweight, 9 severely obese, and
// 4 to 5 usually ideal. A higher score is therefore not a better one, which must be kept in mind
// when scores are sorted or coloured.
QString AppLocalizationsIt::catFormBcsHelper() const
{
    return u"1 = gravemente sottopeso, 9 = gravemente obeso; 4–5 è in genere l'ideale."_s;
}

QString AppLocalizationsIt::catFormHeight() const { return u"Altezza (cm)"_s; }

// Asks for the decimal point, with 4.2 as the example, because 4,2 is what an Italian user would
// type first. It is the counterpart of errorNumberUnreadable, with an example in the usual range
// of a cat's weight.
QString AppLocalizationsIt::catFormNumberUnreadable() const { return u"Inserisci un numero con il punto come separatore decimale, per esempio 4.2."_s; }

// For fields that take no fraction, such as the body condition score. An entry of 4.5 is a
// readable number and would not fit catFormNumberUnreadable, yet it still has to be refused, and
// that is what this text is for.
QString AppLocalizationsIt::catFormWholeNumberRequired() const { return u"Inserisci un numero intero, per esempio 5."_s; }

QString AppLocalizationsIt::catFormBloodType() const { return u"Gruppo sanguigno"_s; }

// Tells the user why the field matters: the warnings in niRiskHighBody and niRiskUnknownBody
// depend on the blood types of both parents. Leaving the field empty does not mean that there is
// no risk.
QString AppLocalizationsIt::catFormBloodTypeHelper() const
{
    return u"Gruppo sanguigno felino A/B/AB, da una card per la tipizzazione o da un test del DNA. Serve per evitare l'isoeritrolisi neonatale."_s;
}

QString AppLocalizationsIt::catFormSire() const { return u"Padre"_s; }

QString AppLocalizationsIt::catFormDam() const { return u"Madre"_s; }

QString AppLocalizationsIt::catFormSelectCat() const { return u"Seleziona gatto"_s; }

QString AppLocalizationsIt::catFormNotes() const { return u"Note"_s; }

QString AppLocalizationsIt::catFormWeight() const { return u"Peso"_s; }

QString AppLocalizationsIt::catFormWeightKg() const { return u"Peso (kg)"_s; }

QString AppLocalizationsIt::catFormChoosePhoto() const { return u"Scegli foto"_s; }

QString AppLocalizationsIt::catFormChangePhoto() const { return u"Cambia foto"_s; }

QString AppLocalizationsIt::catFormRemovePhoto() const { return u"Rimuovi foto"_s; }

QString AppLocalizationsIt::catFormAdditionalPhotosTitle() const { return u"Altre foto"_s; }

// One message for two failures, reading the picture and copying it, together with the assurance
// that the photos are unchanged. The assurance requires that an existing photo is given up only
// once the new one is in place.
QString AppLocalizationsIt::catFormPhotoUnreadable() const { return u"Impossibile leggere o copiare questa immagine. Le foto non sono cambiate."_s; }

QString AppLocalizationsIt::catFormAddWeightEntry() const { return u"Aggiungi pesata"_s; }

QString AppLocalizationsIt::catFormEditWeightEntry() const { return u"Modifica pesata"_s; }

QString AppLocalizationsIt::catFormNoWeightEntries() const { return u"Ancora nessuna pesata."_s; }

// Promises that the entries are still there. The form must therefore stay open with its fields
// filled after a failed save; closing or reloading it would make this text false.
QString AppLocalizationsIt::catFormSaveFailed() const { return u"Impossibile salvare il gatto. I dati inseriti sono ancora qui."_s; }

QString AppLocalizationsIt::weightHistoryDate() const { return u"Data"_s; }

QString AppLocalizationsIt::weightHistoryNotes() const { return u"Note"_s; }

QString AppLocalizationsIt::catProfileTabOverview() const { return u"Panoramica"_s; }

QString AppLocalizationsIt::catProfileTabHealth() const { return u"Salute"_s; }

QString AppLocalizationsIt::catProfileTabGenetics() const { return u"Genetica"_s; }

QString AppLocalizationsIt::catProfileViewPedigree() const { return u"Vedi pedigree"_s; }

QString AppLocalizationsIt::catProfileAddHealthRecord() const { return u"Aggiungi evento sanitario"_s; }

QString AppLocalizationsIt::catProfileAddGeneticTest() const { return u"Aggiungi test genetico"_s; }

QString AppLocalizationsIt::catProfileHealthEmptyTitle() const { return u"Ancora nessun evento sanitario"_s; }

// Addresses one cat in its own profile and asks for a first entry. healthEmptyBody speaks about
// events of any cat, although both screens share the same title wording.
QString AppLocalizationsIt::catProfileHealthEmptyBody() const
{
    return u"Aggiungi una visita veterinaria, una vaccinazione o un altro evento sanitario."_s;
}

QString AppLocalizationsIt::catProfileGeneticsEmptyTitle() const { return u"Ancora nessun test genetico"_s; }

QString AppLocalizationsIt::catProfileGeneticsEmptyBody() const
{
    return u"Aggiungi il risultato di un test del DNA o genetico per questo gatto."_s;
}

QString AppLocalizationsIt::catProfileNotFound() const { return u"Gatto non trovato"_s; }

QString AppLocalizationsIt::catDeleteConfirmTitle() const { return u"Eliminare questo gatto?"_s; }

// Spells out two different effects. The cat's own profile, health events and genetic results are
// deleted, while a cat that names it as a parent loses only that link and keeps its record.
// Matings and litters are not mentioned, because catDeleteBlockedBody says that those prevent the
// deletion.
QString AppLocalizationsIt::catDeleteConfirmBody() const
{
    return u"Il profilo di questo gatto, i suoi eventi sanitari e i risultati dei suoi test genetici verranno eliminati definitivamente. Se risulta padre o madre di un altro gatto, quel collegamento del pedigree verrà rimosso — la scheda dell'altro gatto non verrà modificata. L'operazione non può essere annullata."_s;
}

QString AppLocalizationsIt::catDeleteBlockedTitle() const { return u"Impossibile eliminare questo gatto"_s; }

// Explains what to do next: delete the matings or litters first, or keep the cat. Being a parent
// in another cat's pedigree does not block the deletion, as catDeleteConfirmBody shows; only
// matings and litters do.
QString AppLocalizationsIt::catDeleteBlockedBody() const
{
    return u"Questo gatto risulta padre o madre in uno o più accoppiamenti o cucciolate. Elimina prima quei record oppure conserva il profilo di questo gatto per la storia del tuo allevamento."_s;
}

QString AppLocalizationsIt::catDeleteBlockedClose() const { return u"Chiudi"_s; }

// Nothing was changed is a strong statement for a deletion that also touches health events, test
// results and parent links. It holds only if all these steps succeed or are undone together.
QString AppLocalizationsIt::catDeleteFailed() const { return u"Impossibile eliminare il gatto. Non è stato modificato nulla."_s; }

// Health and documents

QString AppLocalizationsIt::healthEmptyTitle() const { return u"Ancora nessun evento sanitario"_s; }

// The same sentence is used by vetRecordsEmptyBody. Here it stands for no events at all, there for
// a category without entries, where vetRecordsEmptyTitle makes the difference clear.
QString AppLocalizationsIt::healthEmptyBody() const
{
    return u"Gli eventi sanitari che aggiungi per qualsiasi gatto compariranno qui."_s;
}

// Simply puts Per before the name, so Micia gives Per Micia. An empty name would leave the
// preposition hanging with a space after it, so a cat without a name needs some other identifier
// passed in.
QString AppLocalizationsIt::healthForCat(const QString& name) const { return u"Per "_s + name; }

QString AppLocalizationsIt::healthFormTitleNew() const { return u"Aggiungi evento sanitario"_s; }

QString AppLocalizationsIt::healthFormTitleEdit() const { return u"Modifica evento sanitario"_s; }

QString AppLocalizationsIt::healthFormType() const { return u"Tipo"_s; }

QString AppLocalizationsIt::healthFormDate() const { return u"Data"_s; }

QString AppLocalizationsIt::healthFormReason() const { return u"Motivo"_s; }

QString AppLocalizationsIt::healthFormVeterinarian() const { return u"Veterinario"_s; }

QString AppLocalizationsIt::healthFormDiagnosis() const { return u"Diagnosi"_s; }

QString AppLocalizationsIt::healthFormTreatment() const { return u"Trattamento"_s; }

QString AppLocalizationsIt::healthFormMedication() const { return u"Farmaci"_s; }

QString AppLocalizationsIt::healthFormDosage() const { return u"Dosaggio"_s; }

QString AppLocalizationsIt::healthFormDurationDays() const { return u"Durata (giorni)"_s; }

QString AppLocalizationsIt::healthFormWeightKg() const { return u"Peso (kg)"_s; }

QString AppLocalizationsIt::healthFormNotes() const { return u"Note"_s; }

// Asks for whole days, because the label healthFormDurationDays fixes the unit. Two weeks have to
// be entered as 14, and half a day cannot be expressed.
QString AppLocalizationsIt::healthFormDurationUnreadable() const { return u"Inserisci giorni interi, ad esempio 7."_s; }

// Names the unit as well as the point, so that neither grams nor a comma is entered: 4200 g is to
// be written as 4.2. The example agrees with the one in catFormNumberUnreadable.
QString AppLocalizationsIt::healthFormWeightUnreadable() const { return u"Inserisci il peso in chilogrammi con il punto, ad esempio 4.2."_s; }

// Speaks of la modifica, the change, and so fits saving as well as deleting an entry. It claims
// that the stored data is as before, so it must not be shown after part of a change has gone
// through.
QString AppLocalizationsIt::healthFormWriteFailed() const { return u"Non è stato possibile salvare la modifica. Non è cambiato nulla."_s; }

QString AppLocalizationsIt::healthTypeVeterinaryVisit() const { return u"Visita veterinaria"_s; }

QString AppLocalizationsIt::healthTypeVaccination() const { return u"Vaccinazione"_s; }

QString AppLocalizationsIt::healthTypeDeworming() const { return u"Sverminazione"_s; }

QString AppLocalizationsIt::healthTypeParasitePrevention() const { return u"Prevenzione antiparassitaria"_s; }

QString AppLocalizationsIt::healthTypeDentalCare() const { return u"Cure dentali"_s; }

QString AppLocalizationsIt::healthTypeSurgery() const { return u"Intervento chirurgico"_s; }

QString AppLocalizationsIt::healthTypeLaboratoryResult() const { return u"Risultato di laboratorio"_s; }

QString AppLocalizationsIt::healthTypeImaging() const { return u"Diagnostica per immagini"_s; }

QString AppLocalizationsIt::healthTypeSpecialistReport() const { return u"Referto specialistico"_s; }

QString AppLocalizationsIt::healthTypeOrthopedicExam() const { return u"Visita ortopedica"_s; }

QString AppLocalizationsIt::healthTypeEyeExam() const { return u"Visita oculistica"_s; }

QString AppLocalizationsIt::healthTypeCardiacExam() const { return u"Visita cardiologica"_s; }

QString AppLocalizationsIt::healthTypeOther() const { return u"Altro"_s; }

// The three tab labels are the plurals of healthTypeVeterinaryVisit, healthTypeVaccination and
// healthTypeDeworming. If one of those types gets a new name, its tab should follow, or the user
// will not connect the two.
QString AppLocalizationsIt::vetRecordsTabVisits() const { return u"Visite veterinarie"_s; }

QString AppLocalizationsIt::vetRecordsTabVaccinations() const { return u"Vaccinazioni"_s; }

QString AppLocalizationsIt::vetRecordsTabDewormings() const { return u"Sverminazioni"_s; }

QString AppLocalizationsIt::vetRecordsEmptyTitle() const
{
    return u"Ancora nessun evento in questa categoria"_s;
}

QString AppLocalizationsIt::vetRecordsEmptyBody() const
{
    return u"Gli eventi sanitari che aggiungi per qualsiasi gatto compariranno qui."_s;
}

QString AppLocalizationsIt::documentsAddDocument() const { return u"Aggiungi documento"_s; }

QString AppLocalizationsIt::documentsEmptyTitle() const { return u"Ancora nessun documento"_s; }

QString AppLocalizationsIt::documentsEmptyBody() const
{
    return u"Tieni traccia di documenti di registrazione, certificati sanitari, pedigree e altri documenti importanti."_s;
}

QString AppLocalizationsIt::documentFormTitleNew() const { return u"Nuovo documento"_s; }

QString AppLocalizationsIt::documentFormTitleEdit() const { return u"Modifica documento"_s; }

QString AppLocalizationsIt::documentFormTitleLabel() const { return u"Titolo"_s; }

QString AppLocalizationsIt::documentFormCat() const { return u"Gatto"_s; }

QString AppLocalizationsIt::documentFormCategory() const { return u"Categoria"_s; }

QString AppLocalizationsIt::documentFormDate() const { return u"Data"_s; }

QString AppLocalizationsIt::documentFormFileReference() const { return u"Riferimento del file"_s; }

// Makes clear that the field holds a note about where the file is and not the file itself. A
// document entry says nothing about whether that file still exists, and a backup of these records
// cannot bring the file back.
QString AppLocalizationsIt::documentFormFileReferenceHelper() const
{
    return u"Una nota su dove è conservato il file fisico o digitale — questa app non memorizza il file stesso."_s;
}

QString AppLocalizationsIt::documentFormNotes() const { return u"Note"_s; }

QString AppLocalizationsIt::documentFormLoadFailed() const { return u"Impossibile leggere il documento. Torna indietro e riaprilo."_s; }

// Adds that nothing was lost and invites another try, so the form has to keep what was typed.
// documentFormLoadFailed gives different advice, to go back and open the document again, because
// there is nothing on screen worth keeping.
QString AppLocalizationsIt::documentFormWriteFailed() const { return u"Non è stato possibile salvare la modifica. Non è andato perso nulla; riprova."_s; }

QString AppLocalizationsIt::documentCategoryRegistration() const { return u"Registrazione"_s; }

QString AppLocalizationsIt::documentCategoryHealth() const { return u"Salute"_s; }

QString AppLocalizationsIt::documentCategoryPedigree() const { return u"Pedigree"_s; }

QString AppLocalizationsIt::documentCategoryInsurance() const { return u"Assicurazione"_s; }

QString AppLocalizationsIt::documentCategoryContract() const { return u"Contratto"_s; }

QString AppLocalizationsIt::documentCategoryOther() const { return u"Altro"_s; }

// Genetics, pedigree and blood types

QString AppLocalizationsIt::geneticFormTitleNew() const { return u"Aggiungi test genetico"_s; }

QString AppLocalizationsIt::geneticFormTitleEdit() const { return u"Modifica test genetico"_s; }

QString AppLocalizationsIt::geneticFormGeneName() const { return u"Gene"_s; }

QString AppLocalizationsIt::geneticFormDiseaseOrTrait() const { return u"Malattia o carattere"_s; }

QString AppLocalizationsIt::geneticFormResult() const { return u"Risultato"_s; }

QString AppLocalizationsIt::geneticFormInheritancePattern() const { return u"Modalità di trasmissione"_s; }

QString AppLocalizationsIt::geneticFormLaboratory() const { return u"Laboratorio"_s; }

QString AppLocalizationsIt::geneticFormTestDate() const { return u"Data del test"_s; }

QString AppLocalizationsIt::geneticFormCertificateNumber() const { return u"Numero di certificato"_s; }

QString AppLocalizationsIt::geneticFormGenotype() const { return u"Notazione del genotipo"_s; }

// The laboratory's own notation is kept as it was reported, beside the simplified result. N/PKD,
// for example, has one normal and one altered copy, a detail that a short result label does not
// show.
QString AppLocalizationsIt::geneticFormGenotypeHelper() const
{
    return u"La notazione originale del laboratorio, se riportata (es. N/N, N/PKD, b/b)."_s;
}

QString AppLocalizationsIt::geneticFormMutation() const { return u"Mutazione"_s; }

QString AppLocalizationsIt::geneticFormVariant() const { return u"Variante"_s; }

QString AppLocalizationsIt::geneticFormChromosome() const { return u"Cromosoma"_s; }

QString AppLocalizationsIt::geneticFormSource() const { return u"Fonte"_s; }

QString AppLocalizationsIt::geneticFormInterpretationNotes() const { return u"Note di interpretazione"_s; }

// Esente, Portatore and Affetto are quoted by name in calculatorInsufficientInfo as the results
// that allow a calculation. Changing one of these labels means changing that message as well.
QString AppLocalizationsIt::geneticResultClear() const { return u"Esente"_s; }

QString AppLocalizationsIt::geneticResultCarrier() const { return u"Portatore"_s; }

QString AppLocalizationsIt::geneticResultAffected() const { return u"Affetto"_s; }

QString AppLocalizationsIt::geneticResultAtRisk() const { return u"A rischio"_s; }

// A test or its outcome that leaves the status open, as opposed to geneticResultNotTested, where
// no test was done. Blood types do not make this distinction: bloodTypeUnknown covers both cases
// with one label.
QString AppLocalizationsIt::geneticResultUnknown() const { return u"Sconosciuto"_s; }

QString AppLocalizationsIt::geneticResultNotTested() const { return u"Non testato"_s; }

// The pattern labels are feminine because they complete Modalità di trasmissione, the field label.
// calculatorComplexPatternNotice lists the three that can be calculated in the same words, in
// lower case.
QString AppLocalizationsIt::geneticPatternAutosomalRecessive() const { return u"Autosomica recessiva"_s; }

QString AppLocalizationsIt::geneticPatternAutosomalDominant() const { return u"Autosomica dominante"_s; }

QString AppLocalizationsIt::geneticPatternXLinkedRecessive() const { return u"Recessiva legata all'X"_s; }

// Puts unknown and complex inheritance into one choice, since neither allows a prediction from a
// single gene. Choosing it leads to the situation that calculatorComplexPatternNotice explains.
QString AppLocalizationsIt::geneticPatternUnknownOrComplex() const
{
    return u"Sconosciuta / poligenica o complessa"_s;
}

QString AppLocalizationsIt::geneticsEmptyTitle() const { return u"Ancora nessun test genetico"_s; }

QString AppLocalizationsIt::geneticsEmptyBody() const
{
    return u"I risultati dei test genetici che aggiungi per qualsiasi gatto compariranno qui."_s;
}

QString AppLocalizationsIt::geneticsCalculatorEntryTitle() const { return u"Calcolatore di ereditarietà"_s; }

QString AppLocalizationsIt::geneticsCalculatorEntryBody() const
{
    return u"Stima le probabilità nella prole per un singolo gene."_s;
}

QString AppLocalizationsIt::geneticsCalculatorTitle() const { return u"Calcolatore di ereditarietà"_s; }

// Limits the tool to simple Mendelian traits with a known status for both parents. In that model
// two carriers of a recessive trait have kittens that are clear with a chance of 25%, carriers
// with 50% and affected with 25%.
QString AppLocalizationsIt::calculatorIntro() const
{
    return u"Stima la probabilità di ogni esito per un singolo gene, dato lo stato noto di entrambi i genitori. È uno strumento didattico solo per caratteri mendeliani semplici."_s;
}

QString AppLocalizationsIt::calculatorSireStatus() const { return u"Stato del padre"_s; }

QString AppLocalizationsIt::calculatorDamStatus() const { return u"Stato della madre"_s; }

// Tells the user which patterns can be chosen instead. The list in brackets has to match the
// pattern labels above; a newly supported pattern that is not added here would look as if it were
// unavailable.
QString AppLocalizationsIt::calculatorComplexPatternNotice() const
{
    return u"Questo calcolatore non si applica a caratteri poligenici o a ereditarietà complessa — seleziona una modalità specifica a gene singolo (autosomica recessiva, autosomica dominante o recessiva legata all'X) per calcolare."_s;
}

// Only clear, carrier and affected count as a settled status; at risk, unknown and not tested do
// not. The exception in brackets follows from biology: a male normally has a single X chromosome,
// so with an X-linked trait he either has the variant or does not, and cannot be a carrier.
QString AppLocalizationsIt::calculatorInsufficientInfo() const
{
    return u"Informazioni insufficienti per il calcolo. Entrambi i genitori devono avere uno stato determinato Esente, Portatore o Affetto per questo gene (con un carattere legato all'X il padre deve essere Esente o Affetto, non Portatore)."_s;
}

// One result for all kittens is enough for autosomal traits. With an X-linked one, sons and
// daughters differ, and calculatorSons and calculatorDaughters provide the headings: a clear
// father and a carrier mother give sons that are affected in half the cases, while their daughters
// are carriers in half the cases and not affected.
QString AppLocalizationsIt::calculatorAllOffspring() const { return u"Tutta la prole"_s; }

QString AppLocalizationsIt::calculatorSons() const { return u"Figli maschi"_s; }

QString AppLocalizationsIt::calculatorDaughters() const { return u"Figlie femmine"_s; }

// A chance of 25% does not mean one kitten in every litter of four. Each kitten is a separate
// draw, so a litter can have none or several, and this note should stay close to the percentages.
QString AppLocalizationsIt::calculatorDisclaimer() const
{
    return u"Aspettativa statistica — non una previsione dell'esito esatto di una cucciolata."_s;
}

QString AppLocalizationsIt::compatibilityScreenTitle() const
{
    return u"Analisi di compatibilità per l'accoppiamento"_s;
}

QString AppLocalizationsIt::compatibilityEntryBody() const
{
    return u"COI avanzato, parentela, antenati comuni e una matrice di rischio gene per gene per una possibile coppia."_s;
}

// Adds avanzato to tell this figure apart from pedigreeCoiLabel, which has the same abbreviation
// without the word. This one describes a possible pair, the other a cat whose pedigree is being
// viewed.
QString AppLocalizationsIt::compatibilityCoiLabel() const
{
    return u"Coefficiente di consanguineità avanzato (COI)"_s;
}

QString AppLocalizationsIt::compatibilityRelatednessLabel() const { return u"Parentela"_s; }

// Restricts the finding to the pedigree data at hand. Missing ancestors can hide a relationship,
// so the sentence must not be shortened to say that the two cats are unrelated.
QString AppLocalizationsIt::compatibilityNoCommonAncestors() const
{
    return u"Nessun antenato comune trovato nei dati di pedigree disponibili."_s;
}

// Tells how far back a common ancestor lies, so 1 gives 1 generazione fa and 3 gives 3 generazioni
// fa. pedigreeGenerationsCount uses the same noun without fa for the depth of a pedigree, and
// swapping the two would change the meaning.
QString AppLocalizationsIt::compatibilityGenerationsBack(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} generazione fa"_s, .other = u"{count} generazioni fa"_s});
}

QString AppLocalizationsIt::compatibilityDiversityLabel() const
{
    return u"Diversità genetica (basata sul pedigree)"_s;
}

// The percent sign is added here, so the argument must hold the number alone; a value that already
// ends in % would show it twice. Micia and 75 give Micia: il 75% degli antenati registrati sono
// individui distinti. Both arguments are strings, so a wrong order is not caught by the compiler.
QString AppLocalizationsIt::compatibilityDiversityForCat(const QString& name, const QString& percent) const
{
    return name + u": il "_s + percent + u"% degli antenati registrati sono individui distinti"_s;
}

// Guards against reading the percentage as a DNA result. Only recorded ancestors are counted, so a
// high value in a small pedigree says little about real variety.
QString AppLocalizationsIt::compatibilityDiversityDisclaimer() const
{
    return u"Una misura della completezza del pedigree, non una stima della diversità basata sul DNA — questa app non dispone di dati di marcatori sull'intero genoma con cui calcolarla."_s;
}

QString AppLocalizationsIt::compatibilityGeneticRiskLabel() const
{
    return u"Matrice del rischio genetico"_s;
}

// Fits also when both cats have been tested but for different genes: a comparison needs the same
// gene in both. If one has a result for PKD1 and the other only for PRA, there is nothing to
// compare.
QString AppLocalizationsIt::compatibilityNoSharedGeneticTests() const
{
    return u"Nessuno dei due gatti ha ancora un gene testato in comune da confrontare."_s;
}

QString AppLocalizationsIt::compatibilityExportPdf() const { return u"Esporta rapporto PDF"_s; }

QString AppLocalizationsIt::compatibilityExportFailed() const { return u"Non è stato possibile creare il rapporto."_s; }

// The date is added as finished text after il, so the caller formats it. It should begin with the
// day or number, since a weekday or a second article would not read well after il.
QString AppLocalizationsIt::compatibilityGeneratedOn(const QString& date) const
{
    return u"Generato il "_s + date;
}

QString AppLocalizationsIt::breedTestsEntryTitle() const { return u"Test sanitari consigliati"_s; }

QString AppLocalizationsIt::breedTestsEntryBody() const
{
    return u"Test del DNA e programmi di screening specifici per razza (HCM, PKD, PK-Def, PRA e altri)."_s;
}

QString AppLocalizationsIt::breedTestsScreenTitle() const { return u"Test sanitari consigliati"_s; }

QString AppLocalizationsIt::breedTestsDisclaimer() const
{
    return u"I test sono elencati con il laboratorio o il programma di screening che li offre. Le regole di allevamento variano a seconda dell'ente e del paese e cambiano nel tempo, quindi verifica i requisiti attuali con il tuo ente di registrazione, il club di razza e il veterinario. Questo non costituisce un consiglio veterinario."_s;
}

QString AppLocalizationsIt::breedTestsCategoryRegistryRequired() const
{
    return u"Richiesti dall'ente di registrazione della razza"_s;
}

// Although the method name mentions a breed club, the visible text only says that the screening or
// DNA test is recommended. Nothing on screen therefore claims that a club stands behind the
// advice; the source is shown separately under breedTestsSourceLabel.
QString AppLocalizationsIt::breedTestsCategoryBreedClubRecommended() const
{
    return u"Screening / test del DNA consigliato"_s;
}

QString AppLocalizationsIt::breedTestsCategoryAdditionalOptional() const
{
    return u"Aggiuntivi / facoltativi"_s;
}

QString AppLocalizationsIt::breedTestsSourceLabel() const { return u"Fonte"_s; }

QString AppLocalizationsIt::breedTestsEmptyTitle() const { return u"Nessun test consigliato in archivio"_s; }

// An empty list does not mean that no test is needed. The text says that the list for this breed
// is not available and still names blood typing and HCM screening as sensible for any breeding
// cat.
QString AppLocalizationsIt::breedTestsEmptyBody() const
{
    return u"Per questa razza non è ancora disponibile un elenco di test specifici. La tipizzazione del gruppo sanguigno e lo screening per HCM sono consigliabili per qualsiasi gatto riproduttore."_s;
}

QString AppLocalizationsIt::pedigreePickerEmptyTitle() const { return u"Ancora nessun gatto"_s; }

QString AppLocalizationsIt::pedigreePickerEmptyBody() const
{
    return u"Aggiungi gatti e registra padre/madre per vedere un pedigree."_s;
}

QString AppLocalizationsIt::pedigreePickerNoParentsRecorded() const
{
    return u"Padre/madre non ancora registrati"_s;
}

QString AppLocalizationsIt::pedigreeGenerations() const { return u"Generazioni"_s; }

// Describes how many generations a pedigree covers: 1 gives 1 generazione, 4 gives 4 generazioni.
// Both forms keep the marker, so the number is written by pluralText in each case.
QString AppLocalizationsIt::pedigreeGenerationsCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} generazione"_s, .other = u"{count} generazioni"_s});
}

QString AppLocalizationsIt::pedigreeCoiLabel() const { return u"Coefficiente di consanguineità (COI)"_s; }

// Says that the calculation may not be reliable and leaves open in which direction. eduCoiBody is
// more exact: gaps far back in the pedigree can make the coefficient too low.
QString AppLocalizationsIt::pedigreeIncompleteNotice() const
{
    return u"Informazioni di pedigree incomplete — il calcolo del COI potrebbe non essere affidabile."_s;
}

QString AppLocalizationsIt::pedigreeCoiDisclaimer() const
{
    return u"Il COI è una stima basata sul pedigree e non misura direttamente il DNA effettivo di un singolo gatto."_s;
}

// Marks a cat that fills more than one place in the pedigree. Such repeats are what inbreeding
// figures rest on, so the mark is information and not a sign of a duplicated record.
QString AppLocalizationsIt::pedigreeDuplicateAncestor() const { return u"Antenato ripetuto"_s; }

QString AppLocalizationsIt::pedigreeNodeUnknown() const { return u"Sconosciuto"_s; }

QString AppLocalizationsIt::pedigreeLoadFailed() const { return u"Impossibile leggere il pedigree. Torna indietro e riaprilo."_s; }

QString AppLocalizationsIt::bloodTypeUnknown() const { return u"Non testato / sconosciuto"_s; }

QString AppLocalizationsIt::bloodTypeA() const { return u"Gruppo A"_s; }

QString AppLocalizationsIt::bloodTypeB() const { return u"Gruppo B"_s; }

QString AppLocalizationsIt::bloodTypeAB() const { return u"Gruppo AB"_s; }

QString AppLocalizationsIt::niRiskHighTitle() const { return u"Rischio di isoeritrolisi neonatale"_s; }

// Describes a type B mother with an A or AB father and gives the precautions in the order they are
// needed: type each kitten at birth, keep A and AB kittens from nursing for 16 to 24 hours, and
// plan this with the veterinarian beforehand. Suo colostro refers to the mother, so the sentence
// about her must stay in front.
QString AppLocalizationsIt::niRiskHighBody() const
{
    return u"La madre è di gruppo B e il padre di gruppo A o AB. I gattini che ereditano il gruppo A possono morire se bevono il suo colostro. Determina il gruppo sanguigno di ogni gattino alla nascita con il sangue del cordone ombelicale. Impedisci ai gattini di gruppo A e AB di poppare nelle prime 16–24 ore ricorrendo a una balia di gruppo A o all'allattamento artificiale, e pianificalo con il tuo veterinario prima del parto."_s;
}

QString AppLocalizationsIt::niRiskUnknownTitle() const { return u"Gruppi sanguigni non confermati"_s; }

// Asks for both blood types, because the risk depends on the combination and one alone may not
// settle it: a type B mother is a danger to her kittens only with certain fathers. The wording
// repeats the risky pair from niRiskHighBody but does not say that it is present.
QString AppLocalizationsIt::niRiskUnknownBody() const
{
    return u"Registra il gruppo sanguigno di entrambi i gatti prima di questo accoppiamento. Se la madre è di gruppo B e il padre di gruppo A o AB, i gattini sono a rischio di isoeritrolisi neonatale."_s;
}

// Addresses the trait and not the breed, since the harm comes from two copies of the gene. It
// applies when both cats show it; one parent with the trait and one without is not what this
// sentence forbids.
QString AppLocalizationsIt::dominantTraitPairingWarning() const
{
    return u"Non accoppiare mai due gatti che mostrino entrambi il carattere (orecchie piegate, assenza di coda o zampe corte). I gattini con due copie del gene soffrono di una grave malattia scheletrica o muoiono prima della nascita."_s;
}

// Breeding and litters

QString AppLocalizationsIt::breedingAddRecord() const { return u"Pianifica un accoppiamento"_s; }

QString AppLocalizationsIt::breedingEmptyTitle() const { return u"Ancora nessun accoppiamento registrato"_s; }

QString AppLocalizationsIt::breedingEmptyBody() const
{
    return u"Pianifica un accoppiamento per iniziare a seguire la gravidanza, il parto e la cucciolata che ne nasce."_s;
}

QString AppLocalizationsIt::breedingDashboardActiveBreedings() const { return u"Accoppiamenti attivi"_s; }

QString AppLocalizationsIt::breedingDashboardActiveLitters() const { return u"Cucciolate attive"_s; }

QString AppLocalizationsIt::breedingDashboardKittensAvailable() const { return u"Gattini disponibili"_s; }

// Feminine, like breedingStagePregnant, because the stage describes the female.
// breedingStageKittened switches to an event, Parto avvenuto. The milestone texts name the steps
// as nouns, so they cannot simply replace these.
QString AppLocalizationsIt::breedingStageMated() const { return u"Accoppiata"_s; }

QString AppLocalizationsIt::breedingStagePregnant() const { return u"Gravida"_s; }

QString AppLocalizationsIt::breedingStageKittened() const { return u"Parto avvenuto"_s; }

QString AppLocalizationsIt::breedingFormTitleNew() const { return u"Pianifica un accoppiamento"_s; }

QString AppLocalizationsIt::breedingFormTitleEdit() const { return u"Modifica accoppiamento"_s; }

QString AppLocalizationsIt::breedingFormSectionMating() const { return u"Accoppiamento"_s; }

QString AppLocalizationsIt::breedingFormMatingDate() const { return u"Data dell'accoppiamento"_s; }

QString AppLocalizationsIt::breedingFormMatingMethod() const { return u"Metodo di accoppiamento"_s; }

// The method name speaks of progesterone, but the label asks more widely for notes on heat and
// mating. Go by the label when deciding what the field may contain: free text, not a measured
// value.
QString AppLocalizationsIt::breedingFormProgesteroneNotes() const
{
    return u"Note su calore e accoppiamento"_s;
}

QString AppLocalizationsIt::breedingFormSectionPregnancy() const { return u"Gravidanza"_s; }

QString AppLocalizationsIt::breedingFormPregnancyConfirmed() const { return u"Gravidanza confermata"_s; }

// Ends in il so that the date beside it completes the phrase. A value that is not a date, such as
// a dash for an empty one, would leave the phrase unfinished.
QString AppLocalizationsIt::breedingFormPregnancyConfirmedDate() const { return u"Confermata il"_s; }

QString AppLocalizationsIt::breedingFormPregnancyConfirmationMethod() const
{
    return u"Metodo di conferma"_s;
}

QString AppLocalizationsIt::breedingFormEstimatedDueDate() const { return u"Data presunta del parto"_s; }

QString AppLocalizationsIt::breedingFormSectionKittening() const { return u"Parto"_s; }

QString AppLocalizationsIt::breedingFormKitteningDate() const { return u"Data del parto"_s; }

QString AppLocalizationsIt::breedingFormLiveBirths() const { return u"Nati vivi"_s; }

QString AppLocalizationsIt::breedingFormStillbirths() const { return u"Nati morti"_s; }

QString AppLocalizationsIt::breedingFormKitteningComplicationsNotes() const
{
    return u"Complicazioni del parto"_s;
}

QString AppLocalizationsIt::breedingFormGeneralNotes() const { return u"Note"_s; }

// The litter is created from the mating as it is stored. Edits that are still open in the form are
// handled by the breedingCreateLitterUnsaved texts near the end, which ask the user to save first.
QString AppLocalizationsIt::breedingFormCreateLitter() const
{
    return u"Crea cucciolata da questo accoppiamento"_s;
}

// Meant for counts such as live births and stillbirths, where a fraction has no meaning. A value
// like -1 is a whole number and belongs to errorNegativeLiveBirths or errorNegativeStillbirths
// instead.
QString AppLocalizationsIt::breedingFormWholeNumber() const { return u"Inserisci un numero intero, ad esempio 4."_s; }

QString AppLocalizationsIt::breedingSaveFailed() const { return u"Impossibile salvare l'accoppiamento. Riprova."_s; }

QString AppLocalizationsIt::breedingDeleteFailed() const { return u"Impossibile eliminare l'accoppiamento. Riprova."_s; }

QString AppLocalizationsIt::breedingLoadFailed() const { return u"Impossibile leggere l'accoppiamento."_s; }

QString AppLocalizationsIt::matingMethodNatural() const { return u"Naturale"_s; }

QString AppLocalizationsIt::matingMethodArtificialInsemination() const
{
    return u"Inseminazione artificiale"_s;
}

// Stands among the methods of confirmation as the choice for none. It is feminine because it
// refers to la gravidanza, and it should not be combined with a confirmation date.
QString AppLocalizationsIt::pregnancyConfirmationNone() const { return u"Non confermata"_s; }

QString AppLocalizationsIt::pregnancyConfirmationPalpation() const { return u"Palpazione"_s; }

QString AppLocalizationsIt::pregnancyConfirmationUltrasound() const { return u"Ecografia"_s; }

QString AppLocalizationsIt::pregnancyConfirmationRadiograph() const { return u"Radiografia"_s; }

QString AppLocalizationsIt::pregnancyTrackerTitle() const { return u"Monitoraggio della gravidanza"_s; }

QString AppLocalizationsIt::milestoneMated() const { return u"Accoppiamento"_s; }

QString AppLocalizationsIt::milestoneConfirmed() const { return u"Confermata"_s; }

QString AppLocalizationsIt::milestoneDueDate() const { return u"Data prevista"_s; }

QString AppLocalizationsIt::milestoneKittened() const { return u"Parto"_s; }

// The whole phrase changes with the number, verb included, so the pieces cannot be joined from a
// number and a noun: 0 gives Scade oggi, 1 gives Manca 1 giorno, 5 gives Mancano 5 giorni. Once
// the date has passed, pregnancyDaysOverdue takes over, so negative values do not belong here.
QString AppLocalizationsIt::pregnancyDaysUntilDue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.zero = u"Scade oggi"_s, .one = u"Manca 1 giorno"_s, .other = u"Mancano {count} giorni"_s});
}

// Takes the number of days after the due date as a positive value: three days late means 3, not
// -3, and gives 3 giorni di ritardo. There is no zero wording, because the due day itself is
// already put into words by pregnancyDaysUntilDue.
QString AppLocalizationsIt::pregnancyDaysOverdue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.one = u"1 giorno di ritardo"_s, .other = u"{count} giorni di ritardo"_s});
}

QString AppLocalizationsIt::breedingDetailViewLitter() const { return u"Vedi cucciolata"_s; }

QString AppLocalizationsIt::pregnancyPastBreedings() const { return u"Accoppiamenti precedenti"_s; }

QString AppLocalizationsIt::pregnancyEmptyTitle() const { return u"Nessuna gravidanza attiva"_s; }

QString AppLocalizationsIt::pregnancyEmptyBody() const
{
    return u"Aggiungi un accoppiamento confermato per seguire la gravidanza."_s;
}

QString AppLocalizationsIt::littersAddLitter() const { return u"Aggiungi cucciolata"_s; }

QString AppLocalizationsIt::littersEmptyTitle() const { return u"Ancora nessuna cucciolata"_s; }

QString AppLocalizationsIt::littersEmptyBody() const
{
    return u"Le cucciolate che registri compariranno qui, collegate all'accoppiamento da cui sono nate."_s;
}
// Non esiste più says that the litter was there once, so it suits one that has been deleted in the
// meantime. catProfileNotFound is neutral and only states that the cat was not found.
QString AppLocalizationsIt::litterNotFound() const { return u"Questa cucciolata non esiste più."_s; }

// With 0 it says Nessun gattino ancora and not a bare zero, since a litter may be entered before
// its kittens. 1 gives 1 gattino and 6 gives 6 gattini. The forms are named in the order zero,
// one, other, and C++ requires such named initialisers to follow the order of declaration.
QString AppLocalizationsIt::litterKittenCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.zero = u"Nessun gattino ancora"_s, .one = u"1 gattino"_s, .other = u"{count} gattini"_s});
}

QString AppLocalizationsIt::litterFormTitleNew() const { return u"Aggiungi cucciolata"_s; }

QString AppLocalizationsIt::litterFormTitleEdit() const { return u"Modifica cucciolata"_s; }

QString AppLocalizationsIt::litterFormBreedingRecord() const { return u"Accoppiamento collegato"_s; }

QString AppLocalizationsIt::litterFormNotes() const { return u"Note"_s; }

QString AppLocalizationsIt::litterDetailTabOverview() const { return u"Panoramica"_s; }

QString AppLocalizationsIt::litterDetailTabKittens() const { return u"Gattini"_s; }

QString AppLocalizationsIt::litterDetailTabExpenses() const { return u"Spese"_s; }

QString AppLocalizationsIt::litterDetailAddKitten() const { return u"Aggiungi gattino"_s; }

QString AppLocalizationsIt::litterDetailAddExpense() const { return u"Aggiungi spesa"_s; }

QString AppLocalizationsIt::litterDetailKittensEmptyTitle() const
{
    return u"Ancora nessun gattino registrato"_s;
}

QString AppLocalizationsIt::litterDetailKittensEmptyBody() const
{
    return u"Aggiungi ogni gattino di questa cucciolata per seguirne lo sviluppo e il collocamento."_s;
}

QString AppLocalizationsIt::litterDetailExpensesEmptyTitle() const
{
    return u"Ancora nessuna spesa registrata"_s;
}

QString AppLocalizationsIt::litterDetailExpensesEmptyBody() const
{
    return u"Registra qui le spese veterinarie, di registrazione e di altro tipo di questa cucciolata."_s;
}

// The total comes in as finished text, including any currency, and only gets its caption here.
// Adding up the expenses and deciding what to show for an empty litter are the caller's part.
QString AppLocalizationsIt::litterDetailExpensesTotal(const QString& total) const
{
    return u"Totale: "_s + total;
}

// Kittens, buyers, payments and expenses

QString AppLocalizationsIt::kittensEmptyTitle() const { return u"Ancora nessun gattino"_s; }

QString AppLocalizationsIt::kittensEmptyBody() const
{
    return u"Qui compariranno i gattini che aggiungi a qualsiasi cucciolata del tuo allevamento."_s;
}

QString AppLocalizationsIt::kittensForLitter(const QString& litter) const { return u"Da "_s + litter; }

QString AppLocalizationsIt::kittenFormTitleNew() const { return u"Aggiungi gattino"_s; }

QString AppLocalizationsIt::kittenFormTitleEdit() const { return u"Modifica gattino"_s; }

QString AppLocalizationsIt::kittenFormIdentifier() const { return u"Nome o identificativo"_s; }

QString AppLocalizationsIt::kittenFormColor() const { return u"Colore"_s; }

QString AppLocalizationsIt::kittenFormMarkings() const { return u"Macchie"_s; }

// Asks for kilograms, although newborn kittens are weighed in grams. A kitten of 95 g has to be
// entered as 0.095; typing 95 would stand for 95 kg and still satisfy the rule in
// errorInvalidBirthWeight that the weight is above zero.
QString AppLocalizationsIt::kittenFormBirthWeightKg() const { return u"Peso alla nascita (kg)"_s; }

QString AppLocalizationsIt::kittenFormMicrochipNumber() const { return u"Numero di microchip"_s; }

QString AppLocalizationsIt::kittenFormRegistrationNumber() const { return u"Numero di registrazione"_s; }

QString AppLocalizationsIt::kittenFormPlacementStatus() const { return u"Stato di collocamento"_s; }

// Puts the terms of a reservation into one sentence: half now, the rest at handover, and no
// handover before 12 weeks. For a price of 1200 that is 600 and 600. The half agrees with
// contractTypeKittenReservation, and the age with eduKittenDevBody.
QString AppLocalizationsIt::kittenPlacementReservedHelp() const
{
    return u"Prenotato: metà del prezzo viene versata come acconto; il saldo è dovuto alla consegna, non prima delle 12 settimane di età."_s;
}

// Collocato means paid in full and not necessarily gone: the breeder keeps the kitten until it is
// 12 weeks old. Nothing that counts or lists placed kittens should conclude that they have already
// left the cattery.
QString AppLocalizationsIt::kittenPlacementPlacedHelp() const
{
    return u"Collocato: pagato per intero; l'allevatore tiene il gattino fino alle 12 settimane di età."_s;
}

QString AppLocalizationsIt::kittenFormBuyer() const { return u"Acquirente"_s; }

QString AppLocalizationsIt::buyersAddBuyer() const { return u"Aggiungi acquirente"_s; }

// Shows a free note about a buyer from the time before buyers became linked contacts. The note is
// added unchanged at the end, and it is not a link, so it can stand beside a buyer chosen in
// kittenFormBuyer.
QString AppLocalizationsIt::kittenFormLegacyBuyer(const QString& note) const
{
    return u"Nota sull'acquirente precedente all'introduzione degli acquirenti come contatti collegati: "_s + note;
}

QString AppLocalizationsIt::kittenFormContractDocumentPath() const
{
    return u"Riferimento del documento del contratto"_s;
}

// Matches contractTypeKittenReservation, with the deposit of one half, while
// kittenCreatePurchaseAgreement matches the contract for a kitten paid in full. Connecting a
// button to the other type would print different payment terms from those the user chose.
QString AppLocalizationsIt::kittenCreateReservationAgreement() const
{
    return u"Crea contratto di prenotazione"_s;
}

QString AppLocalizationsIt::kittenCreatePurchaseAgreement() const { return u"Crea contratto di acquisto"_s; }

QString AppLocalizationsIt::kittenFormWeightHistory() const { return u"Storico del peso"_s; }

QString AppLocalizationsIt::kittenFormAddWeightEntry() const { return u"Aggiungi pesata"_s; }

QString AppLocalizationsIt::weightEntryDate() const { return u"Data"_s; }

QString AppLocalizationsIt::weightEntryWeightKg() const { return u"Peso (kg)"_s; }

QString AppLocalizationsIt::kittenFormNotes() const { return u"Note"_s; }

// The placement labels are masculine because they describe il gattino. Together they cover kittens
// that stay with the breeder or have died, so a kitten that is not available is not automatically
// sold.
QString AppLocalizationsIt::placementStatusAvailable() const { return u"Disponibile"_s; }

QString AppLocalizationsIt::placementStatusReserved() const { return u"Prenotato"_s; }

QString AppLocalizationsIt::placementStatusPlaced() const { return u"Collocato"_s; }

QString AppLocalizationsIt::placementStatusRetainedByBreeder() const { return u"Tenuto dall'allevatore"_s; }

QString AppLocalizationsIt::placementStatusDeceased() const { return u"Deceduto"_s; }

QString AppLocalizationsIt::buyersSearchHint() const { return u"Cerca acquirenti"_s; }

QString AppLocalizationsIt::buyersEmptyTitle() const { return u"Ancora nessun acquirente"_s; }

QString AppLocalizationsIt::buyersEmptyBody() const
{
    return u"Gli acquirenti che aggiungi compariranno qui e potrai collegarli a qualsiasi gattino."_s;
}

QString AppLocalizationsIt::buyersEditBuyer() const { return u"Modifica acquirente"_s; }

QString AppLocalizationsIt::buyerFormName() const { return u"Nome"_s; }

// Only the name is demanded. Telephone, e-mail and address have labels but no error text of their
// own, so an incomplete contact can be described without any further message.
QString AppLocalizationsIt::buyerMissingName() const { return u"È necessario un nome."_s; }

QString AppLocalizationsIt::buyerFormEmail() const { return u"E-mail"_s; }

QString AppLocalizationsIt::buyerFormPhone() const { return u"Telefono"_s; }

QString AppLocalizationsIt::buyerFormAddress() const { return u"Indirizzo"_s; }

QString AppLocalizationsIt::buyerFormNotes() const { return u"Note"_s; }

QString AppLocalizationsIt::buyerFormSave() const { return u"Salva acquirente"_s; }

QString AppLocalizationsIt::buyerFormDelete() const { return u"Elimina acquirente"_s; }

QString AppLocalizationsIt::buyerFormDeleteConfirmTitle() const { return u"Eliminare questo acquirente?"_s; }

// Tells the user that only the buyer's contact details go. Linked kittens keep their records and
// merely lose the link, so deleting a buyer must not delete or alter anything else about a kitten.
QString AppLocalizationsIt::buyerFormDeleteConfirmBody() const
{
    return u"Questa operazione rimuove i recapiti dell'acquirente. I gattini collegati mantengono la propria scheda, solo senza un acquirente collegato."_s;
}

QString AppLocalizationsIt::buyerWriteFailed() const
{
    return u"Impossibile salvare l'acquirente. Riprova."_s;
}

QString AppLocalizationsIt::buyerLinkedKittens() const { return u"Gattini collegati"_s; }

QString AppLocalizationsIt::buyerNoLinkedKittens() const
{
    return u"Nessun gattino ancora collegato a questo acquirente."_s;
}

QString AppLocalizationsIt::paymentsTitle() const { return u"Pagamenti"_s; }

QString AppLocalizationsIt::paymentsEmpty() const { return u"Ancora nessun pagamento registrato."_s; }

QString AppLocalizationsIt::paymentsAdd() const { return u"Aggiungi pagamento"_s; }

QString AppLocalizationsIt::paymentAmount() const { return u"Importo"_s; }

// The name speaks of a missing amount, but the sentence also answers 0 and negative values. An
// empty payment would otherwise be counted among the income without changing it.
QString AppLocalizationsIt::paymentMissingAmount() const
{
    return u"Inserisci un importo maggiore di zero."_s;
}

QString AppLocalizationsIt::paymentCategory() const { return u"Categoria"_s; }

QString AppLocalizationsIt::paymentDate() const { return u"Data"_s; }

QString AppLocalizationsIt::paymentCategoryDeposit() const { return u"Caparra"_s; }

QString AppLocalizationsIt::paymentCategoryBalance() const { return u"Saldo"_s; }

QString AppLocalizationsIt::paymentCategoryFullPrice() const { return u"Prezzo pieno"_s; }

QString AppLocalizationsIt::paymentCategoryOther() const { return u"Altro"_s; }

QString AppLocalizationsIt::expenseFormTitleNew() const { return u"Aggiungi spesa"_s; }

QString AppLocalizationsIt::expenseFormTitleEdit() const { return u"Modifica spesa"_s; }

QString AppLocalizationsIt::expenseFormCategory() const { return u"Categoria"_s; }

QString AppLocalizationsIt::expenseFormAmount() const { return u"Importo"_s; }

QString AppLocalizationsIt::expenseFormDate() const { return u"Data"_s; }

QString AppLocalizationsIt::expenseFormCat() const { return u"Gatto collegato (facoltativo)"_s; }

QString AppLocalizationsIt::expenseFormNotes() const { return u"Note"_s; }

QString AppLocalizationsIt::expenseCategoryVeterinary() const { return u"Veterinario"_s; }

// DNA tests are kept apart from expenseCategoryHealthTesting, which covers other health tests.
// Entering the same bill under both would count it twice in the expenses.
QString AppLocalizationsIt::expenseCategoryDna() const { return u"Test del DNA"_s; }

QString AppLocalizationsIt::expenseCategoryHealthTesting() const { return u"Test sanitari"_s; }

QString AppLocalizationsIt::expenseCategoryStudFee() const { return u"Tariffa di monta"_s; }

QString AppLocalizationsIt::expenseCategoryReproductiveServices() const
{
    return u"Servizi di riproduzione"_s;
}

QString AppLocalizationsIt::expenseCategoryFood() const { return u"Alimentazione"_s; }

QString AppLocalizationsIt::expenseCategorySupplies() const { return u"Materiali e accessori"_s; }

QString AppLocalizationsIt::expenseCategoryVaccinations() const { return u"Vaccinazioni"_s; }

QString AppLocalizationsIt::expenseCategoryMicrochips() const { return u"Microchip"_s; }

QString AppLocalizationsIt::expenseCategoryRegistration() const { return u"Registrazione"_s; }

QString AppLocalizationsIt::expenseCategoryTransportation() const { return u"Trasporto"_s; }

QString AppLocalizationsIt::expenseCategoryAdvertising() const { return u"Pubblicità"_s; }

// Separate from expenseCategoryVeterinary, so that unplanned costs can be told from ordinary
// visits. An emergency bill belongs to one of the two categories and not to both.
QString AppLocalizationsIt::expenseCategoryEmergencyCare() const { return u"Cure d'emergenza"_s; }

QString AppLocalizationsIt::expenseCategoryOther() const { return u"Altro"_s; }

QString AppLocalizationsIt::catFormLoadFailed() const
{
    return u"Impossibile leggere questo gatto."_s;
}

// Noun and adjective change together: 1 gives 1 gravidanza attiva, 2 gives 2 gravidanze attive. No
// zero wording is given; the state without any active pregnancy has its own text in
// pregnancyEmptyTitle.
QString AppLocalizationsIt::pregnancyActivePregnancyCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} gravidanza attiva"_s, .other = u"{count} gravidanze attive"_s});
}
// General wording for any form, with the advice to go back and open the record again.
// catFormLoadFailed and taskFormLoadFailed name their subject but give no advice, so choose
// according to what the user needs to know.
QString AppLocalizationsIt::formLoadFailed() const { return u"Impossibile leggere questo record. Torna indietro e riaprilo."_s; }

// One sentence serves adding and removing, because it speaks only of changing the favourite. After
// it the star or label should show the stored state again, or the screen would contradict the
// message.
QString AppLocalizationsIt::catFavoriteFailed() const { return u"Non è stato possibile modificare il preferito. Riprova."_s; }

// Speaks of alcuni dati, some data, so other parts of the page may still be right. An empty list
// beside this message must not be explained with texts such as catsEmptyTitle, since it may be
// empty only because reading failed.
QString AppLocalizationsIt::commonReadFailed() const { return u"Non è stato possibile leggere alcuni dati. Torna indietro e riapri la pagina."_s; }

QString AppLocalizationsIt::compatibilityFailed() const { return u"Non è stato possibile calcolare la compatibilità. Riprova."_s; }

QString AppLocalizationsIt::aboutReadFailed() const { return u"Non è stato possibile leggere le informazioni sulla versione."_s; }

// Asked when the mating form holds edits that are not stored yet. breedingCreateLitterSaveFirst
// and breedingCreateLitterStay are the two answers to it; there is no wording for going on without
// saving.
QString AppLocalizationsIt::breedingCreateLitterUnsavedTitle() const { return u"Salvare prima l'accoppiamento?"_s; }

// Gives the reason for the question: the litter is linked to the mating as it is stored, so open
// edits would not be part of it. A mating date corrected from the 3rd to the 5th but not saved
// would still count as the 3rd.
QString AppLocalizationsIt::breedingCreateLitterUnsavedBody() const { return u"La cucciolata viene collegata all'accoppiamento così come è salvato. Le modifiche fatte qui non sono ancora salvate."_s; }

// Promises two steps in a fixed order, saving and then going on to the litter. If saving fails,
// the second step must not follow, and breedingSaveFailed is the text for that case.
QString AppLocalizationsIt::breedingCreateLitterSaveFirst() const { return u"Salva e continua"_s; }

// Leaves the user in the mating form with the edits untouched: nothing is saved, nothing is
// discarded and no litter is created. That is why it does not reuse commonCancel, which could be
// read as giving up the edits.
QString AppLocalizationsIt::breedingCreateLitterStay() const { return u"Resta"_s; }
