/*
 * Holds the conversions between 8-bit sRGB, linear light, XYZ and L*, with the small matrix
 * arithmetic they need. A colour is decoded channel by channel to linear light and multiplied into
 * XYZ, whose Y alone determines L*; the way back runs the inverse steps and ends in rounding and
 * clamping. The functions keep no state besides two constant matrices.
 */
#include "core/theme/color_math.h"

#include <algorithm>
#include <cmath>

namespace {

// Here the cube root and the straight segment of labF meet: both give 24/116, so the curve has no
// jump.
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

double labF(double t)
{
    return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16.0) / 116.0;
}

double labInvF(double ft)
{
    const double ft3 = ft * ft * ft;
    return ft3 > kLabEpsilon ? ft3 : (116.0 * ft - 16.0) / kLabKappa;
}

} // namespace

Vec3 multiply(const Mat3& matrix, const Vec3& vector)
{
    Vec3 result{};
    for (int row = 0; row < 3; ++row)
        result[row] = matrix[row][0] * vector[0] + matrix[row][1] * vector[1] + matrix[row][2] * vector[2];
    return result;
}

Mat3 multiply(const Mat3& left, const Mat3& right)
{
    Mat3 result{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int k = 0; k < 3; ++k)
                result[row][column] += left[row][k] * right[k][column];
    return result;
}

// Divides the matrix of cofactors, transposed, by the determinant, which must not be zero.
Mat3 inverted(const Mat3& m)
{
    // These three cofactors serve twice: for the determinant and as the first column of the
    // result.
    const double a = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double b = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double determinant = m[0][0] * a + m[0][1] * b + m[0][2] * c;
    const double f = 1.0 / determinant;
    return Mat3{{
        {a * f, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f},
        {b * f, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f},
        {c * f, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f},
    }};
}

double linearized(int channel)
{
    const double normalized = channel / 255.0;
    // Dark channels lie on a straight segment: 10 / 255 is about 0.039 and is divided by 12.92,
    // while 11 / 255 is about 0.043 and takes the power curve.
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear)
{
    const double normalized = linear / 100.0;
    const double encoded = normalized <= 0.0031308 ? normalized * 12.92
                                                   : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    // Adding 0.5 before floor rounds to the nearest integer. Linear 100 encodes to 1.0, then
    // 255.5, then 255; values outside the gamut end at 0 or 255.
    return std::clamp(static_cast<int>(std::floor(encoded * 255.0 + 0.5)), 0, 255);
}

const Mat3& srgbToXyz()
{
    static const Mat3 matrix{{
        {0.41233895, 0.35762064, 0.18051042},
        {0.2126, 0.7152, 0.0722},
        {0.01932141, 0.11916382, 0.95034478},
    }};
    return matrix;
}

const Mat3& xyzToSrgb()
{
    static const Mat3 matrix{{
        {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
        {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
        {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
    }};
    return matrix;
}

Vec3 xyzFromArgb(QRgb argb)
{
    return multiply(srgbToXyz(), Vec3{linearized(qRed(argb)), linearized(qGreen(argb)), linearized(qBlue(argb))});
}

QRgb argbFromXyz(const Vec3& xyz)
{
    return argbFromLinrgb(multiply(xyzToSrgb(), xyz));
}

QRgb argbFromLinrgb(const Vec3& linrgb)
{
    return qRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

double yFromLstar(double lstar)
{
    // L* 50 gives 66 / 116, about 0.569, whose cube is 0.184, so Y is about 18.4.
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(QRgb argb)
{
    return lstarFromY(xyzFromArgb(argb)[1]);
}

QRgb argbFromLstar(double lstar)
{
    const int component = delinearized(yFromLstar(lstar));
    return qRgb(component, component, component);
}

double sanitizeDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here, while 390 has already
    // become 30.
    if (degrees < 0)
        degrees += 360.0;
    return degrees;
}
