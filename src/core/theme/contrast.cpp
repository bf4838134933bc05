/*
 * Measures the contrast between two tones and solves the same formula for the tone that reaches a
 * wanted contrast. Tones are turned into luminance Y, where the ratio is defined, and results are
 * turned back.
 */
#include "core/theme/contrast.h"

#include "core/theme/color_math.h"

#include <algorithm>
#include <cmath>

namespace {

double ratioOfYs(double y1, double y2)
{
    const double lighter = std::max(y1, y2);
    const double darker = std::min(y1, y2);
    // On a scale of 0 to 100 the added 5 is the 0.05 of WCAG. White on black gives 105 / 5 = 21.
    return (lighter + 5.0) / (darker + 5.0);
}

} // namespace

double contrastRatioOfTones(double toneA, double toneB)
{
    return ratioOfYs(yFromLstar(std::clamp(toneA, 0.0, 100.0)), yFromLstar(std::clamp(toneB, 0.0, 100.0)));
}

double lighterTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = yFromLstar(tone);
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double reached = ratioOfYs(lightY, darkY);
    if (reached < ratio && std::abs(reached - ratio) > 0.04)
        return -1.0;
    // A little margin, as L* rounding could otherwise land just short.
    const double result = lstarFromY(lightY) + 0.4;
    // Tone 40 with a ratio of 7 would need a Y of about 109, brighter than white, so the answer is
    // -1.
    return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double darkerTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = yFromLstar(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double reached = ratioOfYs(lightY, darkY);
    if (reached < ratio && std::abs(reached - ratio) > 0.04)
        return -1.0;
    const double result = lstarFromY(darkY) - 0.4;
    return result < 0.0 || result > 100.0 ? -1.0 : result;
}

double lighterToneOrWhite(double tone, double ratio)
{
    const double lighter = lighterTone(tone, ratio);
    return lighter < 0.0 ? 100.0 : lighter;
}

double darkerToneOrBlack(double tone, double ratio)
{
    const double darker = darkerTone(tone, ratio);
    return darker < 0.0 ? 0.0 : darker;
}
