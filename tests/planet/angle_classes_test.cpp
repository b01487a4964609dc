// The colour of each impact-angle class, at both sides of every class edge.
#include <gtest/gtest.h>

#include "planet/angle_classes.h"
#include "platform/platform.h"

namespace {

TEST(AngleClasses, ColoursAtTheClassEdges) {
    struct Case {
        float angle;
        int r, g, b;
    };
    // Each edge is tested at its value and just below it. At 40 the colour is still that of the
    // class from 15, and only 40.001 moves on. At 2, 5, 10, 15, 50 and 80 the edge value already
    // takes the upper class's colour. Negative angles fall in the first class.
    const Case cases[] = {
        {-3, 255, 0, 0},       {1.999f, 255, 0, 0},     {2, 255, 155, 155},   {4.999f, 255, 155, 155},
        {5, 255, 255, 155},    {9.999f, 255, 255, 155}, {10, 155, 155, 255},  {14.99f, 155, 155, 255},
        {15, 0, 155, 155},     {40, 0, 155, 155},       {40.001f, 0, 205, 155}, {49.999f, 0, 205, 155},
        {50, 0, 155, 155},     {79.999f, 0, 155, 155},  {80, 0, 255, 255},    {90, 0, 255, 255},
    };
    for (const Case& c : cases) EXPECT_EQ(AngleClassColour(c.angle), MakeColor(c.r, c.g, c.b)) << c.angle;
}

}  // namespace
