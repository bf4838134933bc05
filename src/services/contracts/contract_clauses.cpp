/*
 * Turns a contract's data into the numbered headings and paragraphs of its legal text.
 * contractClausesFor picks one builder by the contract type, and each builder returns a new list
 * in print order, with no state kept between calls. The two kitten agreements write their own
 * opening clauses, fill in the money amounts and then append the common kitten clauses, numbered
 * to follow on. The remaining builders take no data and return fixed wording, which leaves the
 * variable details to what the parties agree or record elsewhere.
 */
#include "services/contracts/contract_clauses.h"

// Lets the lists below give a heading followed by a braced list, in which each element becomes one
// paragraph. The heading has to arrive with its number already in it, as nothing here adds or
// checks one.
static ContractClause clause(const QString& title, const QStringList& paragraphs)
{
    // The struct is an aggregate, so the values are matched by position: the heading goes to its
    // first field and the paragraphs to its second.
    return ContractClause{title, paragraphs};
}

// Each number is first plus a fixed offset from 0 to 6, so a caller passes the count of its own
// clauses plus one: 4 gives headings 4 to 10, and 3 gives 3 to 9. The wording uses "Kitten" and
// "Purchase Price" without defining them. Both kitten agreements do so in their first two clauses,
// and a new caller would have to define them ahead of these clauses too.
QList<ContractClause> kittenCommonClauses(int first)
{
    // The offsets are written out by hand at each use. A clause inserted in the middle needs its
    // own offset and a shift of those after it, or two headings would carry the same number; one
    // added at the end takes offset 7.
    const auto numbered = [first](int offset, const char* title) {
        // QStringLiteral accepts only a literal, and title is a pointer parameter, so the heading
        // is converted at run time instead. Offset 2 with first = 4 gives "6. Vaccinations".
        return QString::number(first + offset) + QStringLiteral(". ") + QString::fromUtf8(title);
    };
    // The twelve weeks in the retention clause, also given as 84 days (12 x 7), are repeated in
    // the opening clauses of both kitten agreements, so a change here has to be made there too.
    // The one-half deposit in the selection clause likewise matches the price clause of the
    // reservation. Adjacent string pieces are joined with nothing between them, so each piece
    // except the last of a paragraph must end with its own space.
    return {
        clause(numbered(0, "Selection of the Kitten (\"Pick of the Litter\")"),
               {QStringLiteral(
                   "Purchaser has no right to select, choose or take a \"pick of the litter\" before the kittens of "
                   "the litter reach eight (8) weeks of age. Any such right belongs only to a purchaser who by that "
                   "time has either (a) paid the Purchase Price in full or (b) reserved the Kitten by paying "
                   "one-half (1/2) of the asking price as a deposit, with the remainder due at delivery. Unless the "
                   "Additional Notes provide otherwise, selection proceeds in the order in which Breeder received "
                   "those payments or reservations.")}),
        clause(numbered(1, "Retention by Breeder; Delivery"),
               {QStringLiteral(
                    "Breeder shall keep and care for the Kitten at Breeder's premises and at Breeder's expense until "
                    "the Kitten has reached no fewer than twelve (12) weeks (84 days) of age, and shall in no event "
                    "transfer possession of the Kitten before that age. Delivery shall take place at Breeder's "
                    "premises, or at another place agreed in writing, on a date agreed by the parties after the "
                    "Kitten reaches twelve (12) weeks of age."),
                QStringLiteral(
                    "Risk of loss of the Kitten and responsibility for its care remain with Breeder until delivery. "
                    "If before delivery the Kitten dies or cannot be delivered through no fault of Purchaser, "
                    "Breeder shall, at Purchaser's option, either refund in full all sums paid under this Agreement "
                    "or offer a kitten of comparable quality from the same or a later litter.")}),
        clause(numbered(2, "Vaccinations"),
               {QStringLiteral(
                    "Before delivery, Breeder shall have administered to the Kitten at least its first two core "
                    "combination vaccinations against feline panleukopenia, feline herpesvirus-1 and feline "
                    "calicivirus (FVRCP), shall have had the Kitten microchipped and examined by a licensed "
                    "veterinarian, and shall give Purchaser a written record of those vaccinations (product and "
                    "dates), together with any deworming records and any FeLV/FIV test records of the Kitten or its "
                    "parents."),
                QStringLiteral(
                    "From delivery, Purchaser alone, as the new owner, is responsible for completing the Kitten's "
                    "vaccination series (boosters, and rabies vaccination where local law requires it) as "
                    "Purchaser's licensed veterinarian directs, ordinarily through at least sixteen (16) weeks of "
                    "age. Breeder bears no liability for any illness attributable to Purchaser's failure to complete "
                    "the vaccination series.")}),
        clause(numbered(3, "Veterinary Examination"),
               {QStringLiteral(
                   "Purchaser is strongly encouraged to have the Kitten examined by a licensed veterinarian of "
                   "Purchaser's choosing within three (3) business days after delivery. Any health warranty given by "
                   "Breeder is set out in a separate Health Guarantee, where one has been issued, which is "
                   "incorporated into this Agreement by reference.")}),
        clause(numbered(4, "Registration and Title"),
               {QStringLiteral(
                   "Title to the Kitten passes to Purchaser on delivery, provided that the Purchase Price has been "
                   "paid in full. Breeder shall furnish any registration application or registration papers for the "
                   "Kitten on payment in full. Any limited or non-breeding registration, and its conditions, are "
                   "stated in the Additional Notes.")}),
        clause(numbered(5, "Entire Agreement; Signatures"),
               {QStringLiteral(
                   "This Agreement is the entire agreement of the parties concerning the Kitten and supersedes all "
                   "prior discussions. It may be amended only in a writing signed by all parties. It is not binding "
                   "until signed and dated by Breeder and by each Purchaser named in it. It may be signed in "
                   "counterparts, and a signed copy delivered by e-mail or other electronic means is as effective "
                   "as the signed paper itself.")}),
        clause(numbered(6, "Governing Law"),
               {QStringLiteral(
                   "This Agreement is governed by the laws in force where Breeder resides. Nothing in this Agreement "
                   "limits any right Purchaser has under consumer-protection legislation.")}),
    };
}

