/*
 * Supplies the Spanish wording of the user interface. The constructor gives the base class the
 * language code; after that a caller asks a const method for a text and gets a QString by value,
 * so there is no order of calls to keep. Most methods return a fixed literal, some join a caller's
 * name, path or ready-formatted amount to fixed pieces, and texts whose grammar depends on a
 * number hand their forms to pluralText. Nothing here checks input or decides when a text is
 * shown, so limits and steps named in the wording must agree with the code that applies them.
 * Several texts also quote labels returned by other methods and need to change with them.
 */
#include "l10n/app_localizations_es.h"

#include "l10n/count_format.h"
#include "l10n/plural.h"

using namespace Qt::Literals::StringLiterals;

// The code "es" is set once, here. The methods below that count things pass localeName() to
// pluralText, because the rule for choosing a singular or plural form depends on the language. The
// forms they pass along are written for Spanish, so the code and the texts have to stay in the
// same language.
AppLocalizationsEs::AppLocalizationsEs()
    : AppLocalizations(u"es"_s)
{
}

// Navigation, common actions and errors

QString AppLocalizationsEs::navDashboard() const { return u"Panel de control"_s; }

QString AppLocalizationsEs::navCats() const { return u"Mis gatos"_s; }

QString AppLocalizationsEs::navHealth() const { return u"Pruebas de salud"_s; }

// Accented letters stand in the literals as they are, not as escapes. The u prefix makes them
// UTF-16, but the compiler first has to read this source as UTF-8. Saved or compiled in another
// encoding, the í here can turn into other characters without a compile error.
QString AppLocalizationsEs::navBreeding() const { return u"Cría"_s; }

QString AppLocalizationsEs::navPregnancy() const { return u"Gestación"_s; }

QString AppLocalizationsEs::navLitters() const { return u"Parto"_s; }

QString AppLocalizationsEs::navKittens() const { return u"Gatitos"_s; }

QString AppLocalizationsEs::navBuyers() const { return u"Compradores"_s; }

QString AppLocalizationsEs::navContracts() const { return u"Contratos"_s; }

QString AppLocalizationsEs::navVetRecords() const { return u"Registros veterinarios"_s; }

QString AppLocalizationsEs::navDocuments() const { return u"Documentos"_s; }

// The method name and the word on screen can differ: this one reads "Calendario", navLitters reads
// "Parto", and catFormSectionPedigree further down reads "Genealogía" where navPedigree reads
// "Pedigrí". To trace a text seen on screen, search for the Spanish words and not for the likely
// method name.
QString AppLocalizationsEs::navTasks() const { return u"Calendario"_s; }

QString AppLocalizationsEs::navFinancials() const { return u"Finanzas"_s; }

QString AppLocalizationsEs::navReports() const { return u"Informes"_s; }

QString AppLocalizationsEs::navPedigree() const { return u"Pedigrí"_s; }

// setupWelcomeBody spells this word out in its menu path. A new label here without the same change
// there would send a new user to an entry that no longer has that name, and the compiler cannot
// notice it.
QString AppLocalizationsEs::navSettings() const { return u"Configuración"_s; }

QString AppLocalizationsEs::navLegalDocuments() const { return u"Documentos legales"_s; }

QString AppLocalizationsEs::navEducation() const { return u"Educación"_s; }

QString AppLocalizationsEs::navMore() const { return u"Más"_s; }

QString AppLocalizationsEs::commonSave() const { return u"Guardar"_s; }

QString AppLocalizationsEs::commonCancel() const { return u"Cancelar"_s; }

QString AppLocalizationsEs::commonDelete() const { return u"Eliminar"_s; }

QString AppLocalizationsEs::commonEdit() const { return u"Editar"_s; }

QString AppLocalizationsEs::commonAdd() const { return u"Añadir"_s; }

// "Ninguno" is masculine, so it suits a field about a "gato" or a "comprador" but not one about a
// "raza" or a "camada", which would need "Ninguna". Check the gender of the noun before showing
// this text beside a new field.
QString AppLocalizationsEs::commonNone() const { return u"Ninguno"_s; }

QString AppLocalizationsEs::commonSelectDate() const { return u"Seleccionar fecha"_s; }

// The general question speaks of a "registro", and its body says no more than that the step cannot
// be undone. Deletions that reach further have longer texts: catDeleteConfirmBody,
// buyerFormDeleteConfirmBody and dataDeleteAllConfirmBody tell what else is lost or kept. A new
// deletion that touches linked data needs wording of that kind instead of this pair.
QString AppLocalizationsEs::commonConfirmDeleteTitle() const { return u"¿Eliminar este registro?"_s; }

QString AppLocalizationsEs::commonConfirmDeleteBody() const { return u"Esta acción no se puede deshacer."_s; }


QString AppLocalizationsEs::platformPreviewZoomIn() const { return u"Acercar"_s; }

QString AppLocalizationsEs::platformPreviewZoomOut() const { return u"Alejar"_s; }

QString AppLocalizationsEs::platformPreviewFitWidth() const { return u"Ajustar al ancho"_s; }

// Joins the numbers in reading order: page 2 of 5 gives "Página 2 de 5". Neither number is checked
// or shifted here, so the page has to arrive counted from one; a zero-based index would show
// "Página 0" for the first page. No plural form is needed, because "Página" names the current page
// and stays singular.
QString AppLocalizationsEs::platformPreviewPageOf(int page, int count) const
{
    return u"Página "_s + plainCount(page) + u" de "_s + plainCount(count);
}

QString AppLocalizationsEs::platformPrint() const { return u"Imprimir"_s; }

QString AppLocalizationsEs::platformClose() const { return u"Cerrar"_s; }

// The ending is the single character U+2026, not three full stops; platformSaveCopyTitle and
// catteryProfileNotesHint end in the same one. A search or a test that types three dots will not
// match these texts.
QString AppLocalizationsEs::platformSaveAsPdf() const { return u"Guardar como PDF…"_s; }

QString AppLocalizationsEs::platformPdfDamaged() const
{
    return u"No se puede mostrar este documento porque sus datos PDF están dañados."_s;
}

QString AppLocalizationsEs::platformPrintFailed() const { return u"No se pudo enviar el documento a la impresora."_s; }

QString AppLocalizationsEs::platformSaveCopyTitle() const { return u"Guardar una copia…"_s; }

// Holds the label alone, without a pattern such as (*.pdf), and so do platformJsonFilter and
// platformImagesFilter. A Qt file dialog reads the pattern from the parentheses in its filter
// string, so that part has to be added by the code that builds the filter. With the pattern kept
// out, a change of wording cannot change which files are listed.
QString AppLocalizationsEs::platformPdfFilter() const { return u"Documentos PDF"_s; }

// The path is joined with + and not inserted through QString::arg, so a file name that contains
// something like %1 reaches the screen unchanged. The sentence's full stop follows the path
// directly: "/tmp/a.pdf" ends up as "/tmp/a.pdf." on screen, and the last dot does not belong to
// the file name.
QString AppLocalizationsEs::platformPdfSaved(const QString& path) const
{
    return u"El PDF se guardó en "_s + path + u"."_s;
}

QString AppLocalizationsEs::platformOpen() const { return u"Abrir"_s; }

// The wording blames a missing program, so it fits the case where nothing was found to open a PDF
// with. Damaged data has platformPdfDamaged, and a file that cannot be read has
// platformFileUnreadable. Using this text for those would make the user look for software that may
// already be there.
QString AppLocalizationsEs::platformOpenFailed() const
{
    return u"No se encontró ningún programa para abrir documentos PDF."_s;
}

QString AppLocalizationsEs::platformSaveFailed(const QString& path) const
{
    return u"No se pudo guardar el archivo en "_s + path + u"."_s;
}

QString AppLocalizationsEs::platformOpenBackupTitle() const { return u"Abrir archivo de copia de seguridad"_s; }

QString AppLocalizationsEs::platformSaveBackupTitle() const { return u"Guardar archivo de copia de seguridad"_s; }

QString AppLocalizationsEs::platformJsonFilter() const { return u"Archivos JSON"_s; }

// Tells the user that the kind of thing picked is the problem, for example a folder or a device
// instead of a normal file. Choosing something else helps here, while platformFileUnreadable is
// for a file whose content could not be read.
QString AppLocalizationsEs::platformFileNotRegular() const
{
    return u"Solo se puede abrir un archivo normal de este equipo."_s;
}

// The limit is part of the sentence and not a parameter, so the code that applies it has to use
// the same figure: 1 GiB is 1024 × 1024 × 1024 = 1,073,741,824 bytes. "Supera" means more than
// that, so a file of exactly this size does not fit the message. dataBackupTooLarge names the same
// limit for writing; change both texts together.
QString AppLocalizationsEs::platformFileTooLarge() const
{
    return u"El archivo supera 1 GiB y no se puede abrir."_s;
}

QString AppLocalizationsEs::platformFileUnreadable() const { return u"No se pudo leer el archivo."_s; }

QString AppLocalizationsEs::platformImagesFilter() const { return u"Imágenes"_s; }

QString AppLocalizationsEs::platformChoosePicture() const { return u"Elegir una imagen"_s; }
// Refers to fields that are already marked, so it needs at least one field error on display to
// make sense. It is the summary for the form, while the error texts that follow give the single
// reasons.
QString AppLocalizationsEs::errorFixBeforeSaving() const
{
    return u"Corrige los campos marcados antes de guardar."_s;
}

QString AppLocalizationsEs::errorMissingRegisteredName() const
{
    return u"El nombre registrado es obligatorio."_s;
}

// Names the birth date, where errorFutureDate is worded for other date fields. In both, the
// message fits a day after today and not today itself: a kitten born today may be entered. This
// matters if a check compares times instead of days, because a later hour of today must not bring
// up either text.
QString AppLocalizationsEs::errorFutureDateOfBirth() const
{
    return u"La fecha de nacimiento no puede estar en el futuro."_s;
}

// Both ends belong to the range: 1 and 9 pass, 0 and 10 do not. The label
// catFormBodyConditionScore shows the same range and catFormBcsHelper explains its ends, so the
// check and these three texts have to move together.
QString AppLocalizationsEs::errorInvalidBodyConditionScore() const
{
    return u"La condición corporal debe estar entre 1 y 9."_s;
}

QString AppLocalizationsEs::errorInvalidHeight() const { return u"La altura debe ser mayor que cero."_s; }

// Names both parents because the message does not say which field was wrong: it fits a cat picked
// as its own sire as well as one picked as its own dam. errorSireIsDam covers the other mix-up,
// one cat in both roles. Neither text speaks of longer loops, such as a cat entered as its own
// grandparent.
QString AppLocalizationsEs::errorCatIsOwnParent() const
{
    return u"Un gato no puede ser su propio padre ni su propia madre."_s;
}

QString AppLocalizationsEs::errorFutureDate() const { return u"La fecha no puede estar en el futuro."_s; }

// "No puede ser anterior" leaves the day of birth itself allowed, so a record made on the day a
// kitten is born fits, and one from the day before does not.
QString AppLocalizationsEs::errorDateBeforeBirth() const
{
    return u"La fecha no puede ser anterior a la fecha de nacimiento del gato."_s;
}

// The name says negative, but the text asks for more than zero, so it also fits a weight of
// exactly 0. errorInvalidHeight and errorInvalidBirthWeight draw the line at the same place.
// errorInvalidDuration and errorNegativeAmount are worded differently: they refuse values below
// zero and leave 0 allowed.
QString AppLocalizationsEs::errorNegativeWeight() const { return u"El peso debe ser mayor que cero."_s; }

QString AppLocalizationsEs::errorInvalidDuration() const { return u"La duración no puede ser negativa."_s; }

QString AppLocalizationsEs::errorMissingGeneName() const { return u"El gen es obligatorio."_s; }

QString AppLocalizationsEs::errorMissingDiseaseOrTraitName() const
{
    return u"El nombre de la enfermedad o del rasgo es obligatorio."_s;
}

QString AppLocalizationsEs::errorSireIsDam() const
{
    return u"El padre y la madre no pueden ser el mismo gato."_s;
}

// The mating date is the lower bound, and by this wording it is allowed itself.
// errorKitteningBeforeMating follows the same line for the birth: a date equal to the mating fits,
// one day earlier does not. Neither text asks for a plausible length of pregnancy, so do not use
// them for a birth that merely seems too early.
QString AppLocalizationsEs::errorPregnancyConfirmedBeforeMating() const
{
    return u"La fecha de confirmación de la gestación no puede ser anterior a la fecha de la monta."_s;
}

QString AppLocalizationsEs::errorKitteningBeforeMating() const
{
    return u"La fecha del parto no puede ser anterior a la fecha de la monta."_s;
}

// Zero is a valid count here and in errorNegativeStillbirths: a birth with 4 live and 0 stillborn
// kittens has nothing wrong with it. Input that is not a whole number at all is a different case,
// worded in breedingFormWholeNumber.
QString AppLocalizationsEs::errorNegativeLiveBirths() const
{
    return u"Los nacidos vivos no pueden ser negativos."_s;
}

QString AppLocalizationsEs::errorNegativeStillbirths() const
{
    return u"Los nacidos muertos no pueden ser negativos."_s;
}

// One of the two is enough, a name or an identifier. That matches kittenFormIdentifier, which
// labels a single field "Nombre o identificador", so a kitten can be stored under something like a
// collar colour before it has a name.
QString AppLocalizationsEs::errorMissingIdentifier() const
{
    return u"Se requiere un nombre o un identificador."_s;
}

QString AppLocalizationsEs::errorInvalidBirthWeight() const
{
    return u"El peso al nacer debe ser mayor que cero."_s;
}

QString AppLocalizationsEs::errorNegativeAmount() const { return u"El importe no puede ser negativo."_s; }
// Spanish writing commonly uses a comma for decimals, and the application asks for a point, so the
// text states the rule and shows it with 12.5. The dot after the example ends the sentence and is
// not part of the number. catFormNumberUnreadable and healthFormWeightUnreadable give the same
// rule with 4.2; if commas are ever accepted, all three need new wording.
QString AppLocalizationsEs::errorNumberUnreadable() const { return u"Introduce un número con punto como separador decimal, por ejemplo 12.5."_s; }

// errorMissingDocumentTitle returns the same sentence for documents. With two methods, one text
// can later name its form more exactly without touching the other, so equal wording is no reason
// to merge them.
QString AppLocalizationsEs::errorMissingTaskTitle() const { return u"Se requiere un título."_s; }

QString AppLocalizationsEs::errorMissingDocumentTitle() const { return u"Se requiere un título."_s; }

QString AppLocalizationsEs::routeNotFoundTitle() const { return u"No encontrado"_s; }

// The guillemets show where the path begins and ends: "/x" gives «/x». They also keep an empty
// path visible as «», where a bare sentence would seem to break off after "para".
QString AppLocalizationsEs::routeNotFoundBody(const QString& path) const
{
    return u"No hay ninguna ruta para «"_s + path + u"»."_s;
}

// A year has to appear as plain digits, so it goes through plainCount like the page numbers above;
// a thousands separator would turn 2024 into 2.024. The owner comes first and the year last: "Mi
// Criadero" and 2024 give "© Mi Criadero 2024". An empty owner would leave two blanks in a row, so
// the caller should have a name ready.
QString AppLocalizationsEs::copyrightLine(const QString& owner, int year) const
{
    return u"© "_s + owner + u" "_s + plainCount(year);
}

