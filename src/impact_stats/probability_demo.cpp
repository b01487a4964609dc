// The scene procedure: entry once per call, then the calculation from its restart
// point, the result view and its keys, until a key ends the scene.
#include "impact_stats/probability_demo.h"

void ImpactProbabilityDemo() {
    using namespace impact_stats;
    ProbabilityDemo d;
    EntrySteps(d);
    for (;;) {
        RestartPoint(d);
        PathPreview(d);
        Next next = GridCalculation(d);
        if (next == Next::Leave) return;
        if (next == Next::Restart) continue;
        do {
            DrawResultView(d);
            next = ResultKeys(d);
        } while (next == Next::Redraw);
        if (next == Next::Leave) return;
    }
}
