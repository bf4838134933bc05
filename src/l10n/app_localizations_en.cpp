/*
 * Supplies the app's English texts, one const method per text, grouped by screen. Most methods
 * return a fixed UTF-16 literal; the rest build a sentence from the caller's arguments, either by
 * joining pieces with + or through pluralText when the wording depends on a count. Numbers are
 * turned into text here, while names, paths, dates and money arrive as finished strings and are
 * placed unchanged. No method changes anything, so they can be called in any order, and no text
 * checks whether it fits the situation: choosing the right one is up to the caller.
 */
#include "l10n/app_localizations_en.h"

#include "l10n/count_format.h"
#include "l10n/plural.h"

using namespace Qt::Literals::StringLiterals;

// Hands the language code to the base class. The count methods below pass localeName() to
// pluralText, which needs the language to choose between their one and other wordings, so this
// code and the two-form English texts belong together.
AppLocalizationsEn::AppLocalizationsEn()
    : AppLocalizations(u"en"_s)
{
}

// Navigation, common actions and errors

QString AppLocalizationsEn::navDashboard() const { return u"Dashboard"_s; }

// Like the other fixed texts, this is a _s literal: the QString points at constant data in the
// program, so returning it needs no heap allocation and there is nothing to gain from caching it
// in a caller.
QString AppLocalizationsEn::navCats() const { return u"My Cats"_s; }

QString AppLocalizationsEn::navHealth() const { return u"Health Testing"_s; }

QString AppLocalizationsEn::navBreeding() const { return u"Breeding"_s; }

QString AppLocalizationsEn::navPregnancy() const { return u"Pregnancy"_s; }

// The label reads Kittening although the method speaks of litters, and the litter screens further
// down do say "litter". Search for the wording as well as the method name before changing either.
QString AppLocalizationsEn::navLitters() const { return u"Kittening"_s; }

QString AppLocalizationsEn::navKittens() const { return u"Kittens"_s; }

QString AppLocalizationsEn::navBuyers() const { return u"Buyers"_s; }

QString AppLocalizationsEn::navContracts() const { return u"Contracts"_s; }

QString AppLocalizationsEn::navVetRecords() const { return u"Vet Records"_s; }

QString AppLocalizationsEn::navDocuments() const { return u"Documents"_s; }

// The entry for tasks is labelled Calendar, while the screen texts (tasksAddTask, tasksEmptyTitle
// and so on) speak of tasks. A rename of one wording does not carry over to the other.
QString AppLocalizationsEn::navTasks() const { return u"Calendar"_s; }

QString AppLocalizationsEn::navFinancials() const { return u"Financials"_s; }

QString AppLocalizationsEn::navReports() const { return u"Reports"_s; }

QString AppLocalizationsEn::navPedigree() const { return u"Pedigree"_s; }

QString AppLocalizationsEn::navSettings() const { return u"Settings"_s; }

QString AppLocalizationsEn::navLegalDocuments() const { return u"Legal Documents"_s; }

QString AppLocalizationsEn::navEducation() const { return u"Education"_s; }

QString AppLocalizationsEn::navMore() const { return u"More"_s; }

// The common texts name no record type, so a change here shows wherever a screen uses them. Where
// the record is named, a separate method exists, such as buyerFormSave or catteryProfileSave.
QString AppLocalizationsEn::commonSave() const { return u"Save"_s; }

QString AppLocalizationsEn::commonCancel() const { return u"Cancel"_s; }

QString AppLocalizationsEn::commonDelete() const { return u"Delete"_s; }

QString AppLocalizationsEn::commonEdit() const { return u"Edit"_s; }

QString AppLocalizationsEn::commonAdd() const { return u"Add"_s; }

QString AppLocalizationsEn::commonNone() const { return u"None"_s; }

QString AppLocalizationsEn::commonSelectDate() const { return u"Select date"_s; }

QString AppLocalizationsEn::commonConfirmDeleteTitle() const { return u"Delete this record?"_s; }

// Belongs under commonConfirmDeleteTitle and mentions no side effects. Deletions that touch linked
// records have their own pair of texts, catDeleteConfirmBody and buyerFormDeleteConfirmBody, which
// spell out what happens to the links.
QString AppLocalizationsEn::commonConfirmDeleteBody() const { return u"This cannot be undone."_s; }


QString AppLocalizationsEn::platformPreviewZoomIn() const { return u"Zoom in"_s; }

QString AppLocalizationsEn::platformPreviewZoomOut() const { return u"Zoom out"_s; }

QString AppLocalizationsEn::platformPreviewFitWidth() const { return u"Fit width"_s; }

// Prints both numbers as they come, without checking that page lies between 1 and count. The
// caller has to count pages from 1: page 2 of 5 gives "Page 2 of 5", but a zero-based index for
// the first page would give "Page 0 of 5".
QString AppLocalizationsEn::platformPreviewPageOf(int page, int count) const
{
    return u"Page "_s + plainCount(page) + u" of "_s + plainCount(count);
}

QString AppLocalizationsEn::platformPrint() const { return u"Print"_s; }

QString AppLocalizationsEn::platformClose() const { return u"Close"_s; }

// Ends in the single character U+2026, not three full stops. By desktop convention the ellipsis
// tells the user that a dialog follows before anything happens, so keep it as long as the action
// asks for a file name.
QString AppLocalizationsEn::platformSaveAsPdf() const { return u"Save as PDF…"_s; }

QString AppLocalizationsEn::platformPdfDamaged() const
{
    return u"This document cannot be shown because its PDF data is damaged."_s;
}

QString AppLocalizationsEn::platformPrintFailed() const { return u"The document could not be sent to the printer."_s; }

QString AppLocalizationsEn::platformSaveCopyTitle() const { return u"Save a copy…"_s; }

// Just the readable name of the file type, with no pattern. A Qt dialog filter also needs one, as
// in "PDF documents (*.pdf)", and splits entries at ";;", so neither brackets with patterns nor
// ";;" should creep into this text or its translations.
QString AppLocalizationsEn::platformPdfFilter() const { return u"PDF documents"_s; }

QString AppLocalizationsEn::platformPdfSaved(const QString& path) const
{
    // Joined with + rather than filled through numbered placeholders, so a path that happens to
    // contain "%1" is left alone. The closing full stop follows the path directly: "/tmp/a.pdf"
    // gives "The PDF was saved to /tmp/a.pdf." An empty path would leave "saved to .", so pass a
    // real one.
    return u"The PDF was saved to "_s + path + u"."_s;
}

QString AppLocalizationsEn::platformOpen() const { return u"Open"_s; }

// States one particular cause, that no program was found for PDF files. It does not fit a file
// that has vanished or cannot be read; platformFileUnreadable covers reading.
QString AppLocalizationsEn::platformOpenFailed() const { return u"No program to open PDF documents was found."_s; }

QString AppLocalizationsEn::platformSaveFailed(const QString& path) const
{
    // Names the target but not the reason, so it suits a full disk as well as a folder without
    // write permission. As with platformPdfSaved, the full stop after the path is not part of it.
    return u"The file could not be saved to "_s + path + u"."_s;
}

QString AppLocalizationsEn::platformOpenBackupTitle() const { return u"Open backup file"_s; }

QString AppLocalizationsEn::platformSaveBackupTitle() const { return u"Save backup file"_s; }

QString AppLocalizationsEn::platformJsonFilter() const { return u"JSON files"_s; }

// Meant for a path that is not an ordinary local file, for example a folder or a device. It says
// nothing about size or read errors, which have the two texts that follow.
QString AppLocalizationsEn::platformFileNotRegular() const
{
    return u"Only a regular file on this computer can be opened."_s;
}

QString AppLocalizationsEn::platformFileTooLarge() const
{
    // The limit is written into the sentence rather than passed in, and dataBackupTooLarge repeats
    // it. Both have to follow the limit the file code applies; 1 GiB is 1,073,741,824 bytes,
    // somewhat more than a decimal gigabyte.
    return u"The file is larger than 1 GiB and cannot be opened."_s;
}

QString AppLocalizationsEn::platformFileUnreadable() const { return u"The file could not be read."_s; }

// A filter name like platformPdfFilter and platformJsonFilter: the caller adds the patterns, and
// so decides which picture formats the user can choose.
QString AppLocalizationsEn::platformImagesFilter() const { return u"Images"_s; }

QString AppLocalizationsEn::platformChoosePicture() const { return u"Choose a picture"_s; }
// A summary for the whole form that relies on fields being highlighted. The messages after it
// explain single fields, so showing this one without marking a field leaves the user with nothing
// to look for.
QString AppLocalizationsEn::errorFixBeforeSaving() const
{
    return u"Please fix the highlighted fields before saving."_s;
}

QString AppLocalizationsEn::errorMissingRegisteredName() const { return u"Registered name is required."_s; }

// The wording rules out later days but not today, so a cat born today can be entered.
// errorFutureDate says the same for dates other than the birth date.
QString AppLocalizationsEn::errorFutureDateOfBirth() const
{
    return u"Date of birth cannot be in the future."_s;
}

QString AppLocalizationsEn::errorInvalidBodyConditionScore() const
{
    // The range 1 to 9 is repeated in the label catFormBodyConditionScore and in catFormBcsHelper,
    // which explains both ends. Change all three together with the check, or the form will
    // contradict its own message.
    return u"Body condition score must be between 1 and 9."_s;
}

QString AppLocalizationsEn::errorInvalidHeight() const { return u"Height must be greater than zero."_s; }

// Covers a cat chosen as its own parent. Choosing the same cat for both parents is a different
// mistake with its own text, errorSireIsDam; a cat form can run into either one.
QString AppLocalizationsEn::errorCatIsOwnParent() const { return u"A cat cannot be its own sire or dam."_s; }

QString AppLocalizationsEn::errorFutureDate() const { return u"Date cannot be in the future."_s; }

QString AppLocalizationsEn::errorDateBeforeBirth() const
{
    // "Before" leaves the birthday itself open: for a cat born on 10 March, an entry dated 10
    // March fits the rule and one dated 9 March does not. A check that compares with "less than or
    // equal" would refuse dates this sentence allows.
    return u"Date cannot be before the cat's date of birth."_s;
}

// Despite the method name, the sentence also rules out 0. That differs from errorInvalidDuration
// and errorNegativeAmount, whose wording lets 0 through, so these texts are not interchangeable.
QString AppLocalizationsEn::errorNegativeWeight() const { return u"Weight must be greater than zero."_s; }

QString AppLocalizationsEn::errorInvalidDuration() const { return u"Duration cannot be negative."_s; }

QString AppLocalizationsEn::errorMissingGeneName() const { return u"Gene is required."_s; }

QString AppLocalizationsEn::errorMissingDiseaseOrTraitName() const
{
    // Asks for the disease or trait as a value of its own, next to the gene, which has
    // errorMissingGeneName. The label of the field is geneticFormDiseaseOrTrait.
    return u"Disease or trait name is required."_s;
}

QString AppLocalizationsEn::errorSireIsDam() const { return u"Sire and dam cannot be the same cat."_s; }

QString AppLocalizationsEn::errorPregnancyConfirmedBeforeMating() const
{
    // Same-day confirmation fits this wording; just an earlier day breaks it. With a mating on 5
    // May, 4 May is refused and 5 May is not. errorKitteningBeforeMating draws the same line for
    // the birth.
    return u"Pregnancy confirmation date cannot be before the mating date."_s;
}

QString AppLocalizationsEn::errorKitteningBeforeMating() const
{
    return u"Kittening date cannot be before the mating date."_s;
}

// Zero is a valid count here and for stillbirths: a litter with no survivors is recorded as 0 live
// births. A check should refuse values below 0, not an entered 0.
QString AppLocalizationsEn::errorNegativeLiveBirths() const { return u"Live births cannot be negative."_s; }

QString AppLocalizationsEn::errorNegativeStillbirths() const { return u"Stillbirths cannot be negative."_s; }

// Either a name or some other mark is enough, in line with the label kittenFormIdentifier. It
// suits kittens that have no name yet and are told apart by, say, a collar colour.
QString AppLocalizationsEn::errorMissingIdentifier() const { return u"A name or identifier is required."_s; }

QString AppLocalizationsEn::errorInvalidBirthWeight() const
{
    return u"Birth weight must be greater than zero."_s;
}

QString AppLocalizationsEn::errorNegativeAmount() const { return u"Amount cannot be negative."_s; }
// Both the rule and its example use a decimal point, so the reader of the field has to accept
// "12.5" under any system locale. A parser that follows a German locale, for instance, would
// refuse or misread the very example shown here.
QString AppLocalizationsEn::errorNumberUnreadable() const { return u"Enter a number with a point as the decimal separator, such as 12.5."_s; }

QString AppLocalizationsEn::errorMissingTaskTitle() const { return u"A title is required."_s; }

// The same words as errorMissingTaskTitle, kept as a separate method. Languages with grammatical
// gender or different words for the two titles can then differ, so do not fold the two into one.
QString AppLocalizationsEn::errorMissingDocumentTitle() const { return u"A title is required."_s; }

QString AppLocalizationsEn::routeNotFoundTitle() const { return u"Not found"_s; }

QString AppLocalizationsEn::routeNotFoundBody(const QString& path) const
{
    // The path stands inside double quotes, which keeps an empty one visible: it gives No route
    // for "". Quotes within the path are not escaped, since the result is text to read and not to
    // parse.
    return u"No route for \""_s + path + u"\"."_s;
}

QString AppLocalizationsEn::copyrightLine(const QString& owner, int year) const
{
    // The year has to come out as bare digits, because a grouped number such as 2,024 does not
    // read as a year. Owner and year are separated by one space, giving "© Owner 2024".
    return u"© "_s + owner + u" "_s + plainCount(year);
}

// Settings, cattery profile and setup

QString AppLocalizationsEn::settingsCatterySectionTitle() const { return u"Cattery / Business Profile"_s; }

QString AppLocalizationsEn::settingsCatterySectionDescription() const
{
    // Mentions that the profile is reused on records and reports, which tells the user that one
    // edit here shows in many documents. setupWelcomeBody makes the same promise in more detail.
    return u"Your cattery's name, contact details and registry information — reused across cat records and reports."_s;
}

QString AppLocalizationsEn::catteryProfileEditLabel() const { return u"Edit cattery profile"_s; }

QString AppLocalizationsEn::catteryProfileNotSetYet() const { return u"Not set yet"_s; }

QString AppLocalizationsEn::settingsLanguageSectionTitle() const { return u"Language"_s; }

