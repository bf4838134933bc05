/*
 * Assembles the legal documents in five languages from a title table and per-language body
 * paragraphs. Titles, bodies and enum names are matched purely by position in LegalDocumentId
 * order, so the lists must keep the same order and length. The path runs from buildLegalDocuments,
 * which loads titles and bodies once per call, to assembleBody, which fills the placeholders of
 * one document in one language and adds the credit line.
 */
#include "services/legal/build_legal_documents.h"

#include "domain/models/enum_names.h"
#include "services/app_author.h"
#include "services/legal/legal_bodies.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Languages in the order of LocalizedText's fields.
enum class LegalLanguage { en, fr, es, de, it };
// Must equal the number of LegalLanguage members: it sizes the title rows and the body array, and
// bounds the loop that casts numbers to languages. A new language also needs a column in each
// title row, a case in legalBodies and an entry in both initializers of buildLegalDocuments.
constexpr int legalLanguageCount = 5;

using LegalTitles = std::array<QString, legalLanguageCount>;

} // namespace

// One row per document in LegalDocumentId order: en, fr, es, de, it.
static QList<LegalTitles> legalTitles()
{
    // The row's position is its sole link to its document, so a new document goes in at the place
    // its id has in the enum. A row with fewer than five strings still compiles and leaves the
    // remaining titles empty.
    return {
        {u"Terms of Use"_s, u"Conditions d'utilisation"_s, u"Términos de uso"_s,
         u"Nutzungsbedingungen"_s, u"Termini di utilizzo"_s},
        {u"Privacy Policy"_s, u"Politique de confidentialité"_s, u"Política de privacidad"_s,
         u"Datenschutzerklärung"_s, u"Informativa sulla privacy"_s},
        {u"End User License Agreement"_s, u"Contrat de licence utilisateur final"_s,
         u"Contrato de licencia de usuario final"_s, u"Endbenutzer-Lizenzvertrag"_s,
         u"Contratto di licenza con l'utente finale"_s},
        {u"Animal Welfare & Veterinary Disclaimer"_s,
         u"Avertissement sur le bien-être animal et les soins vétérinaires"_s,
         u"Aviso sobre bienestar animal y veterinario"_s, u"Tierschutz- und Tierarzt-Hinweis"_s,
         u"Avviso sul benessere animale e veterinario"_s},
        {u"Genetics Information Disclaimer"_s, u"Avertissement sur les informations génétiques"_s,
         u"Aviso sobre información genética"_s, u"Hinweis zu genetischen Informationen"_s,
         u"Avviso sulle informazioni genetiche"_s},
        {u"Breeding Decision Disclaimer"_s, u"Avertissement sur les décisions d'élevage"_s,
         u"Aviso sobre decisiones de cría"_s, u"Hinweis zu Zuchtentscheidungen"_s,
         u"Avviso sulle decisioni riproduttive"_s},
        {u"Intellectual Property / Copyright Notice"_s,
         u"Propriété intellectuelle / Avis de droit d'auteur"_s,
         u"Propiedad intelectual / Aviso de derechos de autor"_s,
         u"Geistiges Eigentum / Urheberrechtshinweis"_s,
         u"Proprietà intellettuale / Avviso di copyright"_s},
        {u"Third-Party Content Notice"_s, u"Avis relatif au contenu tiers"_s,
         u"Aviso sobre contenido de terceros"_s, u"Hinweis zu Inhalten Dritter"_s,
         u"Avviso sui contenuti di terze parti"_s},
        {u"Data Backup & Data Loss Disclaimer"_s,
         u"Avertissement sur la sauvegarde et la perte de données"_s,
         u"Aviso sobre copias de seguridad y pérdida de datos"_s,
         u"Hinweis zu Datensicherung und Datenverlust"_s, u"Avviso su backup e perdita di dati"_s},
        {u"User Data Deletion Policy"_s, u"Politique de suppression des données utilisateur"_s,
         u"Política de eliminación de datos del usuario"_s,
         u"Richtlinie zur Löschung von Benutzerdaten"_s, u"Politica di eliminazione dei dati utente"_s},
        {u"Acceptable Use Policy"_s, u"Politique d'utilisation acceptable"_s,
         u"Política de uso aceptable"_s, u"Richtlinie zur akzeptablen Nutzung"_s,
         u"Politica di uso accettabile"_s},
        {u"Medical/Veterinary Emergency Disclaimer"_s, u"Avertissement d'urgence médicale/vétérinaire"_s,
         u"Aviso de emergencia médica/veterinaria"_s, u"Medizinischer/Tierärztlicher Notfallhinweis"_s,
         u"Avviso di emergenza medica/veterinaria"_s},
        {u"Limitation of Liability"_s, u"Limitation de responsabilité"_s,
         u"Limitación de responsabilidad"_s, u"Haftungsbeschränkung"_s,
         u"Limitazione di responsabilità"_s},
        {u"Warranty Disclaimer"_s, u"Avis de non-garantie"_s, u"Aviso de exclusión de garantía"_s,
         u"Gewährleistungsausschluss"_s, u"Esclusione di garanzia"_s},
        {u"App Store / Platform Disclaimer"_s,
         u"Avis relatif à la boutique d'applications / plateforme"_s,
         u"Aviso sobre la tienda de aplicaciones / plataforma"_s, u"App-Store-/Plattform-Hinweis"_s,
         u"Avviso su store/piattaforma"_s},
    };
}

