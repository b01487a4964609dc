// The speed filter of the planet scenes (keys 1 to 9): the band of speeds each
// setting keeps and the text the title band shows for it.
#pragma once

// The band (km/s, both ends kept) of setting 1..9; false, with low and high left as
// they are, for any other setting.
bool SpeedFilterBand(int setting, float& low, float& high);
// The title band's text of setting 1..9; null for any other setting.
const char* SpeedFilterText(int setting);
