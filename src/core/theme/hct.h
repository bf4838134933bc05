#pragma once

#include <QRgb>

// A colour as CAM16 hue and chroma with CIE L* as its tone. `from` finds the sRGB colour
// of that hue and tone whose chroma is the given one or, when sRGB holds no such colour,
// the most chromatic one it holds.
class Hct {
public:
    static Hct fromArgb(QRgb argb);
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }
    double tone() const { return _tone; }
    QRgb toArgb() const { return _argb; }

private:
    double _hue = 0;
    double _chroma = 0;
    double _tone = 0;
    QRgb _argb = 0xFF000000;
};

// The sRGB colour that `Hct::from` stands for.
QRgb solveHct(double hue, double chroma, double tone);
