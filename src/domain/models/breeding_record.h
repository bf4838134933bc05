/*
 * Keeps a mating and its later pregnancy and birth data in one record. The stage is worked out
 * from kitteningDate and pregnancyConfirmed on each call, so changing those two fields is what
 * moves a record on.
 */
#pragma once

#include "domain/models/breeding_stage.h"
#include "domain/models/mating_method.h"
#include "domain/models/pregnancy_confirmation_method.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One mating of a sire and a dam, followed through pregnancy to the kittening.
struct BreedingRecord {
    QString id = {};
    QString sireId = {};
    QString damId = {};
    QDateTime matingDate = {};
    MatingMethod matingMethod = MatingMethod::natural;
    std::optional<QString> progesteroneNotes = {};
    bool pregnancyConfirmed = false;
    std::optional<QDateTime> pregnancyConfirmedDate = {};
    PregnancyConfirmationMethod pregnancyConfirmationMethod = PregnancyConfirmationMethod::none;
    std::optional<QDateTime> estimatedDueDate = {};
    std::optional<QDateTime> kitteningDate = {};
    // An absent count stays distinct from a count of 0.
    std::optional<int> liveBirths = {};
    std::optional<int> stillbirths = {};
    std::optional<QString> kitteningComplicationsNotes = {};
    std::optional<QString> generalNotes = {};
    QDateTime createdAt = {};
    QDateTime updatedAt = {};

    // Compares the time stamps too, so records that differ only in updatedAt are unequal.
    bool operator==(const BreedingRecord&) const = default;

    // kittened with a kitteningDate, else pregnant when pregnancyConfirmed, else mated.
    BreedingStage stage() const
    {
        // Tested first, so a kittening date wins even while pregnancyConfirmed is false.
        if (kitteningDate)
            return BreedingStage::kittened;
        return pregnancyConfirmed ? BreedingStage::pregnant : BreedingStage::mated;
    }
};
