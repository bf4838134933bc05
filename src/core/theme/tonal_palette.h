#pragma once

#include <QHash>
#include <QRgb>

// The colours of one hue and chroma at every tone.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma);

    double hue() const { return _hue; }
    double chroma() const { return _chroma; }
    QRgb tone(double tone) const;

private:
    double _hue;
    double _chroma;
    mutable QHash<double, QRgb> _tones;
};
