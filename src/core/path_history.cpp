// The nucleus's path history: three places, oldest first, that the direction
// lines are drawn from. Each frame place 1 takes place 2, place 2 takes place 3
// and place 3 takes the nucleus where it stands now.
#include "core/core.h"

void ShiftPathHistoryXY(double x, double y) {
    PathHistX1 = PathHistX2;
    PathHistY1 = PathHistY2;
    PathHistX2 = PathHistX3;
    PathHistY2 = PathHistY3;
    PathHistX3 = x;
    PathHistY3 = y;
}

void ShiftPathHistoryXYZ(double x, double y, double z) {
    ShiftPathHistoryXY(x, y);
    PathHistZ1 = PathHistZ2;
    PathHistZ2 = PathHistZ3;
    PathHistZ3 = z;
}
