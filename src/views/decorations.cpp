// Decorations of the planet of the two-dimensional Earth scenes: the Moon, and the
// Earth's tilted axis with an outline figure that turns with the tilt.
#include <cmath>
#include <string>

#include "views/views.h"

namespace {

// One circle of a Moon ring: its offset from the Moon's centre, a single grey level for all three
// colour channels, and the aspect passed to DrawCircle.
struct MoonCircle {
    float dx, dy;
    int grey;  // red = green = blue
    double aspect;
};

// Concentric circles of radius first, first + 20, ... up to last around the Moon's
// centre plus each offset.
void MoonCircles(float first, float last, const MoonCircle* circles, int count) {
    // The Moon's centre is fixed at 384400 along x from the planet's centre, on the same y; it
    // does not follow the tilt.
    const double mx = PlanetX + 384400;
    const double my = PlanetY;
    // Radius-major order: every circle in the list is drawn at one radius before the radius grows.
    // For example, first 17 and last 1737 give the 87 radii 17, 37, ..., 1737; the float sums stay
    // exact because they are whole numbers.
    for (float r = first; r <= last; r = r + 20) {
        for (int n = 0; n < count; ++n) {
            const MoonCircle& c = circles[n];
            uint32_t colour = MakeColor(c.grey, c.grey, c.grey);
            DrawCircle(mx + c.dx, my + c.dy, r, colour, kNoValue, kNoValue, c.aspect);
        }
    }
}

// A point given by its angle a (degrees, from +y toward +x, turned by the tilt)
// and its distance rho from the planet's centre.
struct PolarPoint {
    float x, y;
};

// Sine feeds x and cosine feeds y, so a = 0 points along +y and a = 90 along +x. With tilt 30, a =
// 90 becomes 60 degrees, or (0.866·rho, 0.5·rho) from the planet's centre.
PolarPoint Place(double a, double rho) {
    const double angle = Pi * (a - EarthTilt) / 180;
    const float offsetX = static_cast<float>(rho * Sine(angle));
    const float offsetY = static_cast<float>(rho * Cosine(angle));
    return {static_cast<float>(PlanetX + offsetX), static_cast<float>(PlanetY + offsetY)};
}

// For an arc, (a1, rho1) places the centre and a2, rho2 are left at zero; for a line, radius,
// start and end are left at zero. Arcs are always drawn green.
struct FigurePart {
    bool arc;
    double a1, rho1;
    // A line: the second point (a2, rho2). An arc: the radius and its two angles.
    double a2, rho2;
    double radius, start, end;
    int red, green, blue;
};

constexpr FigurePart Line(double a1, double r1, double a2, double r2, int red, int green, int blue) {
    return {false, a1, r1, a2, r2, 0, 0, 0, red, green, blue};
}
constexpr FigurePart Arc(double a, double r, double radius, double start, double end) {
    return {true, a, r, 0, 0, radius, start, end, 0, 255, 0};
}

// The outline figure, in drawing order.
constexpr FigurePart kFigure[] = {
    Line(-20.74, 6092, -8.23, 6209, 0, 255, 0),
    Line(29.9, 5165, 48.55, 4951, 0, 255, 0),
    Arc(-4, 4701, 1601, 1.2, 1.9),
    Arc(10.61, 7418, 1601, 3.89, 4.7),
    Arc(25.95, 6701, 1611, 3.34, 4.5),
    Arc(40.57, 6752, 1639, 3.7, 3.95),
    Arc(47.41, 3604, 1639, 0.41, 1.19),
    Arc(57.08, 6775, 1639, 3.5, 4.45),
    Arc(54.68, 5933, 354, 1.7, 4.4),
    Arc(59.6, 7234, 1601, 3.5, 4),
    Arc(57.92, 5067, 1206, 0.41, 1.15),
    Line(13.28, 5850, 23.07, 6093, 180, 180, 0),
    Line(28.41, 6193, 23.07, 6093, 180, 180, 0),
    Line(28.41, 6193, 32.07, 6271, 180, 180, 0),
    Line(35.27, 6315, 32.07, 6271, 180, 180, 0),
    Line(67.4, 6026, 63.11, 6113, 0, 255, 0),
    Line(64.78, 5772, 65.12, 5900, 0, 255, 0),
    Line(62.54, 5984, 65.12, 5900, 0, 255, 0),
    Line(62.54, 5984, 62.99, 6095, 0, 255, 0),
    Line(68.01, 6026, 71.69, 6150, 0, 255, 0),
    Line(78.69, 6350, 71.69, 6150, 0, 255, 0),
    Line(82, 6350, 79, 6200, 0, 255, 0),
    Line(76.27, 6068, 79, 6200, 0, 255, 0),
    Line(76.27, 6068, 68.19, 5650, 0, 255, 0),
    Line(47.83, 4998, 48.55, 4951, 0, 255, 0),
    Line(47.83, 4998, 33.55, 5159, 0, 255, 0),
    Line(35.21, 5212, 33.55, 5159, 0, 255, 0),
    Line(-4.31, 6367, -4.86, 6300, 0, 255, 0),
};

}  // namespace

