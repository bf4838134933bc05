#pragma once

#include "core/theme/color_math.h"

#include <QRgb>

// CAM16 colour appearance under the standard viewing conditions: D65 white, adapting
// luminance of an L* 50 grey at 200/pi cd/m², an L* 50 background, average surround,
// illuminant not discounted.
struct Cam16ViewingConditions {
    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    Vec3 rgbD{};
    double fl = 0;
    double z = 0;

    static const Cam16ViewingConditions& standard();
};

// Post-adaptation response of one channel, and its inverse.
double cam16Adapted(double component);
double cam16Unadapted(double adapted);

// The CAM16 cone matrix (XYZ to sharpened RGB).
const Mat3& cam16ConeMatrix();

struct Cam16 {
    double hue = 0; // degrees, 0 <= hue < 360
    double chroma = 0;
    double j = 0;   // lightness

    static Cam16 fromXyz(const Vec3& xyz);
    static Cam16 fromArgb(QRgb argb);
};
