/*
 * Converts colours to CAM16 hue, chroma and lightness under one fixed set of viewing conditions.
 * The conditions are derived on first use and then shared by all conversions. A colour goes from
 * sRGB to XYZ, through the cone matrix, then through white adaptation and compression, and hue,
 * lightness and chroma are computed from the three responses. The compression and its inverse
 * stand apart so that the HCT solver can run the same model backwards.
 */
#include "core/theme/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double lerp(double from, double to, double amount)
{
    return from + (to - from) * amount;
}

double signum(double value)
{
    return value < 0 ? -1.0 : value > 0 ? 1.0 : 0.0;
}

Cam16ViewingConditions makeStandard()
{
    const Vec3 white{95.047, 100.0, 108.883};
    const double adaptingLuminance = 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    const Vec3 rgbW = multiply(cam16ConeMatrix(), white);
    const double f = 0.8 + surround / 10.0;
    // A surround of 2.0 makes f 1.0, so the first branch is taken with amount 1 and c is 0.69.
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    const double d = std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);

    Cam16ViewingConditions vc;
    vc.nc = f;
    vc.c = c;
    // Full adaptation (d = 1) would scale white to 100 in each channel, and d = 0 would leave the
    // channels unscaled.
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4f = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4f * k4f * std::cbrt(5.0 * adaptingLuminance);
    vc.n = yFromLstar(backgroundLstar) / white[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;
    Vec3 rgbA{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    // The response of white, with the same channel weights as p2 in fromXyz, so white itself gets
    // j = 100.
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    return vc;
}

} // namespace

const Cam16ViewingConditions& Cam16ViewingConditions::standard()
{
    static const Cam16ViewingConditions conditions = makeStandard();
    return conditions;
}

const Mat3& cam16ConeMatrix()
{
    static const Mat3 matrix{{
        {0.401288, 0.650173, -0.051461},
        {-0.250268, 1.204414, 0.045854},
        {-0.002079, 0.048952, 0.953127},
    }};
    return matrix;
}

double cam16Adapted(double component)
{
    // pow gives NaN for a negative base with a fractional exponent, so the magnitude is compressed
    // and the sign put back afterwards.
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double cam16Unadapted(double adapted)
{
    const double magnitude = std::abs(adapted);
    // cam16Adapted stays below 400 in magnitude, so the divisor is positive for its results.
    // Beyond 400 the quotient turns negative and max makes it 0, which keeps NaN out of pow.
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

Cam16 Cam16::fromXyz(const Vec3& xyz)
{
    const Cam16ViewingConditions& vc = Cam16ViewingConditions::standard();
    const Vec3 cone = multiply(cam16ConeMatrix(), xyz);
    Vec3 adapted{};
    for (int i = 0; i < 3; ++i)
        adapted[i] = cam16Adapted(vc.fl * vc.rgbD[i] * cone[i] / 100.0);
    const double rA = adapted[0];
    const double gA = adapted[1];
    const double bA = adapted[2];

    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    Cam16 cam;
    cam.hue = sanitizeDegrees(std::atan2(b, a) * 180.0 / std::numbers::pi);
    const double ac = p2 * vc.nbb;
    cam.j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = cam.hue < 20.14 ? cam.hue + 360.0 : cam.hue;
    const double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    // The 0.305 keeps the divisor above zero for black, where all three responses are 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    cam.chroma = alpha * std::sqrt(cam.j / 100.0);
    return cam;
}

Cam16 Cam16::fromArgb(QRgb argb)
{
    return fromXyz(xyzFromArgb(argb));
}