// Settings, cattery profile and setup

QString AppLocalizationsEs::settingsCatterySectionTitle() const { return u"Perfil del criadero"_s; }

// Promises that the profile details appear again in cat records and reports, and setupWelcomeBody
// adds contracts and sale agreements. Taking the details out of one of these places makes a text
// here untrue.
QString AppLocalizationsEs::settingsCatterySectionDescription() const
{
    return u"El nombre de tu criadero, tus datos de contacto y la información de registro — se reutilizan en las fichas de los gatos y en los informes."_s;
}

QString AppLocalizationsEs::catteryProfileEditLabel() const { return u"Editar el perfil del criadero"_s; }

// Stands in for the cattery's details while none have been entered. The masculine "configurado"
// agrees with "perfil", so it would not fit a feminine noun such as "dirección".
QString AppLocalizationsEs::catteryProfileNotSetYet() const { return u"Aún no configurado"_s; }

QString AppLocalizationsEs::settingsLanguageSectionTitle() const { return u"Idioma"_s; }

// Promises that a new language takes effect at once. A text is returned when its method is called,
// so a view that keeps a returned string still shows the old language; it has to ask the newly
// chosen localization object again for this sentence to hold.
QString AppLocalizationsEs::settingsLanguageSectionDescription() const
{
    return u"Elige el idioma de la aplicación. Se aplica de inmediato, sin necesidad de reiniciar."_s;
}

QString AppLocalizationsEs::settingsLanguageSystemDefault() const { return u"Idioma del sistema"_s; }

QString AppLocalizationsEs::settingsAppearanceSectionTitle() const { return u"Apariencia"_s; }

QString AppLocalizationsEs::settingsAppearanceSectionDescription() const
{
    return u"Elige cómo se ve Kestova."_s;
}

// The third choice beside light and dark: it follows the system instead of fixing a look. The
// language list has its own entry for this, settingsLanguageSystemDefault, which names the
// language and would make no sense here.
QString AppLocalizationsEs::settingsAppearanceSystem() const { return u"Predeterminado del sistema"_s; }

QString AppLocalizationsEs::settingsAppearanceLight() const { return u"Claro"_s; }

QString AppLocalizationsEs::settingsAppearanceDark() const { return u"Oscuro"_s; }

QString AppLocalizationsEs::settingsUnitsSectionTitle() const { return u"Unidades"_s; }

QString AppLocalizationsEs::settingsUnitsSectionDescription() const
{
    return u"Elige cómo se muestran los pesos en toda la aplicación."_s;
}

QString AppLocalizationsEs::settingsUnitsKilograms() const { return u"Kilogramos (kg)"_s; }

QString AppLocalizationsEs::settingsUnitsPounds() const { return u"Libras (lb)"_s; }

QString AppLocalizationsEs::settingsCurrencySectionTitle() const { return u"Moneda"_s; }

// The text is about which currency is shown with expenses and says nothing of converting amounts.
// Should a change of currency ever recalculate stored values, the user would have to be told so
// here.
QString AppLocalizationsEs::settingsCurrencySectionDescription() const
{
    return u"Elige la moneda que se muestra en los importes de los gastos."_s;
}

QString AppLocalizationsEs::settingsDataSectionTitle() const { return u"Datos"_s; }

// Names four actions, and each has its own title further down: dataCreateBackup,
// dataRestoreBackup, dataExportData and dataDeleteAllData. Adding or removing an action means
// changing this summary too.
QString AppLocalizationsEs::settingsDataSectionDescription() const
{
    return u"Crea una copia de seguridad, restaura, exporta o elimina tus datos de Kestova."_s;
}

QString AppLocalizationsEs::settingsDataViewData() const { return u"Gestionar datos"_s; }

QString AppLocalizationsEs::settingsLegalSectionTitle() const { return u"Legal"_s; }

QString AppLocalizationsEs::settingsLegalSectionSummary() const
{
    return u"Guías para criadores y documentos legales: términos, privacidad, exenciones de responsabilidad y demás avisos."_s;
}

QString AppLocalizationsEs::settingsLegalViewAll() const { return u"Ver documentos legales"_s; }

QString AppLocalizationsEs::settingsAboutSectionTitle() const { return u"Acerca de"_s; }

QString AppLocalizationsEs::settingsAboutSectionDescription() const
{
    return u"Versión, información del desarrollador y reconocimientos de código abierto."_s;
}

QString AppLocalizationsEs::settingsAboutViewAbout() const { return u"Acerca de Kestova"_s; }

QString AppLocalizationsEs::catteryProfileTitle() const { return u"Perfil del criadero"_s; }

QString AppLocalizationsEs::catteryProfileInfoHeading() const { return u"Información del criadero"_s; }

QString AppLocalizationsEs::catteryProfileName() const { return u"Nombre del criadero"_s; }

QString AppLocalizationsEs::catteryProfileNameHint() const { return u"p. ej. Criadero Valle de Plata"_s; }

QString AppLocalizationsEs::catteryProfileOwnerName() const { return u"Nombre del propietario"_s; }

QString AppLocalizationsEs::catteryProfileEmail() const { return u"Correo electrónico"_s; }

QString AppLocalizationsEs::catteryProfilePhone() const { return u"Teléfono"_s; }

QString AppLocalizationsEs::catteryProfileAddress() const { return u"Dirección"_s; }

QString AppLocalizationsEs::catteryProfileCity() const { return u"Ciudad"_s; }

// Two words share one label so that it suits addresses in countries with provinces as well as
// those with states. The stored value is the same single field in either case.
QString AppLocalizationsEs::catteryProfileProvince() const { return u"Provincia / Estado"_s; }

QString AppLocalizationsEs::catteryProfilePostalCode() const { return u"Código postal"_s; }

QString AppLocalizationsEs::catteryProfileWebsite() const { return u"Sitio web"_s; }

QString AppLocalizationsEs::catteryProfileRegistryHeading() const { return u"Registro y raza"_s; }

QString AppLocalizationsEs::catteryProfileRegistryOrg() const { return u"Organización de registro"_s; }

QString AppLocalizationsEs::catteryProfileRegistryOrgHint() const
{
    return u"p. ej. TICA, FIFe, CFA, ASFE"_s;
}

QString AppLocalizationsEs::catteryProfileRegistryNumber() const
{
    return u"Número de registro / de criador"_s;
}

QString AppLocalizationsEs::catteryProfilePrimaryBreed() const { return u"Raza principal"_s; }

QString AppLocalizationsEs::catteryProfileNotes() const { return u"Notas / descripción"_s; }

QString AppLocalizationsEs::catteryProfileNotesHint() const
{
    return u"Descripción del criadero, filosofía de cría…"_s;
}

QString AppLocalizationsEs::catteryProfileSave() const { return u"Guardar el perfil del criadero"_s; }

QString AppLocalizationsEs::catteryProfileSaved() const { return u"Perfil del criadero guardado"_s; }

QString AppLocalizationsEs::setupWelcomeTitle() const { return u"Bienvenido — configura tu criadero"_s; }

// The menu path at the end also quotes the title returned by settingsCatterySectionTitle and
// catteryProfileTitle, typed out and not looked up. The text tells new users where the details
// will be printed, as a letterhead on contracts, sale agreements and reports, and that they can be
// changed later, which is what makes the skip offered by setupSkip harmless.
QString AppLocalizationsEs::setupWelcomeBody() const
{
    return u"Cuéntanos sobre ti y tu criadero: tu nombre como criador, el nombre del criadero, tu dirección y los números de registro o de criador que tengas. Aparecerán como membrete en tus contratos, en los acuerdos de venta de gatitos y en los informes. Puedes cambiarlos en cualquier momento en Configuración → Perfil del criadero."_s;
}

QString AppLocalizationsEs::setupSkip() const { return u"Omitir por ahora"_s; }

// Data management, about and legal

QString AppLocalizationsEs::dataCreateBackup() const { return u"Crear copia de seguridad"_s; }

// Tells the user before the backup that photos are left out and that the file keeps just the place
// where each one was stored. After a restore on another computer that place may not exist, so a
// cat can come back without its picture. If backups ever carry the images, this text has to
// change.
QString AppLocalizationsEs::dataCreateBackupBody() const
{
    return u"Guarda tus registros y el perfil de tu criadero en un archivo que elijas. Las fotos no se incluyen: el archivo solo conserva dónde estaba guardada cada foto."_s;
}

QString AppLocalizationsEs::dataRestoreBackup() const { return u"Restaurar copia de seguridad"_s; }

QString AppLocalizationsEs::dataRestoreBackupBody() const
{
    return u"Sustituye tus datos actuales por un archivo de copia de seguridad creado anteriormente."_s;
}

QString AppLocalizationsEs::dataExportData() const { return u"Exportar datos"_s; }

// Presents the export as something to keep or take elsewhere and does not offer it for restoring.
// dataRestoreBackupBody asks for a backup file, so a user who wants to return to today's state
// needs dataCreateBackup and not this action.
QString AppLocalizationsEs::dataExportDataBody() const
{
    return u"Guarda tus datos en un archivo JSON portátil, para tus propios registros o para llevarlos a otro lugar."_s;
}

QString AppLocalizationsEs::dataDeleteAllData() const { return u"Eliminar todos los datos"_s; }

QString AppLocalizationsEs::dataDeleteAllDataBody() const
{
    return u"Borra de forma permanente todos los registros que Kestova guarda en este dispositivo."_s;
}

// Verb and noun both change with the number, so the whole opening is written twice: 1 reads "Se
// guardó 1 registro en " and 12 reads "Se guardaron 12 registros en ". The path is added after
// pluralText has returned, so a folder name that happens to contain {count} is left alone. The
// blank at the end of both forms is needed, or the path would run into "en".
QString AppLocalizationsEs::dataBackupCreatedBody(int count, const QString& path) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"Se guardó {count} registro en "_s, .other = u"Se guardaron {count} registros en "_s}) +
           path + u"."_s;
}

QString AppLocalizationsEs::dataExportSuccessTitle() const { return u"Datos exportados"_s; }

// States that nothing was changed, so it fits a cancel before the first write. An operation
// stopped halfway, with part of its work already stored, needs another text.
QString AppLocalizationsEs::dataOperationCancelled() const
{
    return u"Cancelado — no se ha hecho ningún cambio."_s;
}

// Promises that an older file of the same name is untouched. That holds when the new backup is
// written to a temporary file and put in place at the end, as QSaveFile does. Writing straight
// into the target would make the sentence false as soon as a disk filled up halfway.
QString AppLocalizationsEs::dataBackupSaveFailed() const
{
    return u"No se ha podido guardar la copia de seguridad. Un archivo existente con ese nombre se ha quedado como estaba."_s;
}

// Gives the reason for the limit: a restore cannot read more than this, so a larger backup could
// be written but never used. The closing sentence says nothing was saved, so the size has to be
// known before a file is left at the chosen place. The figure is the one explained at
// platformFileTooLarge.
QString AppLocalizationsEs::dataBackupTooLarge() const
{
    return u"La copia de seguridad superaría 1 GiB, más de lo que una restauración puede leer. No se ha guardado nada."_s;
}

QString AppLocalizationsEs::dataRestorePreviewTitle() const
{
    return u"¿Restaurar esta copia de seguridad?"_s;
}

// This label and the next three name what is shown before a restore: date, application version,
// number of records and file size. They carry no colon and no value, so the view has to put both
// in place. Together they let the user recognise the right file before the current data is
// replaced.
QString AppLocalizationsEs::dataRestorePreviewDate() const { return u"Fecha de la copia"_s; }

QString AppLocalizationsEs::dataRestorePreviewAppVersion() const { return u"Versión de la aplicación"_s; }

QString AppLocalizationsEs::dataRestorePreviewRecordCount() const { return u"Registros"_s; }

QString AppLocalizationsEs::dataRestorePreviewFileSize() const { return u"Tamaño del archivo"_s; }

// A restore replaces and does not merge. With 20 records on the device and 50 in the backup, the
// result is the 50 from the file, not 70. The warning has to appear before dataRestoreConfirm can
// be chosen, since afterwards there is no way back.
QString AppLocalizationsEs::dataRestorePreviewWarning() const
{
    return u"Al restaurar se sustituirán todos los datos que hay ahora en este dispositivo por el contenido de esta copia de seguridad. Esta acción no se puede deshacer."_s;
}

// The button repeats what will be lost, so a user who skipped the warning still reads it. Keep
// "Sustituir mis datos" when shortening the label; "Restaurar" alone would hide the replacement.
QString AppLocalizationsEs::dataRestoreConfirm() const { return u"Sustituir mis datos y restaurar"_s; }

QString AppLocalizationsEs::dataRestoreSuccessTitle() const { return u"Copia de seguridad restaurada"_s; }

// For a file that is not a valid backup at all: trying again with the same file will not help, and
// the user has to pick another. dataRestoreFailed is for a restore that did not go through and
// suggests a new attempt. Mixing them up gives the user the wrong next step.
QString AppLocalizationsEs::dataRestoreInvalidFile() const
{
    return u"Ese archivo no es una copia de seguridad válida de Kestova."_s;
}

QString AppLocalizationsEs::dataRestoreFailed() const
{
    return u"No se pudo restaurar esa copia de seguridad. Inténtalo de nuevo."_s;
}

// Describes a half success: the records now come from the backup, but the cattery profile was not
// saved. dataRestoreFailed must not stand in for it, because the user would then believe the old
// records are still there.
QString AppLocalizationsEs::dataRestoreProfileNotSaved() const
{
    return u"Los registros se restauraron, pero no se pudo guardar el perfil del criadero. Revísalo en los ajustes."_s;
}

QString AppLocalizationsEs::dataDeleteAllConfirmTitle() const { return u"¿Eliminar todos los datos?"_s; }

// Lists what goes and what stays, so it has to follow the deletion item by item: a new kind of
// record belongs in the first list or, if it survives, in the second. The copies of cat photos are
// among the things that go, and by dataCreateBackupBody a backup does not contain them. Built-in
// breeds, settings and the cattery profile stay, so this is not a full reset.
QString AppLocalizationsEs::dataDeleteAllConfirmBody() const
{
    return u"Esto elimina de forma permanente todos los gatos, registros de salud, pruebas genéticas, cruces, camadas, gatitos, compradores, pagos, gastos, tareas, contratos y documentos guardados en este ordenador, así como las copias de las fotos de tus gatos. Las razas incluidas, tus ajustes y el perfil de tu criadero se conservan. No se puede deshacer. Te recomendamos crear antes una copia de seguridad."_s;
}

QString AppLocalizationsEs::dataDeleteAllConfirmButton() const { return u"Eliminar todo"_s; }

QString AppLocalizationsEs::dataDeleteAllSuccessTitle() const { return u"Todos los datos eliminados"_s; }

QString AppLocalizationsEs::aboutTitle() const { return u"Acerca de Kestova"_s; }

QString AppLocalizationsEs::aboutPurpose() const
{
    return u"Una aplicación ética de planificación de la cría felina, educación, registros de salud, pedigrí, genética, reproducción y gestión de camadas — la salud antes que la apariencia, el bienestar antes que el beneficio."_s;
}

QString AppLocalizationsEs::aboutVersion() const { return u"Versión"_s; }

