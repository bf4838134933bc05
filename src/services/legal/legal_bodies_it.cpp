/*
 * Provides the Italian legal texts as ready paragraphs grouped by document, in the layout the
 * French list also uses. Data flows one way: literals become strings, strings become a document,
 * and the fifteen documents are returned together by value, with nothing cached or shared between
 * calls. Author, year and the titles of cited documents remain as brace tokens inside the
 * sentences, so the text is not fit to show until a later step fills them in. Because those tokens
 * are identifiers and not Italian words, a translator may move them within a sentence but must
 * leave their spelling untouched.
 */
#include "services/legal/legal_bodies.h"

using namespace Qt::Literals::StringLiterals;

// The result is never empty and has no failure value; the caller owns the returned lists and can
// alter its copy without affecting a later call. Position ties a text to its document: at(7) is
// thirdPartyNotice and at(10) is acceptableUsePolicy, exactly as in French. If one language had a
// block more or less, the same index would yield different documents depending on the language,
// and a reader could be shown the wrong legal text under a given title. Paragraph counts match as
// well, for example 3 for geneticsDisclaimer, so splitting a paragraph here breaks that
// correspondence.
QList<QStringList> legalBodiesIt()
{
    return {
        // termsOfUse
        {
            u"I presenti termini di utilizzo disciplinano l'uso di Kestova, un'applicazione per la tenuta dei registri di un allevamento felino, sviluppata e pubblicata da {author}. Installando o utilizzando l'App, Lei accetta questi termini; se non li accetta, non installi né utilizzi l'App."_s,
            u"Lei è responsabile dell'esattezza e della completezza delle informazioni che inserisce nell'App e dell'uso che ne fa, comprese tutte le decisioni di allevamento, sanitarie e genetiche che prende sulla base dei Suoi registri."_s,
            u"L'App è uno strumento di registrazione, formazione e pianificazione. Non sostituisce le cure veterinarie, la consulenza genetica né la consulenza legale. Legga i documenti «{welfareDisclaimer}», «{geneticsDisclaimer}» e «{breedingDecisionDisclaimer}»."_s,
            u"Lei si impegna a non fare un uso improprio dell'App: non ne disturberà né ostacolerà il funzionamento, non la sottoporrà a decodificazione, decompilazione o disassemblaggio se non nei limiti espressamente consentiti dalla legge applicabile e non la utilizzerà per scopi illeciti. Il documento «{acceptableUsePolicy}» descrive ulteriori usi non consentiti."_s,
            u"{author} può aggiornare questi termini di tanto in tanto. Continuando a utilizzare l'App dopo un aggiornamento, Lei accetta i termini aggiornati. Questi termini sono regolati dalla legge del Suo luogo di residenza e non pregiudicano i diritti che Le riconosce la normativa locale a tutela dei consumatori."_s,
        },
        // privacyPolicy
        {
            u"Kestova è un'applicazione locale che funziona principalmente offline. Tutti i registri che vi tiene, compresi gatti, salute, risultati del DNA e genetici, pedigree, registri di allevamento, cucciolate, gattini, acquirenti, attività e spese, restano sul Suo dispositivo. Non vengono né inviati né archiviati su alcun server di {author}."_s,
            u"L'App memorizza sul Suo dispositivo:\n"
            u"- i dati che inserisce su gatti, razze, salute, test genetici, pedigree, valutazioni del benessere e temperamento;\n"
            u"- i Suoi registri di allevamento, cucciolate, gattini, contatti degli acquirenti e spese;\n"
            u"- le fotografie e i documenti che allega a tali registri (non sulla piattaforma web);\n"
            u"- le Sue scelte nelle impostazioni, come la lingua e preferenze simili."_s,
            u"L'App non carica i Suoi dati, non utilizza strumenti di analisi né segnalazioni di arresti anomali e non condivide i Suoi dati con nessuno a fini pubblicitari. Se un'opzione di questo tipo venisse mai aggiunta, la presente informativa verrebbe prima modificata e l'opzione richiederebbe il Suo consenso esplicito."_s,
            u"Lei mantiene il controllo dei Suoi dati: dalle impostazioni può esportarli, creare un backup, ripristinare un backup ed eliminare una parte o la totalità dei Suoi dati. Consulti i documenti «{dataBackupDisclaimer}» e «{dataDeletionPolicy}»."_s,
            u"Privacy dei minori: l'App non è destinata ai minori e non raccoglie alcuna informazione da loro. Tutti i dati vengono inseriti localmente e manualmente da un utente adulto."_s,
            u"Utenti internazionali: poiché i Suoi dati sono archiviati localmente sul Suo dispositivo, non attraversano confini nazionali tramite l'App."_s,
            u"Per domande sulla presente informativa può contattare {author} tramite la scheda dell'App nello store."_s,
        },
        // eula
        {
            u"{author} Le concede una licenza personale, non esclusiva, non trasferibile e revocabile per installare e utilizzare Kestova sui Suoi dispositivi al fine di tenere i registri del Suo allevamento felino e della Sua attività riproduttiva. L'App Le viene concessa in licenza, non venduta, e {author} si riserva tutti i diritti non espressamente concessi dal presente contratto."_s,
            u"Non è consentito copiare, modificare, ridistribuire, concedere in sublicenza o vendere l'App, né sottoporla a decodificazione, decompilazione o disassemblaggio se non nei limiti espressamente consentiti dalla legge applicabile. Non è consentito rimuovere o alterare avvisi di copyright, marchi o altre indicazioni presenti nell'App."_s,
            u"I registri che tiene nell'App sono Suoi. Non sono concessi in licenza a {author} e restano di Sua proprietà. Consulti i documenti «{privacyPolicy}» e «{dataDeletionPolicy}»."_s,
            u"La presente licenza cessa automaticamente in caso di violazione del presente contratto o quando Lei disinstalla l'App. {author} può aggiornare l'App e il presente contratto di tanto in tanto."_s,
        },
        // welfareDisclaimer
        {
            u"Gli strumenti di Kestova per la valutazione del benessere, il monitoraggio del temperamento e la revisione degli accoppiamenti sono ausili informativi. La aiutano a individuare e annotare i problemi da sottoporre a un veterinario; non formulano mai diagnosi, non trattano alcuna patologia e non prendono alcuna decisione veterinaria."_s,
            u"Nulla nell'App sostituisce una visita clinica, il giudizio di un professionista o le cure d'urgenza. In caso di dubbi sulla salute, sul benessere o sull'idoneità alla riproduzione di un gatto, consulti un medico veterinario abilitato. Veda anche il documento «{emergencyDisclaimer}»."_s,
        },
        // geneticsDisclaimer
        {
            u"Gli strumenti genetici di Kestova, tra cui il calcolatore di ereditarietà e gli strumenti per il coefficiente di consanguineità (COI) e la parentela, forniscono aspettative statistiche basate sui test genetici e sui pedigree che Lei ha registrato. Non prevedono mai l'esito esatto di una cucciolata e non sostituiscono un test del DNA."_s,
            u"Il COI mostrato dall'App è una stima calcolata dal pedigree, non una misurazione del DNA del gatto. È completo solo quanto i dati di pedigree inseriti, e l'App La avvisa quando i registri sono incompleti."_s,
            u"Per le decisioni di allevamento, consulti un veterinario esperto in genetica o il veterinario del Suo gatto."_s,
        },
        // breedingDecisionDisclaimer
        {
            u"Le schermate di compatibilità degli accoppiamenti e di revisione delle decisioni riproduttive di Kestova riassumono quanto registrato per due gatti e segnalano le informazioni mancanti. Non dichiarano mai che un accoppiamento sia garantito come sicuro o approvato; si limitano a raccomandare un'ulteriore verifica, test aggiuntivi o un consulto veterinario, oppure a indicare un problema genetico."_s,
            u"Queste schermate conoscono soltanto ciò che è stato inserito e non possono prendere decisioni. La decisione di far riprodurre i Suoi gatti, e la relativa responsabilità, restano a Lei e al Suo veterinario."_s,
        },
        // copyrightNotice
        {
            u"Il software di Kestova, il design della sua interfaccia e i suoi contenuti testuali originali sono di proprietà di {author}, copyright © {year}. Tutti i diritti non espressamente concessi nel documento «{eula}» sono riservati."_s,
            u"{author} non rivendica alcuna proprietà sugli standard di razza, sui nomi e sui marchi di club e registri felini, né su fotografie, loghi e documenti di terzi che Lei allega ai Suoi registri. Consulti il documento «{thirdPartyNotice}». I registri che inserisce restano Suoi."_s,
        },
        // thirdPartyNotice
        {
            u"Kestova include un piccolo insieme di dati di riferimento sulle razze fornito con l'App: per ogni razza il nome, l'origine, il gruppo, la taglia e la durata di vita tipiche e note generali sul benessere. Questi dati sono tratti con prudenza da conoscenze ampiamente disponibili, e la scheda di ogni razza mostra quali informazioni sono compilate e quali no. Seguono il principio di non inventare informazioni: quando un dato non è noto in modo affidabile, resta vuoto anziché essere inventato."_s,
            u"L'App si basa su pacchetti software open source, ciascuno utilizzato secondo la propria licenza; sono elencati nella pagina delle licenze della schermata di informazioni sull'App. I nomi dei registri e dei club felini citati nell'App appartengono alle rispettive organizzazioni e sono citati solo a fini identificativi."_s,
        },
        // dataBackupDisclaimer
        {
            u"Kestova conserva i Suoi registri sul Suo dispositivo, quindi il backup è una Sua responsabilità. La pagina dei dati nelle impostazioni consente di creare un backup, ripristinare un backup ed esportare i dati. Utilizzi queste funzioni regolarmente e sempre prima di disinstallare l'App, sostituire il dispositivo o cancellare la memoria dell'App."_s,
            u"{author} non può recuperare i dati persi a causa di un guasto del dispositivo, di una disinstallazione, della cancellazione dei dati da parte del sistema o della perdita di un file di backup, e non è responsabile di tale perdita. Un ripristino segue le garanzie descritte nel documento «{dataDeletionPolicy}»: prima di sostituire qualsiasi dato, l'App mostra la data, le dimensioni e il numero di record del backup."_s,
        },
        // dataDeletionPolicy
        {
            u"In Kestova i singoli record si eliminano dalle rispettive schermate, e tutti i dati in una sola volta con la voce di eliminazione di tutti i dati nella pagina dei dati delle impostazioni."_s,
            u"L'eliminazione di tutti i dati è irreversibile. Rimuove dal Suo dispositivo ogni record di gatti, salute, genetica, pedigree, allevamento, cucciolate, gattini, attività, spese e dati di riferimento, insieme alle fotografie e ai documenti allegati, comprese le copie delle foto che l'App conserva nella propria cartella delle foto. Richiede una conferma esplicita che indica ciò che verrà rimosso, per cui non avviene mai con un singolo tocco accidentale."_s,
        },
        // acceptableUsePolicy
        {
            u"Kestova è pensata per un allevamento responsabile, il benessere animale e registri onesti, e Lei si impegna a non utilizzarla per:\n"
            u"- memorizzare o presentare come autentici risultati falsi di salute, del DNA o di test genetici;\n"
            u"- far passare un incrocio o un gatto «di design» per una razza pura riconosciuta;\n"
            u"- violare le leggi sul benessere animale o sulle autorizzazioni all'allevamento del luogo in cui alleva o vende gatti;\n"
            u"- memorizzare contenuti illeciti o contenuti che violano i diritti altrui."_s,
            u"La presente politica non sostituisce le leggi e gli standard di benessere animale che si applicano a Lei. Può annotare nelle impostazioni le norme locali che La riguardano."_s,
        },
        // emergencyDisclaimer
        {
            u"Le informazioni di emergenza di Kestova elencano segnali d'allarme che richiedono un intervento veterinario urgente, tra cui difficoltà respiratorie, collasso, emorragia grave, parto prolungato, grave sofferenza, un gattino che non reagisce, sospetta eclampsia, grave debolezza, convulsioni e dolore intenso."_s,
            u"Questo elenco ha uno scopo puramente informativo. Di fronte a uno qualsiasi di questi segnali, contatti immediatamente un veterinario o un servizio di pronto soccorso veterinario; non faccia affidamento su nulla di quanto contenuto nell'App e non tenti alcun trattamento di propria iniziativa sulla base dei suoi contenuti. L'App non può valutare una situazione in tempo reale."_s,
        },
        // limitationOfLiability
        {
            u"Nella misura massima consentita dalla legge, {author} non è responsabile di danni indiretti, incidentali o consequenziali derivanti dall'uso di Kestova, compresi gli esiti riproduttivi o sanitari degli animali e le perdite economiche o di dati, anche qualora {author} sia stato informato della possibilità di tali danni."_s,
            u"L'App informa e organizza; non effettua alcuna valutazione veterinaria, genetica o legale, e {author} non è responsabile delle decisioni che Lei prende. Resta ferma ogni responsabilità che la normativa applicabile a tutela dei consumatori non consente di limitare."_s,
        },
        // warrantyDisclaimer
        {
            u"Nella misura consentita dalla legge, {author} fornisce Kestova «così com'è» e «come disponibile», senza garanzie di alcun tipo, espresse o implicite, comprese le garanzie di commerciabilità, di idoneità a uno scopo particolare e di non violazione di diritti altrui."_s,
            u"{author} non garantisce che l'App funzioni senza interruzioni o errori, né che i suoi calcoli, i dati di riferimento forniti o i contenuti formativi siano completi o privi di errori; consulti il documento «{geneticsDisclaimer}» e il principio di non inventare informazioni descritto nel documento «{thirdPartyNotice}». Laddove la legge non consenta tali esclusioni, esse si applicano solo nella misura consentita."_s,
        },
        // appStoreDisclaimer
        {
            u"Kestova è distribuita tramite piattaforme di app store e sul web. Ogni piattaforma ha i propri termini, che si applicano a Lei in aggiunta ai termini dell'App."_s,
            u"{author}, e non la piattaforma, è l'unico responsabile dell'App, dei suoi contenuti e delle sue funzioni. La piattaforma si limita a rendere disponibile l'App."_s,
        },
    };
}