// Builds ten clauses: three of its own, then the seven common ones. The order carries meaning,
// because the third clause relies on the "Deposit" defined in the second, and the common clauses
// rely on the "Kitten" and "Purchase Price" defined in the first two.
static QList<ContractClause> reservationClauses(const ContractPdfData& data)
{
    // Price and deposit go in through one arg call, which replaces %1 and %2 in a single pass;
    // chained calls would search the inserted price for markers as well. With "$1,200" and "$600"
    // the text reads "is $1,200" and "namely $600", while a missing amount leaves a line to fill
    // in. The balance paragraph is a separate string, so its marker starts at %1 again. The words
    // "one-half" are fixed and nothing here calculates the amounts, so the caller must supply
    // three figures that agree.
    QList<ContractClause> clauses = {
        clause(QStringLiteral("1. Reservation"),
               {QStringLiteral(
                   "Breeder agrees to reserve the kitten described above (the \"Kitten\") for Purchaser, and "
                   "Purchaser agrees to purchase the Kitten, on the terms of this Agreement.")}),
        clause(QStringLiteral("2. Purchase Price and Deposit"),
               {QStringLiteral(
                    "The total purchase price of the Kitten is %1 (the \"Purchase Price\"). On signing this "
                    "Agreement, Purchaser pays, and Breeder acknowledges receiving, a deposit of one-half (1/2) of "
                    "the Purchase Price, namely %2 (the \"Deposit\").")
                    .arg(data.priceOrBlank(), data.depositOrBlank()),
                QStringLiteral(
                    "The remaining balance of %1 shall be paid in full when Purchaser takes possession of the "
                    "Kitten, which shall be no earlier than the day the Kitten reaches twelve (12) weeks of age. "
                    "Possession of the Kitten is not transferred until the balance has been received in full.")
                    .arg(data.balanceOrBlank())}),
        clause(QStringLiteral("3. Deposit"),
               {QStringLiteral(
                   "The Deposit secures the reservation of the Kitten. Unless the Additional Notes provide "
                   "otherwise, the Deposit is not refundable if Purchaser withdraws from this Agreement, or fails to "
                   "pay the balance and take possession of the Kitten within fourteen (14) days after the Kitten "
                   "reaches twelve (12) weeks of age; in either case Breeder may offer the Kitten to another "
                   "purchaser. The Deposit is refunded in full if Breeder cannot deliver the Kitten.")}),
    };
    // Three clauses come before, so the common ones start at 4. The number is not derived from the
    // list's size: adding or removing a clause above means changing it here as well. Appending a
    // list adds its elements one by one, so the result stays a flat list of ten.
    clauses.append(kittenCommonClauses(4));
    return clauses;
}