QString AppLocalizationsEn::settingsLanguageSectionDescription() const
{
    // Promises that no restart is needed. That holds as long as open screens ask the new catalog
    // for their texts again; a widget that keeps strings it fetched earlier would go on showing
    // the old language.
    return u"Choose the app's display language. It applies immediately, with no restart needed."_s;
}

QString AppLocalizationsEn::settingsLanguageSystemDefault() const { return u"System default"_s; }

QString AppLocalizationsEn::settingsAppearanceSectionTitle() const { return u"Appearance"_s; }

QString AppLocalizationsEn::settingsAppearanceSectionDescription() const
{
    // The app's name is part of the literal here and in several other texts, among them
    // aboutTitle, dashboardWelcomeTitle and dataRestoreInvalidFile. Nothing inserts it, so a new
    // name means searching every catalog.
    return u"Choose how Kestova looks."_s;
}

// Same words as settingsLanguageSystemDefault but for the light and dark choice. The two stay
// apart because other languages may need different endings after "language" and "appearance".
QString AppLocalizationsEn::settingsAppearanceSystem() const { return u"System default"_s; }

QString AppLocalizationsEn::settingsAppearanceLight() const { return u"Light"_s; }

QString AppLocalizationsEn::settingsAppearanceDark() const { return u"Dark"_s; }

QString AppLocalizationsEn::settingsUnitsSectionTitle() const { return u"Units"_s; }

QString AppLocalizationsEn::settingsUnitsSectionDescription() const
{
    return u"Choose how weights are shown throughout the app."_s;
}

// Names one of the two choices for showing weights. Entry labels such as catFormWeightKg and
// healthFormWeightKg have "(kg)" in their own fixed text and do not follow this choice, so values
// typed there are kilograms.
QString AppLocalizationsEn::settingsUnitsKilograms() const { return u"Kilograms (kg)"_s; }

QString AppLocalizationsEn::settingsUnitsPounds() const { return u"Pounds (lb)"_s; }

QString AppLocalizationsEn::settingsCurrencySectionTitle() const { return u"Currency"_s; }

QString AppLocalizationsEn::settingsCurrencySectionDescription() const
{
    // Speaks about how amounts are shown and makes no promise of conversion. If changing the
    // currency ever recalculated stored amounts, this sentence would need to warn about it.
    return u"Choose the currency shown for expense amounts."_s;
}

QString AppLocalizationsEn::settingsDataSectionTitle() const { return u"Data"_s; }

QString AppLocalizationsEn::settingsDataSectionDescription() const
{
    // Lists the four actions of the data page in one line. They match dataCreateBackup,
    // dataRestoreBackup, dataExportData and dataDeleteAllData, so adding or dropping one of those
    // means editing this list as well.
    return u"Back up, restore, export or delete your Kestova data."_s;
}

QString AppLocalizationsEn::settingsDataViewData() const { return u"Manage data"_s; }

QString AppLocalizationsEn::settingsLegalSectionTitle() const { return u"Legal"_s; }

QString AppLocalizationsEn::settingsLegalSectionSummary() const
{
    return u"Breeder guides and legal documents: terms, privacy, disclaimers and other notices."_s;
}

QString AppLocalizationsEn::settingsLegalViewAll() const { return u"View legal documents"_s; }

QString AppLocalizationsEn::settingsAboutSectionTitle() const { return u"About"_s; }

QString AppLocalizationsEn::settingsAboutSectionDescription() const
{
    return u"Version, developer information and open-source acknowledgements."_s;
}

QString AppLocalizationsEn::settingsAboutViewAbout() const { return u"About Kestova"_s; }

// Identical to settingsCatterySectionTitle, and setupWelcomeBody quotes the same words when it
// tells the user where to look. All three should change together.
QString AppLocalizationsEn::catteryProfileTitle() const { return u"Cattery / Business Profile"_s; }

QString AppLocalizationsEn::catteryProfileInfoHeading() const { return u"Cattery Information"_s; }

QString AppLocalizationsEn::catteryProfileName() const { return u"Cattery name"_s; }

// An example for an empty field, marked by "e.g.". It belongs in a placeholder or hint and must
// not be stored as a value, or the invented name would end up on printed documents.
QString AppLocalizationsEn::catteryProfileNameHint() const { return u"e.g. Silverdale Siberians"_s; }

QString AppLocalizationsEn::catteryProfileOwnerName() const { return u"Owner name"_s; }

QString AppLocalizationsEn::catteryProfileEmail() const { return u"Email"_s; }

QString AppLocalizationsEn::catteryProfilePhone() const { return u"Phone"_s; }

QString AppLocalizationsEn::catteryProfileAddress() const { return u"Address"_s; }

QString AppLocalizationsEn::catteryProfileCity() const { return u"City"_s; }

QString AppLocalizationsEn::catteryProfileProvince() const { return u"Province / State"_s; }

QString AppLocalizationsEn::catteryProfilePostalCode() const { return u"Postal / ZIP code"_s; }

QString AppLocalizationsEn::catteryProfileWebsite() const { return u"Website"_s; }

// Contains a bare ampersand. Qt buttons, menus and tabs treat & as the mark of a shortcut key and
// swallow it, so on such a widget the caller has to double it; a heading in a plain label shows it
// as it is.
QString AppLocalizationsEn::catteryProfileRegistryHeading() const { return u"Registry & Breed"_s; }

QString AppLocalizationsEn::catteryProfileRegistryOrg() const { return u"Registry organisation"_s; }

QString AppLocalizationsEn::catteryProfileRegistryOrgHint() const
{
    // The registry names are abbreviations the organisations themselves use, so translations can
    // keep them. The list gives examples and does not limit what may be typed into the field.
    return u"e.g. TICA, CFA, CCA-AFC, FIFe, GCCF"_s;
}

QString AppLocalizationsEn::catteryProfileRegistryNumber() const { return u"Registry / breeder number"_s; }

QString AppLocalizationsEn::catteryProfilePrimaryBreed() const { return u"Primary breed"_s; }

QString AppLocalizationsEn::catteryProfileNotes() const { return u"Notes / description"_s; }

QString AppLocalizationsEn::catteryProfileNotesHint() const
{
    return u"Cattery description, breeding philosophy…"_s;
}

QString AppLocalizationsEn::catteryProfileSave() const { return u"Save cattery profile"_s; }

QString AppLocalizationsEn::catteryProfileSaved() const { return u"Cattery profile saved"_s; }

QString AppLocalizationsEn::setupWelcomeTitle() const { return u"Welcome — set up your cattery"_s; }

QString AppLocalizationsEn::setupWelcomeBody() const
{
    // One paragraph without line breaks, so whatever shows it has to wrap. The route "Settings →
    // Cattery / Business Profile" is copied from navSettings and settingsCatterySectionTitle;
    // renaming either would send new users to an entry that does not exist.
    return u"Tell us about you and your cattery: your name as the breeder, the cattery name, your address and any registry or breeder numbers. They appear as the letterhead on your contracts, kitten agreements and reports. You can change them at any time under Settings → Cattery / Business Profile."_s;
}

QString AppLocalizationsEn::setupSkip() const { return u"Skip for now"_s; }

// Data management, about and legal

QString AppLocalizationsEn::dataCreateBackup() const { return u"Create backup"_s; }

QString AppLocalizationsEn::dataCreateBackupBody() const
{
    // Warns before saving that photos are left out and that the file holds just the place where
    // each was stored. After a restore on another computer those places may lead nowhere, so this
    // sentence must stay true to what the backup writes.
    return u"Save your records and your cattery profile to a file you choose. Photos are not included: the file keeps only where each photo was stored."_s;
}

QString AppLocalizationsEn::dataRestoreBackup() const { return u"Restore backup"_s; }

QString AppLocalizationsEn::dataRestoreBackupBody() const
{
    return u"Replace your current data with a previously created backup file."_s;
}

QString AppLocalizationsEn::dataExportData() const { return u"Export data"_s; }

QString AppLocalizationsEn::dataExportDataBody() const
{
    // Describes a copy for reading or moving elsewhere, whereas dataCreateBackupBody describes a
    // file for getting data back. This text does not mention restoring, and it should not hint at
    // it unless a restore accepts an exported file.
    return u"Save your data as a portable JSON file, for your own records or to move it elsewhere."_s;
}

QString AppLocalizationsEn::dataDeleteAllData() const { return u"Delete all data"_s; }

QString AppLocalizationsEn::dataDeleteAllDataBody() const
{
    // The short form for the data page. It says every record goes, while dataDeleteAllConfirmBody
    // names the exceptions, so the longer text is the one the user should see before agreeing.
    return u"Permanently remove every record stored by Kestova on this device."_s;
}

QString AppLocalizationsEn::dataBackupCreatedBody(int count, const QString& path) const
{
    // The path is added after pluralText has returned, not placed in the forms as another marker.
    // Text inside the path therefore cannot be taken for a marker: with 3 records and
    // "/tmp/{count}.json" the result is "Saved 3 records to /tmp/{count}.json." Each form ends in
    // a space, without which number phrase and path would run together.
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"Saved {count} record to "_s, .other = u"Saved {count} records to "_s}) +
           path + u"."_s;
}

QString AppLocalizationsEn::dataExportSuccessTitle() const { return u"Data exported"_s; }

// Says outright that nothing changed, so it fits a step the user leaves before the first write.
// Once a restore or deletion has begun, a message about the failure is the right one.
QString AppLocalizationsEn::dataOperationCancelled() const { return u"Cancelled — no changes were made."_s; }

QString AppLocalizationsEn::dataBackupSaveFailed() const
{
    // The second sentence makes a promise about the file on disk. It holds if the new backup is
    // written beside the old one and replaces it at the very end, and would be false if the old
    // file were opened and emptied first.
    return u"The backup could not be saved. An existing file of that name was left as it was."_s;
}

QString AppLocalizationsEn::dataBackupTooLarge() const
{
    // Refuses a backup that could be written but not read back, because platformFileTooLarge turns
    // files above the same limit away on opening. "Nothing was saved" means the size has to be
    // known before the target file is replaced.
    return u"The backup would be larger than 1 GiB, more than a restore can read. Nothing was saved."_s;
}

QString AppLocalizationsEn::dataRestorePreviewTitle() const { return u"Restore this backup?"_s; }

// This and the next three are row labels for facts about the backup, shown between
// dataRestorePreviewTitle and the warning. They hold no values; the caller puts the date, version,
// count and size beside them.
QString AppLocalizationsEn::dataRestorePreviewDate() const { return u"Backup date"_s; }

QString AppLocalizationsEn::dataRestorePreviewAppVersion() const { return u"App version"_s; }

QString AppLocalizationsEn::dataRestorePreviewRecordCount() const { return u"Records"_s; }

QString AppLocalizationsEn::dataRestorePreviewFileSize() const { return u"File size"_s; }

QString AppLocalizationsEn::dataRestorePreviewWarning() const
{
    // States that the data are replaced, not merged: a cat added after the backup was made is gone
    // after the restore. That is why dataRestoreConfirm repeats "Replace my data" on the button
    // instead of a bare yes.
    return u"Restoring will replace all data currently on this device with the contents of this backup. This cannot be undone."_s;
}

QString AppLocalizationsEn::dataRestoreConfirm() const { return u"Replace my data and restore"_s; }

QString AppLocalizationsEn::dataRestoreSuccessTitle() const { return u"Backup restored"_s; }

QString AppLocalizationsEn::dataRestoreInvalidFile() const
{
    // For a file that is not a usable backup at all, where another attempt with the same file will
    // not help. dataRestoreFailed is for a restore that went wrong and does suggest trying again.
    return u"That file isn't a valid Kestova backup."_s;
}

QString AppLocalizationsEn::dataRestoreFailed() const
{
    return u"Couldn't restore that backup. Please try again."_s;
}

QString AppLocalizationsEn::dataRestoreProfileNotSaved() const
{
    // A half success: the records are already in place when the profile fails to save. Showing
    // dataRestoreFailed here would wrongly suggest that the old records are still there and invite
    // a second restore.
    return u"Your records were restored, but the cattery profile could not be saved. Please check it in the settings."_s;
}

QString AppLocalizationsEn::dataDeleteAllConfirmTitle() const { return u"Delete all data?"_s; }

QString AppLocalizationsEn::dataDeleteAllConfirmBody() const
{
    // Spells out what goes and what stays: built-in breeds, settings and the cattery profile
    // survive. The list has to match what the deletion really removes, so a new kind of record
    // needs a mention here and in each translation.
    return u"This permanently removes every cat, health record, genetic test, breeding record, litter, kitten, buyer, payment, expense, task, contract and document stored on this computer, and the copies of your cats' photos. The built-in breeds, your settings and your cattery profile stay. This cannot be undone. Consider creating a backup first."_s;
}

// Names the consequence instead of saying yes or OK, so the button can be understood without
// reading the long text above it. Keep it at least as strong as the title,
// dataDeleteAllConfirmTitle.
QString AppLocalizationsEn::dataDeleteAllConfirmButton() const { return u"Delete everything"_s; }

QString AppLocalizationsEn::dataDeleteAllSuccessTitle() const { return u"All data deleted"_s; }

QString AppLocalizationsEn::aboutTitle() const { return u"About Kestova"_s; }

QString AppLocalizationsEn::aboutPurpose() const
{
    // A single sentence that sums up the app's aims. Its closing words also open
    // ethicalBreedingBody in almost the same form, so a change to the principle belongs in both
    // places.
    return u"An ethical cat-breeding planning, education, health-record, pedigree, genetics, reproductive and litter-management application — health before appearance, welfare before profit."_s;
}

QString AppLocalizationsEn::aboutVersion() const { return u"Version"_s; }

QString AppLocalizationsEn::aboutBuild() const { return u"Build"_s; }

QString AppLocalizationsEn::aboutDeveloper() const { return u"Developer"_s; }

QString AppLocalizationsEn::legalScreenTitle() const { return u"Legal"_s; }

QString AppLocalizationsEn::aboutLicensesTitle() const { return u"Open-source licenses"_s; }

QString AppLocalizationsEn::aboutLicensesBody() const
{
    // Claims that the license of every package can be viewed, so the list behind it must grow with
    // each dependency that is added.
    return u"Kestova is built on open-source software. View the license for every package it uses."_s;
}

QString AppLocalizationsEn::legalNotAdviceBanner() const
{
    // Applies to the legal texts as a group and calls them drafts. If it is dropped from a page,
    // the user may take a document there for checked legal advice, which the app expressly does
    // not give.
    return u"These are professional application-document drafts, not jurisdiction-specific legal advice. Have them reviewed by qualified legal counsel before relying on them."_s;
}

