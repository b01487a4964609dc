// The close view of the study: the side section with the crust and the crater in
// the upper part of one world window and the view from above in its lowest 30 %;
// while drawing it settles the next step's length and the run's length.
#include <cmath>
#include <vector>

#include "core/core.h"
#include "platform/platform.h"
#include "single_impact/single_impact.h"

namespace {

// The help text is drawn by DrawCloseView at (25, 699), in black on the light grey band that runs
// just below PanelTop.
const char* const kHelpLine =
    "Lower scene is the View from Above.     Upper scene is the View from the side.        Relative depth of "
    "crater is shown in red, indicating a comet particle hitting an Earth particle with no shock effects.";

// Draws a solid box between the corners (x1, y1) and (x2, y2) in world units, using DrawLine's
// FilledBox kind.
void FilledBox(double x1, double y1, double x2, double y2, uint32_t colour) {
    DrawLine(x1, y1, x2, y2, colour, LineKind::FilledBox);
}

// The deepest row the crust drawing visits (the bound is the same for every column).
int CrustBottom(StudyValues& Study) {
    const float bottom = Study.CraterBottom;
    // The test is written negated so that NaN fails along with negative values; -1 tells both
    // callers to draw nothing.
    if (!(bottom >= 0)) return -1;
    // The cap of 451 keeps every row index inside rowPixel[452]. A bottom of 12.7 truncates to row
    // 12, and 460.5 becomes 451.
    return bottom > 451 ? 451 : static_cast<int>(bottom);
}

// The intact cells of rows 0..CraterBottom as pixels, exactly where SetPixel would
// put them: the world window maps x and y apart, so each column and each row is
// mapped once. The cells share one colour, so the order of the writes is free and
// the grid is read along its rows.
void DrawCrust(StudyValues& Study) {
    const uint32_t crust = MakeColor(30, 30, 185);
    const int bottom = CrustBottom(Study);
    const ViewState view = CurrentView();
    uint32_t* pixels = ImagePixels(ScreenImage());
    // The function returns before touching the static tables when there is no image or no row to
    // draw.
    if (!pixels || bottom < 0) return;
    const int width = ImageWidth(ScreenImage());
    // The viewport's size in pixels, with both ends counted; a projected pixel outside 0..vw-1 or
    // 0..vh-1 gets -1 and is skipped.
    const int vw = view.vx2 - view.vx1 + 1, vh = view.vy2 - view.vy1 + 1;
    static int columnPixel[3001];
    static int rowPixel[452];
    for (int c = 0; c <= 3000; ++c) {
        double px, py;
        columnPixel[c] = -1;
        // Column c stands at world x = c - 1500, so columns 0..3000 cover -1500..1500 km. The
        // fixed y only serves the projection, since x maps apart from y.
        if (WorldToPixel(c - 1500, PlanetRadius, px, py) && px >= 0 && px <= vw - 1)
            columnPixel[c] = view.vx1 + static_cast<int>(px);
    }
    for (int r = 0; r <= bottom; ++r) {
        double px, py;
        rowPixel[r] = -1;
        // Row r lies r km below the surface, at world y = PlanetRadius - r, so row 0 is the top of
        // the crust.
        if (WorldToPixel(0, PlanetRadius - r, px, py) && py >= 0 && py <= vh - 1)
            rowPixel[r] = view.vy1 + static_cast<int>(py);
    }
    for (int r = 0; r <= bottom; ++r) {
        if (rowPixel[r] < 0) continue;
        uint32_t* line = pixels + static_cast<size_t>(rowPixel[r]) * static_cast<size_t>(width);
        // Row r's cells are read as one run starting at column 0; the value 1 marks intact crust.
        const int16_t* cells = &CrustGrid.Unchecked(0, r);
        for (int c = 0; c <= 3000; ++c)
            if (cells[c] == 1 && columnPixel[c] >= 0) line[columnPixel[c]] = crust;
    }
}

// Draws the live particles (state 1.2) at five times their offset from the centre particle (0,0),
// moved to x - 800 and y + 6700. For example, a particle 10 km right of the centre lands at 50 -
// 800 = -750.
void DrawGiantComet(int side) {
    const double x0 = DemoParticleX(0, 0), y0 = DemoParticleY(0, 0);
    for (LoopI = 1; LoopI <= side; ++LoopI)
        for (LoopJ = 1; LoopJ <= side; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            // The stored double is narrowed to float before it is compared with 1.2f, as in
            // RescaleCloud.
            if (static_cast<float>(DemoParticleState.Unchecked(i, j)) != 1.2f) continue;
            SetPixel(5 * (DemoParticleX.Unchecked(i, j) - x0) - 800, 6700 + 5 * (DemoParticleY.Unchecked(i, j) - y0),
                     static_cast<uint32_t>(DemoParticleColour.Unchecked(i, j)));
        }
}

void DrawParticles(StudyValues& Study, int side) {
    const CircleStamp ring = MakeCircleStamp(2);
    const uint32_t white = MakeColor(255, 255, 255), stopped = MakeColor(200, 200, 0);
    // Both options are on only when they equal "Yes" exactly.
    const bool planetDebris = Study.ShowPlanetDebris == "Yes";
    const bool flyingDebris = Study.ShowFlyingDebris == "Yes";
    const double x0 = DemoParticleX(0, 0);
    const double mid = Study.PanelMid;
    for (LoopI = 1; LoopI <= side; ++LoopI)
        for (LoopJ = 1; LoopJ <= side; ++LoopJ) {
            const int i = LoopI, j = LoopJ;
            const double x = DemoParticleX.Unchecked(i, j), y = DemoParticleY.Unchecked(i, j);
            const double z = DemoParticleZ.Unchecked(i, j);
            const double s = DemoParticleState.Unchecked(i, j);
            const uint32_t own = static_cast<uint32_t>(DemoParticleColour.Unchecked(i, j));
            // With the planet-debris option on, every particle first gets a white pixel at its
            // position; the branches below may then paint over it.
            if (planetDebris) SetPixel(x, y, white);
            // A live particle gets its pixel and a ring in the lower panel, placed at PanelMid +
            // z, so depth becomes height in the view from above.
            if (s == 1.2) {
                SetPixel(x, y, own);
                DrawCircle(x, mid + z, ring, own);
            } else if (s > 1) {
                if (flyingDebris) {
                    SetPixel(x, y, own);
                    DrawCircle(x0 + 2 * (x - x0), mid + 2 * z, ring, own);
                }
            } else {
                // Any state of 1 or less is drawn in the stopped colour, at its x and twice its
                // depth, in the lower panel.
                SetPixel(x, mid + 2 * z, stopped);
                DrawCircle(x, mid + 2 * z, ring, stopped);
            }
        }
}

// Carved cells column by column, each column from the top down, as the rings of
// neighbouring cells overlap; the grid is read along its rows and the cells are
// then put in that order.
void DrawCraters(StudyValues& Study) {
    // Cells are grouped by column in two passes: first a count per column, then prefix sums that
    // give each column's start. Counts {2, 0, 1} give starts {0, 2, 2, 3}.
    const int bottom = CrustBottom(Study);
    if (bottom < 0) return;
    static std::vector<int> rowsByColumn;  // rows of the carved cells, grouped by column
    static int firstOfColumn[3002];
    int count[3001] = {};
    for (int r = 0; r <= bottom; ++r) {
        const int16_t* cells = &CrustGrid.Unchecked(0, r);
        for (int c = 0; c <= 3000; ++c)
            if (cells[c] == 2) ++count[c];
    }
    firstOfColumn[0] = 0;
    for (int c = 0; c <= 3000; ++c) firstOfColumn[c + 1] = firstOfColumn[c] + count[c];
    // When no cell is carved, the function returns before resizing or drawing.
    if (firstOfColumn[3001] == 0) return;
    rowsByColumn.resize(static_cast<size_t>(firstOfColumn[3001]));
    int next[3001];
    for (int c = 0; c <= 3000; ++c) next[c] = firstOfColumn[c];
    // Rows are scanned in ascending order, so each column's rows are stored from the top down, and
    // next[c] advances through that column's slice.
    for (int r = 0; r <= bottom; ++r) {
        const int16_t* cells = &CrustGrid.Unchecked(0, r);
        for (int c = 0; c <= 3000; ++c)
            if (cells[c] == 2) rowsByColumn[static_cast<size_t>(next[c]++)] = r;
    }

    const CircleStamp outer = MakeCircleStamp(2), inner = MakeCircleStamp(1);
    const uint32_t yellow = MakeColor(255, 255, 0), red = MakeColor(255, 0, 0);
    const double radius = PlanetRadius;
    for (int c = 0; c <= 3000; ++c)
        for (int k = firstOfColumn[c]; k < firstOfColumn[c + 1]; ++k) {
            const int r = rowsByColumn[static_cast<size_t>(k)];
            // The yellow ring of radius 2 comes first and the red disc of radius 1 goes over it,
            // at the world point of cell (c, r).
            DrawCircle(c - 1500, radius - r, outer, yellow);
            DrawCircle(c - 1500, radius - r, inner, red);
        }
}

// Draws a pair of circles, of radius size and size + 1, at PanelMid for every record whose state
// is 1, using at most 405 rows and 300 columns.
void DrawFootprints(StudyValues& Study) {
    const double mid = Study.PanelMid;
    const int rows = FieldRowsUsed;
    for (int i = 1; i <= rows && i <= 405; ++i)
        for (int j = 1; j <= 300; ++j) {
            if (ParticleState.Unchecked(i, j) != 1) continue;
            const double size = ParticleSize.Unchecked(i, j);
            const uint32_t colour = static_cast<uint32_t>(ParticleColour.Unchecked(i, j));
            DrawCircle(ParticleX.Unchecked(i, j), mid, size, colour);
            DrawCircle(ParticleX.Unchecked(i, j), mid, size + 1, colour);
        }
}

}  // namespace