// Builds nine clauses: two of its own, then the seven common ones. Of the amounts only the price
// is read; a deposit or balance in the data does not reach the text, which says that nothing more
// is owed.
static QList<ContractClause> purchaseInFullClauses(const ContractPdfData& data)
{
    // The closing words "as provided below" point to the common retention clause, which is number
    // 4 here (3 + 1) but 5 in a reservation. The reference gives no number, so it survives
    // renumbering, yet it needs that clause to come later in the list. Only the first price
    // paragraph has a marker, so only that one gets an arg call; on a string without markers Qt
    // would log a warning and leave the text unchanged.
    QList<ContractClause> clauses = {
        clause(QStringLiteral("1. Sale"),
               {QStringLiteral(
                   "Breeder agrees to sell, and Purchaser agrees to purchase, the kitten described above (the "
                   "\"Kitten\"), on the terms of this Agreement.")}),
        clause(QStringLiteral("2. Purchase Price Paid in Full"),
               {QStringLiteral(
                    "The total purchase price of the Kitten is %1 (the \"Purchase Price\"). Breeder acknowledges "
                    "receiving the Purchase Price in full, and nothing more is owed for the Kitten.")
                    .arg(data.priceOrBlank()),
                QStringLiteral(
                    "Despite payment in full, Breeder keeps the Kitten until it reaches twelve (12) weeks of age, as "
                    "provided below.")}),
    };
    // Two clauses come before, so the numbering goes on at 3 and ends at 9. This start has to move
    // with any change in their count.
    clauses.append(kittenCommonClauses(3));
    return clauses;
}

// Takes no data because the wording states no amounts: the price clause refers to separate payment
// records, so the same text serves for different sales. The parties are "Breeder" and "Buyer"
// here, where the kitten agreements say "Purchaser", and the animal is "the Cat" and not "the
// Kitten". A clause copied between the two kinds needs these terms adapted.
static QList<ContractClause> saleClauses()
{
    // The numbers are part of the literals, so an inserted clause means renumbering the later
    // headings by hand. Clause 1 defines "the Cat" for the rest of the list. Clause 4 brings in a
    // separate Health Guarantee by reference, and clause 8 leans on it with the words
    // "incorporated above", so the health clause has to stay ahead of the limitation of liability.
    return {
        clause(QStringLiteral("1. Sale and Delivery"),
               {QStringLiteral(
                   "Breeder agrees to sell, and Buyer agrees to purchase, the cat described above (\"the Cat\") on "
                   "the terms of this Agreement. Delivery of the Cat to Buyer constitutes Buyer's acceptance of "
                   "these terms.")}),
        clause(QStringLiteral("2. Purchase Price"),
               {QStringLiteral(
                   "The total purchase price, any deposit already paid and the balance due on delivery are as "
                   "separately agreed between the parties and recorded in the financial and payment records kept "
                   "for this sale. This Agreement states no price, so that one signed template serves both "
                   "pet-quality and show-quality placements without amendment.")}),
        clause(QStringLiteral("3. Registration and Papers"),
               {QStringLiteral(
                   "Breeder shall provide any registration application, pedigree and health-testing documents for "
                   "the Cat at transfer. Any limited or non-breeding registration, and the conditions for any later "
                   "change to full registration, are stated in the Notes to this Agreement or in a separate writing "
                   "signed by both parties.")}),
        clause(QStringLiteral("4. Health"),
               {QStringLiteral(
                   "The general health of the Cat is covered by a separate Health Guarantee, where one has been "
                   "issued alongside this Agreement, which is incorporated by reference. Buyer acknowledges having "
                   "had a reasonable opportunity to inspect the Cat, or to have it examined by a veterinarian, "
                   "before delivery.")}),
        clause(QStringLiteral("5. Buyer's Responsibilities"),
               {QStringLiteral(
                   "Buyer shall provide proper food, shelter, veterinary care, enrichment and play, and humane "
                   "treatment for the Cat's lifetime, and shall obey all applicable local, state or provincial and "
                   "federal animal-welfare laws. Buyer shall keep the Cat indoors or with safe, supervised or "
                   "enclosed outdoor access, and shall never have the Cat declawed (onychectomy) or subjected to "
                   "any other non-therapeutic surgery, unless a licensed veterinarian certifies it medically "
                   "necessary for the Cat's own health.")}),
        clause(QStringLiteral("6. Right of First Refusal"),
               {QStringLiteral(
                   "Should Buyer at any time be unable or unwilling to keep the Cat, Buyer shall first offer Breeder "
                   "the opportunity to reclaim the Cat before rehoming, selling or surrendering it to any third "
                   "party or shelter, unless an immediate safety concern makes this impracticable.")}),
        clause(QStringLiteral("7. Representations"),
               {QStringLiteral(
                   "Breeder represents that, to the best of Breeder's knowledge, the information on the Cat's "
                   "breed, age, and health and genetic testing history is accurate as of the date of this "
                   "Agreement. Buyer represents that Buyer is acquiring the Cat as a companion animal (or for a "
                   "purpose separately agreed in writing) and not for resale.")}),
        clause(QStringLiteral("8. Limitation of Liability"),
               {QStringLiteral(
                   "Except as a Health Guarantee incorporated above expressly states, Breeder gives no other "
                   "warranty, express or implied, including as to temperament, litter-box habits or health in "
                   "later life, all of which can be influenced by factors outside Breeder's control after "
                   "delivery.")}),
        clause(QStringLiteral("9. Entire Agreement; Governing Law"),
               {QStringLiteral(
                   "This Agreement, together with any Health Guarantee or other document it expressly incorporates, "
                   "is the entire agreement of the parties on the sale and supersedes any prior oral or written "
                   "understanding. It is governed by the laws of the jurisdiction in which it is signed, without "
                   "regard to conflict-of-laws principles.")}),
    };
}