// Dashboard, tasks and reports

QString AppLocalizationsEn::dashboardSubtitle() const
{
    return u"Here's what's happening in your cattery."_s;
}

// The statistic labels carry no number, unlike the section titles made by tasksSectionOverdue and
// its neighbours. They use the plural form whatever the count is, so the figure is best set apart
// from the label rather than put in front of it.
QString AppLocalizationsEn::dashboardStatCatsTotal() const { return u"Cats"_s; }

QString AppLocalizationsEn::dashboardStatFavourites() const { return u"Favourites"_s; }

QString AppLocalizationsEn::dashboardStatTasksDue() const { return u"Tasks due"_s; }

QString AppLocalizationsEn::dashboardUpcomingTasksTitle() const { return u"Upcoming tasks"_s; }

QString AppLocalizationsEn::dashboardSeeAll() const { return u"See all"_s; }

QString AppLocalizationsEn::dashboardNoUpcomingTasks() const
{
    // Speaks of upcoming tasks. Overdue ones have their own section in the task list, so the
    // caller has to be sure none are waiting before it tells the user that everything is caught
    // up.
    return u"No upcoming tasks — you're all caught up."_s;
}

QString AppLocalizationsEn::dashboardQuickActionsTitle() const { return u"Quick actions"_s; }

QString AppLocalizationsEn::dashboardWelcomeTitle() const { return u"Welcome to Kestova"_s; }

QString AppLocalizationsEn::dashboardWelcomeBody() const
{
    // Meant for a cattery without cats. The first cat comes first because health records,
    // pedigrees and litters all refer to one.
    return u"Add your first cat to get started — health records, pedigree and more all build from there."_s;
}

QString AppLocalizationsEn::tasksViewList() const { return u"List view"_s; }

QString AppLocalizationsEn::tasksViewCalendar() const { return u"Calendar view"_s; }

QString AppLocalizationsEn::tasksAddTask() const { return u"Add task"_s; }

QString AppLocalizationsEn::tasksEmptyTitle() const { return u"No tasks yet"_s; }

QString AppLocalizationsEn::tasksEmptyBody() const
{
    return u"Add reminders for vet visits, breeding milestones, litter follow-ups and anything else your cattery needs to track."_s;
}

QString AppLocalizationsEn::tasksSectionOverdue(int count) const
{
    // The singular has the digit 1 written out, which works because English uses that form for 1
    // alone. French also uses it for 0, so copying this pattern there would announce "1" for an
    // empty list; such a catalog needs {count} in both forms.
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 overdue"_s, .other = u"{count} overdue"_s});
}

QString AppLocalizationsEn::tasksSectionUpcoming(int count) const
{
    // With 1 the title reads "1 upcoming", with 4 it reads "4 upcoming". The word itself does not
    // change in English, yet both forms are given because other catalogs do inflect it and the
    // calls keep the same shape.
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 upcoming"_s, .other = u"{count} upcoming"_s});
}

QString AppLocalizationsEn::tasksSectionCompleted(int count) const
{
    // No zero text is given, and English counts 0 as plural, so an empty section would be titled
    // "0 completed". A caller that does not want that heading has to leave the section out.
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 completed"_s, .other = u"{count} completed"_s});
}

// Shown before a day is picked, while tasksCalendarNoTasksThisDay is for a picked day without
// tasks. Mixing them up would claim a day is free when none has been chosen.
QString AppLocalizationsEn::tasksCalendarSelectDay() const { return u"Select a day to see its tasks."_s; }

QString AppLocalizationsEn::tasksCalendarNoTasksThisDay() const { return u"No tasks on this day."_s; }

QString AppLocalizationsEn::taskFormTitleNew() const { return u"New task"_s; }

QString AppLocalizationsEn::taskFormTitleEdit() const { return u"Edit task"_s; }

QString AppLocalizationsEn::taskFormTitleLabel() const { return u"Title"_s; }

QString AppLocalizationsEn::taskFormCategory() const { return u"Category"_s; }

QString AppLocalizationsEn::taskFormDueDate() const { return u"Due date"_s; }

// Stands in for the date when a task has none, which makes a missing date a normal state and not
// an error. Code that sorts or groups tasks by date therefore has to cope with its absence.
QString AppLocalizationsEn::taskFormNoDueDate() const { return u"No due date"_s; }

// "(optional)" is part of the label, so the form must accept a task without a cat. expenseFormCat
// makes the same promise for expenses.
QString AppLocalizationsEn::taskFormCat() const { return u"Related cat (optional)"_s; }

QString AppLocalizationsEn::taskFormNotes() const { return u"Notes"_s; }

// The form has separate texts for reading, saving and deleting because the user's position
// differs: after a failed read there is nothing to edit, while after a failed save the typed
// values are still worth keeping.
QString AppLocalizationsEn::taskFormLoadFailed() const { return u"This task could not be read."_s; }

QString AppLocalizationsEn::taskFormSaveFailed() const { return u"The task could not be saved."_s; }

QString AppLocalizationsEn::taskFormDeleteFailed() const { return u"The task could not be deleted."_s; }

// The six category labels are display text and change with the language. Stored tasks have to be
// matched by their category value and not by these words, or switching the language would lose the
// link.
QString AppLocalizationsEn::taskCategoryGeneral() const { return u"General"_s; }

QString AppLocalizationsEn::taskCategoryVeterinary() const { return u"Veterinary"_s; }

QString AppLocalizationsEn::taskCategoryBreeding() const { return u"Breeding"_s; }

QString AppLocalizationsEn::taskCategoryLitter() const { return u"Litter"_s; }

QString AppLocalizationsEn::taskCategoryKitten() const { return u"Kitten"_s; }

QString AppLocalizationsEn::taskCategoryAdministrative() const { return u"Administrative"_s; }

QString AppLocalizationsEn::reportsCatHealthSectionTitle() const { return u"Cat and health reports"_s; }

QString AppLocalizationsEn::reportsCatReportTitle() const { return u"Cat report"_s; }

QString AppLocalizationsEn::reportsCatReportBody() const
{
    return u"Identification, physical, temperament, welfare and health summary for one cat."_s;
}

QString AppLocalizationsEn::reportsHealthReportTitle() const { return u"Health report"_s; }

QString AppLocalizationsEn::reportsHealthReportBody() const
{
    // Offers two scopes, one cat or the whole cattery; reportsAllCats labels the second choice.
    // The cat report, by contrast, speaks of one cat.
    return u"Every health record for one cat, or across your whole cattery."_s;
}

QString AppLocalizationsEn::reportsAdvancedGeneticsSectionTitle() const
{
    return u"Advanced Genetics reports"_s;
}

QString AppLocalizationsEn::reportsProfessionalSectionTitle() const
{
    return u"Professional Cattery reports"_s;
}

QString AppLocalizationsEn::reportsLitterReportTitle() const { return u"Litter report"_s; }

QString AppLocalizationsEn::reportsLitterReportBody() const
{
    // Promises the litter's total expenses inside this report, in addition to the item list in the
    // expense report. Both should be fed from the same expenses, or the two documents will show
    // different sums.
    return u"Dam, sire, kittening details, every kitten and the litter's total expenses."_s;
}

QString AppLocalizationsEn::reportsExpenseReportTitle() const { return u"Expense report"_s; }

QString AppLocalizationsEn::reportsExpenseReportBody() const
{
    return u"Every expense for one litter, with a running total."_s;
}

QString AppLocalizationsEn::reportsFinancialReportTitle() const { return u"Financial report"_s; }

QString AppLocalizationsEn::reportsFinancialReportBody() const
{
    // Three figures that depend on one another: the net is income less expenses, so payments of
    // 3000 and expenses of 1200 leave 1800. The matching labels are financialTotalIncome,
    // financialTotalExpenses and financialNet.
    return u"Total income from buyer payments, total cattery expenses, and the net."_s;
}

QString AppLocalizationsEn::reportsAllCats() const { return u"All cats"_s; }

QString AppLocalizationsEn::reportsSelectLitter() const { return u"Select litter"_s; }

QString AppLocalizationsEn::reportsNoDataToExport() const
{
    // Tells the user why no report appears. It fits a selection that found nothing, and not a
    // failure to read the records, which would otherwise look like an empty cattery.
    return u"No records to include in this report yet."_s;
}

QString AppLocalizationsEn::reportSectionPedigreeSummary() const
{
    return u"Pedigree (recorded ancestors)"_s;
}

// Fits a cat for which neither parent is known. As soon as one of them is recorded the statement
// is untrue, even if the other side of the pedigree is blank.
QString AppLocalizationsEn::reportPedigreeNoAncestors() const { return u"No sire or dam recorded."_s; }

QString AppLocalizationsEn::reportSectionLitterOverview() const { return u"Litter overview"_s; }

// Financials and contracts

QString AppLocalizationsEn::financialTotalIncome() const { return u"Total income"_s; }

QString AppLocalizationsEn::financialTotalExpenses() const { return u"Total expenses"_s; }

// A neutral word on purpose of sign: the figure beside it can be a loss as well as a profit, so
// the label still reads correctly when expenses exceed income.
QString AppLocalizationsEn::financialNet() const { return u"Net"_s; }

QString AppLocalizationsEn::financialsEmptyTitle() const { return u"No transactions yet"_s; }

QString AppLocalizationsEn::financialsEmptyBody() const
{
    return u"Payments and expenses you record will appear here."_s;
}

QString AppLocalizationsEn::contractsAddContract() const { return u"Add contract"_s; }

QString AppLocalizationsEn::contractsEmptyTitle() const { return u"No contracts yet"_s; }

QString AppLocalizationsEn::contractsEmptyBody() const
{
    return u"Add a sale agreement, health guarantee or other contract to generate a printable, professionally worded document."_s;
}

QString AppLocalizationsEn::contractsSigned() const { return u"Signed"_s; }

// Counterpart of contractsSigned in the contract list. The state is either of the two, with no
// word for a contract signed by just one party.
QString AppLocalizationsEn::contractsPending() const { return u"Pending signature"_s; }

QString AppLocalizationsEn::contractFormTitleNew() const { return u"New contract"_s; }

QString AppLocalizationsEn::contractFormTitleEdit() const { return u"Edit contract"_s; }

QString AppLocalizationsEn::contractFormType() const { return u"Contract type"_s; }

QString AppLocalizationsEn::contractFormKitten() const { return u"Kitten"_s; }

QString AppLocalizationsEn::contractFormBuyer() const { return u"Buyer"_s; }

QString AppLocalizationsEn::contractFormDate() const { return u"Date"_s; }

QString AppLocalizationsEn::contractFormPurchasePrice() const { return u"Purchase price"_s; }

QString AppLocalizationsEn::contractFormPaidInFull(const QString& amount) const
{
    // The amount goes in as finished text and no currency sign is added, so the caller formats it
    // first. Passing bare digits would show a price without its currency.
    return u"Paid in full: "_s + amount;
}

// Builds one line from two finished amounts without checking that they add up. For a price of 1500
// the caller passes 750 twice and gets "Deposit (one-half): 750 · Balance at pickup: 750". With an
// odd number of cents the balance should be the price less the deposit, so that no cent is lost.
QString AppLocalizationsEn::contractFormDepositBalance(const QString& deposit, const QString& balance) const
{
    return u"Deposit (one-half): "_s + deposit + u" · Balance at pickup: "_s + balance;
}

QString AppLocalizationsEn::contractFormSigned() const { return u"Signed"_s; }

QString AppLocalizationsEn::contractFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::contractFormSignatureHint() const
{
    // Signing happens on paper or outside the app, and contractFormSigned just records that it was
    // done. Ticking that box therefore says nothing about who has signed.
    return u"Print or share the PDF so the purchaser, the breeder and a witness can each sign and date it."_s;
}

QString AppLocalizationsEn::contractFormPrintPdf() const { return u"Print"_s; }

QString AppLocalizationsEn::contractFormSharePdf() const { return u"Share / email"_s; }

QString AppLocalizationsEn::contractFormPriceAmbiguous() const
{
    // For input such as "1,500", which is 1500 to one reader and 1.5 to another. Guessing could be
    // wrong by a factor of a thousand on a contract, so the user is asked to write the price
    // without the comma.
    return u"Is this a decimal comma or a thousands separator? Write the price without it, such as 1500 or 1.5."_s;
}

QString AppLocalizationsEn::contractFormPriceUnreadable() const
{
    // For input that is no number at all. "1,500" belongs to contractFormPriceAmbiguous instead,
    // because there the digits are fine and just the meaning of the comma is open.
    return u"Enter the price as a number, such as 1500 or 1499.50."_s;
}

QString AppLocalizationsEn::contractWriteFailed() const
{
    return u"The contract could not be saved. Please try again."_s;
}

QString AppLocalizationsEn::contractPdfFailed() const
{
    // Covers both making the PDF and writing it to disk, and does not say which step failed. It
    // concerns the document; trouble with storing the contract record has contractWriteFailed.
    return u"The contract document could not be made or saved."_s;
}

QString AppLocalizationsEn::contractTypeKittenReservation() const
{
    // The 50% is fixed text and repeats what contractFormDepositBalance calls one-half and
    // kittenPlacementReservedHelp explains. If the deposit share ever changes, all three must
    // change with the calculation.
    return u"Kitten Reservation Agreement (50% deposit)"_s;
}

QString AppLocalizationsEn::contractTypeKittenPurchaseInFull() const
{
    // The counterpart of the reservation: there is no balance left at pickup, so it goes with
    // contractFormPaidInFull rather than with the deposit line.
    return u"Kitten Purchase Agreement (paid in full)"_s;
}

QString AppLocalizationsEn::contractTypeSaleAgreement() const { return u"Sale agreement"_s; }

QString AppLocalizationsEn::contractTypeHealthGuarantee() const { return u"Health guarantee"_s; }

QString AppLocalizationsEn::contractTypeSpayNeuterAgreement() const { return u"Spay/neuter agreement"_s; }

QString AppLocalizationsEn::contractTypeStudAgreement() const { return u"Stud agreement"_s; }

QString AppLocalizationsEn::contractTypeCoOwnership() const { return u"Co-ownership agreement"_s; }

// A catch-all for contracts that fit none of the named types. Keep it last in a list so that the
// user reads the specific ones first.
QString AppLocalizationsEn::contractTypeOther() const { return u"Other"_s; }

// Temperament, welfare and education

QString AppLocalizationsEn::temperamentPeople() const { return u"People"_s; }

QString AppLocalizationsEn::temperamentChildren() const { return u"Children"_s; }