// A centre left of -2200 or below 5000 sets a 5 s step. A centre inside the window's upper bounds
// then sets 0.5 s unless it has made contact, so (-2500, 6000) ends at 0.5 s. CometInClose decides
// whether DrawParticles runs.
void StudyStepLengthRule(StudyValues& Study) {
    const double x0 = DemoParticleX(0, 0), y0 = DemoParticleY(0, 0);
    if (x0 < -2200 || y0 < 5000) Study.StepSeconds = 5;
    Study.CometInClose = false;
    if (static_cast<float>(x0) < WorldX2 && static_cast<float>(y0) < WorldY2) {
        if (Study.ContactFlag != 1) Study.StepSeconds = 0.5f;
        Study.CometInClose = true;
    }
}

void StudyRunLengthRule(StudyValues& Study) {
    // ContactRecord adds 5 on every contact pass, so on those passes this subtraction cancels it.
    // When all three cases hold, the count drops by 20.
    if (Study.ContactFlag == 1) Study.RunSteps -= 5;
    if (DemoParticleState(0, 0) == 0) Study.RunSteps -= 5;
    if (static_cast<float>(DemoParticleX(0, 0)) < WorldX1) Study.RunSteps -= 10;
}

void DrawCloseView(StudyValues& Study) {
    // The close view is a fixed window 2666 km wide and 1500 km tall above the surface.
    WorldX1 = -1333;
    WorldY1 = 5650;
    WorldX2 = 1333;
    WorldY2 = 7150;
    SetWorldWindow(WorldX1, WorldY1, WorldX2, WorldY2);

    const uint32_t planet = MakeColor(0, 0, 155);
    DrawCircle(0, 0, PlanetRadius, planet);
    // The fill starts at (0, 6000), inside the planet's outline.
    FloodFill(0, 6000, planet, planet);

    // PanelTop = 5650 + 0.3 × 1500 = 6100 and PanelMid = 5650 + 225 = 5875, the line that
    // particles and footprints are drawn on.
    Study.PanelTop = static_cast<float>(WorldY1 + 0.3 * static_cast<double>(WorldY2 - WorldY1));
    Study.PanelMid = WorldY1 + (Study.PanelTop - WorldY1) / 2;
    FilledBox(WorldX1, WorldY1, WorldX2, Study.PanelTop, MakeColor(0, 0, 25));
    FilledBox(WorldX1, Study.PanelTop - 22, WorldX2, Study.PanelTop, MakeColor(215, 215, 215));

    // Yellow ticks every 100 km and red ticks at -1000, 0 and 1000 km mark the lower edge.
    for (int x = -1500; x <= 1500; x += 100) DrawLine(x, 5650, x, 5690, MakeColor(155, 155, 0));
    for (int x = -1000; x <= 1000; x += 1000) DrawLine(x, 5650, x, 5695, MakeColor(255, 0, 0));

    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(25, 699, kHelpLine);
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));

    // The order matters: StudyStepLengthRule sets CometInClose before DrawParticles reads it, and
    // craters and footprints are drawn over the particles.
    DrawCrust(Study);
    const int side = CloudLoopBound(Study);
    if (Study.ShowGiantComet == "Yes") DrawGiantComet(side);
    StudyStepLengthRule(Study);
    if (Study.CometInClose) DrawParticles(Study, side);
    DrawCraters(Study);
    DrawFootprints(Study);
    StudyRunLengthRule(Study);
}
