// The calculation phase: one comet per grid cell flown from 160,000 km in one-second
// steps under the planet's gravity, every contact stored as an impact detail and
// marked, then the comet's statistics shown and one key looked at.
//
// The flights are the long work, and each depends only on its start; so, unless
// path dots are drawn (their mode-2 dots depend on the comets before), worker
// threads fly the comets ahead and record what happened in each step that matters,
// and the program thread replays those records in grid order. The contact chord is
// the one value a flight takes over from the comet before: a record says whether
// its step worked one out, and the replay carries it on as the one-by-one run does.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/core.h"
#include "impact_stats/probability_demo.h"
#include "planet/angle_classes.h"
#include "planet/flight_steps.h"
#include "platform/platform.h"

namespace impact_stats {

namespace {

int g_threads = 0;

struct FlightParams {
    double cometRadius = 0;
    double contactSum = 0;  // CometRadius + PlanetRadius
    float contact = 0;      // the same as a 32-bit float
    float sink = 0;         // PlanetRadius - CometRadius as a 32-bit float
    long double gm = 0;
    float maxSteps = 0;
    float vx = 0, vy = 0, vz = 0;
    int16_t pathMode = 0;
    float pathEvery = 1;
    double planetRadius = 0;
};

struct Probe {
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0;
    float dist = 0, accel = 0, step = 0;
    float prevX = 0, prevZ = 0;
    int32_t prevY = 0;
    float touched = 0, maxDepth = 0;
};

struct Event {
    enum Kind : uint8_t { Contact, Sunk } kind;
    bool deeper;
    bool chordComputed;
    float x, y, z;
    float angle;
    float depth;  // Contact
    float chord;  // Contact, when chordComputed
    float speed;  // Sunk
};

struct Outcome {
    Probe probe;
    std::vector<Event> events;
};

// One comet's flight. The sink hears of each contact step, the sinking step and
// each path dot, in step order.
void Launch(Probe& p, const FlightParams& f) {
    p.step = 1;
    p.vx = f.vx;
    p.vy = f.vy;
    p.vz = f.vz;
    p.maxDepth = 0;
    p.touched = 0;
}

// One step of a flight that has not ended (step < maxSteps).
template <class Sink>
inline __attribute__((always_inline)) void Step(Probe& p, const FlightParams& f, Sink& sink) {
    const double r = f.cometRadius;
    {
        const long double squares = static_cast<long double>(p.x) * p.x + static_cast<long double>(p.y) * p.y +
                                    static_cast<long double>(p.z) * p.z;
        p.dist = static_cast<float>(std::sqrt(static_cast<double>(squares)));
        if (p.dist < f.contact) {
            const float angle = ImpactAngleOf(p.prevX, static_cast<float>(p.prevY), p.prevZ, p.x, p.y, p.z);
            p.touched = 1;
            const float depth = static_cast<float>(f.contactSum - p.dist);
            Event e{Event::Contact, false, false, p.x, p.y, p.z, angle, depth, 0, 0};
            if (depth > p.maxDepth) {
                e.deeper = true;
                if (depth <= 2 * r) {
                    e.chordComputed = true;
                    e.chord = static_cast<float>(std::sqrt(r * r - (r - depth) * (r - depth)));
                }
                p.maxDepth = depth;
            }
            sink.OnContact(e);
        }
        if (p.dist < f.sink) {
            const long double v2 = static_cast<long double>(p.vx) * p.vx + static_cast<long double>(p.vy) * p.vy +
                                   static_cast<long double>(p.vz) * p.vz;
            Event e{Event::Sunk, false, false, p.x, p.y, p.z, 0, 0, 0, 0};
            e.speed = static_cast<float>(std::sqrt(static_cast<double>(v2)));
            e.angle = ImpactAngleOf(p.prevX, static_cast<float>(p.prevY), p.prevZ, p.x, p.y, p.z);
            p.step = f.maxSteps;  // the rest of this step still runs
            sink.OnSunk(e);
        }
        PullTowardCentre(f.gm, p.dist, p.accel, p.x, p.y, p.z, p.vx, p.vy, p.vz);
        p.prevX = p.x;
        p.prevY = static_cast<int32_t>(std::nearbyint(p.y));
        p.prevZ = p.z;
        p.x = p.x + p.vx;
        p.y = p.y + p.vy;
        p.z = p.z + p.vz;
        p.step = p.step + 1;
        if (f.pathMode == 1) {
            if (std::floor(p.step / 10.0f) * 10.0f == p.step) sink.OnDot(p.x, p.y, 1);
        } else if (f.pathMode == 2) {
            if (std::floor(static_cast<double>(p.step) / f.pathEvery) * f.pathEvery == p.step && sink.NoneImpacting() &&
                p.dist >= f.contact &&
                std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y) > f.planetRadius)
                sink.OnDot(p.x, p.y, 2);
        }
        if (p.x < -120000 || p.x > 170000 || p.y < -140000 || p.y > 140000 || p.z < -140000 || p.z > 140000)
            p.step = f.maxSteps;
    }
}

template <class Sink>
void Fly(Probe& p, const FlightParams& f, Sink& sink) {
    Launch(p, f);
    while (p.step < f.maxSteps) Step(p, f, sink);
}

// Two flights side by side: each step of one is independent of the other's, so
// the processor overlaps their long chains of dependent divisions and roots. Each
// flight does exactly what it does alone.
template <class Sink>
void FlyTwo(Probe& a, Sink& sinkA, Probe& b, Sink& sinkB, const FlightParams& f) {
    Launch(a, f);
    Launch(b, f);
    while (a.step < f.maxSteps && b.step < f.maxSteps) {
        Step(a, f, sinkA);
        Step(b, f, sinkB);
    }
    while (a.step < f.maxSteps) Step(a, f, sinkA);
    while (b.step < f.maxSteps) Step(b, f, sinkB);
}

// ---------------------------------------------------------------- applying the steps

// The next impact-detail slot takes the event's place as a contact (state 1).
void RecordDetailPlace(ProbabilityDemo& d, const Event& e) {
    AdvanceDetailSlot(d);
    const float i = d.DetailRow, j = d.DetailColumn;
    ParticleX(i, j) = e.x;
    ParticleY(i, j) = e.y;
    ParticleZ(i, j) = e.z;
    ParticleState(i, j) = 1;
}

void ApplyContact(ProbabilityDemo& d, const Event& e) {
    d.ImpactAngle = e.angle;
    d.ProbeTouched = 1;
    d.ContactDepth = e.depth;
    RecordDetailPlace(d, e);
    const float i = d.DetailRow, j = d.DetailColumn;
    if (e.deeper) {
        if (e.chordComputed) d.ContactChord = e.chord;
        const float radius = 4 * d.ContactChord;
        ParticleSize(i, j) = radius;
        const uint32_t colour = AngleClassColour(e.angle);
        DrawCircle(e.x, e.y, radius, colour);
        ParticleColour(i, j) = static_cast<int32_t>(colour);
        d.ProbeMaxDepth = e.depth;
    }
}

void ApplySunk(ProbabilityDemo& d, const Event& e) {
    d.ImpactSpeed = e.speed;
    d.ImpactAngle = e.angle;
    SetColor(MakeColor(0, 0, 0), MakeColor(215, 215, 215));
    DrawTextAt(800, 3, " Impact Speed:  " + FloatToText(e.speed).substr(0, 6) + "  km/s");
    DrawTextAt(1100, 3, " Impact Angle:  " + FloatToText(e.angle).substr(0, 6) + "   ");
    SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    CountAngleBin(e.angle, d.CometsComputed, d.AngleBin);
    d.CometsImpacting = d.CometsImpacting + 1;
    if (d.LaneZ <= d.GridSize / 2)
        DrawCircle(e.x, e.y, 1.5 * CometRadius, MakeColor(200, 200, 200));
    else
        DrawCircle(e.x, e.y, 2 * CometRadius, MakeColor(255, 255, 150));
    RecordDetailPlace(d, e);
    const float i = d.DetailRow, j = d.DetailColumn;
    ParticleSize(i, j) = 1.2 * CometRadius;
    ParticleColour(i, j) = static_cast<int32_t>(MakeColor(255, 255, 150));
}

// Applies every step as it happens (the one-by-one flight).
struct ApplyingSink {
    ProbabilityDemo& d;
    uint32_t laneColour;
    void OnContact(const Event& e) { ApplyContact(d, e); }
    void OnSunk(const Event& e) { ApplySunk(d, e); }
    void OnDot(float x, float y, int mode) { SetPixel(x, y, mode == 1 ? laneColour : MakeColor(255, 255, 0)); }
    bool NoneImpacting() const { return d.CometsImpacting == 0; }
};

// Records the steps for a later replay (no path dots in this mode).
struct RecordingSink {
    std::vector<Event>& events;
    void OnContact(const Event& e) { events.push_back(e); }
    void OnSunk(const Event& e) { events.push_back(e); }
    void OnDot(float, float, int) {}
    bool NoneImpacting() const { return true; }
};

struct Cell {
    float x, y, z;  // start, as 32-bit floats
};

// Worker threads that fly the grid's comets ahead of the program thread, at most
// `window` comets beyond the one being shown.
class FlightPool {
public:
    FlightPool(const FlightParams& params, const std::vector<Cell>& cells, int threads)
        : params_(params), cells_(cells), outcomes_(cells.size()), ready_(cells.size(), 0) {
        window_ = static_cast<size_t>(threads) * 64;
        for (int t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
    }
    ~FlightPool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        more_.notify_all();
        for (std::thread& t : workers_) t.join();
    }
    FlightPool(const FlightPool&) = delete;
    FlightPool& operator=(const FlightPool&) = delete;