QString AppLocalizationsEs::aboutBuild() const { return u"Compilación"_s; }

QString AppLocalizationsEs::aboutDeveloper() const { return u"Desarrollador"_s; }

QString AppLocalizationsEs::legalScreenTitle() const { return u"Legal"_s; }

QString AppLocalizationsEs::aboutLicensesTitle() const { return u"Licencias de código abierto"_s; }

// Only the licence and legal notices address the reader as usted; elsewhere the texts use tú.
QString AppLocalizationsEs::aboutLicensesBody() const
{
    return u"Kestova se basa en software de código abierto. Consulte la licencia de cada paquete utilizado."_s;
}

// Calls the documents drafts and not legal advice for a jurisdiction. Both statements carry the
// meaning of the banner, so keep them when shortening it to fit a narrow view.
QString AppLocalizationsEs::legalNotAdviceBanner() const
{
    return u"Estos documentos son borradores profesionales para la aplicación, no asesoramiento jurídico específico de una jurisdicción. Hágalos revisar por un asesor jurídico cualificado antes de basarse en ellos."_s;
}

// Dashboard, tasks and reports

QString AppLocalizationsEs::dashboardSubtitle() const
{
    return u"Esto es lo que está pasando en tu criadero."_s;
}

// Stands beside a number as a fixed label, as do the two that follow. As a heading it keeps the
// plural even for 1, so no pluralText is needed; inside a sentence it would be.
QString AppLocalizationsEs::dashboardStatCatsTotal() const { return u"Gatos"_s; }

QString AppLocalizationsEs::dashboardStatFavourites() const { return u"Favoritos"_s; }

QString AppLocalizationsEs::dashboardStatTasksDue() const { return u"Tareas pendientes"_s; }

QString AppLocalizationsEs::dashboardUpcomingTasksTitle() const { return u"Próximas tareas"_s; }

QString AppLocalizationsEs::dashboardSeeAll() const { return u"Ver todas"_s; }

QString AppLocalizationsEs::dashboardNoUpcomingTasks() const
{
    return u"No hay tareas próximas — estás al día."_s;
}

QString AppLocalizationsEs::dashboardQuickActionsTitle() const { return u"Acciones rápidas"_s; }

QString AppLocalizationsEs::dashboardWelcomeTitle() const { return u"Bienvenido a Kestova"_s; }

QString AppLocalizationsEs::dashboardWelcomeBody() const
{
    return u"Añade tu primer gato para empezar — los registros de salud, el pedigrí y mucho más parten de ahí."_s;
}

QString AppLocalizationsEs::tasksViewList() const { return u"Vista de lista"_s; }

QString AppLocalizationsEs::tasksViewCalendar() const { return u"Vista de calendario"_s; }

QString AppLocalizationsEs::tasksAddTask() const { return u"Añadir tarea"_s; }

QString AppLocalizationsEs::tasksEmptyTitle() const { return u"Aún no hay tareas"_s; }

QString AppLocalizationsEs::tasksEmptyBody() const
{
    return u"Añade recordatorios para visitas al veterinario, hitos de la cría, el seguimiento de las camadas y cualquier otra cosa que tu criadero necesite controlar."_s;
}

// The 1 is written into the singular text, while catsAgeYears keeps {count} there. This works
// because Spanish uses the singular for 1 alone among whole numbers; 0 takes the plural. In a
// language whose singular form also covers 0 or 21, a fixed 1 would be wrong, so check before
// copying this shape to another translation. The adjectives here and in the next two headings are
// feminine because they describe "tareas".
QString AppLocalizationsEs::tasksSectionOverdue(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 atrasada"_s, .other = u"{count} atrasadas"_s});
}

QString AppLocalizationsEs::tasksSectionUpcoming(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 próxima"_s, .other = u"{count} próximas"_s});
}

QString AppLocalizationsEs::tasksSectionCompleted(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"1 completada"_s, .other = u"{count} completadas"_s});
}

// Belongs to the calendar while no day has been chosen. Once a day is chosen and turns out empty,
// tasksCalendarNoTasksThisDay applies; showing that one too early would suggest there is nothing
// to do.
QString AppLocalizationsEs::tasksCalendarSelectDay() const
{
    return u"Selecciona un día para ver sus tareas."_s;
}

QString AppLocalizationsEs::tasksCalendarNoTasksThisDay() const { return u"No hay tareas este día."_s; }

// "Title" has two senses in these names: this method and taskFormTitleEdit return the heading of
// the form, while taskFormTitleLabel labels the field for the task's own title. The document form
// follows the same pattern.
QString AppLocalizationsEs::taskFormTitleNew() const { return u"Nueva tarea"_s; }

QString AppLocalizationsEs::taskFormTitleEdit() const { return u"Editar tarea"_s; }

QString AppLocalizationsEs::taskFormTitleLabel() const { return u"Título"_s; }

QString AppLocalizationsEs::taskFormCategory() const { return u"Categoría"_s; }

QString AppLocalizationsEs::taskFormDueDate() const { return u"Fecha límite"_s; }

// A due date is optional, and this text fills its place when none is set. A task without one has
// no day to be measured against, so it cannot count as overdue.
QString AppLocalizationsEs::taskFormNoDueDate() const { return u"Sin fecha límite"_s; }

QString AppLocalizationsEs::taskFormCat() const { return u"Gato relacionado (opcional)"_s; }

QString AppLocalizationsEs::taskFormNotes() const { return u"Notas"_s; }

// Loading, saving and deleting have separate texts because the user is left in a different
// position: after a failed load there is nothing to edit, after a failed save the changes are not
// stored, and after a failed delete the task still exists.
QString AppLocalizationsEs::taskFormLoadFailed() const { return u"No se pudo leer esta tarea."_s; }

QString AppLocalizationsEs::taskFormSaveFailed() const { return u"No se pudo guardar la tarea."_s; }

QString AppLocalizationsEs::taskFormDeleteFailed() const { return u"No se pudo eliminar la tarea."_s; }

// The six categories mix nouns and adjectives, such as "Camada" and "Administrativo", so they work
// as labels standing alone but not inside a sentence. "Veterinario" also appears in
// healthFormVeterinarian, where it labels the person and not a kind of task; a change to one
// should not be carried over to the other.
QString AppLocalizationsEs::taskCategoryGeneral() const { return u"General"_s; }

QString AppLocalizationsEs::taskCategoryVeterinary() const { return u"Veterinario"_s; }

QString AppLocalizationsEs::taskCategoryBreeding() const { return u"Cría"_s; }

QString AppLocalizationsEs::taskCategoryLitter() const { return u"Camada"_s; }

QString AppLocalizationsEs::taskCategoryKitten() const { return u"Gatito"_s; }

QString AppLocalizationsEs::taskCategoryAdministrative() const { return u"Administrativo"_s; }

QString AppLocalizationsEs::reportsCatHealthSectionTitle() const { return u"Informes de gatos y de salud"_s; }

QString AppLocalizationsEs::reportsCatReportTitle() const { return u"Informe del gato"_s; }

// Tells the user what the report contains, part by part, and the same goes for
// reportsLitterReportBody. A section added to or dropped from either report has to be reflected in
// its description, since this is what the user chooses by.
QString AppLocalizationsEs::reportsCatReportBody() const
{
    return u"Resumen de identificación, características físicas, temperamento, bienestar y salud de un gato."_s;
}

QString AppLocalizationsEs::reportsHealthReportTitle() const { return u"Informe de salud"_s; }

QString AppLocalizationsEs::reportsHealthReportBody() const
{
    return u"Todos los registros de salud de un gato o de todo tu criadero."_s;
}

QString AppLocalizationsEs::reportsAdvancedGeneticsSectionTitle() const
{
    return u"Informes de genética avanzada"_s;
}

QString AppLocalizationsEs::reportsProfessionalSectionTitle() const
{
    return u"Informes profesionales del criadero"_s;
}

QString AppLocalizationsEs::reportsLitterReportTitle() const { return u"Informe de camada"_s; }

QString AppLocalizationsEs::reportsLitterReportBody() const
{
    return u"Madre, padre, datos del parto, cada gatito y los gastos totales de la camada."_s;
}

QString AppLocalizationsEs::reportsExpenseReportTitle() const { return u"Informe de gastos"_s; }

QString AppLocalizationsEs::reportsExpenseReportBody() const
{
    return u"Todos los gastos de una camada, con un total acumulado."_s;
}

QString AppLocalizationsEs::reportsFinancialReportTitle() const { return u"Informe financiero"_s; }

// The net result is income less expenses: 3000 received from buyers and 1200 spent leave 1800, and
// a larger expense total makes it negative. The text names buyer payments as the source of income,
// so money of another kind would need a new wording.
QString AppLocalizationsEs::reportsFinancialReportBody() const
{
    return u"Ingresos totales por pagos de compradores, gastos totales del criadero y el resultado neto."_s;
}

QString AppLocalizationsEs::reportsAllCats() const { return u"Todos los gatos"_s; }

QString AppLocalizationsEs::reportsSelectLitter() const { return u"Seleccionar camada"_s; }

QString AppLocalizationsEs::reportsNoDataToExport() const
{
    return u"Todavía no hay registros para incluir en este informe."_s;
}

QString AppLocalizationsEs::reportSectionPedigreeSummary() const
{
    return u"Pedigrí (ancestros registrados)"_s;
}

// "Ni padre ni madre" fits a cat with neither parent on record. With one parent known there is
// something to list, and this sentence would be false.
QString AppLocalizationsEs::reportPedigreeNoAncestors() const
{
    return u"No hay padre ni madre registrados."_s;
}

QString AppLocalizationsEs::reportSectionLitterOverview() const { return u"Resumen de la camada"_s; }

// Financials and contracts

QString AppLocalizationsEs::financialTotalIncome() const { return u"Ingresos totales"_s; }

QString AppLocalizationsEs::financialTotalExpenses() const { return u"Gastos totales"_s; }

QString AppLocalizationsEs::financialNet() const { return u"Neto"_s; }

QString AppLocalizationsEs::financialsEmptyTitle() const { return u"Aún no hay transacciones"_s; }

QString AppLocalizationsEs::financialsEmptyBody() const
{
    return u"Los pagos y gastos que registres aparecerán aquí."_s;
}

QString AppLocalizationsEs::contractsAddContract() const { return u"Añadir contrato"_s; }

QString AppLocalizationsEs::contractsEmptyTitle() const { return u"Aún no hay contratos"_s; }

QString AppLocalizationsEs::contractsEmptyBody() const
{
    return u"Añade un contrato de venta, una garantía de salud u otro contrato para generar un documento imprimible redactado de forma profesional."_s;
}

QString AppLocalizationsEs::contractsSigned() const { return u"Firmado"_s; }

QString AppLocalizationsEs::contractsPending() const { return u"Pendiente de firma"_s; }

QString AppLocalizationsEs::contractFormTitleNew() const { return u"Nuevo contrato"_s; }

QString AppLocalizationsEs::contractFormTitleEdit() const { return u"Editar contrato"_s; }

QString AppLocalizationsEs::contractFormType() const { return u"Tipo de contrato"_s; }

QString AppLocalizationsEs::contractFormKitten() const { return u"Gatito"_s; }

QString AppLocalizationsEs::contractFormBuyer() const { return u"Comprador"_s; }

QString AppLocalizationsEs::contractFormDate() const { return u"Fecha"_s; }

QString AppLocalizationsEs::contractFormPurchasePrice() const { return u"Precio de compra"_s; }

// The amount arrives as finished text, so currency sign, decimals and rounding are settled by the
// caller. Nothing is checked here: an empty string would leave the line ending after the colon.
QString AppLocalizationsEs::contractFormPaidInFull(const QString& amount) const
{
    return u"Pagado en su totalidad: "_s + amount;
}

// "La mitad" has to agree with the two amounts, though nothing here calculates them. A price of
// 1500 gives 750 and 750. When the price does not split evenly, take the balance as price less
// deposit: 1499.99 with a deposit of 750.00 leaves 749.99, and the sum stays right. Both
// parameters have the same type, so swapping them compiles and shows the amounts under the wrong
// words.
QString AppLocalizationsEs::contractFormDepositBalance(const QString& deposit, const QString& balance) const
{
    return u"Depósito (la mitad): "_s + deposit + u" · Saldo a la entrega: "_s + balance;
}

QString AppLocalizationsEs::contractFormSigned() const { return u"Firmado"_s; }

QString AppLocalizationsEs::contractFormNotes() const { return u"Notas"_s; }

// Names three people who sign: buyer, breeder and witness. The printed document needs a signature
// and date line for each of them to match this hint.
QString AppLocalizationsEs::contractFormSignatureHint() const
{
    return u"Imprime o comparte el PDF para que el comprador, el criador y un testigo puedan firmarlo y fecharlo."_s;
}

QString AppLocalizationsEs::contractFormPrintPdf() const { return u"Imprimir"_s; }

QString AppLocalizationsEs::contractFormSharePdf() const { return u"Compartir / enviar por correo"_s; }

// For a comma that can be read two ways: "1,500" is 1500 with a thousands separator and 1.5 with a
// decimal comma, a factor of a thousand apart. A guess could put the wrong price into a contract,
// so the user is asked to type it without the comma and sees both results, 1500 and 1.5.
// contractFormPriceUnreadable is for input that gives no number at all.
QString AppLocalizationsEs::contractFormPriceAmbiguous() const
{
    return u"¿Es una coma decimal o un separador de miles? Escribe el precio sin ella, por ejemplo 1500 o 1.5."_s;
}

QString AppLocalizationsEs::contractFormPriceUnreadable() const
{
    return u"Introduce el precio como número, por ejemplo 1500 o 1499.50."_s;
}

QString AppLocalizationsEs::contractWriteFailed() const
{
    return u"No se pudo guardar el contrato. Inténtalo de nuevo."_s;
}

// Covers both creating and saving the document. It is separate from contractWriteFailed, which is
// about storing the contract itself: the contract can be on record while its document is missing,
// and the user should not be led to enter it a second time.
QString AppLocalizationsEs::contractPdfFailed() const
{
    return u"No se pudo crear ni guardar el documento del contrato."_s;
}

// The share is fixed in the name of the contract type. contractFormDepositBalance and
// kittenPlacementReservedHelp call it "la mitad", so another deposit share needs a change in all
// three texts and in the calculation that supplies the amounts.
QString AppLocalizationsEs::contractTypeKittenReservation() const
{
    return u"Contrato de reserva de gatito (depósito del 50 %)"_s;
}

QString AppLocalizationsEs::contractTypeKittenPurchaseInFull() const
{
    return u"Contrato de compra de gatito (pagado en su totalidad)"_s;
}

QString AppLocalizationsEs::contractTypeSaleAgreement() const { return u"Contrato de venta"_s; }

QString AppLocalizationsEs::contractTypeHealthGuarantee() const { return u"Garantía de salud"_s; }

QString AppLocalizationsEs::contractTypeSpayNeuterAgreement() const
{
    return u"Contrato de esterilización"_s;
}

QString AppLocalizationsEs::contractTypeStudAgreement() const { return u"Contrato de monta"_s; }

QString AppLocalizationsEs::contractTypeCoOwnership() const { return u"Contrato de copropiedad"_s; }

QString AppLocalizationsEs::contractTypeOther() const { return u"Otro"_s; }

// Temperament, welfare and education

