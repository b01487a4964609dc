#include "planet/angle_classes.h"

#include "platform/platform.h"

// Later classes win where they overlap: the grazing bands from 15 degrees down,
// then the 40-50 band and the steep one.
uint32_t AngleClassColour(float a) {
    uint32_t colour = MakeColor(0, 155, 155);
    if (a < 15) colour = MakeColor(155, 155, 255);
    if (a < 10) colour = MakeColor(255, 255, 155);
    if (a < 5) colour = MakeColor(255, 155, 155);
    if (a < 2) colour = MakeColor(255, 0, 0);
    if (a > 40 && a < 50) colour = MakeColor(0, 205, 155);
    if (a >= 80) colour = MakeColor(0, 255, 255);
    return colour;
}
