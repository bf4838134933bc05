/*
 * Couples a translatable test name with the category of its recommendation, which starts at
 * additionalOptional.
 */
#pragma once

#include "domain/models/localized_text.h"
#include "domain/models/recommended_test_category.h"

#include <QString>

struct RecommendedHealthTest {
    LocalizedText name = {};
    RecommendedTestCategory category = RecommendedTestCategory::additionalOptional;
    // Who recommends the test.
    QString source = {};
};
