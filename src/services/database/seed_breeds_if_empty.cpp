/*
 * Builds the upserts for the built-in breeds, then runs them in a transaction that first checks
 * the table for rows. An error while building them becomes a failed future, and no transaction is
 * started.
 */
#include "services/database/seed_breeds_if_empty.h"

#include "services/database/build_seed_breeds.h"

QFuture<void> seedBreedsIfEmpty(SqlBreedRepository& repository)
{
    const SqlStatement readAll = repository.searchStatement(QString());
    QList<SqlStatement> inserts;
    try {
        for (const Breed& breed : buildSeedBreeds())
            inserts.append(repository.upsertStatement(breed));
    } catch (...) {
        return repository.database()->failure<void>(std::current_exception());
    }
    // The statements are captured by value, so the job does not depend on this function's locals.
    return repository.database()->transaction([readAll, inserts](SqlSession& session) {
        // Every row is read as a breed, so an unreadable one fails the start.
        if (!SqlBreedRepository::recordsOf(session.query(readAll)).isEmpty())
            return;
        for (const SqlStatement& insert : inserts)
            session.execute(insert);
    });
}