QString AppLocalizationsEs::temperamentPeople() const { return u"Personas"_s; }

QString AppLocalizationsEs::temperamentChildren() const { return u"Niños"_s; }

// Says "otros" because the cat being described is one itself. temperamentOtherAnimals then means
// species other than cats, so an observation about a second cat belongs here.
QString AppLocalizationsEs::temperamentCats() const { return u"Otros gatos"_s; }

QString AppLocalizationsEs::temperamentOtherAnimals() const { return u"Otros animales"_s; }

QString AppLocalizationsEs::temperamentStrangers() const { return u"Desconocidos"_s; }

QString AppLocalizationsEs::temperamentHandling() const { return u"Manejo"_s; }

QString AppLocalizationsEs::temperamentGrooming() const { return u"Aseo"_s; }

QString AppLocalizationsEs::temperamentVeterinaryHandling() const { return u"Manejo veterinario"_s; }

QString AppLocalizationsEs::temperamentNoiseSensitivity() const { return u"Sensibilidad a los ruidos"_s; }

QString AppLocalizationsEs::temperamentFear() const { return u"Miedo"_s; }

QString AppLocalizationsEs::temperamentAnxiety() const { return u"Ansiedad"_s; }

QString AppLocalizationsEs::temperamentCarrierAndTravel() const { return u"Transportín y viajes"_s; }

QString AppLocalizationsEs::temperamentAggression() const { return u"Agresividad"_s; }

QString AppLocalizationsEs::temperamentLitterBoxHabits() const { return u"Uso del arenero"_s; }

QString AppLocalizationsEs::temperamentPlayfulness() const { return u"Juego y actividad"_s; }

QString AppLocalizationsEs::temperamentEnvironmentalStability() const
{
    return u"Estabilidad ante el entorno"_s;
}

// "No observado" means that nobody has seen the cat in that situation; it is not a low grade. The
// grades run from "Necesita trabajo" through "En desarrollo" and "Fiable" to "Excelente". Counting
// the first value among them, for instance in an average, would turn missing knowledge into a bad
// mark.
QString AppLocalizationsEs::temperamentRatingNotObserved() const { return u"No observado"_s; }

QString AppLocalizationsEs::temperamentRatingNeedsWork() const { return u"Necesita trabajo"_s; }

QString AppLocalizationsEs::temperamentRatingDeveloping() const { return u"En desarrollo"_s; }

QString AppLocalizationsEs::temperamentRatingReliable() const { return u"Fiable"_s; }

QString AppLocalizationsEs::temperamentRatingExcellent() const { return u"Excelente"_s; }

QString AppLocalizationsEs::temperamentGeneralNotes() const
{
    return u"Notas generales sobre el temperamento"_s;
}

QString AppLocalizationsEs::temperamentAxisNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::temperamentDisclaimer() const
{
    return u"Observaciones estandarizadas registradas por el criador/propietario — no es una evaluación profesional del comportamiento."_s;
}

QString AppLocalizationsEs::welfareSevereBrachycephaly() const { return u"Braquicefalia grave"_s; }

QString AppLocalizationsEs::welfareRespiratoryCompromise() const { return u"Compromiso respiratorio"_s; }

QString AppLocalizationsEs::welfareNarrowNostrils() const
{
    return u"Narinas estrechas / conductos lagrimales obstruidos"_s;
}

QString AppLocalizationsEs::welfareCongenitalDeafness() const
{
    return u"Sordera congénita (p. ej. blanco dominante, ojos azules)"_s;
}

QString AppLocalizationsEs::welfareSevereOrthopedicAbnormalities() const
{
    // The text names the conditions meant in brackets and gives no degree, where the method name
    // speaks of severe ones. A cat with a mild form therefore still fits this heading.
    return u"Anomalías esqueléticas (osteocondrodisplasia, defectos espinales Manx)"_s;
}

QString AppLocalizationsEs::welfareExtremeBodyProportions() const
{
    return u"Proporciones corporales extremas"_s;
}

QString AppLocalizationsEs::welfareReproductiveDifficulty() const { return u"Dificultad reproductiva"_s; }

QString AppLocalizationsEs::welfareNaturalMatingDifficulty() const
{
    return u"Dificultad de monta natural"_s;
}

QString AppLocalizationsEs::welfareHighRiskPregnancy() const { return u"Embarazo de alto riesgo"_s; }

QString AppLocalizationsEs::welfareHighRiskDelivery() const { return u"Parto de alto riesgo"_s; }

QString AppLocalizationsEs::welfarePreviousCSection() const { return u"Cesárea previa"_s; }

QString AppLocalizationsEs::welfareSeriousInheritedNeurologicalConditions() const
{
    return u"Afecciones neurológicas hereditarias graves"_s;
}

QString AppLocalizationsEs::welfareSeriousInheritedEyeDisease() const
{
    return u"Enfermedad ocular hereditaria grave"_s;
}

QString AppLocalizationsEs::welfareSeriousChronicDisease() const { return u"Enfermedad crónica grave"_s; }

QString AppLocalizationsEs::welfareSevereDentalJawAbnormalities() const
{
    return u"Anomalías dentales/mandibulares graves"_s;
}

// Keep this apart from welfareStatusNoConcernObserved: here nobody has looked yet, there somebody
// looked and saw nothing wrong. A new, untouched entry should read as not assessed, or the form
// would vouch for a check that never took place.
QString AppLocalizationsEs::welfareStatusNotAssessed() const { return u"Sin evaluar"_s; }

QString AppLocalizationsEs::welfareStatusNoConcernObserved() const { return u"Sin problemas observados"_s; }

QString AppLocalizationsEs::welfareStatusPossibleConcern() const
{
    return u"Posible problema — se recomienda seguimiento veterinario"_s;
}

// The bracket ties this status to a veterinarian's finding. What the breeder merely suspects
// belongs under welfareStatusPossibleConcern, which recommends having it followed up.
QString AppLocalizationsEs::welfareStatusConfirmedConcern() const
{
    return u"Problema confirmado (veterinario)"_s;
}

QString AppLocalizationsEs::welfareGeneralNotes() const { return u"Notas generales sobre el bienestar"_s; }

QString AppLocalizationsEs::welfareConcernNotes() const { return u"Notas"_s; }

// Names two sources, the breeder or owner and a veterinarian, because a confirmed concern comes
// from the latter. temperamentDisclaimer mentions the breeder or owner alone. The closing part,
// that the application makes no diagnosis, is the point to keep when shortening.
QString AppLocalizationsEs::welfareDisclaimer() const
{
    return u"Observaciones estandarizadas registradas por el criador/propietario o comunicadas por un veterinario — esta aplicación no diagnostica ni emite valoraciones veterinarias."_s;
}

QString AppLocalizationsEs::ethicalBreedingTitle() const { return u"Principios de cría ética"_s; }

// eduEthicsTitle carries the same heading, but the two bodies differ: this one is the short
// statement of principles, while eduEthicsBody is the guide with practical figures such as a
// minimum age of 10–12 months. A search by heading therefore finds two places.
QString AppLocalizationsEs::ethicalBreedingBody() const
{
    return u"La salud antes que la apariencia. El bienestar antes que el beneficio. Ten en cuenta el temperamento, la diversidad genética y la preservación de la raza; cuenta con tu veterinario, realiza las pruebas de salud adecuadas y planifica tu responsabilidad como criador durante toda la vida de tus gatos y la colocación de cada gatito. Nunca críes con un gato solo porque esté registrado, tenga títulos o sea atractivo."_s;
}

QString AppLocalizationsEs::educationOpenGuides() const { return u"Guías para criadores"_s; }

QString AppLocalizationsEs::educationScreenBody() const
{
    return u"Material de referencia sobre cría ética, pruebas de salud y estándares de raza."_s;
}

QString AppLocalizationsEs::eduEthicsTitle() const { return u"Principios de cría ética"_s; }

QString AppLocalizationsEs::eduEthicsBody() const
{
    return u"Cría solo con gatos que hayan superado las pruebas de salud recomendadas para su raza y cuyo grupo sanguíneo se conozca. Da prioridad al temperamento y a la solidez física frente a una apariencia extrema. Ten un plan para cada gatito, incluida la posibilidad de recuperarlo si su nuevo hogar no funciona. No cubras a una gata antes de que sea físicamente madura (normalmente con al menos 10–12 meses y bien desarrollada), déjale recuperarse entre camadas y no críes con gatos que tengan enfermedades hereditarias conocidas. Mantén a los machos enteros y a las gatas en celo en instalaciones seguras y enriquecidas, nunca en libertad."_s;
}

QString AppLocalizationsEs::eduHealthCertTitle() const
{
    return u"Controles de salud para gatos reproductores"_s;
}

// Uses the Spanish abbreviation MCH for "miocardiopatía hipertrófica" and leaves PKD1, PK-Def, PRA
// and SMA in their international form. breedTestsEntryBody and breedTestsEmptyBody do the same, so
// a reader can match the guide with the list of tests; do not put HCM in one of them alone.
QString AppLocalizationsEs::eduHealthCertBody() const
{
    return u"Los controles básicos de todo gato reproductor son el grupo sanguíneo (A/B/AB), un resultado negativo de FeLV y FIV antes de cualquier monta o de que un gato nuevo entre en el criadero, y las pruebas de ADN relevantes para su raza (PKD1, PK-Def, PRA, SMA y las mutaciones de MCH cuando se conocen). En las razas propensas a la miocardiopatía hipertrófica, haz una ecocardiografía con un cardiólogo veterinario y repítela periódicamente, porque un resultado limpio solo refleja el momento de la exploración y la MCH puede aparecer más adelante. El número de microchip de cada certificado debe coincidir con el del gato."_s;
}

QString AppLocalizationsEs::eduCoiTitle() const { return u"Entender el coeficiente de consanguinidad"_s; }

// A worked case: half siblings share one parent, which adds 0.5 to the power of 3, so their kitten
// has a COI of 12.5 %. Full siblings share two parents and reach 25 %. If the shared parents are
// not on record, the same kitten comes out at 0 %, which is why the text warns of short pedigrees
// and pedigreeIncompleteNotice exists.
QString AppLocalizationsEs::eduCoiBody() const
{
    return u"El coeficiente de consanguinidad (COI) estima, a partir de las generaciones registradas, la probabilidad de que las dos copias de un gen que hereda un gatito sean idénticas por proceder de un ancestro común. Un COI más bajo indica un cruce más diverso. Un pedigrí con pocas generaciones puede subestimarlo, porque no cuenta los ancestros comunes más lejanos, y el COI no sustituye a las pruebas de parentesco basadas en ADN."_s;
}

QString AppLocalizationsEs::eduKitteningTitle() const { return u"Lista de preparación para el parto"_s; }

// The count runs from the first mating: with a mating on 1 March, day 65 is 5 May, and the range
// of 63–67 days spans 3 to 7 May. A due date calculated elsewhere has to use the same starting day
// and a length within this range, or breedingFormEstimatedDueDate would label a date that
// contradicts the guide. The limits for calling the veterinarian are advice in the text; nothing
// here watches them.
QString AppLocalizationsEs::eduKitteningBody() const
{
    return u"La gestación dura unos 63–67 días (65 de media) desde la primera monta. Prepara la caja de parto en un lugar tranquilo y cálido aproximadamente una semana antes de la fecha prevista y ten a mano toallas limpias, una báscula de gramos, tijeras estériles e hilo o pinzas, leche de sustitución y biberón, una fuente de calor y el número de urgencias del veterinario. Los signos de parto son la inquietud, la búsqueda de nido, el rechazo de la comida, una bajada de la temperatura corporal y las vocalizaciones; los gatitos suelen nacer con 10–60 minutos de diferencia. Llama al veterinario si hay 20–30 minutos de pujos fuertes sin que nazca un gatito, más de 2 horas entre gatitos cuando aún faltan más, flujo verdinegro o con sangre antes del primer gatito, o si la gata está débil o angustiada. Pesa a cada gatito al nacer y después a diario."_s;
}

QString AppLocalizationsEs::eduFelineCycleTitle() const { return u"El ciclo reproductivo felino"_s; }

// The three ways of confirming a pregnancy match the choices in the breeding form:
// pregnancyConfirmationUltrasound from about day 15–20, pregnancyConfirmationPalpation around days
// 17–25 and pregnancyConfirmationRadiograph from about day 45, the last for counting kittens. A
// method added to the form should find its place here as well.
QString AppLocalizationsEs::eduFelineCycleBody() const
{
    return u"Las gatas son poliéstricas estacionales: entran en celo cada 2–3 semanas durante unos 4–10 días, y algunas gatas que viven en interior lo hacen todo el año. Las gatas tienen ovulación inducida, por lo que varias montas a lo largo de 1–3 días mejoran la concepción. Una monta estéril puede provocar una pseudogestación de unas 5–7 semanas. Una camada puede tener más de un padre, algo que se comprueba con una prueba de paternidad por ADN. La gestación se confirma por ecografía a partir del día 15–20 aproximadamente o por palpación hacia los días 17–25, y los gatitos se cuentan por radiografía a partir del día 45 aproximadamente. Los celos frecuentes sin monta agotan a la gata."_s;
}

QString AppLocalizationsEs::eduBloodTypeTitle() const
{
    return u"Grupos sanguíneos e isoeritrólisis neonatal"_s;
}

// Explains the cause at length, while niRiskHighBody gives the warning for one planned pair. Both
// have to agree on who is in danger, group A kittens of a group B mother, and on the first 16–24
// hours as the critical time. A correction to one of these facts belongs in both texts.
QString AppLocalizationsEs::eduBloodTypeBody() const
{
    return u"Los gatos tienen los grupos sanguíneos A, B y, rara vez, AB; el A es dominante sobre el B. Los gatos del grupo B tienen anticuerpos naturales potentes contra el grupo A, que una gata del grupo B transmite a sus gatitos a través del calostro durante el primer día. Los gatitos del grupo A de una gata del grupo B cubierta por un macho A o AB que maman en las primeras 16–24 horas pueden sufrir isoeritrólisis neonatal, a menudo mortal. Para prevenirla, determina el grupo sanguíneo de cada gato reproductor y anótalo en su perfil, y evita los cruces de gata B × macho A, o bien determina el grupo de los gatitos al nacer y pon a los del grupo A con una nodriza o aliméntalos a mano durante el primer día. El grupo B es frecuente en razas como el British Shorthair, el Devon Rex, el Cornish Rex y algunas líneas de persa/exótico, sagrado de Birmania y ragdoll."_s;
}

QString AppLocalizationsEs::eduKittenDevTitle() const { return u"Desarrollo del gatito y edad de entrega"_s; }

// Two figures are easy to check against: a kitten born at 100 g should weigh about 200 g after
// 7–10 days, and it should not leave before 12–13 weeks. The placement help texts speak of 12
// weeks, the lower end of that range, so raising the age here means raising it there as well.
QString AppLocalizationsEs::eduKittenDevBody() const
{
    return u"Pesa a los gatitos a diario durante dos semanas: el peso al nacer se duplica aproximadamente en 7–10 días, y un gatito que pierde peso o no gana durante más de un día necesita al veterinario. Los ojos se abren a los 7–14 días y los oídos hacia las 2 semanas; caminan a las 3 semanas y hacia las 4 semanas empiezan con comida blanda y el arenero. El periodo de socialización va aproximadamente de las 2 a las 7 semanas: manipúlalos con suavidad a diario, que los toquen varias personas y acostúmbralos a los sonidos de la casa. Desparasítalos y ponles las vacunas esenciales (panleucopenia, herpesvirus y calicivirus) a partir de las 8–9 semanas aproximadamente, con un refuerzo 3–4 semanas después; las de FeLV y rabia, según el riesgo y la legislación local. Entrégalos a su nuevo hogar no antes de las 12–13 semanas, vacunados, con microchip y revisados por un veterinario."_s;
}