    // The outcome of comet i, once flown; comets before i are no longer needed.
    Outcome& Get(size_t i) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (i > shown_) {
            for (size_t k = shown_; k < i; ++k) std::vector<Event>().swap(outcomes_[k].events);
            shown_ = i;
            if (idle_ > 0 && next_ < shown_ + window_ / 2) more_.notify_all();
        }
        if (ready_[i] == 0) {
            waiting_ = true;
            done_.wait(lock, [&] { return ready_[i] != 0; });
            waiting_ = false;
        }
        return outcomes_[i];
    }

private:
    void Work() {
        for (;;) {
            size_t i, count;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (!(stop_ || next_ >= cells_.size() || next_ < shown_ + window_)) {
                    // Ahead by the whole window: sleep until half of it is free again.
                    ++idle_;
                    more_.wait(lock, [&] { return stop_ || next_ >= cells_.size() || next_ < shown_ + window_ / 2; });
                    --idle_;
                }
                if (stop_ || next_ >= cells_.size()) return;
                i = next_;
                count = next_ + 1 < cells_.size() ? 2 : 1;  // two comets at a time
                next_ += count;
            }
            for (size_t k = i; k < i + count; ++k) {
                outcomes_[k].probe.x = cells_[k].x;
                outcomes_[k].probe.y = cells_[k].y;
                outcomes_[k].probe.z = cells_[k].z;
            }
            RecordingSink sink{outcomes_[i].events};
            if (count == 2) {
                RecordingSink second{outcomes_[i + 1].events};
                FlyTwo(outcomes_[i].probe, sink, outcomes_[i + 1].probe, second, params_);
            } else {
                Fly(outcomes_[i].probe, params_, sink);
            }
            bool wake;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                for (size_t k = i; k < i + count; ++k) ready_[k] = 1;
                wake = waiting_;
            }
            if (wake) done_.notify_one();
        }
    }

    FlightParams params_;
    const std::vector<Cell>& cells_;
    std::vector<Outcome> outcomes_;
    std::vector<char> ready_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable more_, done_;
    size_t next_ = 0;
    size_t shown_ = 0;
    size_t window_ = 64;
    int idle_ = 0;          // workers waiting for the window to move on
    bool waiting_ = false;  // the program thread waits for a comet
    bool stop_ = false;
};

