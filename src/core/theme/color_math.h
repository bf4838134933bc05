#pragma once

#include <QRgb>

#include <array>

// sRGB, CIE XYZ (D65, Y in 0..100) and CIE L* conversions shared by the colour model.

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Vec3 multiply(const Mat3& matrix, const Vec3& vector);
Mat3 multiply(const Mat3& left, const Mat3& right);
Mat3 inverted(const Mat3& matrix);

// Linear-light value (0..100) of one 8-bit sRGB channel.
double linearized(int channel);
// 8-bit sRGB channel of a linear-light value (0..100), rounded and clamped.
int delinearized(double linear);

const Mat3& srgbToXyz();
const Mat3& xyzToSrgb();

Vec3 xyzFromArgb(QRgb argb);
QRgb argbFromXyz(const Vec3& xyz);
// Opaque colour of linear-light channels (0..100 each).
QRgb argbFromLinrgb(const Vec3& linrgb);

// Relative luminance Y (0..100) of an L* value and back.
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(QRgb argb);
// The grey of that lightness.
QRgb argbFromLstar(double lstar);

double sanitizeDegrees(double degrees);
