#pragma once

#include "domain/models/recognition_status.h"

#include <optional>

// A breed's recognition by five cat registries; absent means the catalogue states nothing.
struct RegistryRecognition {
    std::optional<RecognitionStatus> tica = {};
    std::optional<RecognitionStatus> cfa = {};
    std::optional<RecognitionStatus> fife = {};
    std::optional<RecognitionStatus> gccf = {};
    std::optional<RecognitionStatus> wcf = {};
};
