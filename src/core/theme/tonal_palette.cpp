/*
 * Computes a tone's colour on first request and caches it; even the const lookup writes, so
 * concurrent callers need a lock.
 */
#include "core/theme/tonal_palette.h"

#include "core/theme/hct.h"

TonalPalette::TonalPalette(double hue, double chroma)
    : _hue(hue)
    , _chroma(chroma)
{
}

QRgb TonalPalette::tone(double tone) const
{
    const auto found = _tones.constFind(tone);
    if (found != _tones.constEnd())
        return *found;
    const QRgb argb = solveHct(_hue, _chroma, tone);
    _tones.insert(tone, argb);
    return argb;
}
