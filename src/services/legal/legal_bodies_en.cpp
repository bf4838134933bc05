/*
 * Builds the full set of English legal texts as a list of documents, each of which is a list of
 * paragraphs. It takes no input, reads no shared state and does no formatting: the function
 * returns literals in which names in braces, such as {author}, are still unreplaced. The caller
 * therefore has to fill those in before the text is shown. A document is identified by its
 * position alone, because the names above the blocks are comments and do not reach the result. The
 * Spanish counterpart uses the same positions, so the two lists have to change together.
 */
#include "services/legal/legal_bodies.h"

using namespace Qt::Literals::StringLiterals;

QList<QStringList> legalBodiesEn()
{
    // The outer braces hold 15 documents, the inner ones their paragraphs. Counting from 0,
    // privacyPolicy is entry 1 with seven paragraphs and appStoreDisclaimer is entry 14 with two.
    // Inserting or moving a block shifts the index of those after it. The comma after _s separates
    // paragraphs; without it, adjacent literals join into one string and still compile. The
    // bulleted passages rely on this: five literals in privacyPolicy form one paragraph, with \n
    // before each "- " item. Several sentences promise behaviour, such as no analytics and a
    // confirmation before deleting everything, so a change there must be reflected here.
    return {
        // termsOfUse
        {
            u"These Terms of Use govern your use of Kestova, an application for keeping the records of a cattery, developed and published by {author}. By installing or using the App, you agree to these terms; if you do not agree, do not install or use the App."_s,
            u"You are responsible for the accuracy and completeness of the information you enter in the App and for how you use it, including every breeding, health and genetic decision you make on the basis of your records."_s,
            u"The App is a record-keeping, educational and planning tool. It is no substitute for veterinary care, genetic counseling or legal advice. Please read the “{welfareDisclaimer}”, the “{geneticsDisclaimer}” and the “{breedingDecisionDisclaimer}”."_s,
            u"You agree not to misuse the App: you will not disrupt or interfere with its operation, you will not reverse-engineer, decompile or disassemble it except to the extent that applicable law expressly permits, and you will not use it for any unlawful purpose. The “{acceptableUsePolicy}” describes further uses that are not permitted."_s,
            u"{author} may update these terms from time to time. If you continue to use the App after an update, you accept the updated terms. These terms are governed by the law of your place of residence; nothing in them overrides the rights that your local consumer-protection law grants you."_s,
        },
        // privacyPolicy
        {
            u"Kestova is a local, offline-first application. All the records you keep in it, including cats, health, DNA and genetics results, pedigrees, breeding records, litters, kittens, buyers, tasks and expenses, stay on your device. They are neither sent to nor stored on any server of {author}."_s,
            u"The App stores the following on your device:\n"
            u"- the records you enter about your cats, breeds, health, genetic tests, pedigrees, welfare reviews and temperament;\n"
            u"- your breeding, litter, kitten, buyer-contact and expense records;\n"
            u"- the photographs and documents you attach to these records (not on the web platform);\n"
            u"- your settings choices, such as the language and similar preferences."_s,
            u"The App does not upload your data, uses no analytics or crash reporting, and does not share your data with anyone for advertising. Should any such option ever be added, this policy would be changed first, and the option would require your explicit consent."_s,
            u"You stay in control of your data: from the settings you can export it, create a backup, restore a backup, and delete some or all of your data. See the “{dataBackupDisclaimer}” and the “{dataDeletionPolicy}”."_s,
            u"Children's privacy: the App is not directed at children and collects no information from them. All data is entered locally and manually by an adult user."_s,
            u"International users: because your data is stored locally on your device, it does not cross borders through the App."_s,
            u"If you have questions about this policy, you can contact {author} through the App's store listing."_s,
        },
        // eula
        {
            u"{author} grants you a personal, non-exclusive, non-transferable, revocable license to install and use Kestova on your own devices to keep the records of your own cattery and breeding activity. The App is licensed to you, not sold, and {author} retains all rights that this agreement does not expressly grant."_s,
            u"You may not copy, modify, redistribute, sublicense or sell the App, nor reverse-engineer, decompile or disassemble it except to the extent that applicable law expressly permits. You may not remove or alter any copyright, trademark or other notice in the App."_s,
            u"The records you keep in the App are yours. They are not licensed to {author} and remain your property. See the “{privacyPolicy}” and the “{dataDeletionPolicy}”."_s,
            u"This license ends automatically if you violate this agreement or when you uninstall the App. {author} may update the App and this agreement from time to time."_s,
        },
        // welfareDisclaimer
        {
            u"The welfare review, temperament tracking and breeding review tools of Kestova are informational aids. They help you notice and record concerns to raise with a veterinarian; they never diagnose or treat any condition and never make any veterinary decision."_s,
            u"Nothing in the App replaces a hands-on examination, professional judgment or emergency care. Whenever you are in doubt about a cat's health, welfare or fitness to breed, consult a licensed veterinarian. See also the “{emergencyDisclaimer}”."_s,
        },
        // geneticsDisclaimer
        {
            u"The genetics tools of Kestova, including the inheritance calculator and the coefficient of inbreeding (COI) and relatedness tools, give statistical expectations based on the genetic tests and pedigrees you have recorded. They never predict the exact outcome of a litter and are no substitute for a DNA test."_s,
            u"The COI shown by the App is an estimate calculated from the pedigree, not a measurement of a cat's DNA. It is only as complete as the pedigree data entered, and the App tells you when the records are incomplete."_s,
            u"For breeding decisions, consult a veterinary geneticist or your cat's veterinarian."_s,
        },
        // breedingDecisionDisclaimer
        {
            u"The breeding compatibility and breeding decision review screens of Kestova summarize what is recorded for two cats and flag the information that is missing. They never declare a pairing guaranteed safe or approved; they only recommend further review, additional testing or a veterinary consultation, or name a genetic concern."_s,
            u"These screens see only what has been entered and cannot make a decision. The decision to breed, and the responsibility for it, remain with you and your veterinarian."_s,
        },
        // copyrightNotice
        {
            u"The software of Kestova, its interface design and its own written content are the property of {author}, copyright © {year}. All rights not expressly granted in the “{eula}” are reserved."_s,
            u"{author} claims no ownership of breed standards, of the names and trademarks of cat clubs and registries, or of photographs, logos and documents created by others that you attach to your records. See the “{thirdPartyNotice}”. The records you enter remain yours."_s,
        },
        // thirdPartyNotice
        {
            u"Kestova includes a small seeded set of breed reference data: for each breed its name, origin, group, typical size and lifespan, and general welfare notes. This data is drawn conservatively from widely available knowledge, and each breed's entry shows which details are filled in and which are not. The data follows a no-fabricated-information standard: where a detail is not reliably known, it is left empty rather than invented."_s,
            u"The App is built on open-source software packages, each used under its own license; they are listed on the licenses page of the about screen. The names of cat registries and clubs cited in the App belong to their respective organizations and are cited for identification only."_s,
        },
        // dataBackupDisclaimer
        {
            u"Kestova stores your records on your device, so backing them up is your responsibility. The data page of the settings lets you create a backup, restore a backup and export your data. Use these functions regularly, and always before you uninstall the App, replace your device or clear the App's storage."_s,
            u"{author} cannot recover data lost through device failure, uninstallation, the clearing of data by the system or a lost backup file, and is not liable for such loss. A restore follows the safeguards described in the “{dataDeletionPolicy}”: before anything is replaced, the App shows the backup's date, size and number of records."_s,
        },
        // dataDeletionPolicy
        {
            u"In Kestova you delete single records from their own screens, and all data at once with the delete-all item on the data page of the settings."_s,
            u"Deleting all data cannot be undone. It removes every cat, health, genetic, pedigree, breeding, litter, kitten, task, expense and reference record on your device, together with the attached photographs and documents, including the photo copies that the App stores in its photos folder. It requires an explicit confirmation that names what will be removed, so it never happens through a single accidental tap."_s,
        },
        // acceptableUsePolicy
        {
            u"Kestova is built around responsible breeding, animal welfare and honest records, and you agree not to use it to:\n"
            u"- store or present false health, DNA or genetic-test results as genuine;\n"
            u"- pass off a mixed or designer cross as a recognized pure breed;\n"
            u"- break the animal-welfare or breeding-licensing laws of the place where you breed or sell cats;\n"
            u"- store unlawful content or content that infringes the rights of others."_s,
            u"This policy does not replace the laws and welfare standards that apply to you. You can record the local rules that apply to you in the settings."_s,
        },
        // emergencyDisclaimer
        {
            u"The emergency information in Kestova lists warning signs that need urgent veterinary attention, among them difficulty breathing, collapse, severe bleeding, prolonged labor, severe distress, an unresponsive kitten, suspected eclampsia, severe weakness, seizures and severe pain."_s,
            u"This list is for awareness only. At any such sign, contact a veterinarian or an emergency veterinary service at once; do not rely on anything in the App, and do not attempt any treatment of your own based on its content. The App cannot assess a situation in real time."_s,
        },
        // limitationOfLiability
        {
            u"To the fullest extent permitted by law, {author} is not liable for any indirect, incidental or consequential damages arising from your use of Kestova, including breeding or animal-health outcomes and financial or data loss, even if {author} has been advised of the possibility of such damages."_s,
            u"The App informs and organizes; it makes no veterinary, genetic or legal determination, and {author} is not responsible for the decisions you make. Any liability that cannot be limited under applicable consumer-protection law remains unaffected."_s,
        },
        // warrantyDisclaimer
        {
            u"To the extent permitted by law, {author} provides Kestova “as is” and “as available”, without warranties of any kind, express or implied, including warranties of merchantability, fitness for a particular purpose and non-infringement."_s,
            u"{author} does not warrant that the App will operate without interruption or error, or that its calculations, seeded reference data or educational content are complete or free of errors; see the “{geneticsDisclaimer}” and the no-fabricated-information standard described in the “{thirdPartyNotice}”. Where the law does not allow these exclusions, they apply only to the extent permitted."_s,
        },
        // appStoreDisclaimer
        {
            u"Kestova is distributed through app-store platforms and on the web. Each platform has its own terms, which apply to you in addition to the App's own terms."_s,
            u"{author}, not the platform, is solely responsible for the App and its content and functions. The platform only makes the App available."_s,
        },
    };
}