void DrawMoon() {
    static const MoonCircle kDisc[] = {{0, 0, 200, 1}};
    static const MoonCircle kLoop2[] = {{0, 890, 100, 1}};
    static const MoonCircle kLoop3[] = {{-750, 1000, 100, 1.2}, {-900, 650, 100, 1.2}, {-350, -100, 100, 1}};
    static const MoonCircle kLoop4[] = {{850, 650, 80, 1}, {950, 100, 80, 1}};
    static const MoonCircle kLoop5[] = {
        {1550, 150, 80, 1.5}, {1250, -300, 80, 1.25}, {-350, -900, 255, 1}, {-950, -200, 80, 1}};
    MoonCircles(17, 1737, kDisc, 1);
    MoonCircles(20, 760, kLoop2, 1);
    MoonCircles(20, 500, kLoop3, 3);
    MoonCircles(20, 300, kLoop4, 2);
    MoonCircles(20, 200, kLoop5, 4);
}

void DrawEarthTiltAndOutline() {
    DrawTextAt(100, 10, " Earth Tilt:" + FloatToText(EarthTilt) + "        ");

    const double radius = PlanetRadius;
    // Angles 90 and -90 give opposite ends of one diameter. At zero tilt the axis lies along x,
    // and the tilt turns it about the planet's centre.
    PolarPoint top = Place(90, radius);
    PolarPoint bottom = Place(-90, radius);
    DrawLine(top.x, top.y, bottom.x, bottom.y, MakeColor(0, 0, 255));
    // The same segment is drawn again in red with style mask 0x0FF0 over the solid blue one.
    DrawLine(top.x, top.y, bottom.x, bottom.y, MakeColor(255, 0, 0), LineKind::Line, 0x0FF0);

    // Arc start and end angles are in radians and get +tau added. Points from Place instead use a
    // minus the tilt in degrees.
    const float tau = static_cast<float>(Pi * EarthTilt / 180);
    for (const FigurePart& part : kFigure) {
        const uint32_t colour = MakeColor(part.red, part.green, part.blue);
        PolarPoint first = Place(part.a1, part.rho1);
        if (part.arc) {
            // Aspect 1 draws the arcs round. The centre comes from Place, but the radius is not
            // scaled.
            DrawCircle(first.x, first.y, part.radius, colour, tau + part.start, tau + part.end, 1);
        } else {
            PolarPoint second = Place(part.a2, part.rho2);
            DrawLine(first.x, first.y, second.x, second.y, colour);
        }
    }

    // The band's two ends are fixed polar points, so the band turns with the tilt like the rest of
    // the figure.
    const uint32_t band = MakeColor(110, 110, 255);
    const PolarPoint bandStart = Place(41.5, 6300);
    const PolarPoint bandEnd = Place(38.1, 6315);
    for (int c = 1; c <= 20; ++c) {
        // Each copy moves by -2·c on both axes, from -2 at c = 1 to -40 at c = 20. The shift is
        // not turned, so the band's direction stays the same at any tilt.
        const float shift = static_cast<float>(-2 * c);
        DrawLine(bandStart.x + shift, bandStart.y + shift, bandEnd.x + shift, bandEnd.y + shift, band);
    }
}
