#pragma once

#include "domain/genetics/pedigree_node.h"

#include <QFuture>

class CatRepository;

// The coefficient of inbreeding of a planned kitten, each common ancestor's share weighted by
// 1 + that ancestor's own inbreeding, read from a six-generation pedigree loaded for it.
// Ancestors are loaded one after the other; the repository must outlive the returned future.
QFuture<double> calculateAdvancedCoiForParents(CatRepository& repository, const PedigreeNode& damRoot,
                                               const PedigreeNode& sireRoot);