// Says "Other cats" because the observation is about how the assessed cat behaves towards them. A
// plain "Cats" would read like a heading here.
QString AppLocalizationsEn::temperamentCats() const { return u"Other cats"_s; }

QString AppLocalizationsEn::temperamentOtherAnimals() const { return u"Other animals"_s; }

QString AppLocalizationsEn::temperamentStrangers() const { return u"Strangers"_s; }

QString AppLocalizationsEn::temperamentHandling() const { return u"Handling"_s; }

QString AppLocalizationsEn::temperamentGrooming() const { return u"Grooming"_s; }

QString AppLocalizationsEn::temperamentVeterinaryHandling() const { return u"Veterinary handling"_s; }

QString AppLocalizationsEn::temperamentNoiseSensitivity() const { return u"Noise sensitivity"_s; }

QString AppLocalizationsEn::temperamentFear() const { return u"Fear"_s; }

QString AppLocalizationsEn::temperamentAnxiety() const { return u"Anxiety"_s; }

// One trait that covers two situations, the carrier and the journey, and gets one rating. The bare
// ampersand needs doubling on Qt widgets that use & for shortcut keys.
QString AppLocalizationsEn::temperamentCarrierAndTravel() const { return u"Carrier & travel"_s; }

QString AppLocalizationsEn::temperamentAggression() const { return u"Aggression"_s; }

QString AppLocalizationsEn::temperamentLitterBoxHabits() const { return u"Litter box habits"_s; }

QString AppLocalizationsEn::temperamentPlayfulness() const { return u"Play & activity"_s; }

QString AppLocalizationsEn::temperamentEnvironmentalStability() const { return u"Environmental stability"_s; }

// Means that no judgement was made, not that the behaviour is poor, so it is the fitting start
// value. It must stay apart from temperamentRatingNeedsWork, which is a finding, and should not
// count in any average.
QString AppLocalizationsEn::temperamentRatingNotObserved() const { return u"Not observed"_s; }

QString AppLocalizationsEn::temperamentRatingNeedsWork() const { return u"Needs work"_s; }

QString AppLocalizationsEn::temperamentRatingDeveloping() const { return u"Developing"_s; }

QString AppLocalizationsEn::temperamentRatingReliable() const { return u"Reliable"_s; }

QString AppLocalizationsEn::temperamentRatingExcellent() const { return u"Excellent"_s; }

QString AppLocalizationsEn::temperamentGeneralNotes() const { return u"General temperament notes"_s; }

// The notes on a single trait, as opposed to temperamentGeneralNotes for the cat as a whole. The
// label is just "Notes", so it needs to stand next to the trait it belongs to.
QString AppLocalizationsEn::temperamentAxisNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::temperamentDisclaimer() const
{
    // Goes with the ratings wherever they are shown, printed reports included: "Excellent" is an
    // owner's impression, and without this line a buyer could take it for an expert opinion.
    return u"Standardized observations recorded by the breeder/owner — not a professional behavioral assessment."_s;
}

QString AppLocalizationsEn::welfareSevereBrachycephaly() const { return u"Severe brachycephaly"_s; }

QString AppLocalizationsEn::welfareRespiratoryCompromise() const { return u"Respiratory compromise"_s; }

QString AppLocalizationsEn::welfareNarrowNostrils() const
{
    // Wider than the method name suggests, since it also covers blocked tear ducts. A concern
    // noted here may be about either, so the notes have to say which one is meant.
    return u"Narrow nostrils / blocked tear ducts"_s;
}

QString AppLocalizationsEn::welfareCongenitalDeafness() const
{
    // The words in brackets are examples of cats at higher risk and not a condition. Deafness
    // present from birth belongs here whatever the coat or eye colour.
    return u"Congenital deafness (e.g. dominant white, blue eyes)"_s;
}

QString AppLocalizationsEn::welfareSevereOrthopedicAbnormalities() const
{
    // Gives concrete examples where the method name is general. They tie in with
    // eduDominantTraitsBody, which explains the genes behind these defects.
    return u"Skeletal abnormalities (osteochondrodysplasia, Manx spinal defects)"_s;
}

QString AppLocalizationsEn::welfareExtremeBodyProportions() const { return u"Extreme body proportions"_s; }

QString AppLocalizationsEn::welfareReproductiveDifficulty() const { return u"Reproductive difficulty"_s; }

QString AppLocalizationsEn::welfareNaturalMatingDifficulty() const { return u"Natural mating difficulty"_s; }

QString AppLocalizationsEn::welfareHighRiskPregnancy() const { return u"High-risk pregnancy"_s; }

QString AppLocalizationsEn::welfareHighRiskDelivery() const { return u"High-risk delivery"_s; }

QString AppLocalizationsEn::welfarePreviousCSection() const { return u"Previous C-section"_s; }

QString AppLocalizationsEn::welfareSeriousInheritedNeurologicalConditions() const
{
    return u"Serious inherited neurological conditions"_s;
}

QString AppLocalizationsEn::welfareSeriousInheritedEyeDisease() const
{
    return u"Serious inherited eye disease"_s;
}

QString AppLocalizationsEn::welfareSeriousChronicDisease() const { return u"Serious chronic disease"_s; }

QString AppLocalizationsEn::welfareSevereDentalJawAbnormalities() const
{
    return u"Severe dental/jaw abnormalities"_s;
}

// The state before anyone has looked. It differs from welfareStatusNoConcernObserved, which
// reports a look with a good outcome; swapping them would turn missing information into good news.
QString AppLocalizationsEn::welfareStatusNotAssessed() const { return u"Not assessed"_s; }

QString AppLocalizationsEn::welfareStatusNoConcernObserved() const { return u"No concern observed"_s; }

QString AppLocalizationsEn::welfareStatusPossibleConcern() const
{
    // A suspicion that still needs a veterinarian. The text recommends the visit itself, so a
    // screen need not add the advice in a second line.
    return u"Possible concern — veterinary follow-up recommended"_s;
}

QString AppLocalizationsEn::welfareStatusConfirmedConcern() const
{
    // "(veterinary)" ties this status to a finding by a veterinarian. An owner's own suspicion
    // belongs under welfareStatusPossibleConcern, which keeps the two levels of certainty apart.
    return u"Confirmed concern (veterinary)"_s;
}

QString AppLocalizationsEn::welfareGeneralNotes() const { return u"General welfare notes"_s; }

QString AppLocalizationsEn::welfareConcernNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::welfareDisclaimer() const
{
    // Differs from temperamentDisclaimer in allowing for reports by a veterinarian, because
    // welfareStatusConfirmedConcern can rest on one. The app merely records such findings, so
    // texts near it should not sound like a diagnosis.
    return u"Standardized observations recorded by the breeder/owner, or reported by a veterinarian — this app does not diagnose or make veterinary determinations."_s;
}

QString AppLocalizationsEn::ethicalBreedingTitle() const { return u"Ethical breeding principles"_s; }

QString AppLocalizationsEn::ethicalBreedingBody() const
{
    // A short statement of principles. The guide in eduEthicsBody has the same title but goes into
    // ages, housing and litter spacing, so the two bodies cannot stand in for one another.
    return u"Health before appearance. Welfare before profit. Consider temperament, genetic diversity and breed preservation, involve your veterinarian, complete appropriate health testing and plan for lifetime breeder responsibility and kitten placement. Never breed a cat simply because it is registered, titled or attractive."_s;
}

QString AppLocalizationsEn::educationOpenGuides() const { return u"Breeder guides"_s; }

QString AppLocalizationsEn::educationScreenBody() const
{
    return u"Reference material on ethical breeding, health testing and breed standards."_s;
}

QString AppLocalizationsEn::eduEthicsTitle() const { return u"Ethical breeding principles"_s; }

QString AppLocalizationsEn::eduEthicsBody() const
{
    // The guide bodies are single paragraphs without line breaks, and the view has to wrap and
    // scroll them. Ranges such as 10–12 use an en dash, so a text search with an ordinary hyphen
    // will not find them.
    return u"Breed only from cats that have passed the health tests recommended for their breed and whose blood types are known. Put temperament and soundness before extreme looks. Have a plan for every kitten you produce, including taking one back if a home does not work out. Do not breed a queen before she is physically mature — typically at least 10–12 months old and well grown — give her time to recover between litters, and never breed from cats with known heritable conditions. Keep entire toms and calling queens in safe, enriched accommodation, never free-roaming."_s;
}

QString AppLocalizationsEn::eduHealthCertTitle() const { return u"Health screening for breeding cats"_s; }

QString AppLocalizationsEn::eduHealthCertBody() const
{
    // Calls a clear heart scan a snapshot. Any display of heart results should therefore keep the
    // date of the scan visible, because an old result says little about the cat today.
    return u"Core checks for every breeding cat start with the blood type (A, B or AB). Test for FeLV and FIV, and make sure both are negative before any mating and before a new cat joins your cattery. Add the DNA tests relevant to the breed, such as PKD1, PK-Def, PRA, SMA and the known HCM mutations. For breeds prone to hypertrophic cardiomyopathy, have a veterinary cardiologist perform a heart ultrasound, and repeat it: a clear scan is only a snapshot, as HCM can develop later in life. Check that the microchip number on each certificate matches the cat."_s;
}

QString AppLocalizationsEn::eduCoiTitle() const { return u"Understanding coefficient of inbreeding"_s; }

QString AppLocalizationsEn::eduCoiBody() const
{
    // Explains why a short pedigree gives a figure that is too low: a shared ancestor beyond the
    // recorded generations adds nothing to the sum. A COI of 0 thus means that no common ancestor
    // is on record, not that there is none. pedigreeIncompleteNotice warns of the same thing
    // beside the result.
    return u"The coefficient of inbreeding (COI) estimates the probability that the two copies of a gene a kitten inherits are identical because they come from a shared ancestor, based on the generations recorded in the pedigree. A lower COI means a more diverse pairing. A shallow pedigree can understate the COI, because common ancestors further back are not counted. The COI does not replace DNA-based relatedness testing."_s;
}

QString AppLocalizationsEn::eduKitteningTitle() const { return u"Kittening preparation checklist"_s; }

QString AppLocalizationsEn::eduKitteningBody() const
{
    // Counts 63–67 days from the first mating, 65 on average. A mating on 1 March gives 5 May on
    // average, with a range from 3 to 7 May. An estimated due date worked out from another figure
    // would contradict this guide.
    return u"Gestation lasts about 63–67 days (65 on average), counted from the first mating. Set up a kittening box in a quiet, warm place about a week before the due date. Have ready: clean towels, a gram scale, sterile scissors and thread or clamps, kitten milk replacer and a bottle, a safe heat source and your vet's after-hours number. Signs of labour include restlessness, nesting, refusing food, a drop in body temperature and calling out. Kittens usually arrive 10–60 minutes apart. Call the vet if the queen strains hard for 20–30 minutes without producing a kitten, if more than 2 hours pass between kittens while more are expected, if there is green-black or bloody discharge before the first kitten, or if she seems weak or distressed. Weigh every kitten at birth and then daily."_s;
}

QString AppLocalizationsEn::eduFelineCycleTitle() const { return u"The feline reproductive cycle"_s; }

QString AppLocalizationsEn::eduFelineCycleBody() const
{
    // Says that one litter can have more than one sire. A breeding record names a single sire, so
    // for matings with several toms the parentage stays open until the kittens are DNA-tested.
    return u"Queens are seasonally polyoestrous: they call every 2–3 weeks for about 4–10 days, and some indoor queens cycle all year round. Cats are induced ovulators, so several matings over 1–3 days improve the chance of conception. A sterile mating can cause a pseudopregnancy lasting about 5–7 weeks. One litter can have more than one sire; DNA parentage testing tells them apart. Pregnancy can be confirmed by ultrasound from about day 15–20 or by palpation around days 17–25, and the kittens can be counted on an X-ray after about day 45. Frequent calling without mating exhausts a queen."_s;
}

QString AppLocalizationsEn::eduBloodTypeTitle() const
{
    return u"Blood types and neonatal isoerythrolysis"_s;
}

QString AppLocalizationsEn::eduBloodTypeBody() const
{
    // The reasoning behind the warnings in niRiskHighBody and niRiskUnknownBody: the danger comes
    // from a type B dam whose kittens inherit type A. The 16–24 hours without the queen's milk
    // appear in both texts and must agree, since breeders act on them.
    return u"Cats have blood type A, B or, rarely, AB, and A is dominant over B. Type B cats carry strong natural antibodies against type A, which a type B queen passes to her kittens in her colostrum on the first day. Type A kittens of a type B queen mated to an A or AB tom that nurse in the first 16–24 hours can suffer neonatal isoerythrolysis, which is often fatal. To prevent it, blood-type every breeding cat and record the type on its profile, and either avoid B-queen × A-tom pairings or type the kittens at birth and foster or hand-feed the type A kittens for the first day. Type B is common in breeds such as the British Shorthair, Devon Rex and Cornish Rex, and in some Persian/Exotic, Birman and Ragdoll lines."_s;
}

QString AppLocalizationsEn::eduKittenDevTitle() const { return u"Kitten development and go-home age"_s; }

QString AppLocalizationsEn::eduKittenDevBody() const
{
    // Gives 12–13 weeks as the earliest age for leaving, while the placement help texts speak of
    // 12 weeks. The figures meet at 12, so raising the minimum means editing
    // kittenPlacementReservedHelp and kittenPlacementPlacedHelp too.
    return u"Weigh kittens daily for the first two weeks: birth weight roughly doubles in 7–10 days, and a kitten that loses weight or does not gain for more than a day needs the vet. Eyes open at 7–14 days and ears at around 2 weeks; kittens walk at about 3 weeks and start on soft food and a litter tray from about 4 weeks. The socialisation period runs from about 2 to 7 weeks: handle the kittens gently every day, with several different people, and let them hear ordinary household sounds. Deworm them, and start the core vaccinations (panleukopenia, herpesvirus and calicivirus) at about 8–9 weeks with a booster 3–4 weeks later; FeLV and rabies vaccination depend on risk and local law. Kittens go to their new homes at no less than 12–13 weeks, vaccinated, microchipped and seen by a vet."_s;
}

QString AppLocalizationsEn::eduColourGeneticsTitle() const { return u"Coat colour genetics basics"_s; }

