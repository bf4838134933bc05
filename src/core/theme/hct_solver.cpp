// Inverse of the HCT model: from hue, chroma and tone to an sRGB colour.
//
// The tone fixes the luminance Y. Within sRGB, first the CAM16 lightness J is sought
// whose colour of the wanted hue and chroma has that Y (Newton steps on J). When that
// colour lies outside sRGB the wanted chroma cannot be had, and the answer is where the
// line of constant hue leaves the gamut: the plane of constant Y cuts the RGB cube in a
// convex polygon, around which the CAM16 hue turns once; the edge that holds the hue is
// bisected.

#include "core/theme/hct.h"

#include "core/theme/cam16.h"
#include "core/theme/color_math.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

const Vec3 kYFromLinrgb{0.2126, 0.7152, 0.0722};

// Linear sRGB to the cone responses just before the nonlinear compression.
const Mat3& scaledDiscountFromLinrgb()
{
    static const Mat3 matrix = [] {
        const Cam16ViewingConditions& vc = Cam16ViewingConditions::standard();
        Mat3 scale{};
        for (int i = 0; i < 3; ++i)
            scale[i][i] = vc.fl * vc.rgbD[i] / 100.0;
        return multiply(multiply(scale, cam16ConeMatrix()), srgbToXyz());
    }();
    return matrix;
}

const Mat3& linrgbFromScaledDiscount()
{
    static const Mat3 matrix = inverted(scaledDiscountFromLinrgb());
    return matrix;
}

double sanitizeRadians(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0)
        angle += kTwoPi;
    return angle;
}

double hueOf(const Vec3& linrgb)
{
    const Vec3 scaled = multiply(scaledDiscountFromLinrgb(), linrgb);
    const double rA = cam16Adapted(scaled[0]);
    const double gA = cam16Adapted(scaled[1]);
    const double bA = cam16Adapted(scaled[2]);
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

double luminance(const Vec3& linrgb)
{
    return kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
}

// The colour of that hue and chroma whose luminance is y, when it lies in sRGB.
std::optional<QRgb> solveWithinGamut(double hueRadians, double chroma, double y)
{
    const Cam16ViewingConditions& vc = Cam16ViewingConditions::standard();
    const double tInnerCoefficient = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hueSin = std::sin(hueRadians);
    const double hueCos = std::cos(hueRadians);

    double j = std::sqrt(y) * 11.0;
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoefficient, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
        const double a = gamma * hueCos;
        const double b = gamma * hueSin;
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        const Vec3 scaled{cam16Unadapted(rA), cam16Unadapted(gA), cam16Unadapted(bA)};
        const Vec3 linrgb = multiply(linrgbFromScaledDiscount(), scaled);
        if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0)
            return std::nullopt;
        const double fnj = luminance(linrgb);
        if (fnj <= 0)
            return std::nullopt;
        if (round == kRounds - 1 || std::abs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01)
                return std::nullopt;
            return argbFromLinrgb(linrgb);
        }
        // Y grows roughly with the square of J.
        j -= (fnj - y) * j / (2.0 * fnj);
    }
    return std::nullopt;
}

// Corners of the polygon where the plane of luminance y cuts the cube [0, 100]³.
std::vector<Vec3> gamutPolygon(double y)
{
    std::vector<Vec3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        const int first = (axis + 1) % 3;
        const int second = (axis + 2) % 3;
        for (double u : {0.0, 100.0}) {
            for (double v : {0.0, 100.0}) {
                const double value = (y - kYFromLinrgb[first] * u - kYFromLinrgb[second] * v) / kYFromLinrgb[axis];
                if (value < 0.0 || value > 100.0)
                    continue;
                Vec3 corner{};
                corner[axis] = value;
                corner[first] = u;
                corner[second] = v;
                corners.push_back(corner);
            }
        }
    }
    return corners;
}

Vec3 lerp(const Vec3& from, const Vec3& to, double amount)
{
    return Vec3{from[0] + (to[0] - from[0]) * amount, from[1] + (to[1] - from[1]) * amount,
                from[2] + (to[2] - from[2]) * amount};
}

// The most chromatic colour of that hue and luminance within sRGB.
Vec3 gamutBoundary(double y, double hueRadians)
{
    const std::vector<Vec3> corners = gamutPolygon(y);
    // The corners just before and just after the hue, going round in the direction of
    // growing hue, are the ends of the edge that holds it.
    Vec3 before = corners.front();
    Vec3 after = corners.front();
    double beforeTurn = -1.0;
    double afterTurn = kTwoPi + 1.0;
    for (const Vec3& corner : corners) {
        const double turn = sanitizeRadians(hueOf(corner) - hueRadians);
        if (turn < afterTurn) {
            afterTurn = turn;
            after = corner;
        }
        if (turn > beforeTurn) {
            beforeTurn = turn;
            before = corner;
        }
    }
    const double beforeHue = hueOf(before);
    const double wanted = sanitizeRadians(hueRadians - beforeHue);
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2.0;
        if (sanitizeRadians(hueOf(lerp(before, after, middle)) - beforeHue) < wanted)
            low = middle;
        else
            high = middle;
    }
    return lerp(before, after, (low + high) / 2.0);
}

} // namespace

QRgb solveHct(double hue, double chroma, double tone)
{
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * std::numbers::pi;
    const double y = yFromLstar(tone);
    if (const std::optional<QRgb> exact = solveWithinGamut(hueRadians, chroma, y))
        return *exact;
    return argbFromLinrgb(gamutBoundary(y, hueRadians));
}
