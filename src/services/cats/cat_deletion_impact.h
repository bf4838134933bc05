#pragma once

// What keeps a cat from being deleted: the breeding records and litters that name it as
// sire or dam. Deletion is blocked while either count is above zero.
struct CatDeletionImpact {
    int breedingRecordCount = 0;
    int litterCount = 0;

    bool blocksDeletion() const { return breedingRecordCount > 0 || litterCount > 0; }
};
