#pragma once

#include "domain/genetics/pedigree_tree.h"
#include "domain/models/cat.h"

#include <QFuture>

class CatRepository;

// Loads cat's ancestors to the given number of generations through repository.getById, one
// lookup at a time, depth-first, sire's line before dam's. A cat never appears below itself;
// nodes of cats that occur more than once are flagged. Fails only when a lookup fails.
// The repository must outlive the returned future.
QFuture<PedigreeTree> buildPedigreeTree(CatRepository& repository, const Cat& cat, int generations);
