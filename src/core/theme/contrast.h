#pragma once

// WCAG contrast between tones (CIE L*), and the tones that reach a wanted contrast.

double contrastRatioOfTones(double toneA, double toneB);
// The darkest tone lighter than `tone` with at least that contrast, or -1 when none is.
double lighterTone(double tone, double ratio);
// The lightest tone darker than `tone` with at least that contrast, or -1 when none is.
double darkerTone(double tone, double ratio);
// As above, but white or black when the contrast cannot be reached.
double lighterToneOrWhite(double tone, double ratio);
double darkerToneOrBlack(double tone, double ratio);
