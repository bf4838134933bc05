#pragma once

#include "services/database/sql_breed_repository.h"

#include <QFuture>

// Writes the built-in breeds when the breed table holds no row at all (any row, of the
// catalogue or not, stops it). The check and the 19 inserts are one transaction, so an
// interrupted seeding leaves no breed and the next start seeds again.
QFuture<void> seedBreedsIfEmpty(SqlBreedRepository& repository);
