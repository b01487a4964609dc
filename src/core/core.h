// The ground every scene stands on: the scene-key handler, the bitmap writer, the
// outline loader, the angle helpers and the other shared maths, the nucleus's
// path history and the view projection. Nothing here knows a scene's procedure.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

// Scene-key handler: the key is only read, the loop command is always written.
void SelectSceneByKey(std::string& key, std::string& loopCommand);

// mantissa × 10^exponent worked out in extended precision, stored as a double:
// how the program forms its masses and the gravitational constant.
double TenPowerTimes(long double mantissa, int exponent);

// The nucleus's path history moves on by one frame: place 1 takes place 2, place 2
// takes place 3, place 3 takes the nucleus at (x, y) or (x, y, z).
void ShiftPathHistoryXY(double x, double y);
void ShiftPathHistoryXYZ(double x, double y, double z);

// Bitmap writer: ".bmp" is appended unless the name ends in it (any case). true
// when the file was written; a failure has been reported when it returns false.
bool SaveImageAsBmp(const int32_t& image, const std::string& fileName);
// A picture name that no file has yet: the name with ".bmp" when that is free, else
// with "-2", "-3" ... before ".bmp", so that a second picture of the same second
// does not replace the first.
std::string FreeBmpName(const std::string& fileName);

// Outline loader.
void LoadOutlineData();

// Angle helpers.
float DegreesToRadians(float degrees);
float ArcSine(float value);
float ArcCosine(float value);