// The sale and kitten agreements mention a separate Health Guarantee, and this is the wording for
// that contract type. It limits the breeder's liability to the price first paid but prints no
// figure, so the amount has to be known from elsewhere.
static QList<ContractClause> healthGuaranteeClauses()
{
    // The clauses build on one another: the examination in clause 2 is a condition for the whole
    // guarantee, clause 3 says what is covered, clause 4 takes conditions out again, and clauses 5
    // and 6 deal with the remedy and the claim. The length of the guarantee is left to the
    // parties, with a common range given only in brackets, whereas the 72 hours for the
    // examination are fixed in the text and can be changed only by editing it.
    return {
        clause(QStringLiteral("1. Guarantee Period"),
               {QStringLiteral(
                   "Breeder guarantees the Cat against life-threatening congenital or hereditary defects for a "
                   "period stated by the parties (commonly 24-36 months from the date of birth), beginning on the "
                   "date of this Agreement unless otherwise noted.")}),
        clause(QStringLiteral("2. Veterinary Examination"),
               {QStringLiteral(
                   "Buyer shall have the Cat examined by a licensed veterinarian within 72 hours of delivery. This "
                   "Guarantee is void without that examination. A claim under this Guarantee requires a licensed "
                   "veterinarian's written finding of a covered condition.")}),
        clause(QStringLiteral("3. Covered Conditions"),
               {QStringLiteral(
                   "This Guarantee covers life-threatening congenital defects diagnosed by a licensed veterinarian "
                   "and not caused by accident, neglect, improper diet, lack of appropriate veterinary care, or any "
                   "act or omission of Buyer after delivery.")}),
        clause(QStringLiteral("4. Exclusions"),
               {QStringLiteral(
                   "This Guarantee does not cover: cosmetic conditions; conditions common to the breed and "
                   "disclosed before sale; parasites; ringworm; upper-respiratory infections contracted after "
                   "delivery; feline infectious peritonitis (FIP), unless the Notes to this Agreement state "
                   "otherwise; illnesses contracted after delivery; or any condition resulting from Buyer's failure "
                   "to provide appropriate care, vaccination or nutrition.")}),
        clause(QStringLiteral("5. Remedy"),
               {QStringLiteral(
                   "If a covered condition is diagnosed within the guarantee period and is supported by veterinary "
                   "records, Breeder's sole obligation, at Breeder's option, is to replace the Cat with a cat of "
                   "comparable value when one is available, or to refund an agreed portion of the purchase price. "
                   "Breeder may require the return of the affected Cat, or proof of its humane treatment.")}),
        clause(QStringLiteral("6. Claim Procedure"),
               {QStringLiteral(
                   "Buyer shall notify Breeder in writing within a reasonable time (recommended: 7 days) of a "
                   "diagnosis of a covered condition, and shall provide copies of the veterinary records, before "
                   "any remedy is due.")}),
        clause(QStringLiteral("7. Limitation of Liability"),
               {QStringLiteral(
                   "This is the sole and exclusive health guarantee for the Cat and is given in place of all other "
                   "warranties, express or implied. Breeder's liability under this Guarantee shall never exceed the "
                   "purchase price first paid for the Cat.")}),
    };
}

