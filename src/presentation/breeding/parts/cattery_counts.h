#pragma once

#include "domain/models/breeding_record.h"
#include "domain/models/kitten.h"
#include "domain/models/litter.h"

#include <QList>

// The three figures above the breeding list.
struct CatteryCounts {
    int activeBreedings = 0;   // records without a kittening date
    int activeLitters = 0;     // litters without kittens, or with one available or reserved
    int kittensAvailable = 0;  // kittens whose placement is available, whatever their litter

    bool operator==(const CatteryCounts&) const = default;
};

CatteryCounts catteryCounts(const QList<BreedingRecord>& records, const QList<Litter>& litters,
                            const QList<Kitten>& kittens);