QString AppLocalizationsEn::eduColourGeneticsBody() const
{
    // The last sentence points to the inheritance calculator for the orange gene. Orange sits on
    // the X chromosome, so a tom passes it to his daughters but not to his sons, and a pattern
    // that treats both sexes alike gives wrong figures.
    return u"Orange is X-linked: a male is either O or o, while a female is O/O, o/o or tortoiseshell O/o, so torties are almost always female, and a tortie male is usually XXY and sterile. Dilute (d/d) is recessive and turns black into blue, orange into cream and chocolate into lilac. Colourpoint (cs) is recessive and temperature-sensitive. Tabby patterns show only on agouti (A_) cats; solid cats are a/a. Longhair is recessive (l/l). Dominant white (W) masks all other colours and, with blue eyes, is linked to deafness, so have white kittens hearing-tested (BAER). The inheritance calculator handles single-gene traits, and its X-linked option fits the orange gene."_s;
}

QString AppLocalizationsEn::eduDominantTraitsTitle() const { return u"Fold, Manx and short-leg genes"_s; }

QString AppLocalizationsEn::eduDominantTraitsBody() const
{
    // The rule against mating two cats that show the trait rests on simple odds: if each parent
    // has one copy, a quarter of the offspring are expected to inherit two.
    // dominantTraitPairingWarning puts the same rule beside a planned pair.
    return u"Some breed-defining dominant genes are harmful in a double dose. Every Scottish Fold carries the Fd gene and develops some degree of osteochondrodysplasia, and Fold × Fold kittens are severely affected. The Manx tailless gene M is lethal before birth in a double dose, and tailless cats can suffer from Manx syndrome. The short legs of the Munchkin come from a dominant chondrodysplasia gene. The rule: never mate two cats that both show the trait. Registries and some countries restrict these breeds."_s;
}

// Cats

QString AppLocalizationsEn::catsAddCat() const { return u"Add cat"_s; }

// Text for an empty search box. It does not say which fields are searched, so widening or
// narrowing the search needs no change here.
QString AppLocalizationsEn::catsSearchHint() const { return u"Search cats"_s; }

QString AppLocalizationsEn::catsFavoritesOnly() const { return u"Favourites only"_s; }

QString AppLocalizationsEn::catsEmptyTitle() const { return u"No cats yet"_s; }

// For a cattery without cats. A search or the favourites filter that finds nothing should not show
// it, because the user has cats and would be told to add a first one.
QString AppLocalizationsEn::catsEmptyBody() const { return u"Add your first cat to get started."_s; }

QString AppLocalizationsEn::catsAgeYears(int count) const
{
    // Whole years are all this can say: 1 gives "1 year", 3 gives "3 years", and a kitten under
    // one year gives "0 years". Months would need a text of their own. When no birth date is known
    // the caller has to use catsAgeUnknown, as 0 would look like a real age.
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} year"_s, .other = u"{count} years"_s});
}

QString AppLocalizationsEn::catsAgeUnknown() const { return u"Age unknown"_s; }

QString AppLocalizationsEn::catsRetired() const { return u"Retired"_s; }

QString AppLocalizationsEn::catsFavorite() const { return u"Add to favourites"_s; }

// The opposite action to catsFavorite. Both name what a click will do and not the present state,
// so a favourite cat has to show this one.
QString AppLocalizationsEn::catsUnfavorite() const { return u"Remove from favourites"_s; }

QString AppLocalizationsEn::catsSexMale() const { return u"Male"_s; }

QString AppLocalizationsEn::catsSexFemale() const { return u"Female"_s; }

QString AppLocalizationsEn::catFormTitleNew() const { return u"Add cat"_s; }

QString AppLocalizationsEn::catFormTitleEdit() const { return u"Edit cat"_s; }

QString AppLocalizationsEn::catFormSectionIdentification() const { return u"Identification"_s; }

QString AppLocalizationsEn::catFormSectionPhysical() const { return u"Physical"_s; }

QString AppLocalizationsEn::catFormSectionPedigree() const { return u"Pedigree"_s; }

QString AppLocalizationsEn::catFormSectionTemperament() const { return u"Temperament"_s; }

QString AppLocalizationsEn::catFormSectionWelfareReview() const { return u"Welfare Review"_s; }

QString AppLocalizationsEn::catFormRegisteredName() const { return u"Registered name"_s; }

QString AppLocalizationsEn::catFormCallName() const { return u"Call name"_s; }

QString AppLocalizationsEn::catFormSex() const { return u"Sex"_s; }

QString AppLocalizationsEn::catFormDateOfBirth() const { return u"Date of birth"_s; }

QString AppLocalizationsEn::catFormBreed() const { return u"Breed"_s; }

QString AppLocalizationsEn::catFormSelectBreed() const { return u"Select breed"_s; }

QString AppLocalizationsEn::catFormRegistrationNumber() const { return u"Registration number"_s; }

QString AppLocalizationsEn::catFormRegistrationOrg() const { return u"Registration organization"_s; }

QString AppLocalizationsEn::catFormMicrochipNumber() const { return u"Microchip number"_s; }

QString AppLocalizationsEn::catFormTattoo() const { return u"Tattoo"_s; }

QString AppLocalizationsEn::catFormDnaProfileNumber() const { return u"DNA profile number"_s; }

QString AppLocalizationsEn::catFormBreederName() const { return u"Breeder"_s; }

QString AppLocalizationsEn::catFormOwnerName() const { return u"Owner"_s; }

QString AppLocalizationsEn::catFormCountry() const { return u"Country"_s; }

QString AppLocalizationsEn::catFormLocation() const { return u"Location"_s; }

QString AppLocalizationsEn::catFormTitles() const { return u"Titles"_s; }

QString AppLocalizationsEn::catFormTitlesHelper() const
{
    // Says that titles are free text because the systems vary. The field must therefore not be
    // checked against a fixed list, and the abbreviations are examples of what may be typed.
    return u"e.g. CH, GC, SGC, IW — free text, title systems vary by registry."_s;
}

QString AppLocalizationsEn::catFormColor() const { return u"Color"_s; }

QString AppLocalizationsEn::catFormVariety() const { return u"Variety"_s; }

QString AppLocalizationsEn::catFormCoatType() const { return u"Coat type"_s; }

QString AppLocalizationsEn::catFormCoatLength() const { return u"Coat length"_s; }

QString AppLocalizationsEn::catFormMarkings() const { return u"Markings"_s; }

// The range is in the label so that the user sees it before typing; errorInvalidBodyConditionScore
// repeats it afterwards. The field takes whole numbers, for which catFormWholeNumberRequired is
// the message.
QString AppLocalizationsEn::catFormBodyConditionScore() const { return u"Body condition score (1–9)"_s; }

QString AppLocalizationsEn::catFormBcsHelper() const
{
    // Gives the direction of the scale, which is easy to get wrong: a high number means
    // overweight, not good. With the ideal at 4–5, a 9 is as far from healthy as a cat can be on
    // the heavy side.
    return u"1 = severely underweight, 9 = severely obese; 4–5 is generally ideal."_s;
}

QString AppLocalizationsEn::catFormHeight() const { return u"Height (cm)"_s; }

// Asks for a point as the decimal mark, as errorNumberUnreadable does. The example 4.2 looks like
// a weight, so it also shows the size of number expected in kilograms.
QString AppLocalizationsEn::catFormNumberUnreadable() const { return u"Enter a number with a point for decimals, such as 4.2."_s; }

// For fields where a fraction makes no sense. It is separate from catFormNumberUnreadable because
// 4.5 is a readable number but still not acceptable here.
QString AppLocalizationsEn::catFormWholeNumberRequired() const { return u"Enter a whole number, such as 5."_s; }

QString AppLocalizationsEn::catFormBloodType() const { return u"Blood type"_s; }

QString AppLocalizationsEn::catFormBloodTypeHelper() const
{
    // Tells why the field is worth filling in: without a blood type for both cats a planned mating
    // can be met with niRiskUnknownBody and nothing more precise.
    return u"Feline A/B/AB blood type from a blood-typing card or DNA test. Needed to avoid neonatal isoerythrolysis."_s;
}

QString AppLocalizationsEn::catFormSire() const { return u"Sire"_s; }

QString AppLocalizationsEn::catFormDam() const { return u"Dam"_s; }

QString AppLocalizationsEn::catFormSelectCat() const { return u"Select cat"_s; }

QString AppLocalizationsEn::catFormNotes() const { return u"Notes"_s; }

// The plain label, for places where the unit is shown some other way. catFormWeightKg fixes the
// unit in the text and suits a field that reads kilograms whatever unit is chosen for display.
QString AppLocalizationsEn::catFormWeight() const { return u"Weight"_s; }

QString AppLocalizationsEn::catFormWeightKg() const { return u"Weight (kg)"_s; }

QString AppLocalizationsEn::catFormChoosePhoto() const { return u"Choose photo"_s; }

// For a cat that already has a photo; catFormChoosePhoto is for one without. Showing the wrong one
// would either hide that a picture is about to be replaced or suggest one that is not there.
QString AppLocalizationsEn::catFormChangePhoto() const { return u"Change photo"_s; }

QString AppLocalizationsEn::catFormRemovePhoto() const { return u"Remove photo"_s; }

QString AppLocalizationsEn::catFormAdditionalPhotosTitle() const { return u"Additional photos"_s; }

// Covers both reading the chosen picture and copying it. "The photos are unchanged" holds if the
// old photo is given up after the new one has been copied, not before.
QString AppLocalizationsEn::catFormPhotoUnreadable() const { return u"This picture could not be read or copied. The photos are unchanged."_s; }

QString AppLocalizationsEn::catFormAddWeightEntry() const { return u"Add weight entry"_s; }

QString AppLocalizationsEn::catFormEditWeightEntry() const { return u"Edit weight entry"_s; }

QString AppLocalizationsEn::catFormNoWeightEntries() const { return u"No weight entries yet."_s; }

// Promises that the typed values are still there, so the form has to stay open with its fields
// intact after a failed save. Closing it, or loading the cat again, would make the sentence false.
QString AppLocalizationsEn::catFormSaveFailed() const { return u"The cat could not be saved. Your entries are still here."_s; }

QString AppLocalizationsEn::weightHistoryDate() const { return u"Date"_s; }

QString AppLocalizationsEn::weightHistoryNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::catProfileTabOverview() const { return u"Overview"_s; }

// A tab label, shorter than the headings used on the pages themselves. The texts for an empty tab
// are separate (catProfileHealthEmptyTitle and its genetic counterpart), as they speak of one cat.
QString AppLocalizationsEn::catProfileTabHealth() const { return u"Health"_s; }

QString AppLocalizationsEn::catProfileTabGenetics() const { return u"Genetics"_s; }

QString AppLocalizationsEn::catProfileViewPedigree() const { return u"View pedigree"_s; }

QString AppLocalizationsEn::catProfileAddHealthRecord() const { return u"Add health record"_s; }

QString AppLocalizationsEn::catProfileAddGeneticTest() const { return u"Add genetic test"_s; }

QString AppLocalizationsEn::catProfileHealthEmptyTitle() const { return u"No health records yet"_s; }

QString AppLocalizationsEn::catProfileHealthEmptyBody() const
{
    // Written for the page of one cat. healthEmptyBody belongs to the list across all cats and
    // tells the user that records for any cat will appear there.
    return u"Add a veterinary visit, vaccination or other health event."_s;
}

QString AppLocalizationsEn::catProfileGeneticsEmptyTitle() const { return u"No genetic tests yet"_s; }

QString AppLocalizationsEn::catProfileGeneticsEmptyBody() const
{
    return u"Add a DNA or genetic test result for this cat."_s;
}

// For a cat that no longer exists, for instance after a deletion while a link to it was still
// open. A cat that exists but cannot be read has catFormLoadFailed.
QString AppLocalizationsEn::catProfileNotFound() const { return u"Cat not found"_s; }

QString AppLocalizationsEn::catDeleteConfirmTitle() const { return u"Delete this cat?"_s; }

QString AppLocalizationsEn::catDeleteConfirmBody() const
{
    // Promises two different effects: the cat's health records and genetic tests go with it, while
    // its offspring stay and merely lose the link to this parent. The deletion has to clear those
    // links and not remove the kittens' own records.
    return u"This will permanently delete this cat's profile, health records and genetic test results. If this cat is recorded as another cat's sire or dam, that pedigree link will be cleared — the other cat's own record will not be affected. This cannot be undone."_s;
}

QString AppLocalizationsEn::catDeleteBlockedTitle() const { return u"Can't delete this cat"_s; }

QString AppLocalizationsEn::catDeleteBlockedBody() const
{
    // For a cat that a breeding record or litter still refers to. Unlike a parent link in another
    // cat's pedigree, which is cleared, such a reference stops the deletion, because the record
    // would lose one half of its pair. The caller has to check this before it shows
    // catDeleteConfirmBody.
    return u"This cat is recorded as a sire or dam in one or more breeding records or litters. Remove those records first, or keep this cat's profile for your cattery history."_s;
}

QString AppLocalizationsEn::catDeleteBlockedClose() const { return u"Close"_s; }

// "Nothing was changed" holds if the cat, its records and the cleared parent links are handled as
// one unit. A deletion that stopped halfway would leave the user with a false message.
QString AppLocalizationsEn::catDeleteFailed() const { return u"The cat could not be deleted. Nothing was changed."_s; }

// Health and documents

QString AppLocalizationsEn::healthEmptyTitle() const { return u"No health records yet"_s; }

QString AppLocalizationsEn::healthEmptyBody() const
{
    return u"Health records you add for any cat will appear here."_s;
}

// Simply puts "For " in front of the name, so an empty name leaves a dangling "For ". A cat
// without a call name needs its registered name passed instead.
QString AppLocalizationsEn::healthForCat(const QString& name) const { return u"For "_s + name; }

QString AppLocalizationsEn::healthFormTitleNew() const { return u"Add health record"_s; }

QString AppLocalizationsEn::healthFormTitleEdit() const { return u"Edit health record"_s; }

QString AppLocalizationsEn::healthFormType() const { return u"Type"_s; }

QString AppLocalizationsEn::healthFormDate() const { return u"Date"_s; }

QString AppLocalizationsEn::healthFormReason() const { return u"Reason"_s; }

QString AppLocalizationsEn::healthFormVeterinarian() const { return u"Veterinarian"_s; }

QString AppLocalizationsEn::healthFormDiagnosis() const { return u"Diagnosis"_s; }

QString AppLocalizationsEn::healthFormTreatment() const { return u"Treatment"_s; }

QString AppLocalizationsEn::healthFormMedication() const { return u"Medication"_s; }

QString AppLocalizationsEn::healthFormDosage() const { return u"Dosage"_s; }

