/*
 * Supplies the French wording of the app's legal documents as one nested list, with an outer entry
 * for each document and an inner string for each paragraph. The function only builds and returns
 * that list: it reads no input, keeps no state and needs no earlier call. Names in braces, such as
 * {author}, {year} or {eula}, leave here as plain text, so whoever displays a paragraph has to
 * substitute them first. Documents refer to one another solely through such names, which lets a
 * title change without touching these sentences. The Italian list has the same documents,
 * paragraph counts and placeholders in the same order.
 */
#include "services/legal/legal_bodies.h"

using namespace Qt::Literals::StringLiterals;

// Entries carry no key, so a document can be recognised only by its position; the names above the
// blocks are comments the compiler never checks. Counting from 0, entry 0 is termsOfUse with 5
// paragraphs, entry 1 is privacyPolicy with 7, entry 2 is eula with 4, and entry 14, the last, is
// appStoreDisclaimer with 2. Inserting, removing or swapping a block moves every later document to
// another index without a compile error, so such an edit has to be made alike in the other
// languages. Each call builds new lists, while the text itself stays in the literals' static
// storage.
QList<QStringList> legalBodiesFr()
{
    return {
        // termsOfUse
        {
            u"Les présentes conditions d'utilisation régissent votre utilisation de Kestova, une application de tenue des registres d'une chatterie, développée et publiée par {author}. En installant ou en utilisant l'Application, vous acceptez ces conditions\u00A0; si vous ne les acceptez pas, n'installez pas et n'utilisez pas l'Application."_s,
            u"Vous êtes responsable de l'exactitude et de l'exhaustivité des informations que vous saisissez dans l'Application ainsi que de l'usage que vous en faites, y compris de toute décision d'élevage, de santé ou de génétique que vous prenez sur la base de vos registres."_s,
            u"L'Application est un outil de tenue de registres, d'information et de planification. Elle ne remplace ni les soins vétérinaires, ni le conseil génétique, ni un conseil juridique. Veuillez lire les documents «\u00A0{welfareDisclaimer}\u00A0», «\u00A0{geneticsDisclaimer}\u00A0» et «\u00A0{breedingDecisionDisclaimer}\u00A0»."_s,
            u"Vous vous engagez à ne pas faire un usage abusif de l'Application\u00A0: vous ne perturberez pas son fonctionnement et n'y porterez pas atteinte, vous ne procéderez à aucune ingénierie inverse, décompilation ou désassemblage de l'Application au-delà de ce que la loi applicable autorise expressément, et vous ne l'utiliserez à aucune fin illicite. Le document «\u00A0{acceptableUsePolicy}\u00A0» décrit d'autres usages non autorisés."_s,
            u"{author} peut modifier ces conditions de temps à autre. Si vous continuez d'utiliser l'Application après une modification, vous acceptez les conditions modifiées. Ces conditions sont régies par le droit de votre lieu de résidence\u00A0; aucune de leurs dispositions ne prévaut sur les droits que vous confère la législation locale de protection des consommateurs."_s,
        },
        // privacyPolicy
        {
            u"Kestova est une application locale qui fonctionne avant tout hors ligne. Tous les registres que vous y tenez, notamment les chats, la santé, les résultats ADN et génétiques, les pedigrees, l'élevage, les portées, les chatons, les acheteurs, les tâches et les dépenses, restent sur votre appareil. Ils ne sont ni envoyés vers un serveur de {author}, ni stockés sur un tel serveur."_s,
            u"L'Application enregistre sur votre appareil\u00A0:\n"
            u"- les informations que vous saisissez sur vos chats, les races, la santé, les tests génétiques, les pedigrees, les bilans de bien-être et le tempérament\u00A0;\n"
            u"- vos registres d'élevage, de portées, de chatons, de contacts des acheteurs et de dépenses\u00A0;\n"
            u"- les photos et documents que vous joignez à ces registres (pas sur la plateforme web)\u00A0;\n"
            u"- vos choix de réglages, tels que la langue et des préférences similaires."_s,
            u"L'Application ne téléverse pas vos données, n'utilise aucun outil d'analyse ni de rapport de plantage et ne partage vos données avec personne à des fins publicitaires. Si une telle option devait un jour être ajoutée, la présente politique serait d'abord modifiée et l'option nécessiterait votre consentement explicite."_s,
            u"Vous gardez la maîtrise de vos données\u00A0: depuis les réglages, vous pouvez les exporter, créer une sauvegarde, restaurer une sauvegarde et supprimer tout ou partie de vos données. Voir les documents «\u00A0{dataBackupDisclaimer}\u00A0» et «\u00A0{dataDeletionPolicy}\u00A0»."_s,
            u"Vie privée des enfants\u00A0: l'Application ne s'adresse pas aux enfants et ne collecte aucune information auprès d'eux. Toutes les données sont saisies localement et manuellement par un utilisateur adulte."_s,
            u"Utilisateurs internationaux\u00A0: vos données étant stockées localement sur votre appareil, elles ne franchissent aucune frontière par l'intermédiaire de l'Application."_s,
            u"Pour toute question sur la présente politique, vous pouvez contacter {author} par l'intermédiaire de la fiche de l'Application dans la boutique d'applications."_s,
        },
        // eula
        {
            u"{author} vous accorde une licence personnelle, non exclusive, non transférable et révocable pour installer et utiliser Kestova sur vos propres appareils afin de tenir les registres de votre propre chatterie et de votre activité d'élevage. L'Application vous est concédée sous licence et non vendue\u00A0; {author} conserve tous les droits qui ne sont pas expressément accordés par le présent contrat."_s,
            u"Vous ne pouvez pas copier, modifier, redistribuer, sous-licencier ou vendre l'Application, ni procéder à son ingénierie inverse, à sa décompilation ou à son désassemblage au-delà de ce que la loi applicable autorise expressément. Vous ne pouvez supprimer ou modifier aucune mention de droit d'auteur, de marque ou autre figurant dans l'Application."_s,
            u"Les registres que vous tenez dans l'Application vous appartiennent. Ils ne sont pas concédés sous licence à {author} et restent votre propriété. Voir les documents «\u00A0{privacyPolicy}\u00A0» et «\u00A0{dataDeletionPolicy}\u00A0»."_s,
            u"Cette licence prend fin automatiquement si vous enfreignez le présent contrat ou lorsque vous désinstallez l'Application. {author} peut mettre à jour l'Application et le présent contrat de temps à autre."_s,
        },
        // welfareDisclaimer
        {
            u"Les outils de bilan de bien-être, de suivi du tempérament et d'examen des projets d'élevage de Kestova sont des aides à l'information. Ils vous aident à repérer et à noter les points à aborder avec un vétérinaire\u00A0; ils ne posent jamais de diagnostic, ne traitent aucune affection et ne prennent aucune décision vétérinaire."_s,
            u"Rien dans l'Application ne remplace un examen clinique, le jugement d'un professionnel ou des soins d'urgence. En cas de doute sur la santé, le bien-être ou l'aptitude à la reproduction d'un chat, consultez un vétérinaire diplômé. Voir aussi le document «\u00A0{emergencyDisclaimer}\u00A0»."_s,
        },
        // geneticsDisclaimer
        {
            u"Les outils génétiques de Kestova, notamment le calculateur d'hérédité et les outils de coefficient de consanguinité (COI) et de parenté, fournissent des probabilités statistiques fondées sur les tests génétiques et les pedigrees que vous avez enregistrés. Ils ne prédisent jamais le résultat exact d'une portée et ne remplacent pas un test ADN."_s,
            u"Le COI affiché par l'Application est une estimation calculée à partir du pedigree, et non une mesure de l'ADN du chat. Il n'est complet que dans la mesure où les données de pedigree saisies le sont, et l'Application vous signale lorsque les registres sont incomplets."_s,
            u"Pour vos décisions d'élevage, consultez un vétérinaire généticien ou le vétérinaire de votre chat."_s,
        },
        // breedingDecisionDisclaimer
        {
            u"Les écrans de compatibilité d'accouplement et d'examen des décisions d'élevage de Kestova résument ce qui est enregistré pour deux chats et signalent les informations manquantes. Ils ne déclarent jamais qu'un accouplement est garanti sans risque ou approuvé\u00A0; ils se limitent à recommander un examen complémentaire, des tests supplémentaires ou une consultation vétérinaire, ou à signaler un problème génétique."_s,
            u"Ces écrans ne connaissent que ce qui a été saisi et ne peuvent pas prendre de décision. La décision de faire reproduire vos chats, et la responsabilité qui en découle, vous reviennent, à vous et à votre vétérinaire."_s,
        },
        // copyrightNotice
        {
            u"Le logiciel Kestova, la conception de son interface et ses propres contenus rédactionnels sont la propriété de {author}, copyright ©\u00A0{year}. Tous les droits qui ne sont pas expressément accordés dans le document «\u00A0{eula}\u00A0» sont réservés."_s,
            u"{author} ne revendique aucune propriété sur les standards de race, sur les noms et marques des clubs et registres félins, ni sur les photos, logos et documents créés par des tiers que vous joignez à vos registres. Voir le document «\u00A0{thirdPartyNotice}\u00A0». Les registres que vous saisissez restent les vôtres."_s,
        },
        // thirdPartyNotice
        {
            u"Kestova contient un petit ensemble de données de référence sur les races, fourni avec l'Application\u00A0: pour chaque race, son nom, son origine, son groupe, sa taille et son espérance de vie habituelles ainsi que des remarques générales sur son bien-être. Ces données sont tirées avec prudence de connaissances largement disponibles, et la fiche de chaque race indique les informations renseignées et celles qui ne le sont pas. Elles obéissent à un principe de non-invention des informations\u00A0: lorsqu'une information n'est pas connue de manière fiable, elle reste vide au lieu d'être inventée."_s,
            u"L'Application repose sur des logiciels libres (open source), chacun utilisé selon sa propre licence\u00A0; ils sont répertoriés sur la page des licences de l'écran d'informations sur l'Application. Les noms des registres et clubs félins cités dans l'Application appartiennent à leurs organisations respectives et ne sont cités qu'à des fins d'identification."_s,
        },
        // dataBackupDisclaimer
        {
            u"Kestova conserve vos registres sur votre appareil\u00A0; leur sauvegarde relève donc de votre responsabilité. La page des données des réglages permet de créer une sauvegarde, de restaurer une sauvegarde et d'exporter vos données. Utilisez ces fonctions régulièrement, et toujours avant de désinstaller l'Application, de remplacer votre appareil ou d'effacer le stockage de l'Application."_s,
            u"{author} ne peut pas récupérer les données perdues à la suite d'une panne de l'appareil, d'une désinstallation, d'un effacement des données par le système ou de la perte d'un fichier de sauvegarde, et n'est pas responsable d'une telle perte. Une restauration respecte les garanties décrites dans le document «\u00A0{dataDeletionPolicy}\u00A0»\u00A0: avant tout remplacement, l'Application affiche la date, la taille et le nombre d'enregistrements de la sauvegarde."_s,
        },
        // dataDeletionPolicy
        {
            u"Dans Kestova, vous supprimez un enregistrement isolé depuis son propre écran, et toutes les données en une seule fois au moyen de l'option de suppression de toutes les données de la page des données des réglages."_s,
            u"La suppression de toutes les données est irréversible. Elle efface de votre appareil tous les enregistrements de chats, de santé, de génétique, de pedigree, d'élevage, de portées, de chatons, de tâches, de dépenses et de référence, ainsi que les photos et documents joints, y compris les copies de photos que l'Application conserve dans son dossier de photos. Elle exige une confirmation explicite qui indique ce qui sera supprimé, de sorte qu'elle ne se produit jamais par une simple pression accidentelle."_s,
        },
        // acceptableUsePolicy
        {
            u"Kestova a été conçue autour d'un élevage responsable, du bien-être animal et de registres honnêtes, et vous vous engagez à ne pas l'utiliser pour\u00A0:\n"
            u"- enregistrer ou présenter comme authentiques de faux résultats de santé, d'ADN ou de tests génétiques\u00A0;\n"
            u"- faire passer un croisement ou un chat «\u00A0designer\u00A0» pour une race pure reconnue\u00A0;\n"
            u"- enfreindre les lois sur le bien-être animal ou sur les autorisations d'élevage du lieu où vous élevez ou vendez des chats\u00A0;\n"
            u"- enregistrer des contenus illicites ou des contenus qui portent atteinte aux droits d'autrui."_s,
            u"La présente politique ne remplace pas les lois et les normes de bien-être animal qui vous sont applicables. Vous pouvez consigner dans les réglages les règles locales qui s'appliquent à vous."_s,
        },
        // emergencyDisclaimer
        {
            u"Les informations d'urgence de Kestova énumèrent des signes d'alerte qui nécessitent une prise en charge vétérinaire urgente, notamment une difficulté à respirer, un effondrement, une hémorragie grave, une mise bas prolongée, une détresse sévère, un chaton qui ne réagit pas, une suspicion d'éclampsie, une faiblesse importante, des convulsions et une douleur intense."_s,
            u"Cette liste n'a qu'une valeur de sensibilisation. Au moindre de ces signes, contactez immédiatement un vétérinaire ou un service d'urgence vétérinaire\u00A0; ne vous fiez à rien de ce que contient l'Application et n'entreprenez aucun traitement de votre propre initiative sur la base de son contenu. L'Application ne peut pas évaluer une situation en temps réel."_s,
        },
        // limitationOfLiability
        {
            u"Dans toute la mesure permise par la loi, {author} n'est pas responsable des dommages indirects, accessoires ou consécutifs résultant de votre utilisation de Kestova, notamment des résultats d'élevage ou de santé animale et des pertes financières ou de données, même si {author} a été informé de la possibilité de tels dommages."_s,
            u"L'Application informe et organise\u00A0; elle n'établit aucune conclusion vétérinaire, génétique ou juridique, et {author} n'est pas responsable des décisions que vous prenez. Toute responsabilité que la législation applicable en matière de protection des consommateurs ne permet pas de limiter demeure inchangée."_s,
        },
        // warrantyDisclaimer
        {
            u"Dans la mesure permise par la loi, {author} fournit Kestova «\u00A0en l'état\u00A0» et «\u00A0selon disponibilité\u00A0», sans garantie d'aucune sorte, expresse ou implicite, notamment sans garantie de qualité marchande, d'adéquation à un usage particulier ou d'absence de contrefaçon."_s,
            u"{author} ne garantit pas que l'Application fonctionnera sans interruption ni erreur, ni que ses calculs, ses données de référence fournies ou son contenu pédagogique sont complets ou exempts d'erreurs\u00A0; voir le document «\u00A0{geneticsDisclaimer}\u00A0» ainsi que le principe de non-invention des informations décrit dans le document «\u00A0{thirdPartyNotice}\u00A0». Lorsque la loi n'autorise pas ces exclusions, elles ne s'appliquent que dans la mesure permise."_s,
        },
        // appStoreDisclaimer
        {
            u"Kestova est distribuée par l'intermédiaire de plateformes de boutiques d'applications et sur le web. Chaque plateforme a ses propres conditions, qui s'appliquent à vous en plus des conditions propres à l'Application."_s,
            u"{author}, et non la plateforme, est seul responsable de l'Application, de son contenu et de ses fonctions. La plateforme se contente de mettre l'Application à disposition."_s,
        },
    };
}