// The agreed age or date, and any sum set as damages, are left to the parties and not read from
// the data. The 30 days allowed for the proof are fixed in the wording.
static QList<ContractClause> spayNeuterClauses()
{
    // "That confirmation" in clause 3 means the veterinary confirmation required by clause 2, so
    // these two must keep their order. The age range in clause 1 holds an en dash, which is
    // outside ASCII, so the source has to be saved and compiled as UTF-8 for it to print
    // correctly.
    return {
        clause(QStringLiteral("1. Obligation to Spay/Neuter"),
               {QStringLiteral(
                   "Buyer shall have the Cat spayed or neutered by a licensed veterinarian by the age or date agreed "
                   "by the parties (commonly by five to six (5–6) months of age, in line with current veterinary "
                   "guidance), unless a veterinarian advises in writing that a later age is medically "
                   "appropriate.")}),
        clause(QStringLiteral("2. Proof of Compliance"),
               {QStringLiteral(
                   "Buyer shall give Breeder written veterinary confirmation of the completed procedure within 30 "
                   "days of the procedure.")}),
        clause(QStringLiteral("3. Registration Status"),
               {QStringLiteral(
                   "The Cat is placed on a limited or non-breeding registration, where the registry offers one, "
                   "until that confirmation is received. Breeder is not required to sign papers for full breeding "
                   "registration until this Agreement has been fully satisfied.")}),
        clause(QStringLiteral("4. Consequences of Non-Compliance"),
               {QStringLiteral(
                   "If Buyer breeds the Cat, or misses the agreed date without a veterinary exemption on file with "
                   "Breeder, Breeder may pursue any remedy available at law. The parties may agree in advance to "
                   "state that remedy as liquidated damages of a specific amount, reflecting how difficult actual "
                   "damages are to prove.")}),
    };
}

// The parties here are the owners of two cats, not a breeder and a buyer. The wording takes the
// cat described above it to be the dam, so the description printed with this type has to be hers
// and not the stud's.
static QList<ContractClause> studClauses()
{
    // Clause 1 must come first because it defines "Stud Owner" and "Dam Owner", which later
    // clauses use without explanation. The fee, the number of kittens that makes a "live litter"
    // and the choice of a kitten are all left to the parties' agreement, which is why no value is
    // inserted anywhere in the list.
    return {
        clause(QStringLiteral("1. Stud Service"),
               {QStringLiteral(
                   "The owner of the stud cat (\"Stud Owner\") shall provide stud service to the dam described "
                   "above, owned by the other party (\"Dam Owner\"), for the fee and on the terms separately "
                   "agreed.")}),
        clause(QStringLiteral("2. Health Representations"),
               {QStringLiteral(
                   "Each party represents that, to its knowledge, its cat is free of communicable disease, has "
                   "tested negative for feline leukaemia virus (FeLV) and feline immunodeficiency virus (FIV) within "
                   "the agreed period, and is current on the age-appropriate health testing and vaccinations "
                   "relevant to breeding. Each party discloses its cat's blood type (A, B or AB). Both parties "
                   "acknowledge that a type B queen mated to a type A or AB stud requires a plan to prevent "
                   "neonatal isoerythrolysis in the kittens.")}),
        clause(QStringLiteral("3. Live Litter Guarantee"),
               {QStringLiteral(
                   "If the mating results in no confirmed pregnancy, or in fewer live kittens than the number the "
                   "parties agreed makes a \"live litter,\" Stud Owner shall give one repeat mating at no further "
                   "stud fee, subject to the availability and health of both cats, or shall refund the stud fee as "
                   "separately agreed.")}),
        clause(QStringLiteral("4. Kitten/Fee Arrangement"),
               {QStringLiteral(
                   "Whether the fee is a flat payment, a \"pick of the litter\" kitten or another arrangement, and "
                   "its details (which kitten, and chosen by when), are recorded in the Notes to this Agreement or "
                   "in a separate writing signed by both parties.")}),
        clause(QStringLiteral("5. Registration of the Litter"),
               {QStringLiteral(
                   "Stud Owner shall give Dam Owner a signed stud service certificate or registration application, "
                   "as the registry requires, promptly after the kittening is confirmed, so that the litter can be "
                   "registered.")}),
        clause(QStringLiteral("6. Liability"),
               {QStringLiteral(
                   "Unless otherwise agreed in writing, each party bears its own cat's care, transport and "
                   "veterinary costs during the arranged mating. Neither party guarantees the temperament, health "
                   "or show results of any kittens.")}),
    };
}