QString AppLocalizationsEs::eduColourGeneticsTitle() const
{
    return u"Nociones básicas de genética del color del pelaje"_s;
}

// The last sentence ties the guide to the inheritance calculator, whose X-linked option is the one
// for red. A male takes his single X from his mother, so an O/o mother gives on average half red
// and half non-red sons whatever the father's colour. Traits that depend on two genes at once,
// like tabby with agouti, cannot be read from one run of the calculator.
QString AppLocalizationsEs::eduColourGeneticsBody() const
{
    return u"El rojo (naranja) está ligado al cromosoma X: un macho es O u o, y una hembra O/O, o/o o carey (O/o), por lo que los gatos carey son casi siempre hembras y un macho carey suele ser XXY y estéril. El diluido (d/d) es recesivo y convierte el negro en azul, el rojo en crema y el chocolate en lila. El colourpoint (cs) es recesivo y sensible a la temperatura. El tabby solo se manifiesta en gatos agutí (A_); los sólidos son a/a. El pelo largo es recesivo (l/l). El blanco dominante (W) enmascara los demás colores y, con ojos azules, se asocia a la sordera, así que haz pruebas de audición (BAER) a los gatitos blancos. La calculadora de herencia trata rasgos de un solo gen, y su opción ligada al X corresponde al gen rojo."_s;
}

QString AppLocalizationsEs::eduDominantTraitsTitle() const { return u"Genes Fold, Manx y de patas cortas"_s; }

// The rule at the end follows from the numbers: when both parents carry one copy of the dominant
// gene, on average one kitten in four gets two copies, the harmful case. With one such parent no
// kitten can get two. dominantTraitPairingWarning states the same rule for a chosen pair.
QString AppLocalizationsEs::eduDominantTraitsBody() const
{
    return u"Algunos genes dominantes que definen una raza son dañinos en doble dosis. Todo Scottish Fold porta el gen Fd y desarrolla cierto grado de osteocondrodisplasia, y los gatitos de un cruce Fold × Fold la sufren de forma grave. El gen M de la ausencia de cola del Manx es letal antes del nacimiento en doble dosis, y los gatos sin cola pueden sufrir el síndrome de Manx. Las patas cortas del Munchkin proceden de un gen dominante de condrodisplasia. La regla: nunca cruces dos gatos que muestren ambos el rasgo. Los registros y algunos países restringen estas razas."_s;
}

// Cats

QString AppLocalizationsEs::catsAddCat() const { return u"Añadir gato"_s; }

QString AppLocalizationsEs::catsSearchHint() const { return u"Buscar gatos"_s; }

QString AppLocalizationsEs::catsFavoritesOnly() const { return u"Solo favoritos"_s; }

QString AppLocalizationsEs::catsEmptyTitle() const { return u"Aún no hay gatos"_s; }

QString AppLocalizationsEs::catsEmptyBody() const { return u"Añade tu primer gato para empezar."_s; }

// The count stands for whole years: 1 reads "1 año" and 3 reads "3 años". No .zero text is given,
// so a kitten in its first year has no wording of its own here. A cat without a known age has
// catsAgeUnknown, and the caller must choose that before there is a number to pass.
QString AppLocalizationsEs::catsAgeYears(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} año"_s, .other = u"{count} años"_s});
}

QString AppLocalizationsEs::catsAgeUnknown() const { return u"Edad desconocida"_s; }

QString AppLocalizationsEs::catsRetired() const { return u"Retirado de la cría"_s; }

// Names the action and not the state: "Añadir" belongs to a cat that is not yet a favourite, and
// catsUnfavorite to one that is. Swapped, the button would say the opposite of what it does.
QString AppLocalizationsEs::catsFavorite() const { return u"Añadir a favoritos"_s; }

QString AppLocalizationsEs::catsUnfavorite() const { return u"Quitar de favoritos"_s; }

QString AppLocalizationsEs::catsSexMale() const { return u"Macho"_s; }

QString AppLocalizationsEs::catsSexFemale() const { return u"Hembra"_s; }

QString AppLocalizationsEs::catFormTitleNew() const { return u"Añadir gato"_s; }

QString AppLocalizationsEs::catFormTitleEdit() const { return u"Editar gato"_s; }

QString AppLocalizationsEs::catFormSectionIdentification() const { return u"Identificación"_s; }

QString AppLocalizationsEs::catFormSectionPhysical() const { return u"Características físicas"_s; }

QString AppLocalizationsEs::catFormSectionPedigree() const { return u"Genealogía"_s; }

QString AppLocalizationsEs::catFormSectionTemperament() const { return u"Temperamento"_s; }

QString AppLocalizationsEs::catFormSectionWelfareReview() const { return u"Evaluación del bienestar"_s; }

// This is the name that errorMissingRegisteredName requires. catFormCallName, the everyday name,
// has no such message among these texts, so a cat known by its call name alone still needs an
// entry here.
QString AppLocalizationsEs::catFormRegisteredName() const { return u"Nombre registrado"_s; }

QString AppLocalizationsEs::catFormCallName() const { return u"Nombre familiar"_s; }

QString AppLocalizationsEs::catFormSex() const { return u"Sexo"_s; }

QString AppLocalizationsEs::catFormDateOfBirth() const { return u"Fecha de nacimiento"_s; }

QString AppLocalizationsEs::catFormBreed() const { return u"Raza"_s; }

QString AppLocalizationsEs::catFormSelectBreed() const { return u"Seleccionar raza"_s; }

QString AppLocalizationsEs::catFormRegistrationNumber() const { return u"Número de registro"_s; }

QString AppLocalizationsEs::catFormRegistrationOrg() const { return u"Organización de registro"_s; }

QString AppLocalizationsEs::catFormMicrochipNumber() const { return u"Número de microchip"_s; }

QString AppLocalizationsEs::catFormTattoo() const { return u"Tatuaje"_s; }

QString AppLocalizationsEs::catFormDnaProfileNumber() const { return u"Número de perfil de ADN"_s; }

QString AppLocalizationsEs::catFormBreederName() const { return u"Criador"_s; }

QString AppLocalizationsEs::catFormOwnerName() const { return u"Propietario"_s; }

QString AppLocalizationsEs::catFormCountry() const { return u"País"_s; }

QString AppLocalizationsEs::catFormLocation() const { return u"Ubicación"_s; }

// These are the titles a cat has earned, not a heading: catFormTitleNew and catFormTitleEdit name
// the form. catFormTitlesHelper explains that the field is free text because the systems differ
// between registries, so the content should not be checked against a fixed list.
QString AppLocalizationsEs::catFormTitles() const { return u"Títulos"_s; }

QString AppLocalizationsEs::catFormTitlesHelper() const
{
    return u"p. ej. CH, GC, SGC, IW — texto libre; los sistemas de títulos varían según el registro."_s;
}

QString AppLocalizationsEs::catFormColor() const { return u"Color"_s; }

QString AppLocalizationsEs::catFormVariety() const { return u"Variedad"_s; }

QString AppLocalizationsEs::catFormCoatType() const { return u"Tipo de pelaje"_s; }

QString AppLocalizationsEs::catFormCoatLength() const { return u"Longitud del pelo"_s; }

QString AppLocalizationsEs::catFormMarkings() const { return u"Marcas"_s; }

QString AppLocalizationsEs::catFormBodyConditionScore() const { return u"Condición corporal (1–9)"_s; }

QString AppLocalizationsEs::catFormBcsHelper() const
{
    return u"1 = delgadez extrema, 9 = obesidad grave; 4–5 suele ser lo ideal."_s;
}

QString AppLocalizationsEs::catFormHeight() const { return u"Altura (cm)"_s; }

QString AppLocalizationsEs::catFormNumberUnreadable() const { return u"Introduce un número con punto como separador decimal, por ejemplo 4.2."_s; }

// The example 5 is a whole number and also lies within the 1–9 of the body condition score.
// Someone who copies it does not run straight into errorInvalidBodyConditionScore, as would happen
// with an example such as 12.
QString AppLocalizationsEs::catFormWholeNumberRequired() const { return u"Introduce un número entero, por ejemplo 5."_s; }

QString AppLocalizationsEs::catFormBloodType() const { return u"Grupo sanguíneo"_s; }

QString AppLocalizationsEs::catFormBloodTypeHelper() const
{
    return u"Grupo sanguíneo felino A/B/AB, según una tarjeta de tipificación sanguínea o una prueba de ADN. Es necesario para evitar la isoeritrólisis neonatal."_s;
}

QString AppLocalizationsEs::catFormSire() const { return u"Padre"_s; }

QString AppLocalizationsEs::catFormDam() const { return u"Madre"_s; }

QString AppLocalizationsEs::catFormSelectCat() const { return u"Seleccionar gato"_s; }

QString AppLocalizationsEs::catFormNotes() const { return u"Notas"_s; }

// Gives no unit, unlike catFormWeightKg. Use this one where the number beside it already carries
// its unit; with a bare number the reader could not tell kilograms from pounds.
QString AppLocalizationsEs::catFormWeight() const { return u"Peso"_s; }

QString AppLocalizationsEs::catFormWeightKg() const { return u"Peso (kg)"_s; }

QString AppLocalizationsEs::catFormChoosePhoto() const { return u"Elegir foto"_s; }

QString AppLocalizationsEs::catFormChangePhoto() const { return u"Cambiar foto"_s; }

QString AppLocalizationsEs::catFormRemovePhoto() const { return u"Quitar foto"_s; }

QString AppLocalizationsEs::catFormAdditionalPhotosTitle() const { return u"Fotos adicionales"_s; }

// Covers two steps, reading the picture and copying it, and states that the photos are unchanged.
// For that to be true, the new photo may replace the old one after the copy has succeeded and not
// before.
QString AppLocalizationsEs::catFormPhotoUnreadable() const { return u"No se pudo leer ni copiar esta imagen. Las fotos no han cambiado."_s; }

QString AppLocalizationsEs::catFormAddWeightEntry() const { return u"Añadir registro de peso"_s; }

QString AppLocalizationsEs::catFormEditWeightEntry() const { return u"Editar registro de peso"_s; }

QString AppLocalizationsEs::catFormNoWeightEntries() const { return u"Aún no hay registros de peso."_s; }

// Assures the user that the input is still there. The form therefore has to stay open with its
// contents after a failed save; closing or reloading it would break that promise.
QString AppLocalizationsEs::catFormSaveFailed() const { return u"No se pudo guardar el gato. Tus datos siguen aquí."_s; }

QString AppLocalizationsEs::weightHistoryDate() const { return u"Fecha"_s; }

QString AppLocalizationsEs::weightHistoryNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::catProfileTabOverview() const { return u"Resumen"_s; }

QString AppLocalizationsEs::catProfileTabHealth() const { return u"Salud"_s; }

QString AppLocalizationsEs::catProfileTabGenetics() const { return u"Genética"_s; }

QString AppLocalizationsEs::catProfileViewPedigree() const { return u"Ver pedigrí"_s; }

QString AppLocalizationsEs::catProfileAddHealthRecord() const { return u"Añadir registro de salud"_s; }

QString AppLocalizationsEs::catProfileAddGeneticTest() const { return u"Añadir prueba genética"_s; }

QString AppLocalizationsEs::catProfileHealthEmptyTitle() const { return u"Aún no hay registros de salud"_s; }

QString AppLocalizationsEs::catProfileHealthEmptyBody() const
{
    return u"Añade una visita veterinaria, una vacunación u otro evento de salud."_s;
}

QString AppLocalizationsEs::catProfileGeneticsEmptyTitle() const { return u"Aún no hay pruebas genéticas"_s; }

QString AppLocalizationsEs::catProfileGeneticsEmptyBody() const
{
    return u"Añade el resultado de una prueba de ADN o genética para este gato."_s;
}

QString AppLocalizationsEs::catProfileNotFound() const { return u"Gato no encontrado"_s; }

QString AppLocalizationsEs::catDeleteConfirmTitle() const { return u"¿Eliminar este gato?"_s; }

// Separates what is deleted from what is merely unlinked. The cat's own profile, health records
// and test results go, while a cat that names it as parent keeps its record and loses the link. A
// pedigree above such a cat becomes shorter, which can also change its COI. References from
// breedings and litters are not covered here; they stop the deletion, see catDeleteBlockedBody.
QString AppLocalizationsEs::catDeleteConfirmBody() const
{
    return u"El perfil de este gato, sus registros de salud y los resultados de sus pruebas genéticas se eliminarán de forma permanente. Si figura como padre o madre de otro gato, ese vínculo del pedigrí se borrará — la ficha del otro gato no se verá afectada. Esta acción no se puede deshacer."_s;
}

QString AppLocalizationsEs::catDeleteBlockedTitle() const { return u"No se puede eliminar este gato"_s; }

// Being a parent in another cat's profile does not block a deletion, but being one in a breeding
// or a litter does. The text names the way out: delete those records first, or keep the cat for
// the history. The check has to run before catDeleteConfirmTitle is shown, or the user would
// confirm something that is then refused.
QString AppLocalizationsEs::catDeleteBlockedBody() const
{
    return u"Este gato figura como padre o madre en uno o más cruces o camadas. Elimina primero esos registros o conserva el perfil de este gato para el historial de tu criadero."_s;
}

QString AppLocalizationsEs::catDeleteBlockedClose() const { return u"Cerrar"_s; }

// "No se ha cambiado nada" covers the health records, test results and parent links as well, since
// they go with the cat. The steps have to succeed or fail together, as in one database
// transaction, for the sentence to be true after an error halfway.
QString AppLocalizationsEs::catDeleteFailed() const { return u"No se pudo eliminar el gato. No se ha cambiado nada."_s; }

// Health and documents

QString AppLocalizationsEs::healthEmptyTitle() const { return u"Aún no hay registros de salud"_s; }

QString AppLocalizationsEs::healthEmptyBody() const
{
    return u"Los registros de salud que añadas para cualquier gato aparecerán aquí."_s;
}

// The blank inside the literal separates the word from the name, so "Luna" gives "Para Luna". The
// caller decides which of a cat's names to pass and has to leave the line out when there is none.
QString AppLocalizationsEs::healthForCat(const QString& name) const { return u"Para "_s + name; }

QString AppLocalizationsEs::healthFormTitleNew() const { return u"Añadir registro de salud"_s; }

QString AppLocalizationsEs::healthFormTitleEdit() const { return u"Editar registro de salud"_s; }

QString AppLocalizationsEs::healthFormType() const { return u"Tipo"_s; }

QString AppLocalizationsEs::healthFormDate() const { return u"Fecha"_s; }

QString AppLocalizationsEs::healthFormReason() const { return u"Motivo"_s; }

QString AppLocalizationsEs::healthFormVeterinarian() const { return u"Veterinario"_s; }

QString AppLocalizationsEs::healthFormDiagnosis() const { return u"Diagnóstico"_s; }