void TakeProbe(ProbabilityDemo& d, const Probe& p) {
    d.ProbeX = p.x;
    d.ProbeY = p.y;
    d.ProbeZ = p.z;
    d.ProbeVX = p.vx;
    d.ProbeVY = p.vy;
    d.ProbeVZ = p.vz;
    d.ProbeDist = p.dist;
    d.ProbeAccel = p.accel;
    d.ProbeStep = p.step;
    d.ProbePrevX = p.prevX;
    d.ProbePrevZ = p.prevZ;
    PrevCometY = p.prevY;
    d.ProbeTouched = p.touched;
    d.ProbeMaxDepth = p.maxDepth;
}

}  // namespace

}  // namespace impact_stats

void SetImpactFlightThreads(int threads) { impact_stats::g_threads = threads < 0 ? 0 : threads; }

int ImpactFlightThreads() {
    if (impact_stats::g_threads > 0) return impact_stats::g_threads;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

namespace impact_stats {

Next GridCalculation(ProbabilityDemo& d) {
    FlightParams f;
    f.cometRadius = CometRadius;
    f.contactSum = CometRadius + PlanetRadius;
    f.contact = static_cast<float>(CometRadius + PlanetRadius);
    f.sink = static_cast<float>(PlanetRadius - CometRadius);
    f.gm = PlanetGM;
    f.maxSteps = d.MaxSteps;
    f.vx = CometVX;
    f.vy = CometVY;
    f.vz = CometVZ;
    f.pathMode = PathMode;
    f.pathEvery = d.PathEvery;
    f.planetRadius = PlanetRadius;

    // The loops' limits and steps are taken when they start.
    const float gridSize = d.GridSize;
    const float stepZ = d.StepZ;
    const float stepD = d.StepD;

    const int threads = ImpactFlightThreads();
    const bool ahead = PathMode == 0 && threads > 1;
    std::vector<Cell> cells;
    if (ahead) {
        for (float laneZ = 1; laneZ <= gridSize; laneZ = laneZ + stepZ) {
            const double startZ = d.GridSpanZ - 4 * CometRadius * laneZ;
            for (float laneY = 1; laneY <= gridSize; laneY = laneY + stepD) {
                const double startY = d.GridSpan - 4 * CometRadius * laneY;
                cells.push_back(Cell{static_cast<float>(CometStartX), static_cast<float>(startY),
                                     static_cast<float>(startZ)});
            }
        }
    }
    std::unique_ptr<FlightPool> pool;
    if (ahead) pool = std::make_unique<FlightPool>(f, cells, threads);

    size_t index = 0;
    for (d.LaneZ = 1; d.LaneZ <= gridSize; d.LaneZ = d.LaneZ + stepZ) {
        CometStartZ = d.GridSpanZ - 4 * CometRadius * d.LaneZ;
        for (d.LaneY = 1; d.LaneY <= gridSize; d.LaneY = d.LaneY + stepD) {
            d.CometsComputed = d.CometsComputed + 1;
            CometStartY = d.GridSpan - 4 * CometRadius * d.LaneY;
            DrawCircle(CometStartX - d.LaneZ * CometRadius, CometStartY, 5 * CometRadius, MakeColor(0, 255, 0));
            d.ProbeMaxDepth = 0;
            d.ProbeTouched = 0;
            if (ahead) {
                Outcome& o = pool->Get(index);
                for (const Event& e : o.events) {
                    if (e.kind == Event::Contact)
                        ApplyContact(d, e);
                    else
                        ApplySunk(d, e);
                }
                TakeProbe(d, o.probe);
            } else {
                Probe p;
                p.x = static_cast<float>(CometStartX);
                p.y = static_cast<float>(CometStartY);
                p.z = static_cast<float>(CometStartZ);
                p.prevX = d.ProbePrevX;
                p.prevY = PrevCometY;
                p.prevZ = d.ProbePrevZ;
                ApplyingSink sink{d, MakeColor(std::nearbyint(d.LaneY * 0.5f), 255, 0)};
                Fly(p, f, sink);
                TakeProbe(d, p);
            }
            ++index;

            ClassifyComet(d);
            ProgressCircles(d);
            StatisticsBlock(d);
            SetColor(MakeColor(255, 255, 255), MakeColor(0, 0, 0));
            PresentFrame();
            const Next next = CalculationKeys(d);
            if (next != Next::Go) return next;
        }
        RowBlock(d);
    }
    return Next::Go;
}

}  // namespace impact_stats
