#include "planet/flight_steps.h"

float AirDensityAt(double h) {
    struct Row {
        double below;
        float rho;
    };
    static constexpr Row kRows[] = {
        {1, 1.225f},    {2, 1.116f},     {3, 1.006f},      {4, 0.909f},   {5, 0.819f},      {6, 0.736f},
        {7, 0.66f},     {8, 0.59f},      {9, 0.525f},      {10, 0.466f},  {11, 0.413f},     {12, 0.364f},
        {15, 0.2525f},  {18, 0.1575f},   {21, 0.098f},     {24, 0.0605f}, {27, 0.0375f},    {30, 0.0235f},
        {50, 0.0038f},  {75, 0.000177f}, {100, 0.000004f}, {150, 3.8E-7f}, {200, 1.25E-9f}, {250, 1E-10f},
    };
    // The first row whose bound lies above h (none for h at or above the last bound,
    // nor for NaN), found by halving: most debris flies far above the air.
    const Row* first = kRows;
    size_t count = sizeof kRows / sizeof kRows[0];
    if (!(h < kRows[count - 1].below)) return 0;
    while (count > 0) {
        const size_t half = count / 2;
        if (h < first[half].below) {
            count = half;
        } else {
            first += half + 1;
            count -= half + 1;
        }
    }
    return first->rho;
}