QString AppLocalizationsEs::healthFormTreatment() const { return u"Tratamiento"_s; }

QString AppLocalizationsEs::healthFormMedication() const { return u"Medicación"_s; }

QString AppLocalizationsEs::healthFormDosage() const { return u"Dosis"_s; }

QString AppLocalizationsEs::healthFormDurationDays() const { return u"Duración (días)"_s; }

QString AppLocalizationsEs::healthFormWeightKg() const { return u"Peso (kg)"_s; }

QString AppLocalizationsEs::healthFormNotes() const { return u"Notas"_s; }

// Asks for whole days and shows 7. Zero passes by the wording of errorInvalidDuration, which
// refuses negative values; this text is for input that gives no whole number, such as "una
// semana".
QString AppLocalizationsEs::healthFormDurationUnreadable() const { return u"Introduce días enteros, por ejemplo 7."_s; }

QString AppLocalizationsEs::healthFormWeightUnreadable() const { return u"Introduce el peso en kilogramos con punto decimal, por ejemplo 4.2."_s; }

QString AppLocalizationsEs::healthFormWriteFailed() const { return u"No se pudo guardar el cambio. No se ha modificado nada."_s; }

QString AppLocalizationsEs::healthTypeVeterinaryVisit() const { return u"Visita veterinaria"_s; }

QString AppLocalizationsEs::healthTypeVaccination() const { return u"Vacunación"_s; }

QString AppLocalizationsEs::healthTypeDeworming() const { return u"Desparasitación"_s; }

QString AppLocalizationsEs::healthTypeParasitePrevention() const { return u"Prevención de parásitos"_s; }

QString AppLocalizationsEs::healthTypeDentalCare() const { return u"Cuidado dental"_s; }

QString AppLocalizationsEs::healthTypeSurgery() const { return u"Cirugía"_s; }

QString AppLocalizationsEs::healthTypeLaboratoryResult() const { return u"Resultado de laboratorio"_s; }

QString AppLocalizationsEs::healthTypeImaging() const { return u"Diagnóstico por imagen"_s; }

QString AppLocalizationsEs::healthTypeSpecialistReport() const { return u"Informe de especialista"_s; }

QString AppLocalizationsEs::healthTypeOrthopedicExam() const { return u"Examen ortopédico"_s; }

QString AppLocalizationsEs::healthTypeEyeExam() const { return u"Examen ocular"_s; }

QString AppLocalizationsEs::healthTypeCardiacExam() const { return u"Examen cardíaco"_s; }

QString AppLocalizationsEs::healthTypeOther() const { return u"Otro"_s; }

QString AppLocalizationsEs::vetRecordsTabVisits() const { return u"Visitas al veterinario"_s; }

QString AppLocalizationsEs::vetRecordsTabVaccinations() const { return u"Vacunaciones"_s; }

QString AppLocalizationsEs::vetRecordsTabDewormings() const { return u"Desparasitaciones"_s; }

// Says "en esta categoría" because records of other kinds may well exist under another tab.
// healthEmptyTitle, without that limit, is for the case where there are no health records at all.
QString AppLocalizationsEs::vetRecordsEmptyTitle() const
{
    return u"Aún no hay registros en esta categoría"_s;
}

QString AppLocalizationsEs::vetRecordsEmptyBody() const
{
    return u"Los registros de salud que añadas para cualquier gato aparecerán aquí."_s;
}

QString AppLocalizationsEs::documentsAddDocument() const { return u"Añadir documento"_s; }

QString AppLocalizationsEs::documentsEmptyTitle() const { return u"Aún no hay documentos"_s; }

QString AppLocalizationsEs::documentsEmptyBody() const
{
    return u"Lleva el control de los papeles de registro, los certificados de salud, los pedigrís y demás documentación importante."_s;
}

QString AppLocalizationsEs::documentFormTitleNew() const { return u"Nuevo documento"_s; }

QString AppLocalizationsEs::documentFormTitleEdit() const { return u"Editar documento"_s; }

QString AppLocalizationsEs::documentFormTitleLabel() const { return u"Título"_s; }

QString AppLocalizationsEs::documentFormCat() const { return u"Gato"_s; }

QString AppLocalizationsEs::documentFormCategory() const { return u"Categoría"_s; }

QString AppLocalizationsEs::documentFormDate() const { return u"Fecha"_s; }

QString AppLocalizationsEs::documentFormFileReference() const { return u"Referencia del archivo"_s; }

// The application keeps a note and not the file. Moving or deleting the file therefore goes
// unnoticed, and a backup made here does not contain it. If files are ever stored, this text is
// one of those to change.
QString AppLocalizationsEs::documentFormFileReferenceHelper() const
{
    return u"Una nota sobre dónde se guarda el archivo físico o digital — esta aplicación no almacena el archivo en sí."_s;
}

QString AppLocalizationsEs::documentFormNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::documentFormLoadFailed() const { return u"No se pudo leer el documento. Vuelve atrás y ábrelo de nuevo."_s; }

// Says that nothing was lost and asks for another try, which makes sense if the form still holds
// what was typed. It serves as a general failure text for a change, so it does not name the
// document or the cause.
QString AppLocalizationsEs::documentFormWriteFailed() const { return u"No se pudo guardar el cambio. No se ha perdido nada; inténtalo de nuevo."_s; }

QString AppLocalizationsEs::documentCategoryRegistration() const { return u"Registro"_s; }

QString AppLocalizationsEs::documentCategoryHealth() const { return u"Salud"_s; }

QString AppLocalizationsEs::documentCategoryPedigree() const { return u"Pedigrí"_s; }

QString AppLocalizationsEs::documentCategoryInsurance() const { return u"Seguro"_s; }

QString AppLocalizationsEs::documentCategoryContract() const { return u"Contrato"_s; }

QString AppLocalizationsEs::documentCategoryOther() const { return u"Otro"_s; }

// Genetics, pedigree and blood types

QString AppLocalizationsEs::geneticFormTitleNew() const { return u"Añadir prueba genética"_s; }

QString AppLocalizationsEs::geneticFormTitleEdit() const { return u"Editar prueba genética"_s; }

QString AppLocalizationsEs::geneticFormGeneName() const { return u"Gen"_s; }

QString AppLocalizationsEs::geneticFormDiseaseOrTrait() const { return u"Enfermedad o rasgo"_s; }

QString AppLocalizationsEs::geneticFormResult() const { return u"Resultado"_s; }

QString AppLocalizationsEs::geneticFormInheritancePattern() const { return u"Patrón de herencia"_s; }

QString AppLocalizationsEs::geneticFormLaboratory() const { return u"Laboratorio"_s; }

QString AppLocalizationsEs::geneticFormTestDate() const { return u"Fecha de la prueba"_s; }

QString AppLocalizationsEs::geneticFormCertificateNumber() const { return u"Número de certificado"_s; }

QString AppLocalizationsEs::geneticFormGenotype() const { return u"Notación del genotipo"_s; }

// Asks for the laboratory's own notation, kept beside the result and not in its place. The
// notation alone does not settle the result: one altered copy, as in N/PKD, means affected for a
// dominant disease but carrier for a recessive one. A result worked out from this field would need
// the inheritance pattern as well.
QString AppLocalizationsEs::geneticFormGenotypeHelper() const
{
    return u"La notación original del laboratorio, si la indica (p. ej. N/N, N/PKD, b/b)."_s;
}

QString AppLocalizationsEs::geneticFormMutation() const { return u"Mutación"_s; }

QString AppLocalizationsEs::geneticFormVariant() const { return u"Variante"_s; }

QString AppLocalizationsEs::geneticFormChromosome() const { return u"Cromosoma"_s; }

QString AppLocalizationsEs::geneticFormSource() const { return u"Fuente"_s; }

QString AppLocalizationsEs::geneticFormInterpretationNotes() const { return u"Notas de interpretación"_s; }

// calculatorInsufficientInfo quotes this word and those of the next two results, "Portador" and
// "Afectado", because they are the states it can calculate with. Renaming one here without that
// text would ask the user for a value the list no longer offers.
QString AppLocalizationsEs::geneticResultClear() const { return u"Libre"_s; }

QString AppLocalizationsEs::geneticResultCarrier() const { return u"Portador"_s; }

QString AppLocalizationsEs::geneticResultAffected() const { return u"Afectado"_s; }

QString AppLocalizationsEs::geneticResultAtRisk() const { return u"En riesgo"_s; }

// Keep this apart from geneticResultNotTested: "Desconocido" leaves the state open, while "No
// analizado" says that no test was made. Neither is among the states the calculator text accepts.
QString AppLocalizationsEs::geneticResultUnknown() const { return u"Desconocido"_s; }

QString AppLocalizationsEs::geneticResultNotTested() const { return u"No analizado"_s; }

QString AppLocalizationsEs::geneticPatternAutosomalRecessive() const { return u"Autosómico recesivo"_s; }

QString AppLocalizationsEs::geneticPatternAutosomalDominant() const { return u"Autosómico dominante"_s; }

QString AppLocalizationsEs::geneticPatternXLinkedRecessive() const { return u"Recesivo ligado al X"_s; }

// Puts two cases under one choice, a pattern nobody knows and a trait that depends on several
// genes. Neither allows single-gene odds, so picking it leads to calculatorComplexPatternNotice
// instead of a result.
QString AppLocalizationsEs::geneticPatternUnknownOrComplex() const
{
    return u"Desconocido / poligénico o complejo"_s;
}

QString AppLocalizationsEs::geneticsEmptyTitle() const { return u"Aún no hay pruebas genéticas"_s; }

QString AppLocalizationsEs::geneticsEmptyBody() const
{
    return u"Los resultados de pruebas genéticas que añadas para cualquier gato aparecerán aquí."_s;
}

QString AppLocalizationsEs::geneticsCalculatorEntryTitle() const { return u"Calculadora de herencia"_s; }

QString AppLocalizationsEs::geneticsCalculatorEntryBody() const
{
    return u"Estima las probabilidades de la descendencia para un solo gen."_s;
}

QString AppLocalizationsEs::geneticsCalculatorTitle() const { return u"Calculadora de herencia"_s; }

QString AppLocalizationsEs::calculatorIntro() const
{
    return u"Estima la probabilidad de cada resultado para un solo gen, a partir del estado conocido de ambos progenitores. Es una herramienta educativa solo para rasgos mendelianos simples."_s;
}

QString AppLocalizationsEs::calculatorSireStatus() const { return u"Estado del padre"_s; }

QString AppLocalizationsEs::calculatorDamStatus() const { return u"Estado de la madre"_s; }

// Spells out the three patterns that can be calculated, in the words of
// geneticPatternAutosomalRecessive, geneticPatternAutosomalDominant and
// geneticPatternXLinkedRecessive. The user has to find them in a list, so a renamed pattern needs
// the same change here.
QString AppLocalizationsEs::calculatorComplexPatternNotice() const
{
    return u"Esta calculadora no se aplica a rasgos poligénicos o de herencia compleja — selecciona un patrón concreto de un solo gen (autosómico recesivo, autosómico dominante o recesivo ligado al X) para calcular."_s;
}

// Both parents need a definite state. For an X-linked gene the father cannot be a carrier: a male
// has one X, so he either has the altered copy and is affected or does not have it and is clear.
// That is the reason for the bracket, and a check that let "Portador" through for the father would
// have no odds to work with.
QString AppLocalizationsEs::calculatorInsufficientInfo() const
{
    return u"Información insuficiente para calcular. Ambos progenitores necesitan un estado determinado de Libre, Portador o Afectado para este gen (con herencia ligada al X, el padre debe ser Libre o Afectado, no Portador)."_s;
}

// Sons and daughters have headings of their own because X-linked odds differ by sex. With a
// carrier mother and a clear father, on average half the sons are affected and no daughter is,
// though half the daughters carry the gene. For a gene not on the X both sexes share the same
// odds, and this one heading is enough.
QString AppLocalizationsEs::calculatorAllOffspring() const { return u"Toda la descendencia"_s; }

QString AppLocalizationsEs::calculatorSons() const { return u"Machos"_s; }

QString AppLocalizationsEs::calculatorDaughters() const { return u"Hembras"_s; }

// The difference is easy to see with numbers: at a 25 % chance per kitten, a litter of four has
// one affected kitten on average, yet the chance of none is 0.75 to the power of 4, about 32 %.
// The text has to stay near the results so that percentages are not read as a count.
QString AppLocalizationsEs::calculatorDisclaimer() const
{
    return u"Expectativa estadística — no es una predicción del resultado exacto de una camada."_s;
}

QString AppLocalizationsEs::compatibilityScreenTitle() const
{
    return u"Análisis de compatibilidad de cría"_s;
}

QString AppLocalizationsEs::compatibilityEntryBody() const
{
    return u"COI avanzado, parentesco, ancestros comunes y una matriz de riesgo gen por gen para una posible pareja."_s;
}

QString AppLocalizationsEs::compatibilityCoiLabel() const
{
    return u"Coeficiente de consanguinidad avanzado (COI)"_s;
}

QString AppLocalizationsEs::compatibilityRelatednessLabel() const { return u"Parentesco"_s; }

// Limits the statement to the pedigree data at hand. Two cats with no recorded grandparents may
// still be related, so the text must not be shortened to say that they have no common ancestors.
QString AppLocalizationsEs::compatibilityNoCommonAncestors() const
{
    return u"No se han encontrado ancestros comunes en los datos de pedigrí disponibles."_s;
}

// Tells how far back something lies, hence "hace": 1 reads "hace 1 generación" and 3 reads "hace 3
// generaciones". The singular keeps {count} where tasksSectionOverdue writes the 1 out; for 1 both
// ways read the same. The accent of "generación" is lost in the plural, so the form cannot be made
// by adding letters.
QString AppLocalizationsEs::compatibilityGenerationsBack(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"hace {count} generación"_s, .other = u"hace {count} generaciones"_s});
}

QString AppLocalizationsEs::compatibilityDiversityLabel() const
{
    return u"Diversidad genética (según el pedigrí)"_s;
}

// The percentage comes as text without its sign, because the % is part of the literal; passing
// "92.9%" would show it twice. The figure means distinct individuals among recorded ancestors:
// with 14 recorded places and one cat filling two of them, 13 of 14 gives 92.9. Joining with +
// also keeps this % from being taken for a placeholder.
QString AppLocalizationsEs::compatibilityDiversityForCat(const QString& name, const QString& percent) const
{
    return name + u": "_s + percent + u"% de los ancestros registrados son individuos distintos"_s;
}

QString AppLocalizationsEs::compatibilityDiversityDisclaimer() const
{
    return u"Una medida de lo completo que está el pedigrí, no una estimación de la diversidad basada en ADN — esta aplicación no dispone de datos de marcadores de todo el genoma con los que calcularla."_s;
}

QString AppLocalizationsEs::compatibilityGeneticRiskLabel() const { return u"Matriz de riesgo genético"_s; }

// A gene counts when both cats were tested for it. If one was tested for PKD1 and the other for
// PRA, each has a result and there is still nothing to compare, so this text can appear for cats
// whose genetics lists are not empty.
QString AppLocalizationsEs::compatibilityNoSharedGeneticTests() const
{
    return u"Ninguno de los dos gatos tiene todavía un gen analizado en común que comparar."_s;
}

QString AppLocalizationsEs::compatibilityExportPdf() const { return u"Exportar informe en PDF"_s; }