// The unit stands in the label, so the value is a bare number of whole days: two weeks of
// treatment are entered as 14. errorInvalidDuration allows 0 and refuses less.
QString AppLocalizationsEn::healthFormDurationDays() const { return u"Duration (days)"_s; }

QString AppLocalizationsEn::healthFormWeightKg() const { return u"Weight (kg)"_s; }

QString AppLocalizationsEn::healthFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::healthFormDurationUnreadable() const { return u"Enter whole days, such as 7."_s; }

// Asks for kilograms, matching healthFormWeightKg. A cat of 4200 g is entered as 4.2; typing the
// grams would be a valid number and so would not lead to this message.
QString AppLocalizationsEn::healthFormWeightUnreadable() const { return u"Enter the weight in kilograms with a point, such as 4.2."_s; }

// Speaks of "the change" so that it fits adding, editing and deleting alike. It also says nothing
// was changed, which requires the write to succeed or fail as a whole.
QString AppLocalizationsEn::healthFormWriteFailed() const { return u"The change could not be stored. Nothing was changed."_s; }

QString AppLocalizationsEn::healthTypeVeterinaryVisit() const { return u"Veterinary visit"_s; }

QString AppLocalizationsEn::healthTypeVaccination() const { return u"Vaccination"_s; }

QString AppLocalizationsEn::healthTypeDeworming() const { return u"Deworming"_s; }

QString AppLocalizationsEn::healthTypeParasitePrevention() const { return u"Parasite prevention"_s; }

QString AppLocalizationsEn::healthTypeDentalCare() const { return u"Dental care"_s; }

QString AppLocalizationsEn::healthTypeSurgery() const { return u"Surgery"_s; }

QString AppLocalizationsEn::healthTypeLaboratoryResult() const { return u"Laboratory result"_s; }

QString AppLocalizationsEn::healthTypeImaging() const { return u"Imaging"_s; }

QString AppLocalizationsEn::healthTypeSpecialistReport() const { return u"Specialist report"_s; }

QString AppLocalizationsEn::healthTypeOrthopedicExam() const { return u"Orthopedic exam"_s; }

QString AppLocalizationsEn::healthTypeEyeExam() const { return u"Eye exam"_s; }

QString AppLocalizationsEn::healthTypeCardiacExam() const { return u"Cardiac exam"_s; }

// The last of the record types and the place for anything the named ones do not cover. These
// labels change with the language, so stored records must not be recognised by them.
QString AppLocalizationsEn::healthTypeOther() const { return u"Other"_s; }

// The three tabs pick out visits, vaccinations and dewormings, a part of the health record types.
// A surgery or an eye exam has no tab of its own here, which is no sign that the record is lost.
QString AppLocalizationsEn::vetRecordsTabVisits() const { return u"Vet Visits"_s; }

QString AppLocalizationsEn::vetRecordsTabVaccinations() const { return u"Vaccinations"_s; }

QString AppLocalizationsEn::vetRecordsTabDewormings() const { return u"Dewormings"_s; }

// Speaks of "this category" because the other tabs may well have records. healthEmptyTitle,
// without that limit, would be wrong on a tab that merely filters the list.
QString AppLocalizationsEn::vetRecordsEmptyTitle() const { return u"No records in this category yet"_s; }

QString AppLocalizationsEn::vetRecordsEmptyBody() const
{
    return u"Health records you add for any cat will appear here."_s;
}

QString AppLocalizationsEn::documentsAddDocument() const { return u"Add document"_s; }

QString AppLocalizationsEn::documentsEmptyTitle() const { return u"No documents yet"_s; }

QString AppLocalizationsEn::documentsEmptyBody() const
{
    return u"Keep track of registration papers, health certificates, pedigrees and other important paperwork."_s;
}

QString AppLocalizationsEn::documentFormTitleNew() const { return u"New document"_s; }

QString AppLocalizationsEn::documentFormTitleEdit() const { return u"Edit document"_s; }

QString AppLocalizationsEn::documentFormTitleLabel() const { return u"Title"_s; }

QString AppLocalizationsEn::documentFormCat() const { return u"Cat"_s; }

QString AppLocalizationsEn::documentFormCategory() const { return u"Category"_s; }

QString AppLocalizationsEn::documentFormDate() const { return u"Date"_s; }

QString AppLocalizationsEn::documentFormFileReference() const { return u"File reference"_s; }

QString AppLocalizationsEn::documentFormFileReferenceHelper() const
{
    // Makes clear that the field is a note and not an attachment. Deleting the document entry
    // therefore leaves the real file alone, and a backup does not contain it either.
    return u"A note about where the physical or digital file is kept — this app does not store the file itself."_s;
}

QString AppLocalizationsEn::documentFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::documentFormLoadFailed() const { return u"The document could not be read. Go back and open it again."_s; }

// Reassures the user that the input is still there and can be sent again, so the form has to stay
// open. documentFormLoadFailed asks the user to go back instead, because there is nothing to work
// with.
QString AppLocalizationsEn::documentFormWriteFailed() const { return u"The change could not be stored. Nothing was lost; please try again."_s; }

QString AppLocalizationsEn::documentCategoryRegistration() const { return u"Registration"_s; }

QString AppLocalizationsEn::documentCategoryHealth() const { return u"Health"_s; }

QString AppLocalizationsEn::documentCategoryPedigree() const { return u"Pedigree"_s; }

QString AppLocalizationsEn::documentCategoryInsurance() const { return u"Insurance"_s; }

QString AppLocalizationsEn::documentCategoryContract() const { return u"Contract"_s; }

QString AppLocalizationsEn::documentCategoryOther() const { return u"Other"_s; }

// Genetics, pedigree and blood types

QString AppLocalizationsEn::geneticFormTitleNew() const { return u"Add genetic test"_s; }

QString AppLocalizationsEn::geneticFormTitleEdit() const { return u"Edit genetic test"_s; }

QString AppLocalizationsEn::geneticFormGeneName() const { return u"Gene"_s; }

QString AppLocalizationsEn::geneticFormDiseaseOrTrait() const { return u"Disease or trait"_s; }

QString AppLocalizationsEn::geneticFormResult() const { return u"Result"_s; }

QString AppLocalizationsEn::geneticFormInheritancePattern() const { return u"Inheritance pattern"_s; }

QString AppLocalizationsEn::geneticFormLaboratory() const { return u"Laboratory"_s; }

QString AppLocalizationsEn::geneticFormTestDate() const { return u"Test date"_s; }

QString AppLocalizationsEn::geneticFormCertificateNumber() const { return u"Certificate number"_s; }

QString AppLocalizationsEn::geneticFormGenotype() const { return u"Genotype notation"_s; }

QString AppLocalizationsEn::geneticFormGenotypeHelper() const
{
    // Asks for the laboratory's own notation, word for word. It adds to the chosen result and does
    // not replace it: N/N is normally a clear cat, but the form keeps both because notations
    // differ between laboratories.
    return u"The lab's raw notation, if reported (e.g. N/N, N/PKD, b/b)."_s;
}

QString AppLocalizationsEn::geneticFormMutation() const { return u"Mutation"_s; }

QString AppLocalizationsEn::geneticFormVariant() const { return u"Variant"_s; }

QString AppLocalizationsEn::geneticFormChromosome() const { return u"Chromosome"_s; }

QString AppLocalizationsEn::geneticFormSource() const { return u"Source"_s; }

QString AppLocalizationsEn::geneticFormInterpretationNotes() const { return u"Interpretation notes"_s; }

QString AppLocalizationsEn::geneticResultClear() const { return u"Clear"_s; }

// One copy of the variant without the illness, in a recessive trait. The calculator needs this
// status to be told apart from Clear, since two carriers can have affected kittens and two clear
// cats cannot.
QString AppLocalizationsEn::geneticResultCarrier() const { return u"Carrier"_s; }

QString AppLocalizationsEn::geneticResultAffected() const { return u"Affected"_s; }

QString AppLocalizationsEn::geneticResultAtRisk() const { return u"At risk"_s; }

QString AppLocalizationsEn::geneticResultUnknown() const { return u"Unknown"_s; }

// No test was made, whereas geneticResultUnknown leaves the outcome open. Neither of them gives
// the calculator anything to work with, as calculatorInsufficientInfo explains.
QString AppLocalizationsEn::geneticResultNotTested() const { return u"Not tested"_s; }

QString AppLocalizationsEn::geneticPatternAutosomalRecessive() const { return u"Autosomal recessive"_s; }

QString AppLocalizationsEn::geneticPatternAutosomalDominant() const { return u"Autosomal dominant"_s; }

QString AppLocalizationsEn::geneticPatternXLinkedRecessive() const { return u"X-linked recessive"_s; }

QString AppLocalizationsEn::geneticPatternUnknownOrComplex() const
{
    // Collects two situations, an unknown pattern and one with several genes, because both have
    // the same effect: single-gene odds do not apply, and calculatorComplexPatternNotice is the
    // text to show.
    return u"Unknown / polygenic or complex"_s;
}

QString AppLocalizationsEn::geneticsEmptyTitle() const { return u"No genetic tests yet"_s; }

QString AppLocalizationsEn::geneticsEmptyBody() const
{
    return u"Genetic test results you add for any cat will appear here."_s;
}

QString AppLocalizationsEn::geneticsCalculatorEntryTitle() const { return u"Inheritance calculator"_s; }

QString AppLocalizationsEn::geneticsCalculatorEntryBody() const
{
    return u"Estimate offspring probabilities for a single gene."_s;
}

QString AppLocalizationsEn::geneticsCalculatorTitle() const { return u"Inheritance calculator"_s; }

QString AppLocalizationsEn::calculatorIntro() const
{
    // Limits the tool to one gene at a time. For two carriers of a recessive trait, simple
    // Mendelian odds are 25% clear, 50% carriers and 25% affected; traits shaped by many genes do
    // not follow such figures.
    return u"Estimate the probability of each outcome for a single gene, given both parents' known status. This is an educational tool for simple Mendelian traits only."_s;
}

QString AppLocalizationsEn::calculatorSireStatus() const { return u"Sire status"_s; }

QString AppLocalizationsEn::calculatorDamStatus() const { return u"Dam status"_s; }

QString AppLocalizationsEn::calculatorComplexPatternNotice() const
{
    // Names the three patterns that can be calculated, in the same words as the geneticPattern
    // labels. Changing one of those labels means changing it here, or the user will look for a
    // choice that is not in the list.
    return u"This calculator does not apply to polygenic or complex-inheritance traits — select a specific single-gene pattern (autosomal recessive, autosomal dominant or X-linked recessive) to calculate."_s;
}

QString AppLocalizationsEn::calculatorInsufficientInfo() const
{
    // The remark in brackets follows from biology: a male normally has one X chromosome, so he
    // either shows an X-linked trait or does not have it. "Carrier" for an X-linked sire is
    // therefore a contradiction and no basis for a calculation, although it is fine for a dam.
    return u"Insufficient information to calculate. Both parents need a determinate Clear, Carrier or Affected status for this gene (an X-linked sire must be Clear or Affected, not Carrier)."_s;
}

// The heading for patterns that treat both sexes alike. X-linked results need calculatorSons and
// calculatorDaughters instead: with a clear sire and a carrier dam, half the sons are expected to
// be affected but none of the daughters.
QString AppLocalizationsEn::calculatorAllOffspring() const { return u"All offspring"_s; }

QString AppLocalizationsEn::calculatorSons() const { return u"Sons"_s; }

QString AppLocalizationsEn::calculatorDaughters() const { return u"Daughters"_s; }

QString AppLocalizationsEn::calculatorDisclaimer() const
{
    // Belongs under every result. An expected 25% does not mean one affected kitten in each litter
    // of four; such a litter can have none or several.
    return u"Statistical expectation — not a prediction of the exact outcome of a litter."_s;
}

QString AppLocalizationsEn::compatibilityScreenTitle() const { return u"Breeding Compatibility Analysis"_s; }

QString AppLocalizationsEn::compatibilityEntryBody() const
{
    return u"Advanced COI, relatedness, common ancestors and a gene-by-gene risk matrix for a prospective pair."_s;
}

QString AppLocalizationsEn::compatibilityCoiLabel() const
{
    return u"Advanced coefficient of inbreeding (COI)"_s;
}

QString AppLocalizationsEn::compatibilityRelatednessLabel() const { return u"Relatedness"_s; }

QString AppLocalizationsEn::compatibilityNoCommonAncestors() const
{
    // Limits itself to "the available pedigree data", since an ancestor beyond the recorded
    // generations cannot be found. It should not be shortened to a claim that the cats are
    // unrelated.
    return u"No common ancestors found in the available pedigree data."_s;
}

QString AppLocalizationsEn::compatibilityGenerationsBack(int count) const
{
    // Used for how far an ancestor lies behind a cat: 1 reads "1 generation back" and is a parent,
    // 2 reads "2 generations back" and is a grandparent. The number is inserted in both forms, so
    // the pattern also suits languages where the singular covers 0.
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} generation back"_s, .other = u"{count} generations back"_s});
}

QString AppLocalizationsEn::compatibilityDiversityLabel() const
{
    return u"Genetic diversity (pedigree-based)"_s;
}

// Takes the percentage as finished text without the sign, which the sentence adds. Name "Luna" and
// percent "85.7" give "Luna: 85.7% of recorded ancestors are distinct individuals"; passing
// "85.7%" would double the sign. Rounding is the caller's choice as well.
QString AppLocalizationsEn::compatibilityDiversityForCat(const QString& name, const QString& percent) const
{
    return name + u": "_s + percent + u"% of recorded ancestors are distinct individuals"_s;
}

QString AppLocalizationsEn::compatibilityDiversityDisclaimer() const
{
    // Keeps the figure from being taken for a DNA result. It counts repeated names in a pedigree,
    // so a cat with few recorded ancestors can reach 100% simply because none of them repeat.
    return u"A pedigree-completeness measure, not a DNA-based diversity estimate — this app has no genome-wide marker data to calculate that from."_s;
}

QString AppLocalizationsEn::compatibilityGeneticRiskLabel() const { return u"Genetic risk matrix"_s; }

QString AppLocalizationsEn::compatibilityNoSharedGeneticTests() const
{
    // Both cats may have tests and still end up here, when no gene was tested in each. The matrix
    // compares gene by gene and needs a match on both sides.
    return u"Neither cat has a matching tested gene to compare yet."_s;
}

QString AppLocalizationsEn::compatibilityExportPdf() const { return u"Export PDF report"_s; }

QString AppLocalizationsEn::compatibilityExportFailed() const { return u"The report could not be created."_s; }

