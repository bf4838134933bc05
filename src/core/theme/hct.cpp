/*
 * Measures hue, chroma and tone from the sRGB colour itself, so a requested triple comes back with
 * the values its solved colour has.
 */
#include "core/theme/hct.h"

#include "core/theme/cam16.h"
#include "core/theme/color_math.h"

Hct Hct::fromArgb(QRgb argb)
{
    const Cam16 cam = Cam16::fromArgb(argb);
    Hct hct;
    hct._hue = cam.hue;
    hct._chroma = cam.chroma;
    hct._tone = lstarFromArgb(argb);
    hct._argb = qRgb(qRed(argb), qGreen(argb), qBlue(argb));
    return hct;
}

Hct Hct::from(double hue, double chroma, double tone)
{
    return fromArgb(solveHct(hue, chroma, tone));
}