QString AppLocalizationsEs::compatibilityExportFailed() const { return u"No se pudo crear el informe."_s; }

// Takes the date as finished text and puts "el" before it, so the format has to read well after
// the article: "5 de mayo" gives "Generado el 5 de mayo".
QString AppLocalizationsEs::compatibilityGeneratedOn(const QString& date) const
{
    return u"Generado el "_s + date;
}

// Has the same words as breedTestsScreenTitle, so a user who opens the entry finds the heading
// they chose. geneticsCalculatorEntryTitle and geneticsCalculatorTitle form the same kind of pair;
// change both sides together.
QString AppLocalizationsEs::breedTestsEntryTitle() const { return u"Pruebas de salud recomendadas"_s; }

QString AppLocalizationsEs::breedTestsEntryBody() const
{
    return u"Pruebas de ADN y programas de detección específicos de la raza (MCH, PKD, PK-Def, PRA y más)."_s;
}

QString AppLocalizationsEs::breedTestsScreenTitle() const { return u"Pruebas de salud recomendadas"_s; }

QString AppLocalizationsEs::breedTestsDisclaimer() const
{
    return u"Las pruebas se indican junto con el laboratorio o el programa de detección que las ofrece. Las normas de cría de los registros varían según el registro y el país y cambian con el tiempo, así que confirma los requisitos actuales con tu registro, tu club de raza y tu veterinario. Esto no constituye asesoramiento veterinario."_s;
}

// The strictest of three groups: it says a breed registry demands the test. breedTestsDisclaimer
// adds that such rules differ by registry and country and change with time, so a test should be
// placed here on the strength of a named source and otherwise in one of the two groups below.
QString AppLocalizationsEs::breedTestsCategoryRegistryRequired() const
{
    return u"Exigidas por el registro de la raza"_s;
}

QString AppLocalizationsEs::breedTestsCategoryBreedClubRecommended() const
{
    return u"Prueba de detección / de ADN recomendada"_s;
}

QString AppLocalizationsEs::breedTestsCategoryAdditionalOptional() const
{
    return u"Adicionales / opcionales"_s;
}

QString AppLocalizationsEs::breedTestsSourceLabel() const { return u"Fuente"_s; }

QString AppLocalizationsEs::breedTestsEmptyTitle() const
{
    return u"No hay pruebas recomendadas registradas"_s;
}

// An empty list does not mean that no tests are needed. The text therefore says that the list is
// missing and still recommends blood typing and screening for MCH, which it holds useful for any
// breeding cat.
QString AppLocalizationsEs::breedTestsEmptyBody() const
{
    return u"Todavía no hay una lista de pruebas específicas para esta raza. La determinación del grupo sanguíneo y las pruebas de detección de MCH son recomendables para cualquier gato reproductor."_s;
}

QString AppLocalizationsEs::pedigreePickerEmptyTitle() const { return u"Aún no hay gatos"_s; }

QString AppLocalizationsEs::pedigreePickerEmptyBody() const
{
    return u"Añade gatos y registra su padre/madre para ver un pedigrí."_s;
}

QString AppLocalizationsEs::pedigreePickerNoParentsRecorded() const
{
    return u"Aún no hay padre/madre registrados"_s;
}

QString AppLocalizationsEs::pedigreeGenerations() const { return u"Generaciones"_s; }

// Uses the same noun pair as compatibilityGenerationsBack but without "hace": this one gives a
// depth, that one a distance in the past. They are not interchangeable even though the numbers can
// be equal.
QString AppLocalizationsEs::pedigreeGenerationsCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.one = u"{count} generación"_s, .other = u"{count} generaciones"_s});
}

QString AppLocalizationsEs::pedigreeCoiLabel() const { return u"Coeficiente de consanguinidad (COI)"_s; }

QString AppLocalizationsEs::pedigreeIncompleteNotice() const
{
    return u"Información de pedigrí incompleta — el cálculo del COI puede no ser fiable."_s;
}

QString AppLocalizationsEs::pedigreeCoiDisclaimer() const
{
    return u"El COI es una estimación basada en el pedigrí y no mide directamente el ADN real de un gato concreto."_s;
}

// Marks a cat that fills more than one place in the tree. Such repeats lower the share of distinct
// ancestors in compatibilityDiversityForCat; they show that two lines meet, and they are not a
// sign of a record entered twice.
QString AppLocalizationsEs::pedigreeDuplicateAncestor() const { return u"Ancestro repetido"_s; }

QString AppLocalizationsEs::pedigreeNodeUnknown() const { return u"Desconocido"_s; }

QString AppLocalizationsEs::pedigreeLoadFailed() const { return u"No se pudo leer el pedigrí. Vuelve atrás y ábrelo de nuevo."_s; }

// Joins two states that the genetic results keep apart, not tested and unknown, because both have
// the same effect: the group cannot be used to judge a pairing. niRiskUnknownTitle is the text for
// a pair where this is the case.
QString AppLocalizationsEs::bloodTypeUnknown() const { return u"No analizado / desconocido"_s; }

QString AppLocalizationsEs::bloodTypeA() const { return u"Grupo A"_s; }

QString AppLocalizationsEs::bloodTypeB() const { return u"Grupo B"_s; }

QString AppLocalizationsEs::bloodTypeAB() const { return u"Grupo AB"_s; }

QString AppLocalizationsEs::niRiskHighTitle() const { return u"Riesgo de isoeritrólisis neonatal"_s; }

// Fits one direction of the pairing: a group B mother with a group A or AB father. The reverse, a
// group A mother with a group B father, is not what it describes, since the danger comes from
// antibodies in the milk of the group B mother. The advice covers A and AB kittens, so the groups
// of mother and father must not be swapped when this text is chosen.
QString AppLocalizationsEs::niRiskHighBody() const
{
    return u"La madre es del grupo B y el padre del grupo A o AB. Los gatitos que hereden el grupo A pueden morir si toman su calostro. Determina el grupo sanguíneo de cada gatito al nacer con sangre del cordón umbilical. Evita que los gatitos del grupo A y AB mamen durante las primeras 16–24 horas recurriendo a una nodriza del grupo A o a la alimentación a mano, y planifícalo con tu veterinario antes del parto."_s;
}

QString AppLocalizationsEs::niRiskUnknownTitle() const { return u"Grupos sanguíneos sin confirmar"_s; }

// Asks for the group of both cats, because one alone may not settle the matter: a group B mother
// is no danger with a group B father, and a group A or AB father none with a group A mother. The
// second sentence repeats the risky case so that the user sees why the entry is worth making.
QString AppLocalizationsEs::niRiskUnknownBody() const
{
    return u"Registra el grupo sanguíneo de ambos gatos antes de esta monta. Si la madre es del grupo B y el padre del grupo A o AB, los gatitos corren riesgo de isoeritrólisis neonatal."_s;
}

// Names the three traits by what can be seen: folded ears, missing tail and short legs. Both cats
// have to show the same one, since it is two copies of a single gene that do the harm; a
// folded-ear cat with a short-legged one is not this case. eduDominantTraitsBody gives the
// background.
QString AppLocalizationsEs::dominantTraitPairingWarning() const
{
    return u"Nunca cruces dos gatos que muestren ambos el rasgo (orejas plegadas, ausencia de cola o patas cortas). Los gatitos con dos copias del gen sufren una enfermedad esquelética grave o mueren antes de nacer."_s;
}

// Breeding and litters

QString AppLocalizationsEs::breedingAddRecord() const { return u"Planificar un cruce"_s; }

QString AppLocalizationsEs::breedingEmptyTitle() const { return u"Aún no hay cruces registrados"_s; }

QString AppLocalizationsEs::breedingEmptyBody() const
{
    return u"Planifica una monta para empezar a seguir la gestación, el parto y la camada resultante."_s;
}

QString AppLocalizationsEs::breedingDashboardActiveBreedings() const { return u"Cruces activos"_s; }

QString AppLocalizationsEs::breedingDashboardActiveLitters() const { return u"Camadas activas"_s; }

QString AppLocalizationsEs::breedingDashboardKittensAvailable() const { return u"Gatitos disponibles"_s; }

// The three stages follow the course of a breeding: mated, pregnant, birth done. The first two
// describe the female, so "Cubierta" is feminine and would not fit a label beside the male. The
// milestone texts further down name the events themselves and are not meant as states.
QString AppLocalizationsEs::breedingStageMated() const { return u"Cubierta"_s; }

QString AppLocalizationsEs::breedingStagePregnant() const { return u"Gestante"_s; }

QString AppLocalizationsEs::breedingStageKittened() const { return u"Parto realizado"_s; }

QString AppLocalizationsEs::breedingFormTitleNew() const { return u"Planificar un cruce"_s; }

QString AppLocalizationsEs::breedingFormTitleEdit() const { return u"Editar registro de cruce"_s; }

QString AppLocalizationsEs::breedingFormSectionMating() const { return u"Monta"_s; }

QString AppLocalizationsEs::breedingFormMatingDate() const { return u"Fecha de la monta"_s; }

QString AppLocalizationsEs::breedingFormMatingMethod() const { return u"Método de monta"_s; }

// The method name speaks of progesterone, but the label asks for notes on heat and mating in
// general. Go by the label when deciding what belongs in the field, and do not treat its content
// as a hormone value.
QString AppLocalizationsEs::breedingFormProgesteroneNotes() const
{
    return u"Notas sobre el celo y la monta"_s;
}

QString AppLocalizationsEs::breedingFormSectionPregnancy() const { return u"Gestación"_s; }

QString AppLocalizationsEs::breedingFormPregnancyConfirmed() const { return u"Gestación confirmada"_s; }

// An unfinished phrase, "confirmed on", that needs the date after it. It belongs to the confirmed
// state, so it should not stand beside an empty date when the pregnancy is unconfirmed.
QString AppLocalizationsEs::breedingFormPregnancyConfirmedDate() const { return u"Confirmada el"_s; }

QString AppLocalizationsEs::breedingFormPregnancyConfirmationMethod() const
{
    return u"Método de confirmación"_s;
}

QString AppLocalizationsEs::breedingFormEstimatedDueDate() const { return u"Fecha prevista de parto"_s; }

QString AppLocalizationsEs::breedingFormSectionKittening() const { return u"Parto"_s; }

QString AppLocalizationsEs::breedingFormKitteningDate() const { return u"Fecha del parto"_s; }

QString AppLocalizationsEs::breedingFormLiveBirths() const { return u"Nacidos vivos"_s; }

QString AppLocalizationsEs::breedingFormStillbirths() const { return u"Nacidos muertos"_s; }

QString AppLocalizationsEs::breedingFormKitteningComplicationsNotes() const
{
    return u"Complicaciones del parto"_s;
}

QString AppLocalizationsEs::breedingFormGeneralNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::breedingFormCreateLitter() const
{
    return u"Crear camada a partir de este cruce"_s;
}

// For input that is no whole number. A readable but negative count passes this stage and gets
// errorNegativeLiveBirths or errorNegativeStillbirths instead.
QString AppLocalizationsEs::breedingFormWholeNumber() const { return u"Introduce un número entero, por ejemplo 4."_s; }

QString AppLocalizationsEs::breedingSaveFailed() const { return u"No se pudo guardar el registro de cruce. Inténtalo de nuevo."_s; }

QString AppLocalizationsEs::breedingDeleteFailed() const { return u"No se pudo eliminar el registro de cruce. Inténtalo de nuevo."_s; }

QString AppLocalizationsEs::breedingLoadFailed() const { return u"No se pudo leer el registro de cruce."_s; }

QString AppLocalizationsEs::matingMethodNatural() const { return u"Monta natural"_s; }

QString AppLocalizationsEs::matingMethodArtificialInsemination() const
{
    return u"Inseminación artificial"_s;
}

// The first of the confirmation methods stands for having none. It has to agree with the confirmed
// mark in the form: a pregnancy marked as confirmed and a method reading "Sin confirmar" would
// contradict each other.
QString AppLocalizationsEs::pregnancyConfirmationNone() const { return u"Sin confirmar"_s; }

QString AppLocalizationsEs::pregnancyConfirmationPalpation() const { return u"Palpación"_s; }

QString AppLocalizationsEs::pregnancyConfirmationUltrasound() const { return u"Ecografía"_s; }

QString AppLocalizationsEs::pregnancyConfirmationRadiograph() const { return u"Radiografía"_s; }

QString AppLocalizationsEs::pregnancyTrackerTitle() const { return u"Seguimiento de la gestación"_s; }

// Names a point on the timeline, in order: mating, confirmation, due date, birth. "Confirmada" is
// the one adjective among them and agrees with "gestación". The due date is an estimate, so the
// birth can fall before it and the last two points can change places in time.
QString AppLocalizationsEs::milestoneMated() const { return u"Monta"_s; }

QString AppLocalizationsEs::milestoneConfirmed() const { return u"Confirmada"_s; }

QString AppLocalizationsEs::milestoneDueDate() const { return u"Fecha prevista"_s; }

QString AppLocalizationsEs::milestoneKittened() const { return u"Parto"_s; }

// The verb changes with the number as well, so whole sentences are given: "Falta 1 día" but
// "Faltan 5 días". Day zero has its own text, "Vence hoy", because "Faltan 0 días" would be an odd
// way to say today. In C++ the designated initializers have to keep the order in which the struct
// declares them, so .zero stays before .one and .other.
QString AppLocalizationsEs::pregnancyDaysUntilDue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.zero = u"Vence hoy"_s, .one = u"Falta 1 día"_s, .other = u"Faltan {count} días"_s});
}

// Takes the number of days late as a positive value: two days after the due date has to arrive as
// 2, and a difference of −2 is not turned round here. There is no .zero text, since the due day
// itself is covered by pregnancyDaysUntilDue. The caller therefore picks between the two methods
// by the sign of the difference before calling.
QString AppLocalizationsEs::pregnancyDaysOverdue(int days) const
{
    return pluralText(localeName(), days, CountStyle::plain,
                      {.one = u"1 día de retraso"_s, .other = u"{count} días de retraso"_s});
}

QString AppLocalizationsEs::breedingDetailViewLitter() const { return u"Ver camada"_s; }

QString AppLocalizationsEs::pregnancyPastBreedings() const { return u"Montas anteriores"_s; }

QString AppLocalizationsEs::pregnancyEmptyTitle() const { return u"No hay gestaciones activas"_s; }

QString AppLocalizationsEs::pregnancyEmptyBody() const
{
    return u"Añade una monta confirmada para seguir la gestación."_s;
}

QString AppLocalizationsEs::littersAddLitter() const { return u"Añadir camada"_s; }

QString AppLocalizationsEs::littersEmptyTitle() const { return u"Aún no hay camadas"_s; }

QString AppLocalizationsEs::littersEmptyBody() const
{
    return u"Las camadas que registres aparecerán aquí, vinculadas al cruce del que proceden."_s;
}
// "Ya no existe" says the litter was there once, which fits one deleted while a link to it
// remained open. A litter that exists but could not be read needs formLoadFailed, or the user
// would take it for lost.
QString AppLocalizationsEs::litterNotFound() const { return u"Esta camada ya no existe."_s; }

