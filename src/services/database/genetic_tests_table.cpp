/*
 * Describes the table genetic_tests by pairing each SQL column with its member in the row and in
 * the companion.
 */
#include "services/database/genetic_tests_table.h"

GeneticTestsTable::Schema GeneticTestsTable::buildSchema()
{
    Schema s;
    // The two class names are plain text that the compiler does not compare with the structs, so
    // renaming a struct means changing them by hand.
    s.name = QStringLiteral("genetic_tests");
    s.rowClass = QStringLiteral("GeneticTestRow");
    s.companionClass = QStringLiteral("GeneticTestsCompanion");
    // CASCADE removes a test together with its cat; catId is a plain QString and could not hold
    // the null that SET NULL would leave. Many neighbouring members share the type
    // std::optional<QString>, so an entry that names the wrong one, such as variantName for
    // mutation_name, still compiles and puts the value in the wrong column.
    s.fields = {
        bindColumn("id", &GeneticTestRow::id, &GeneticTestsCompanion::id),
        bindColumn("cat_id", &GeneticTestRow::catId, &GeneticTestsCompanion::catId, {.constraint = QStringLiteral("REFERENCES cats (id) ON DELETE CASCADE")}),
        bindColumn("gene_name", &GeneticTestRow::geneName, &GeneticTestsCompanion::geneName),
        bindColumn("disease_or_trait_name", &GeneticTestRow::diseaseOrTraitName, &GeneticTestsCompanion::diseaseOrTraitName),
        bindColumn("mutation_name", &GeneticTestRow::mutationName, &GeneticTestsCompanion::mutationName),
        bindColumn("variant_name", &GeneticTestRow::variantName, &GeneticTestsCompanion::variantName),
        bindColumn("inheritance_pattern", &GeneticTestRow::inheritancePattern, &GeneticTestsCompanion::inheritancePattern),
        bindColumn("chromosome", &GeneticTestRow::chromosome, &GeneticTestsCompanion::chromosome),
        bindColumn("laboratory", &GeneticTestRow::laboratory, &GeneticTestsCompanion::laboratory),
        bindColumn("test_date", &GeneticTestRow::testDate, &GeneticTestsCompanion::testDate),
        bindColumn("result", &GeneticTestRow::result, &GeneticTestsCompanion::result),
        bindColumn("genotype_notation", &GeneticTestRow::genotypeNotation, &GeneticTestsCompanion::genotypeNotation),
        bindColumn("certificate_number", &GeneticTestRow::certificateNumber, &GeneticTestsCompanion::certificateNumber),
        bindColumn("source", &GeneticTestRow::source, &GeneticTestsCompanion::source),
        bindColumn("interpretation_notes", &GeneticTestRow::interpretationNotes, &GeneticTestsCompanion::interpretationNotes),
        bindColumn("created_at", &GeneticTestRow::createdAt, &GeneticTestsCompanion::createdAt),
        bindColumn("updated_at", &GeneticTestRow::updatedAt, &GeneticTestsCompanion::updatedAt),
    };
    return s;
}
