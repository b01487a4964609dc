// Six random factors for the spread of one debris particle's velocity; the rule
// makes small values rare.
#include "physics/physics.h"

namespace {

// One, two or three draws: a value below 0.3 is drawn again once, and a value
// then below 0.15 once more, which stands whatever it is.
double DrawShapeFactor() {
    float factor = RandomNumber(1);
    if (factor < 0.3f) factor = RandomNumber(1);
    if (factor < 0.15f) factor = RandomNumber(1);
    return factor;
}

void DrawAllShapeFactors() {
    ShapeFactor1 = DrawShapeFactor();
    ShapeFactor2 = DrawShapeFactor();
    ShapeFactor3 = DrawShapeFactor();
    ShapeFactor4 = DrawShapeFactor();
    ShapeFactor5 = DrawShapeFactor();
    ShapeFactor6 = DrawShapeFactor();
}

}  // namespace

void RandomShapeFactors() { DrawAllShapeFactors(); }

void RandomShapeFactorsSmoothed() {
    DrawAllShapeFactors();
    // Partners may not differ by more than a factor of 1.5; plain redraws.
    while (ShapeFactor2 < ShapeFactor4 / 1.5) ShapeFactor2 = RandomNumber(1);
    while (ShapeFactor4 < ShapeFactor2 / 1.5) ShapeFactor4 = RandomNumber(1);
    while (ShapeFactor5 < ShapeFactor3 / 1.5) ShapeFactor5 = RandomNumber(1);
    while (ShapeFactor6 < ShapeFactor5 / 1.5) ShapeFactor6 = RandomNumber(1);
    while (ShapeFactor1 < ShapeFactor5 / 1.5) ShapeFactor1 = RandomNumber(1);
}