// The .zero text is a full sentence in place of "0 gatitos" and equals kittensEmptyTitle. It ends
// without a full stop, like the other two forms, because all three appear as a short count and not
// as running text.
QString AppLocalizationsEs::litterKittenCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::compact,
                      {.zero = u"Aún no hay gatitos"_s, .one = u"1 gatito"_s, .other = u"{count} gatitos"_s});
}

QString AppLocalizationsEs::litterFormTitleNew() const { return u"Añadir camada"_s; }

QString AppLocalizationsEs::litterFormTitleEdit() const { return u"Editar camada"_s; }

QString AppLocalizationsEs::litterFormBreedingRecord() const { return u"Cruce vinculado"_s; }

QString AppLocalizationsEs::litterFormNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::litterDetailTabOverview() const { return u"Resumen"_s; }

QString AppLocalizationsEs::litterDetailTabKittens() const { return u"Gatitos"_s; }

QString AppLocalizationsEs::litterDetailTabExpenses() const { return u"Gastos"_s; }

QString AppLocalizationsEs::litterDetailAddKitten() const { return u"Añadir gatito"_s; }

QString AppLocalizationsEs::litterDetailAddExpense() const { return u"Añadir gasto"_s; }

QString AppLocalizationsEs::litterDetailKittensEmptyTitle() const
{
    return u"Aún no hay gatitos registrados"_s;
}

QString AppLocalizationsEs::litterDetailKittensEmptyBody() const
{
    return u"Añade cada gatito de esta camada para seguir su propio desarrollo y su colocación."_s;
}

QString AppLocalizationsEs::litterDetailExpensesEmptyTitle() const
{
    return u"Aún no hay gastos registrados"_s;
}

QString AppLocalizationsEs::litterDetailExpensesEmptyBody() const
{
    return u"Registra aquí los gastos veterinarios, de registro y de otro tipo de esta camada."_s;
}

// The sum comes in as finished text, with its currency, from the code that adds up the expenses.
// For a litter without expenses the caller has to decide between passing a zero amount and showing
// litterDetailExpensesEmptyTitle.
QString AppLocalizationsEs::litterDetailExpensesTotal(const QString& total) const
{
    return u"Total: "_s + total;
}

// Kittens, buyers, payments and expenses

QString AppLocalizationsEs::kittensEmptyTitle() const { return u"Aún no hay gatitos"_s; }

QString AppLocalizationsEs::kittensEmptyBody() const
{
    return u"Aquí aparecerán los gatitos que añadas a cualquier camada de tu criadero."_s;
}

// Expects a name for the litter that reads well after "De": "Camada A" gives "De Camada A". It
// answers which litter a kitten belongs to, so it makes sense in a list that mixes litters.
QString AppLocalizationsEs::kittensForLitter(const QString& litter) const { return u"De "_s + litter; }

QString AppLocalizationsEs::kittenFormTitleNew() const { return u"Añadir gatito"_s; }

QString AppLocalizationsEs::kittenFormTitleEdit() const { return u"Editar gatito"_s; }

QString AppLocalizationsEs::kittenFormIdentifier() const { return u"Nombre o identificador"_s; }

QString AppLocalizationsEs::kittenFormColor() const { return u"Color"_s; }

QString AppLocalizationsEs::kittenFormMarkings() const { return u"Marcas"_s; }

QString AppLocalizationsEs::kittenFormBirthWeightKg() const { return u"Peso al nacer (kg)"_s; }

QString AppLocalizationsEs::kittenFormMicrochipNumber() const { return u"Número de microchip"_s; }

QString AppLocalizationsEs::kittenFormRegistrationNumber() const { return u"Número de registro"_s; }

QString AppLocalizationsEs::kittenFormPlacementStatus() const { return u"Estado de colocación"_s; }

// Begins with the word returned by placementStatusReserved, so the user can match help and choice.
// It fixes two terms, a deposit of half the price and a handover not before 12 weeks, that is 84
// days after birth. For a price of 1500 this means 750 at once and 750 at the handover. The
// contract wording and amounts have to follow the same terms.
QString AppLocalizationsEs::kittenPlacementReservedHelp() const
{
    return u"Reservado: se paga la mitad del precio como depósito; el saldo se abona en la entrega, no antes de las 12 semanas de edad."_s;
}

// Here the whole price has been paid, but the kitten may still live with the breeder until it is
// 12 weeks old. "Colocado" therefore describes the sale and not where the kitten is, so do not
// read the status as a completed handover.
QString AppLocalizationsEs::kittenPlacementPlacedHelp() const
{
    return u"Colocado: pagado en su totalidad; el criador se queda con el gatito hasta que cumpla 12 semanas."_s;
}

QString AppLocalizationsEs::kittenFormBuyer() const { return u"Comprador"_s; }

QString AppLocalizationsEs::buyersAddBuyer() const { return u"Añadir comprador"_s; }

// Shows a buyer that was stored as plain text, before buyers became linked contacts. It belongs to
// kittens that still carry such a note; an empty one would leave the explanation with nothing
// after it. The note is not turned into a contact here, so the user still has to link one.
QString AppLocalizationsEs::kittenFormLegacyBuyer(const QString& note) const
{
    return u"Nota de comprador de antes de que los compradores fueran contactos vinculados: "_s + note;
}

QString AppLocalizationsEs::kittenFormContractDocumentPath() const
{
    return u"Referencia del documento del contrato"_s;
}

// This button and kittenCreatePurchaseAgreement follow the two ways of buying: a reserved kitten
// goes with contractTypeKittenReservation, one paid in full with contractTypeKittenPurchaseInFull.
// Offering the wrong one would produce a contract whose payment terms do not match the placement
// status.
QString AppLocalizationsEs::kittenCreateReservationAgreement() const
{
    return u"Crear contrato de reserva"_s;
}

QString AppLocalizationsEs::kittenCreatePurchaseAgreement() const { return u"Crear contrato de compra"_s; }

QString AppLocalizationsEs::kittenFormWeightHistory() const { return u"Historial de peso"_s; }

QString AppLocalizationsEs::kittenFormAddWeightEntry() const { return u"Añadir registro de peso"_s; }

QString AppLocalizationsEs::weightEntryDate() const { return u"Fecha"_s; }

QString AppLocalizationsEs::weightEntryWeightKg() const { return u"Peso (kg)"_s; }

QString AppLocalizationsEs::kittenFormNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::placementStatusAvailable() const { return u"Disponible"_s; }

QString AppLocalizationsEs::placementStatusReserved() const { return u"Reservado"_s; }

QString AppLocalizationsEs::placementStatusPlaced() const { return u"Colocado"_s; }

// A kitten kept by the breeder is neither on offer nor sold, so it should not be counted with
// "Disponible" or "Colocado". The same holds for placementStatusDeceased, and
// breedingDashboardKittensAvailable stays meaningful if both are left out.
QString AppLocalizationsEs::placementStatusRetainedByBreeder() const
{
    return u"Conservado por el criador"_s;
}

QString AppLocalizationsEs::placementStatusDeceased() const { return u"Fallecido"_s; }

QString AppLocalizationsEs::buyersSearchHint() const { return u"Buscar compradores"_s; }

QString AppLocalizationsEs::buyersEmptyTitle() const { return u"Aún no hay compradores"_s; }

QString AppLocalizationsEs::buyersEmptyBody() const
{
    return u"Los compradores que añadas aparecerán aquí y podrás vincularlos a cualquier gatito."_s;
}

QString AppLocalizationsEs::buyersEditBuyer() const { return u"Editar comprador"_s; }

QString AppLocalizationsEs::buyerFormName() const { return u"Nombre"_s; }

QString AppLocalizationsEs::buyerMissingName() const { return u"Se requiere un nombre."_s; }

QString AppLocalizationsEs::buyerFormEmail() const { return u"Correo electrónico"_s; }

QString AppLocalizationsEs::buyerFormPhone() const { return u"Teléfono"_s; }

QString AppLocalizationsEs::buyerFormAddress() const { return u"Dirección"_s; }

QString AppLocalizationsEs::buyerFormNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::buyerFormSave() const { return u"Guardar comprador"_s; }

QString AppLocalizationsEs::buyerFormDelete() const { return u"Eliminar comprador"_s; }

QString AppLocalizationsEs::buyerFormDeleteConfirmTitle() const { return u"¿Eliminar este comprador?"_s; }

// The kittens survive the deletion and lose just the link to the buyer. The text mentions contact
// data and kittens and is silent about payments and contracts; if deleting a buyer affects those
// too, the user has to be told here first.
QString AppLocalizationsEs::buyerFormDeleteConfirmBody() const
{
    return u"Esto elimina los datos de contacto del comprador. Los gatitos vinculados a este comprador conservan su propia ficha, solo que sin comprador vinculado."_s;
}

QString AppLocalizationsEs::buyerWriteFailed() const
{
    return u"No se pudo guardar el comprador. Inténtalo de nuevo."_s;
}

QString AppLocalizationsEs::buyerLinkedKittens() const { return u"Gatitos vinculados"_s; }

QString AppLocalizationsEs::buyerNoLinkedKittens() const
{
    return u"Aún no hay gatitos vinculados a este comprador."_s;
}

QString AppLocalizationsEs::paymentsTitle() const { return u"Pagos"_s; }

QString AppLocalizationsEs::paymentsEmpty() const { return u"Aún no hay pagos registrados."_s; }

QString AppLocalizationsEs::paymentsAdd() const { return u"Añadir pago"_s; }

QString AppLocalizationsEs::paymentAmount() const { return u"Importe"_s; }

// Asks for more than zero, so an entry of 0 is refused as well as an empty one.
// errorNegativeAmount is milder and lets 0 pass; it would not do for a payment, because a payment
// of nothing records nothing.
QString AppLocalizationsEs::paymentMissingAmount() const { return u"Introduce un importe mayor que cero."_s; }

QString AppLocalizationsEs::paymentCategory() const { return u"Categoría"_s; }

QString AppLocalizationsEs::paymentDate() const { return u"Fecha"_s; }

// The categories mirror the two ways of paying. A reservation at 1500 brings a "Depósito" of 750
// and later a "Saldo" of 750, while a purchase in full brings one "Precio completo" of 1500. Using
// the last one beside the other two would count the same price twice in the buyer's total.
QString AppLocalizationsEs::paymentCategoryDeposit() const { return u"Depósito"_s; }

QString AppLocalizationsEs::paymentCategoryBalance() const { return u"Saldo"_s; }

QString AppLocalizationsEs::paymentCategoryFullPrice() const { return u"Precio completo"_s; }

QString AppLocalizationsEs::paymentCategoryOther() const { return u"Otro"_s; }

QString AppLocalizationsEs::expenseFormTitleNew() const { return u"Añadir gasto"_s; }

QString AppLocalizationsEs::expenseFormTitleEdit() const { return u"Editar gasto"_s; }

QString AppLocalizationsEs::expenseFormCategory() const { return u"Categoría"_s; }

QString AppLocalizationsEs::expenseFormAmount() const { return u"Importe"_s; }

QString AppLocalizationsEs::expenseFormDate() const { return u"Fecha"_s; }

QString AppLocalizationsEs::expenseFormCat() const { return u"Gato relacionado (opcional)"_s; }

QString AppLocalizationsEs::expenseFormNotes() const { return u"Notas"_s; }

QString AppLocalizationsEs::expenseCategoryVeterinary() const { return u"Veterinario"_s; }

// DNA tests have a category apart from expenseCategoryHealthTesting, which is left for other
// examinations such as a heart scan. Entering the same bill under both would raise the expense
// total twice.
QString AppLocalizationsEs::expenseCategoryDna() const { return u"Pruebas de ADN"_s; }

QString AppLocalizationsEs::expenseCategoryHealthTesting() const { return u"Pruebas de salud"_s; }

QString AppLocalizationsEs::expenseCategoryStudFee() const { return u"Tarifa de monta"_s; }

QString AppLocalizationsEs::expenseCategoryReproductiveServices() const
{
    return u"Servicios reproductivos"_s;
}

QString AppLocalizationsEs::expenseCategoryFood() const { return u"Alimentación"_s; }

QString AppLocalizationsEs::expenseCategorySupplies() const { return u"Material y accesorios"_s; }

QString AppLocalizationsEs::expenseCategoryVaccinations() const { return u"Vacunas"_s; }

QString AppLocalizationsEs::expenseCategoryMicrochips() const { return u"Microchip"_s; }

QString AppLocalizationsEs::expenseCategoryRegistration() const { return u"Registro"_s; }

QString AppLocalizationsEs::expenseCategoryTransportation() const { return u"Transporte"_s; }

QString AppLocalizationsEs::expenseCategoryAdvertising() const { return u"Publicidad"_s; }

QString AppLocalizationsEs::expenseCategoryEmergencyCare() const { return u"Atención de urgencia"_s; }

QString AppLocalizationsEs::expenseCategoryOther() const { return u"Otro"_s; }

// Names the cat, where formLoadFailed speaks of a record in general and tells the user to go back
// and open it again. commonReadFailed is wider still: it says that some data is missing, so part
// of the page may be showing and should not be taken for complete.
QString AppLocalizationsEs::catFormLoadFailed() const
{
    return u"No se pudo leer este gato."_s;
}

// Noun and adjective both change, "gestación activa" against "gestaciones activas", so each form
// is written out in full. There is no .zero text: with no active pregnancy, pregnancyEmptyTitle
// says so in words.
QString AppLocalizationsEs::pregnancyActivePregnancyCount(int count) const
{
    return pluralText(localeName(), count, CountStyle::plain,
                      {.one = u"{count} gestación activa"_s, .other = u"{count} gestaciones activas"_s});
}
QString AppLocalizationsEs::formLoadFailed() const { return u"No se pudo leer este registro. Vuelve atrás y ábrelo de nuevo."_s; }

// The favourite mark did not change, so the button should go back to the state it had before.
// Otherwise catsFavorite and catsUnfavorite would offer the wrong action for the next attempt.
QString AppLocalizationsEs::catFavoriteFailed() const { return u"No se pudo cambiar el favorito. Inténtalo de nuevo."_s; }

QString AppLocalizationsEs::commonReadFailed() const { return u"No se pudieron leer algunos datos. Vuelve atrás y abre la página de nuevo."_s; }

QString AppLocalizationsEs::compatibilityFailed() const { return u"No se pudo calcular la compatibilidad. Inténtalo de nuevo."_s; }

QString AppLocalizationsEs::aboutReadFailed() const { return u"No se pudo leer la información de la versión."_s; }

// Asked when a litter is to be created from a breeding form with unsaved changes. The litter is
// linked to the record as stored, so going on without saving would tie it to old values, for
// instance a birth date still missing. breedingCreateLitterSaveFirst therefore names the order,
// save and then continue, and the second step must wait until the first has succeeded.
QString AppLocalizationsEs::breedingCreateLitterUnsavedTitle() const { return u"¿Guardar primero el registro de cruce?"_s; }

QString AppLocalizationsEs::breedingCreateLitterUnsavedBody() const { return u"La camada se vincula al registro de cruce tal como está guardado. Tus cambios aquí aún no se han guardado."_s; }

QString AppLocalizationsEs::breedingCreateLitterSaveFirst() const { return u"Guardar y continuar"_s; }

// The way out of the question: it neither saves nor creates a litter, and the changes stay in the
// form. "Quedarse" says that more clearly than "Cancelar", which could be taken as dropping the
// changes.
QString AppLocalizationsEs::breedingCreateLitterStay() const { return u"Quedarse"_s; }