// There is no default case, so that compilers which check switches over enums can warn when a
// language is added without its bodies.
static QList<QStringList> legalBodies(LegalLanguage language)
{
    switch (language) {
    case LegalLanguage::en: return legalBodiesEn();
    case LegalLanguage::fr: return legalBodiesFr();
    case LegalLanguage::es: return legalBodiesEs();
    case LegalLanguage::de: return legalBodiesDe();
    case LegalLanguage::it: return legalBodiesIt();
    }
    // Reached only by a value outside the enum; such a language would get documents holding
    // nothing but the credit line.
    return {};
}

// Joins the paragraphs with blank lines after filling in the placeholders, and closes
// with the credit line. The author name goes in last so that nothing in it is read as
// a placeholder.
static QString assembleBody(const QStringList& paragraphs, const QList<LegalTitles>& titles,
                            LegalLanguage language, const QString& authorName, int year)
{
    // These names are in the same order as the title rows, so index i stands for the same document
    // in both.
    const QStringList& names = enumNames<LegalDocumentId>();
    const QString yearText = QString::number(year);
    QStringList out;
    out.reserve(paragraphs.size() + 1);
    // Taken by value because replace edits in place and the source paragraphs are const.
    for (QString paragraph : paragraphs) {
        // In the German text {eula} is document 2 and language 3, so it becomes titles[2][3],
        // "Endbenutzer-Lizenzvertrag". The braces are part of the search text, so a name that is
        // merely contained in a longer one doesn't match. A misspelt placeholder matches nothing
        // and stays visible in the document.
        for (qsizetype i = 0; i < names.size(); ++i)
            paragraph.replace(u'{' + names[i] + u'}', titles[i][static_cast<int>(language)]);
        paragraph.replace(u"{year}"_s, yearText);
        paragraph.replace(u"{author}"_s, authorName);
        out.append(paragraph);
    }
    // Added after the loop, so braces in the author name stay as they are here too. It is also why
    // one more place than the number of paragraphs is reserved.
    out.append(u"© "_s + authorName + u' ' + yearText + u'.');
    return out.join(u"\n\n"_s);
}

QList<LegalDocument> buildLegalDocuments(int year)
{
    // The name is asked for at each call and not kept, so the result follows what appAuthorName
    // returns at that moment.
    return buildLegalDocuments(year, appAuthorName());
}

QList<LegalDocument> buildLegalDocuments(int year, const QString& authorName)
{
    // Loaded once and shared by the 15 documents in 5 languages, which makes 75 bodies. Mind the
    // opposite index order: titles go by document and then language, bodies by language and then
    // document.
    const QList<LegalTitles> titles = legalTitles();
    std::array<QList<QStringList>, legalLanguageCount> bodies;
    for (int l = 0; l < legalLanguageCount; ++l)
        bodies[l] = legalBodies(static_cast<LegalLanguage>(l));

    // Captures by reference, which holds because the lambda is called only within this function.
    auto body = [&](qsizetype index, LegalLanguage language) {
        // value() gives an empty paragraph list when a language has too few documents, so that
        // body shrinks to its credit line instead of reading out of range.
        return assembleBody(bodies[static_cast<int>(language)].value(index), titles, language,
                            authorName, year);
    };

    QList<LegalDocument> documents;
    const QList<LegalDocumentId>& ids = enumMembers<LegalDocumentId>();
    documents.reserve(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // Unlike the bodies, titles are indexed without a fallback: there must be at least as many
        // rows as ids.
        const LegalTitles& title = titles[i];
        // Title indexes 0 to 4 follow LegalLanguage. Designated initializers must name the fields
        // in the order they are declared, so a reordered LocalizedText needs a change here as
        // well.
        documents.append(LegalDocument{
            .id = ids[i],
            .title = {.en = title[0], .fr = title[1], .es = title[2], .de = title[3], .it = title[4]},
            .body = {.en = body(i, LegalLanguage::en),
                     .fr = body(i, LegalLanguage::fr),
                     .es = body(i, LegalLanguage::es),
                     .de = body(i, LegalLanguage::de),
                     .it = body(i, LegalLanguage::it)},
        });
    }
    return documents;
}
