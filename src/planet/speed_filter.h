// The speed filter of the planet scenes (keys 1 to 9): the band of speeds each
// setting keeps and the text the title band shows for it.
#pragma once

#include <string>

// The band (km/s, both ends kept) of setting 1..9; false, with low and high left as
// they are, for any other setting.
bool SpeedFilterBand(int setting, float& low, float& high);
// The title band's text of setting 1..9; null for any other setting.
const char* SpeedFilterText(int setting);

// The speed filter's pass at a scene's start: the display switches it runs with
// (labels both, air drag on, no speed colours, no fires, trails kept, no spin), then
// every slot of rows and columns 1 to 300 whose speed lies outside the band of
// `setting` goes out. `row` and `column` are the loop's counters and end at 301;
// `speed` ends with the last slot's speed.
void SpeedFilterPass(int setting, std::string& airDrag, float& row, float& column, float& speed);

// A digit key (codes 48 to 57) sets the speed filter 0 to 9: true when the scene is
// to start again with it, the close-up view off; false, the filter off again, once
// the scene has run past 3000 s.
bool TakeSpeedFilterKey(int code, float sceneTime);