QString AppLocalizationsEn::compatibilityGeneratedOn(const QString& date) const
{
    // The date comes in already formatted, so its style follows the caller and not this catalog.
    // Use the format for the chosen language, or an English sentence will carry a foreign date.
    return u"Generated on "_s + date;
}

QString AppLocalizationsEn::breedTestsEntryTitle() const { return u"Recommended health tests"_s; }

QString AppLocalizationsEn::breedTestsEntryBody() const
{
    return u"Breed-specific DNA tests and screening programmes (HCM, PKD, PK-Def, PRA and more)."_s;
}

QString AppLocalizationsEn::breedTestsScreenTitle() const { return u"Recommended Health Tests"_s; }

QString AppLocalizationsEn::breedTestsDisclaimer() const
{
    // Says that the rules change and have to be confirmed with the registry. The test lists are
    // thus a starting point, which matters most next to breedTestsCategoryRegistryRequired, the
    // strongest claim on the page.
    return u"Tests are listed with the laboratory or screening programme that offers them. Registry breeding rules differ by registry and country and change over time, so confirm current requirements with your registry, breed club and veterinarian. This is not veterinary advice."_s;
}

QString AppLocalizationsEn::breedTestsCategoryRegistryRequired() const
{
    return u"Required by breed registry"_s;
}

QString AppLocalizationsEn::breedTestsCategoryBreedClubRecommended() const
{
    // The wording is broader than the method name: it speaks of recommended screening or DNA tests
    // and does not say who recommends them. breedTestsSourceLabel introduces that information.
    return u"Recommended screening / DNA test"_s;
}

QString AppLocalizationsEn::breedTestsCategoryAdditionalOptional() const
{
    return u"Additional / optional"_s;
}

QString AppLocalizationsEn::breedTestsSourceLabel() const { return u"Source"_s; }

QString AppLocalizationsEn::breedTestsEmptyTitle() const { return u"No recommended tests on file"_s; }

QString AppLocalizationsEn::breedTestsEmptyBody() const
{
    // Says that no list is on file, not that the breed needs no tests, and still names two checks
    // useful for any breeding cat. An empty page in its place could be read as a clean bill of
    // health.
    return u"No breed-specific test list is on file for this breed yet. Blood typing and HCM screening are sensible for any breeding cat."_s;
}

QString AppLocalizationsEn::pedigreePickerEmptyTitle() const { return u"No cats yet"_s; }

QString AppLocalizationsEn::pedigreePickerEmptyBody() const
{
    return u"Add cats and record their sire/dam to see a pedigree."_s;
}

// A remark beside a cat that can be picked but whose tree would show little more than itself.
// pedigreePickerEmptyTitle, in contrast, is for a cattery without cats.
QString AppLocalizationsEn::pedigreePickerNoParentsRecorded() const { return u"No sire/dam recorded yet"_s; }

QString AppLocalizationsEn::pedigreeGenerations() const { return u"Generations"_s; }

QString AppLocalizationsEn::pedigreeGenerationsCount(int count) const
{
    // Labels a choice of depth: 1 gives "1 generation", 5 gives "5 generations". Each further
    // generation doubles the number of places, from 2 parents to 4 grandparents to 8, so a tree of
    // 5 has 62 ancestors in all.
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} generation"_s, .other = u"{count} generations"_s});
}

QString AppLocalizationsEn::pedigreeCoiLabel() const { return u"Coefficient of inbreeding (COI)"_s; }

QString AppLocalizationsEn::pedigreeIncompleteNotice() const
{
    // Goes beside the COI when ancestors are missing. Gaps can hide a common ancestor and thereby
    // lower the figure, so the number may look better than the pairing really is.
    return u"Pedigree information incomplete — COI calculation may be unreliable."_s;
}

QString AppLocalizationsEn::pedigreeCoiDisclaimer() const
{
    return u"COI is a pedigree-based estimate and does not directly measure the actual DNA of an individual cat."_s;
}

// Marks a cat that appears at more than one place in the tree. That is no input mistake in itself:
// a shared ancestor on both sides is exactly what raises the COI.
QString AppLocalizationsEn::pedigreeDuplicateAncestor() const { return u"Duplicate ancestor"_s; }

// Fills the place of an ancestor nobody has recorded. Two such places are not the same cat, so
// they must not be counted as a duplicate ancestor.
QString AppLocalizationsEn::pedigreeNodeUnknown() const { return u"Unknown"_s; }

QString AppLocalizationsEn::pedigreeLoadFailed() const { return u"The pedigree could not be read. Go back and open it again."_s; }

// Covers a cat that was not tested and a result that is not known. Both lead to
// niRiskUnknownTitle, because the risk can be judged once the two blood types are on record.
QString AppLocalizationsEn::bloodTypeUnknown() const { return u"Not tested / unknown"_s; }

QString AppLocalizationsEn::bloodTypeA() const { return u"Type A"_s; }

QString AppLocalizationsEn::bloodTypeB() const { return u"Type B"_s; }

QString AppLocalizationsEn::bloodTypeAB() const { return u"Type AB"_s; }

QString AppLocalizationsEn::niRiskHighTitle() const { return u"Neonatal isoerythrolysis risk"_s; }

QString AppLocalizationsEn::niRiskHighBody() const
{
    // True for a type B dam with a type A or AB sire, as the first sentence says, and not for
    // other pairs: two type B cats have type B kittens. The roles matter too, since a type A dam
    // with a type B sire does not have this problem.
    return u"The dam is type B and the sire is type A or AB. Kittens that inherit type A can die if they drink her colostrum. Blood-type every kitten at birth from cord blood. Keep type A and AB kittens from nursing for the first 16–24 hours with a type A foster queen or hand-feeding, planned with your veterinarian before kittening."_s;
}

QString AppLocalizationsEn::niRiskUnknownTitle() const { return u"Blood types not confirmed"_s; }

QString AppLocalizationsEn::niRiskUnknownBody() const
{
    // For a pair with a blood type missing. It names the risky combination so that the breeder
    // knows what the test is for, and asks for it before the mating, while the pairing can still
    // be changed.
    return u"Record both cats' blood types before this mating. If the dam is type B and the sire is type A or AB, the kittens are at risk of neonatal isoerythrolysis."_s;
}

QString AppLocalizationsEn::dominantTraitPairingWarning() const
{
    // Covers three traits with one sentence, which is why it lists ears, tail and legs twice, once
    // for the trait and once for the suitable partner. A trait added to one list needs its
    // counterpart in the other.
    return u"Never pair two cats that both show the trait (folded ears, taillessness or short legs). Kittens with two copies suffer severe skeletal disease or die before birth. Pair a carrier only with a straight-eared, tailed or standard-legged partner."_s;
}

// Breeding and litters

QString AppLocalizationsEn::breedingAddRecord() const { return u"Plan a breeding"_s; }

QString AppLocalizationsEn::breedingEmptyTitle() const { return u"No breedings recorded yet"_s; }

QString AppLocalizationsEn::breedingEmptyBody() const
{
    // Names the order in which a record grows: mating, pregnancy, kittening, litter. The sections
    // of the breeding form and the steps of the tracker follow the same course.
    return u"Plan a mating to start tracking pregnancy, kittening and the litter it produces."_s;
}

QString AppLocalizationsEn::breedingDashboardActiveBreedings() const { return u"Active breedings"_s; }

QString AppLocalizationsEn::breedingDashboardActiveLitters() const { return u"Active litters"_s; }

QString AppLocalizationsEn::breedingDashboardKittensAvailable() const { return u"Kittens available"_s; }

QString AppLocalizationsEn::breedingStageMated() const { return u"Mated"_s; }

QString AppLocalizationsEn::breedingStagePregnant() const { return u"Pregnant"_s; }

// Also the text of milestoneKittened, while the first stage shares "Mated" with milestoneMated. A
// list and a tracker that show the same breeding should use the same word, so change them in
// pairs.
QString AppLocalizationsEn::breedingStageKittened() const { return u"Kittens born"_s; }

// The same words as breedingAddRecord, so that the button and the form it leads to agree.
// catsAddCat and catFormTitleNew are a pair of this kind too.
QString AppLocalizationsEn::breedingFormTitleNew() const { return u"Plan a breeding"_s; }

QString AppLocalizationsEn::breedingFormTitleEdit() const { return u"Edit breeding record"_s; }

QString AppLocalizationsEn::breedingFormSectionMating() const { return u"Mating"_s; }

QString AppLocalizationsEn::breedingFormMatingDate() const { return u"Mating date"_s; }

QString AppLocalizationsEn::breedingFormMatingMethod() const { return u"Mating method"_s; }

// The label asks for notes on heat and mating, although the method name speaks of progesterone. Go
// by the label when deciding what the field holds, since that is what users have been told to
// type.
QString AppLocalizationsEn::breedingFormProgesteroneNotes() const
{
    return u"Calling (heat) & mating notes"_s;
}

QString AppLocalizationsEn::breedingFormSectionPregnancy() const { return u"Pregnancy"_s; }

QString AppLocalizationsEn::breedingFormPregnancyConfirmed() const { return u"Pregnancy confirmed"_s; }

QString AppLocalizationsEn::breedingFormPregnancyConfirmedDate() const { return u"Confirmed on"_s; }

QString AppLocalizationsEn::breedingFormPregnancyConfirmationMethod() const
{
    return u"Confirmation method"_s;
}

// Called estimated because it is worked out from the mating and not observed. The real day goes
// under breedingFormKitteningDate, and pregnancyDaysOverdue exists for the gap between them.
QString AppLocalizationsEn::breedingFormEstimatedDueDate() const { return u"Estimated due date"_s; }

QString AppLocalizationsEn::breedingFormSectionKittening() const { return u"Kittening"_s; }

QString AppLocalizationsEn::breedingFormKitteningDate() const { return u"Kittening date"_s; }

// Counts kittens born alive and leaves the stillborn to breedingFormStillbirths. Five kittens of
// which one was stillborn are 4 and 1, not 5 and 1, or the total would come out as 6.
QString AppLocalizationsEn::breedingFormLiveBirths() const { return u"Live births"_s; }

QString AppLocalizationsEn::breedingFormStillbirths() const { return u"Stillbirths"_s; }

QString AppLocalizationsEn::breedingFormKitteningComplicationsNotes() const
{
    return u"Kittening complications"_s;
}

QString AppLocalizationsEn::breedingFormGeneralNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::breedingFormCreateLitter() const { return u"Create litter from this breeding"_s; }

// For the two birth counts, where 3.5 is a number but no possible answer. Negative whole numbers
// have their own messages, errorNegativeLiveBirths and errorNegativeStillbirths.
QString AppLocalizationsEn::breedingFormWholeNumber() const { return u"Enter a whole number, such as 4."_s; }

QString AppLocalizationsEn::breedingSaveFailed() const { return u"The breeding record could not be saved. Please try again."_s; }

QString AppLocalizationsEn::breedingDeleteFailed() const { return u"The breeding record could not be deleted. Please try again."_s; }

QString AppLocalizationsEn::breedingLoadFailed() const { return u"The breeding record could not be read."_s; }

QString AppLocalizationsEn::matingMethodNatural() const { return u"Natural"_s; }

QString AppLocalizationsEn::matingMethodArtificialInsemination() const
{
    return u"Artificial insemination"_s;
}

// Stands for no confirmation yet, so it should not appear next to a confirmation date. The three
// methods after it say how the pregnancy was found.
QString AppLocalizationsEn::pregnancyConfirmationNone() const { return u"Not confirmed"_s; }

QString AppLocalizationsEn::pregnancyConfirmationPalpation() const { return u"Palpation"_s; }

QString AppLocalizationsEn::pregnancyConfirmationUltrasound() const { return u"Ultrasound"_s; }

QString AppLocalizationsEn::pregnancyConfirmationRadiograph() const { return u"Radiograph"_s; }

QString AppLocalizationsEn::pregnancyTrackerTitle() const { return u"Pregnancy tracker"_s; }

QString AppLocalizationsEn::milestoneMated() const { return u"Mated"_s; }

QString AppLocalizationsEn::milestoneConfirmed() const { return u"Confirmed"_s; }

QString AppLocalizationsEn::milestoneDueDate() const { return u"Due date"_s; }

QString AppLocalizationsEn::milestoneKittened() const { return u"Kittens born"_s; }

QString AppLocalizationsEn::pregnancyDaysUntilDue(int days) const
{
    // Three forms: 0 gives "Due today", 1 gives "1 day until due", and 12 gives "12 days until
    // due". C++ requires these designators in the order the members are declared, so zero has to
    // stay ahead of one and other. A date that has passed has no wording here and belongs to
    // pregnancyDaysOverdue.
    return pluralText(localeName(), days, CountStyle::plain,
                      {.zero = u"Due today"_s, .one = u"1 day until due"_s, .other = u"{count} days until due"_s});
}

// Takes the days after the due date as a positive number. With a due date of 10 June, on 13 June
// the caller passes 3 and gets "3 days overdue", not the difference of -3. On the day itself 0
// would read "0 days overdue", so that day belongs to pregnancyDaysUntilDue.
QString AppLocalizationsEn::pregnancyDaysOverdue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.one = u"1 day overdue"_s, .other = u"{count} days overdue"_s});
}

QString AppLocalizationsEn::breedingDetailViewLitter() const { return u"View litter"_s; }

QString AppLocalizationsEn::pregnancyPastBreedings() const { return u"Past Breedings"_s; }

QString AppLocalizationsEn::pregnancyEmptyTitle() const { return u"No active pregnancies"_s; }

QString AppLocalizationsEn::pregnancyEmptyBody() const
{
    // Asks for a confirmed breeding, so a mating without a confirmed pregnancy does not fill this
    // page. The user may well have breedings on record and still see it.
    return u"Add a confirmed breeding to track gestation."_s;
}

QString AppLocalizationsEn::littersAddLitter() const { return u"Add litter"_s; }

QString AppLocalizationsEn::littersEmptyTitle() const { return u"No litters yet"_s; }

QString AppLocalizationsEn::littersEmptyBody() const
{
    return u"Litters you record will appear here, linked back to the breeding that produced them."_s;
}
// Meant for a litter that has been removed, for example while a page still links to it. For one
// that exists but fails to load, formLoadFailed is the honest message.
QString AppLocalizationsEn::litterNotFound() const { return u"This litter no longer exists."_s; }

