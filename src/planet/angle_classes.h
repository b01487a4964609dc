// The impact-angle classes of a comet's contact (degrees above the horizon) and
// the colour each class is drawn in, by the impact statistics and the study alike.
#pragma once

#include <cstdint>

uint32_t AngleClassColour(float angle);