// Both sides are simply "the parties", since neither is buying or selling. The shares and the
// cat's main home are expected in the notes, so notes left empty would leave both unstated; for
// the expenses the text itself falls back on an equal split.
static QList<ContractClause> coOwnershipClauses()
{
    // Each clause here is a single paragraph. A second one goes in as a further QStringLiteral
    // after a comma inside the inner braces; more text within the same QStringLiteral would only
    // lengthen the first paragraph.
    return {
        clause(QStringLiteral("1. Ownership"),
               {QStringLiteral(
                   "The parties jointly own the Cat in the shares and on the conditions stated in the Notes to this "
                   "Agreement or in a separately signed schedule.")}),
        clause(QStringLiteral("2. Possession and Care"),
               {QStringLiteral(
                   "Unless otherwise agreed, the Cat lives mainly with the party named in the Notes to this "
                   "Agreement, who is responsible for its day-to-day care, feeding and housing.")}),
        clause(QStringLiteral("3. Expenses"),
               {QStringLiteral(
                   "Routine and emergency veterinary expenses and the other costs of keeping the Cat are shared in "
                   "the proportions stated in the Notes to this Agreement, or otherwise equally.")}),
        clause(QStringLiteral("4. Breeding and Showing Decisions"),
               {QStringLiteral(
                   "Breeding the Cat, the choice of a mate, and entry of the Cat in conformation, performance or "
                   "other competitive events require the written consent of both parties in advance.")}),
        clause(QStringLiteral("5. Termination of Co-Ownership"),
               {QStringLiteral(
                   "Either party may propose to end the co-ownership by offering to buy out the other party's "
                   "interest at a fair value to be agreed, or as the Notes to this Agreement provide. After any "
                   "such buyout, both parties shall promptly update the Cat's registration.")}),
        clause(QStringLiteral("6. Dispute Resolution"),
               {QStringLiteral(
                   "The parties shall try in good faith to resolve any dispute before taking formal legal action, "
                   "and the Cat's health and welfare come first in resolving any disagreement.")}),
    };
}

// Sets no terms beyond good faith and written amendments; the substance has to come from the notes
// or an attached schedule. It also serves as the fallback for a type value without a case of its
// own, so the wording has to stay neutral enough for such a contract.
static QList<ContractClause> otherClauses()
{
    // The text speaks of the parties "named above" and the cat "described above", so these clauses
    // make sense only when printed after both of those sections.
    return {
        clause(QStringLiteral("1. Purpose of This Agreement"),
               {QStringLiteral(
                   "This Agreement records the understanding between the parties named above concerning the cat "
                   "described above. The specific terms, obligations and any consideration are set out in the "
                   "Notes to this Agreement or in an attached schedule.")}),
        clause(QStringLiteral("2. General Terms"),
               {QStringLiteral(
                   "Both parties shall act in good faith in fulfilling the terms recorded, and shall put any "
                   "amendment in writing, signed by both parties.")}),
    };
}

// Outside the two kitten agreements only the type affects the result: two sale agreements with
// different prices or buyers get identical clauses. The list is never empty, since even the
// fallback holds two clauses.
QList<ContractClause> contractClausesFor(const ContractPdfData& data)
{
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // contract type has no case here.
    switch (data.type) {
    case ContractType::kittenReservation:
        return reservationClauses(data);
    case ContractType::kittenPurchaseInFull:
        return purchaseInFullClauses(data);
    case ContractType::saleAgreement:
        return saleClauses();
    case ContractType::healthGuarantee:
        return healthGuaranteeClauses();
    case ContractType::spayNeuterAgreement:
        return spayNeuterClauses();
    case ContractType::studAgreement:
        return studClauses();
    case ContractType::coOwnership:
        return coOwnershipClauses();
    // Leaves the switch instead of returning, so that this type and a value matching none of the
    // cases share the return below.
    case ContractType::other:
        break;
    }
    // An enum can hold a number that matches no enumerator, for instance after a cast from an
    // integer. Without this return such a value would run off the end of the function, which is
    // undefined behaviour; with it the contract gets the general clauses.
    return otherClauses();
}
