/*
 * Supplies the German paragraphs of the legal documents as raw text with placeholders.
 * buildLegalDocuments picks an entry by its position, and assembleBody puts in the author, the
 * year and the titles of other documents, joins the paragraphs with blank lines and adds the
 * credit line. The texts therefore hold neither their own title nor that closing line. They also
 * describe what the app does with data, such as keeping it on the device, offering backups and
 * asking before deleting, so a change in that behaviour calls for a change in the wording here.
 */
#include "services/legal/legal_bodies.h"

using namespace Qt::Literals::StringLiterals;

// The 15 entries must keep the order of LegalDocumentId; the comment above each names its member
// but has no effect. If the third entry, eula, were dropped, the welfare text would appear under
// the licence title, each later text would move up by one, and the last document would hold only
// its credit line. The number of paragraphs in an entry is free. References to other documents are
// worded as "das Dokument" or "die Dokumente" followed by the quoted placeholder, so that the
// inserted title needs no German case ending.
QList<QStringList> legalBodiesDe()
{
    return {
        // termsOfUse
        {
            u"Diese Nutzungsbedingungen regeln Ihre Nutzung von Kestova, einer Anwendung zur Führung der Unterlagen einer Katzenzucht, die von {author} entwickelt und herausgegeben wird. Indem Sie die App installieren oder nutzen, stimmen Sie diesen Bedingungen zu; wenn Sie nicht zustimmen, installieren und nutzen Sie die App bitte nicht."_s,
            u"Sie sind für die Richtigkeit und Vollständigkeit der Angaben, die Sie in die App eingeben, und für deren Verwendung verantwortlich, einschließlich aller Zucht-, Gesundheits- und Genetikentscheidungen, die Sie auf Grundlage Ihrer Aufzeichnungen treffen."_s,
            u"Die App ist ein Werkzeug zur Dokumentation, Information und Planung. Sie ersetzt weder die tierärztliche Versorgung noch eine genetische Beratung oder eine Rechtsberatung. Bitte lesen Sie die Dokumente „{welfareDisclaimer}“, „{geneticsDisclaimer}“ und „{breedingDecisionDisclaimer}“."_s,
            u"Sie verpflichten sich, die App nicht missbräuchlich zu nutzen: Sie werden ihren Betrieb weder stören noch beeinträchtigen, sie nicht zurückentwickeln, dekompilieren oder disassemblieren, soweit dies nicht nach geltendem Recht ausdrücklich zulässig ist, und sie nicht für rechtswidrige Zwecke verwenden. Das Dokument „{acceptableUsePolicy}“ beschreibt weitere unzulässige Nutzungen."_s,
            u"{author} kann diese Bedingungen von Zeit zu Zeit ändern. Wenn Sie die App nach einer Änderung weiter nutzen, akzeptieren Sie die geänderten Bedingungen. Diese Bedingungen unterliegen dem Recht Ihres Wohnsitzes; sie lassen die Rechte unberührt, die Ihnen die Verbraucherschutzvorschriften an Ihrem Wohnsitz gewähren."_s,
        },
        // privacyPolicy
        {
            u"Kestova ist eine lokale Anwendung, die in erster Linie offline arbeitet. Alle Aufzeichnungen, die Sie darin führen, darunter Katzen, Gesundheit, DNA- und Genetikergebnisse, Stammbäume, Zuchtdaten, Würfe, Kitten, Käufer, Aufgaben und Ausgaben, bleiben auf Ihrem Gerät. Sie werden weder an einen Server von {author} gesendet noch dort gespeichert."_s,
            u"Die App speichert auf Ihrem Gerät:\n"
            u"- die Angaben, die Sie zu Ihren Katzen, zu Rassen, Gesundheit, Gentests, Stammbäumen, Tierwohl-Bewertungen und zum Temperament eingeben;\n"
            u"- Ihre Aufzeichnungen zu Zucht, Würfen, Kitten, Käuferkontakten und Ausgaben;\n"
            u"- Fotos und Dokumente, die Sie diesen Aufzeichnungen beifügen (nicht auf der Web-Plattform);\n"
            u"- Ihre Einstellungen, etwa die Sprache und ähnliche Präferenzen."_s,
            u"Die App lädt Ihre Daten nicht hoch, verwendet keine Analyse- oder Absturzberichtsdienste und gibt Ihre Daten nicht zu Werbezwecken weiter. Sollte jemals eine solche Option hinzukommen, würde zuvor diese Erklärung geändert, und die Option würde Ihre ausdrückliche Einwilligung voraussetzen."_s,
            u"Sie behalten die Kontrolle über Ihre Daten: In den Einstellungen können Sie sie exportieren, eine Sicherung erstellen, eine Sicherung wiederherstellen und einen Teil oder alle Ihre Daten löschen. Siehe die Dokumente „{dataBackupDisclaimer}“ und „{dataDeletionPolicy}“."_s,
            u"Datenschutz von Kindern: Die App richtet sich nicht an Kinder und erhebt keine Informationen von ihnen. Alle Daten werden lokal und von Hand von einer erwachsenen Person eingegeben."_s,
            u"Internationale Nutzer: Da Ihre Daten lokal auf Ihrem Gerät gespeichert werden, überschreiten sie durch die App keine Landesgrenzen."_s,
            u"Bei Fragen zu dieser Erklärung können Sie {author} über den Eintrag der App im App-Store kontaktieren."_s,
        },
        // eula
        {
            u"{author} gewährt Ihnen eine persönliche, nicht ausschließliche, nicht übertragbare und widerrufliche Lizenz, Kestova auf Ihren eigenen Geräten zu installieren und zu nutzen, um die Unterlagen Ihrer eigenen Katzenzucht und Ihrer Zuchttätigkeit zu führen. Die App wird Ihnen lizenziert, nicht verkauft; {author} behält alle Rechte, die Ihnen dieser Vertrag nicht ausdrücklich einräumt."_s,
            u"Sie dürfen die App weder kopieren, verändern, weiterverbreiten, unterlizenzieren oder verkaufen noch zurückentwickeln, dekompilieren oder disassemblieren, soweit dies nicht nach geltendem Recht ausdrücklich zulässig ist. Sie dürfen keine Urheberrechts-, Marken- oder sonstigen Hinweise in der App entfernen oder verändern."_s,
            u"Die Aufzeichnungen, die Sie in der App führen, gehören Ihnen. Sie werden {author} nicht lizenziert und bleiben Ihr Eigentum. Siehe die Dokumente „{privacyPolicy}“ und „{dataDeletionPolicy}“."_s,
            u"Diese Lizenz endet automatisch, wenn Sie gegen diesen Vertrag verstoßen oder die App deinstallieren. {author} kann die App und diesen Vertrag von Zeit zu Zeit aktualisieren."_s,
        },
        // welfareDisclaimer
        {
            u"Die Werkzeuge von Kestova für die Tierwohl-Bewertung, die Beobachtung des Temperaments und die Überprüfung von Zuchtvorhaben sind Informationshilfen. Sie helfen Ihnen, Auffälligkeiten zu erkennen und festzuhalten, die Sie mit einem Tierarzt besprechen sollten; sie stellen niemals eine Diagnose, behandeln keine Erkrankung und treffen keine tierärztlichen Entscheidungen."_s,
            u"Nichts in der App ersetzt eine Untersuchung am Tier, ein fachliches Urteil oder eine Notfallversorgung. Wenn Sie Zweifel an der Gesundheit, dem Wohlergehen oder der Zuchttauglichkeit einer Katze haben, wenden Sie sich an einen approbierten Tierarzt. Siehe auch das Dokument „{emergencyDisclaimer}“."_s,
        },
        // geneticsDisclaimer
        {
            u"Die Genetik-Werkzeuge von Kestova, darunter der Vererbungsrechner sowie die Werkzeuge für den Inzuchtkoeffizienten (COI) und den Verwandtschaftsgrad, liefern statistische Erwartungswerte auf Grundlage der Gentests und Stammbäume, die Sie erfasst haben. Sie sagen niemals das genaue Ergebnis eines Wurfs voraus und ersetzen keinen DNA-Test."_s,
            u"Der in der App angezeigte COI ist eine aus dem Stammbaum berechnete Schätzung, keine Messung der DNA der Katze. Er ist nur so vollständig wie die erfassten Stammbaumdaten, und die App weist Sie darauf hin, wenn die Aufzeichnungen unvollständig sind."_s,
            u"Wenden Sie sich bei Zuchtentscheidungen an einen auf Genetik spezialisierten Tierarzt oder an den Tierarzt Ihrer Katze."_s,
        },
        // breedingDecisionDisclaimer
        {
            u"Die Bildschirme von Kestova zur Zuchtverträglichkeit und zur Überprüfung von Zuchtentscheidungen fassen zusammen, was für zwei Katzen erfasst ist, und weisen auf fehlende Angaben hin. Sie erklären eine Verpaarung niemals für garantiert sicher oder für freigegeben; sie empfehlen lediglich eine weitere Prüfung, zusätzliche Tests oder eine tierärztliche Beratung oder benennen ein genetisches Risiko."_s,
            u"Diese Bildschirme kennen nur das, was eingegeben wurde, und können keine Entscheidung treffen. Die Entscheidung über eine Verpaarung und die Verantwortung dafür liegen bei Ihnen und Ihrem Tierarzt."_s,
        },
        // copyrightNotice
        {
            u"Die Software von Kestova, ihre Oberflächengestaltung und ihre eigenen Textinhalte sind Eigentum von {author}, Copyright © {year}. Alle Rechte, die im Dokument „{eula}“ nicht ausdrücklich eingeräumt werden, bleiben vorbehalten."_s,
            u"{author} beansprucht kein Eigentum an Rassestandards, an den Namen und Marken von Katzenvereinen und Zuchtbuchstellen oder an Fotos, Logos und Dokumenten Dritter, die Sie Ihren Aufzeichnungen beifügen. Siehe das Dokument „{thirdPartyNotice}“. Die von Ihnen eingegebenen Aufzeichnungen bleiben Ihr Eigentum."_s,
        },
        // thirdPartyNotice
        {
            u"Kestova enthält einen kleinen mitgelieferten Bestand an Rasse-Referenzdaten: zu jeder Rasse Name, Herkunft, Gruppe, typische Größe und Lebenserwartung sowie allgemeine Hinweise zum Tierwohl. Diese Daten sind zurückhaltend aus allgemein verfügbarem Wissen zusammengestellt, und der Eintrag jeder Rasse zeigt, welche Angaben ausgefüllt sind und welche nicht. Sie folgen dem Grundsatz, keine Informationen zu erfinden: Wo eine Angabe nicht verlässlich bekannt ist, bleibt sie leer, statt erfunden zu werden."_s,
            u"Die App beruht auf Open-Source-Softwarepaketen, die jeweils unter ihrer eigenen Lizenz verwendet werden; sie sind auf der Lizenzseite des Info-Bildschirms aufgeführt. Die in der App genannten Namen von Katzenzuchtverbänden und Zuchtbuchstellen gehören ihren jeweiligen Organisationen und werden nur zur Kennzeichnung genannt."_s,
        },
        // dataBackupDisclaimer
        {
            u"Kestova speichert Ihre Aufzeichnungen auf Ihrem Gerät; für deren Sicherung sind daher Sie selbst verantwortlich. Auf der Datenseite der Einstellungen können Sie eine Sicherung erstellen, eine Sicherung wiederherstellen und Ihre Daten exportieren. Nutzen Sie diese Funktionen regelmäßig und stets, bevor Sie die App deinstallieren, Ihr Gerät ersetzen oder den Speicher der App löschen."_s,
            u"{author} kann Daten, die durch einen Geräteausfall, eine Deinstallation, das Löschen von Daten durch das System oder eine verlorene Sicherungsdatei verloren gehen, nicht wiederherstellen und haftet nicht für einen solchen Verlust. Eine Wiederherstellung folgt den im Dokument „{dataDeletionPolicy}“ beschriebenen Schutzvorkehrungen: Bevor etwas ersetzt wird, zeigt die App das Datum, die Größe und die Anzahl der Datensätze der Sicherung an."_s,
        },
        // dataDeletionPolicy
        {
            u"In Kestova löschen Sie einzelne Datensätze auf ihrem jeweiligen Bildschirm und alle Daten auf einmal über den Eintrag zum Löschen aller Daten auf der Datenseite der Einstellungen."_s,
            u"Das Löschen aller Daten kann nicht rückgängig gemacht werden. Es entfernt alle Katzen-, Gesundheits-, Genetik-, Stammbaum-, Zucht-, Wurf-, Kitten-, Aufgaben-, Ausgaben- und Referenzdatensätze auf Ihrem Gerät samt den beigefügten Fotos und Dokumenten, einschließlich der Kopien Ihrer Fotos, die die App in ihrem Fotoordner ablegt. Es erfordert eine ausdrückliche Bestätigung, die benennt, was entfernt wird, sodass es nie durch ein einziges versehentliches Tippen geschieht."_s,
        },
        // acceptableUsePolicy
        {
            u"Kestova ist auf verantwortungsvolle Zucht, Tierwohl und ehrliche Aufzeichnungen ausgerichtet, und Sie verpflichten sich, die App nicht zu verwenden, um:\n"
            u"- falsche Gesundheits-, DNA- oder Gentestergebnisse zu speichern oder als echt darzustellen;\n"
            u"- eine Mischlings- oder Designerkreuzung als anerkannte Rassekatze auszugeben;\n"
            u"- gegen die Tierschutz- oder Zuchtgenehmigungsvorschriften des Ortes zu verstoßen, an dem Sie Katzen züchten oder verkaufen;\n"
            u"- rechtswidrige Inhalte oder Inhalte zu speichern, die Rechte anderer verletzen."_s,
            u"Diese Richtlinie ersetzt nicht die Gesetze und Tierschutzstandards, die für Sie gelten. Sie können die für Sie geltenden örtlichen Vorschriften in den Einstellungen festhalten."_s,
        },
        // emergencyDisclaimer
        {
            u"Die Notfallinformationen von Kestova führen Warnzeichen auf, die eine dringende tierärztliche Versorgung erfordern, darunter Atemnot, Zusammenbruch, starke Blutungen, eine verlängerte Geburt, deutliche Anzeichen schweren Leidens, ein nicht reagierendes Kitten, Verdacht auf Eklampsie, starke Schwäche, Krampfanfälle und starke Schmerzen."_s,
            u"Diese Liste dient nur der Aufklärung. Wenden Sie sich bei jedem dieser Anzeichen sofort an einen Tierarzt oder einen tierärztlichen Notdienst; verlassen Sie sich auf nichts in der App und versuchen Sie keine eigene Behandlung auf Grundlage ihrer Inhalte. Die App kann eine Situation nicht in Echtzeit beurteilen."_s,
        },
        // limitationOfLiability
        {
            u"Soweit gesetzlich zulässig, haftet {author} nicht für mittelbare Schäden, Neben- oder Folgeschäden, die aus Ihrer Nutzung von Kestova entstehen, etwa in Bezug auf Zuchtergebnisse oder die Gesundheit von Tieren, auf finanzielle Verluste oder auf Datenverluste, selbst wenn {author} auf die Möglichkeit solcher Schäden hingewiesen wurde."_s,
            u"Die App informiert und organisiert; sie trifft keine tierärztlichen, genetischen oder rechtlichen Feststellungen, und {author} ist für Ihre Entscheidungen nicht verantwortlich. Eine Haftung, die nach geltendem Verbraucherschutzrecht nicht beschränkt werden darf, bleibt unberührt."_s,
        },
        // warrantyDisclaimer
        {
            u"Soweit gesetzlich zulässig, stellt {author} Kestova „wie besehen“ und „wie verfügbar“ bereit, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art, einschließlich der Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter."_s,
            u"{author} gewährleistet nicht, dass die App ohne Unterbrechungen oder Fehler funktioniert oder dass ihre Berechnungen, die mitgelieferten Referenzdaten oder die Lerninhalte vollständig oder fehlerfrei sind; siehe das Dokument „{geneticsDisclaimer}“ und den im Dokument „{thirdPartyNotice}“ beschriebenen Grundsatz, keine Informationen zu erfinden. Soweit das Gesetz diese Ausschlüsse nicht zulässt, gelten sie nur im zulässigen Umfang."_s,
        },
        // appStoreDisclaimer
        {
            u"Kestova wird über App-Store-Plattformen und im Web vertrieben. Jede Plattform hat eigene Bedingungen, die zusätzlich zu den Bedingungen der App für Sie gelten."_s,
            u"Allein {author}, nicht die Plattform, ist für die App, ihre Inhalte und ihre Funktionen verantwortlich. Die Plattform stellt die App lediglich zur Verfügung."_s,
        },
    };
}