QString AppLocalizationsEn::litterKittenCount(int count) const
{
    // The zero form replaces "0 kittens" by "No kittens yet", which reads better for a litter just
    // created. One kitten gives "1 kitten" and five give "5 kittens".
    return pluralText(localeName(), count, CountStyle::compact,
                      {.zero = u"No kittens yet"_s, .one = u"1 kitten"_s, .other = u"{count} kittens"_s});
}

QString AppLocalizationsEn::litterFormTitleNew() const { return u"Add litter"_s; }

QString AppLocalizationsEn::litterFormTitleEdit() const { return u"Edit litter"_s; }

// Names the link back to the mating that produced the litter. Creating the litter from the
// breeding form ties the two together from the start; here the user can see or choose the record.
QString AppLocalizationsEn::litterFormBreedingRecord() const { return u"Linked breeding record"_s; }

QString AppLocalizationsEn::litterFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::litterDetailTabOverview() const { return u"Overview"_s; }

QString AppLocalizationsEn::litterDetailTabKittens() const { return u"Kittens"_s; }

QString AppLocalizationsEn::litterDetailTabExpenses() const { return u"Expenses"_s; }

QString AppLocalizationsEn::litterDetailAddKitten() const { return u"Add kitten"_s; }

QString AppLocalizationsEn::litterDetailAddExpense() const { return u"Add expense"_s; }

QString AppLocalizationsEn::litterDetailKittensEmptyTitle() const { return u"No kittens recorded yet"_s; }

QString AppLocalizationsEn::litterDetailKittensEmptyBody() const
{
    return u"Add each kitten in this litter to track its own development and placement."_s;
}

QString AppLocalizationsEn::litterDetailExpensesEmptyTitle() const { return u"No expenses recorded yet"_s; }

QString AppLocalizationsEn::litterDetailExpensesEmptyBody() const
{
    return u"Track this litter's veterinary, registration and other costs here."_s;
}

QString AppLocalizationsEn::litterDetailExpensesTotal(const QString& total) const
{
    // The sum arrives as finished text, currency included, just as in contractFormPaidInFull. An
    // empty string would leave "Total: ", so pass a formatted zero for a litter without expenses.
    return u"Total: "_s + total;
}

// Kittens, buyers, payments and expenses

QString AppLocalizationsEn::kittensEmptyTitle() const { return u"No kittens yet"_s; }

QString AppLocalizationsEn::kittensEmptyBody() const
{
    // Kittens are added through a litter, so this page has no starting point of its own. The
    // sentence tells the user where to begin instead of offering a button.
    return u"Kittens you add to a litter will appear here across your whole cattery."_s;
}

// Puts "From " before whatever describes the litter, such as the names of its parents. The caller
// makes that description, and an empty one would leave the word standing alone.
QString AppLocalizationsEn::kittensForLitter(const QString& litter) const { return u"From "_s + litter; }

QString AppLocalizationsEn::kittenFormTitleNew() const { return u"Add kitten"_s; }

QString AppLocalizationsEn::kittenFormTitleEdit() const { return u"Edit kitten"_s; }

QString AppLocalizationsEn::kittenFormIdentifier() const { return u"Name or identifier"_s; }

QString AppLocalizationsEn::kittenFormColor() const { return u"Color"_s; }

QString AppLocalizationsEn::kittenFormMarkings() const { return u"Markings"_s; }

// Kilograms, although eduKitteningBody recommends a gram scale. A kitten of 95 g is entered as
// 0.095, so the field needs at least three decimals; rounding to one would turn it into 0.1.
QString AppLocalizationsEn::kittenFormBirthWeightKg() const { return u"Birth weight (kg)"_s; }

QString AppLocalizationsEn::kittenFormMicrochipNumber() const { return u"Microchip number"_s; }

QString AppLocalizationsEn::kittenFormRegistrationNumber() const { return u"Registration number"_s; }

QString AppLocalizationsEn::kittenFormPlacementStatus() const { return u"Placement status"_s; }

QString AppLocalizationsEn::kittenPlacementReservedHelp() const
{
    // States the payment rule and the earliest age for pickup together. One-half matches the 50%
    // in contractTypeKittenReservation, and the 12 weeks appear again in
    // kittenPlacementPlacedHelp.
    return u"Reserved: one-half of the price is paid as a deposit; the balance is due at pickup, no earlier than 12 weeks of age."_s;
}

QString AppLocalizationsEn::kittenPlacementPlacedHelp() const
{
    // Placed means sold and paid, not handed over: the kitten may still live with the breeder
    // until it is 12 weeks old. Code that counts the kittens in the house cannot go by this status
    // alone.
    return u"Placed: paid in full; the breeder keeps the kitten until it is 12 weeks old."_s;
}

QString AppLocalizationsEn::kittenFormBuyer() const { return u"Buyer"_s; }

QString AppLocalizationsEn::buyersAddBuyer() const { return u"Add buyer"_s; }

QString AppLocalizationsEn::kittenFormLegacyBuyer(const QString& note) const
{
    // Shows a note kept from the time when a buyer was free text. The note is added unchanged and
    // is no link, so the kitten can have it without a buyer from the list, and an empty note is
    // best not shown at all.
    return u"Buyer note from before Buyers was a linked contact: "_s + note;
}

QString AppLocalizationsEn::kittenFormContractDocumentPath() const
{
    return u"Contract document reference"_s;
}

// Leads to the contract with the deposit, contractTypeKittenReservation. It suits a reserved
// kitten, as the next text suits one paid in full.
QString AppLocalizationsEn::kittenCreateReservationAgreement() const
{
    return u"Create reservation agreement"_s;
}

QString AppLocalizationsEn::kittenCreatePurchaseAgreement() const { return u"Create purchase agreement"_s; }

QString AppLocalizationsEn::kittenFormWeightHistory() const { return u"Weight history"_s; }

QString AppLocalizationsEn::kittenFormAddWeightEntry() const { return u"Add weight entry"_s; }

QString AppLocalizationsEn::weightEntryDate() const { return u"Date"_s; }

QString AppLocalizationsEn::weightEntryWeightKg() const { return u"Weight (kg)"_s; }

QString AppLocalizationsEn::kittenFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::placementStatusAvailable() const { return u"Available"_s; }

QString AppLocalizationsEn::placementStatusReserved() const { return u"Reserved"_s; }

QString AppLocalizationsEn::placementStatusPlaced() const { return u"Placed"_s; }

QString AppLocalizationsEn::placementStatusRetainedByBreeder() const { return u"Retained by breeder"_s; }

// Keeps a kitten that has died on record, so the litter's numbers stay complete. Lists of kittens
// for sale should go by placementStatusAvailable and not merely leave out the placed ones.
QString AppLocalizationsEn::placementStatusDeceased() const { return u"Deceased"_s; }

QString AppLocalizationsEn::buyersSearchHint() const { return u"Search buyers"_s; }

QString AppLocalizationsEn::buyersEmptyTitle() const { return u"No buyers yet"_s; }

QString AppLocalizationsEn::buyersEmptyBody() const
{
    return u"Buyers you add will appear here, and can be linked to any kitten."_s;
}

QString AppLocalizationsEn::buyersEditBuyer() const { return u"Edit buyer"_s; }

QString AppLocalizationsEn::buyerFormName() const { return u"Name"_s; }

// The one field the form insists on by message. Email, phone and address have no such text, so a
// buyer can be saved with a name alone.
QString AppLocalizationsEn::buyerMissingName() const { return u"A name is required."_s; }

QString AppLocalizationsEn::buyerFormEmail() const { return u"Email"_s; }

QString AppLocalizationsEn::buyerFormPhone() const { return u"Phone"_s; }

QString AppLocalizationsEn::buyerFormAddress() const { return u"Address"_s; }

QString AppLocalizationsEn::buyerFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::buyerFormSave() const { return u"Save buyer"_s; }

QString AppLocalizationsEn::buyerFormDelete() const { return u"Delete buyer"_s; }

QString AppLocalizationsEn::buyerFormDeleteConfirmTitle() const { return u"Delete this buyer?"_s; }

QString AppLocalizationsEn::buyerFormDeleteConfirmBody() const
{
    // Says that linked kittens keep their record and lose the link. Deleting a buyer therefore has
    // to clear the reference in each kitten first, much as catDeleteConfirmBody describes for
    // parents.
    return u"This removes the buyer's contact details. Any kitten linked to them keeps its own record, just without a linked buyer."_s;
}

QString AppLocalizationsEn::buyerWriteFailed() const
{
    return u"The buyer could not be saved. Please try again."_s;
}

QString AppLocalizationsEn::buyerLinkedKittens() const { return u"Linked kittens"_s; }

QString AppLocalizationsEn::buyerNoLinkedKittens() const { return u"No kittens linked to this buyer yet."_s; }

QString AppLocalizationsEn::paymentsTitle() const { return u"Payments"_s; }

QString AppLocalizationsEn::paymentsEmpty() const { return u"No payments recorded yet."_s; }

QString AppLocalizationsEn::paymentsAdd() const { return u"Add payment"_s; }

QString AppLocalizationsEn::paymentAmount() const { return u"Amount"_s; }

// Also rules out 0, whereas errorNegativeAmount lets it pass. A payment of nothing records no
// event, so an empty field and a typed 0 can share this message.
QString AppLocalizationsEn::paymentMissingAmount() const { return u"Enter an amount greater than zero."_s; }

QString AppLocalizationsEn::paymentCategory() const { return u"Category"_s; }

QString AppLocalizationsEn::paymentDate() const { return u"Date"_s; }

// Deposit and balance are the two halves of a reservation, and paymentCategoryFullPrice is the
// single payment of a direct purchase. A kitten paid in two parts should have the first two and
// not the third, or its price would be counted twice.
QString AppLocalizationsEn::paymentCategoryDeposit() const { return u"Deposit"_s; }

QString AppLocalizationsEn::paymentCategoryBalance() const { return u"Balance"_s; }

QString AppLocalizationsEn::paymentCategoryFullPrice() const { return u"Full price"_s; }

QString AppLocalizationsEn::paymentCategoryOther() const { return u"Other"_s; }

QString AppLocalizationsEn::expenseFormTitleNew() const { return u"Add expense"_s; }

QString AppLocalizationsEn::expenseFormTitleEdit() const { return u"Edit expense"_s; }

QString AppLocalizationsEn::expenseFormCategory() const { return u"Category"_s; }

QString AppLocalizationsEn::expenseFormAmount() const { return u"Amount"_s; }

QString AppLocalizationsEn::expenseFormDate() const { return u"Date"_s; }

QString AppLocalizationsEn::expenseFormCat() const { return u"Related cat (optional)"_s; }

QString AppLocalizationsEn::expenseFormNotes() const { return u"Notes"_s; }

QString AppLocalizationsEn::expenseCategoryVeterinary() const { return u"Veterinary"_s; }

QString AppLocalizationsEn::expenseCategoryDna() const { return u"DNA testing"_s; }

QString AppLocalizationsEn::expenseCategoryHealthTesting() const { return u"Health testing"_s; }

QString AppLocalizationsEn::expenseCategoryStudFee() const { return u"Stud fee"_s; }

QString AppLocalizationsEn::expenseCategoryReproductiveServices() const { return u"Reproductive services"_s; }

QString AppLocalizationsEn::expenseCategoryFood() const { return u"Food"_s; }

QString AppLocalizationsEn::expenseCategorySupplies() const { return u"Supplies"_s; }

QString AppLocalizationsEn::expenseCategoryVaccinations() const { return u"Vaccinations"_s; }

QString AppLocalizationsEn::expenseCategoryMicrochips() const { return u"Microchips"_s; }

QString AppLocalizationsEn::expenseCategoryRegistration() const { return u"Registration"_s; }

QString AppLocalizationsEn::expenseCategoryTransportation() const { return u"Transportation"_s; }

QString AppLocalizationsEn::expenseCategoryAdvertising() const { return u"Advertising"_s; }

// Separate from expenseCategoryVeterinary, so that unplanned costs can be seen apart from routine
// ones. An emergency visit fits both in words; enter it once, as a second entry would raise the
// total.
QString AppLocalizationsEn::expenseCategoryEmergencyCare() const { return u"Emergency care"_s; }

QString AppLocalizationsEn::expenseCategoryOther() const { return u"Other"_s; }

QString AppLocalizationsEn::catFormLoadFailed() const
{
    // For a cat that exists but fails to load, unlike catProfileNotFound. The form should not open
    // with empty fields in this case, because saving them would overwrite the stored cat.
    return u"This cat could not be read."_s;
}

QString AppLocalizationsEn::pregnancyActivePregnancyCount(int count) const
{
    // One pregnancy gives "1 active pregnancy" and three give "3 active pregnancies". The noun
    // itself changes, not just an ending that could be glued on, which is why both forms are
    // written out in full.
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} active pregnancy"_s, .other = u"{count} active pregnancies"_s});
}
// Names no record type, so it can serve any form without a message of its own. Asking the user to
// go back fits a failed read, as nothing has been typed yet that could be lost.
QString AppLocalizationsEn::formLoadFailed() const { return u"This record could not be read. Go back and open it again."_s; }

QString AppLocalizationsEn::catFavoriteFailed() const { return u"The favourite could not be changed. Please try again."_s; }

// Says that some details are missing, so the rest of the page can stay up. formLoadFailed is for
// the case where the record as a whole could not be read.
QString AppLocalizationsEn::commonReadFailed() const { return u"Some details could not be read. Go back and open the page again."_s; }

// Means the calculation broke off, which differs from a finished one that found nothing in common.
// Showing compatibilityNoCommonAncestors after a failure would make a risky pair look harmless.
QString AppLocalizationsEn::compatibilityFailed() const { return u"The compatibility could not be worked out. Please try again."_s; }

QString AppLocalizationsEn::aboutReadFailed() const { return u"The version information could not be read."_s; }

QString AppLocalizationsEn::breedingCreateLitterUnsavedTitle() const { return u"Save the breeding record first?"_s; }

// Gives the reason for the question: a litter made now refers to the stored record, so changes
// still in the form would not be in it. Saving first brings the two into line.
QString AppLocalizationsEn::breedingCreateLitterUnsavedBody() const { return u"The litter is linked to the breeding record as it is saved. Your changes here are not saved yet."_s; }

// Does two things in one click, saving the record and then going on to the litter. If the save
// fails, the second step should not follow, since the litter would then rest on the old record.
QString AppLocalizationsEn::breedingCreateLitterSaveFirst() const { return u"Save and continue"_s; }

// Leaves the user in the form with the typed changes still there. It creates no litter and
// discards nothing, which is why it does not read "Cancel".
QString AppLocalizationsEn::breedingCreateLitterStay() const { return u"Stay"_s; }
