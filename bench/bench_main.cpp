// kelvara-bench: runs scenes of the core's frame loop headless for a fixed number of
// frames and prints one JSON line per scene (frames per second and nanoseconds per
// live particle and frame), then one line with the single-core memory bandwidth
// measured in the same run, so that figures from a noisy machine can be compared
// as ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_rows.h"
#include "program/program.h"
#include "core/state_dump.h"
#include "impact_stats/impact_stats.h"
#include "platform/headless_host.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* kHelp =
    "Usage: kelvara-bench [--frames N] [--globe] [--impact SPEEDS] [--threads N] [KEY...]\n"
    "\n"
    "Without KEY, --globe and --impact arguments it prints every row below, in this\n"
    "order: the scene rows of the default keys (the two study rows among them), the\n"
    "globe and Chesapeake rows, the demonstration at 30, 10 and 1 km/s, the bandwidth.\n"
    "\n"
    "Starts each scene from the menu with its KEY (script words of kelvara-headless:\n"
    "F1 ... F5, ctrl+q, ctrl+k ...; default F1 to F5, the Swift-Tuttle, Encke and\n"
    "Jupiter scenes and the two deep-zoom rows), runs N frames (default 500)\n"
    "and prints one JSON line per scene:\n"
    "  {\"scene\", \"key\", \"frames\", \"fps\", \"ns_per_particle\", \"particles\"}\n"
    "where particles is the mean number of live comet particles per frame. The\n"
    "deep-zoom rows, KEY deep:F3 (21 x PgUp) and deep:F5 (End, 60 x PgUp), zoom in\n"
    "first and time only the frames after the last key (both part of the default).\n"
    "The key ctrl+l (part of the default) gives two rows of the single-impact study,\n"
    "  {\"scene\", \"key\", \"start\", \"passes\", \"passes_per_second\"}\n"
    "at its default start and at preset 3, over N passes each.\n"
    "\n"
    "The globe-scene rows (by default, or with --globe, which leaves out the default\n"
    "keys and speeds and the bandwidth line): \"Carolina Bays\" at its\n"
    "defaults, with 300 particle rows and fires on, and in a close-up of landed debris;\n"
    "\"Saginaw 1\", \"Saginaw 2\", \"Egypt\", \"MARS\"; \"Earth and Encke Nov\" and the same\n"
    "zoomed out; \"ChesapeakeBay\" at its defaults, with fires on and in a close-up of\n"
    "the landing area, each\n"
    "  {\"globe\", \"contact_frame\", \"first_timed_frame\", \"frames\", \"fps\", \"precompute_s\"}\n"
    "over N frames from the scene's first contact on (the first frame that moves its\n"
    "debris, numbered from 1 for the first frame after the pre-computation; the sky\n"
    "scenes, whose first frame moves what they draw, from frame 1), or from the frame\n"
    "after the row's last key when that comes later.\n"
    "\n"
    "The impact-probability demonstration (by default, or with --impact SPEEDS, a comma\n"
    "list of 30, 10 and 1) is timed from its calculation's first frame at that speed\n"
    "to its result view (--threads N: the comets flown by N threads, 1 on the program\n"
    "thread itself; default every core):\n"
    "  {\"scene\", \"speed_kms\", \"seconds_to_result\", \"frames\", \"threads\"}\n"
    "A last line (not with --globe) gives bandwidth_gbs, a single-core memory copy\n"
    "rate (bytes read + written).\n";

// Live comet particles of the frame loop's rows and columns.
long LiveParticles() {
    long live = 0;
    for (int j = 1; j <= 300; ++j)
        for (int i = 1; i <= 300; ++i)
            if (ParticleState.Unchecked(i, j) >= 1) ++live;
    return live;
}

struct Result {
    std::string scene;
    long frames = 0;
    double seconds = 0;
    double particleFrames = 0;
};

// The keys that start a row's scene: a scene key, or a deep-zoom row's scene key
// and its zoom keys (each after a frame, as a user presses them).
std::vector<std::string> RowKeys(const std::string& key) {
    std::vector<std::string> words = {"space"};
    if (key == "deep:F3") {
        words.insert(words.end(), {"F3", "wait:3"});
        for (int n = 0; n < 21; ++n) words.insert(words.end(), {"pgup", "wait:1"});
    } else if (key == "deep:F5") {
        words.insert(words.end(), {"F5", "wait:3", "end", "wait:1"});
        for (int n = 0; n < 60; ++n) words.insert(words.end(), {"pgup", "wait:1"});
    } else {
        words.push_back(key);
    }
    return words;
}

bool KnownRowKey(const std::string& key) {
    ScriptItem item;
    return key == "deep:F3" || key == "deep:F5" || (ParseScriptWord(key, item) && item.kind == ScriptItem::Key);
}

Result RunScene(const std::string& key, long frames) {
    HeadlessHost host;
    host.AddScript(RowKeys(key));
    host.AddScript({"wait:" + std::to_string(frames)});
    Result result;
    long sceneFrames = 0;
    Clock::time_point start{}, last{};
    Clock::duration counting{}, countingBeforeLast{};  // time spent counting particles
    host.onFrame = [&] {
        // Timed from the first frame after the row's last key.
        if (host.ScriptLeft() > 1 || host.KeysWaiting() > 0) return;
        if (StepCount < 1 || SceneName == "Menu" || sceneFrames >= frames) return;
        const Clock::time_point now = Clock::now();
        if (sceneFrames == 0) start = now;
        last = now;
        countingBeforeLast = counting;
        // The work between two presentations is that of the later frame.
        if (sceneFrames > 0) result.particleFrames += static_cast<double>(LiveParticles());
        ++sceneFrames;
        result.scene = SceneName;
        counting += Clock::now() - now;
    };
    RunHeadless(host);
    result.frames = sceneFrames - 1;  // intervals between the first and the last frame
    result.seconds = std::chrono::duration<double>(last - start - countingBeforeLast).count();
    return result;
}

// A globe scene: N frames from the frame of its first contact on (the first frame
// that moves the debris), once the row's keys are all pressed, while `counts`
// holds; and the pre-computation's time (from the "Calculating" picture to the
// first frame).
struct GlobeRow {
    const char* label;
    std::vector<std::string> script;
    bool (*counts)();
    bool sky = false;  // a sky scene: no debris, timed from its first frame on
};

struct GlobeResult {
    long frames = 0;
    double seconds = 0;
    double precompute = 0;
    long contactFrame = 0;  // the scene's frame (1 = its first) of the first contact
    long firstTimed = 0;    // the first frame whose work is timed
};

// The debris positions: they stay as the pre-computation left them until the
// first contact, and the frame of the contact is the first to move them.
std::vector<double> DebrisPositions() {
    std::vector<double> p;
    p.reserve(3 * 300 * 300);
    for (int j = 1; j <= 300; ++j)
        for (int i = 1; i <= 300; ++i) {
            p.push_back(ParticleX.Unchecked(i, j));
            p.push_back(ParticleY.Unchecked(i, j));
            p.push_back(ParticleZ.Unchecked(i, j));
        }
    return p;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Frames (at most) a row waits for its first contact.
constexpr long kContactWait = 3000;

GlobeResult RunGlobeScene(const GlobeRow& row, long frames) {
    HeadlessHost host;
    host.AddScript(row.script);
    host.AddScript({"wait:" + std::to_string(frames + kContactWait)});
    GlobeResult result;
    long seen = 0;
    std::vector<double> before;
    Clock::time_point previous{}, start{}, last{};
    bool timing = false;
    host.onFrame = [&] {
        if (!row.counts()) return;
        const Clock::time_point now = Clock::now();
        ++seen;
        // Presentations 1 and 2 are the cleared screen and the notice; the 3rd is
        // the first frame, after the pre-computation.
        if (seen == 3) {
            result.precompute = std::chrono::duration<double>(now - previous).count();
            if (row.sky) result.contactFrame = 1;
            else before = DebrisPositions();
        } else if (seen > 3 && result.contactFrame == 0) {
            std::vector<double> after = DebrisPositions();
            if (!SameBits(before, after)) result.contactFrame = seen - 2;
            before.swap(after);
        }
        if (result.contactFrame != 0 && !timing && host.ScriptLeft() <= 1 && host.KeysWaiting() == 0) {
            // The work of a frame lies between its presentation and the one before.
            timing = true;
            result.firstTimed = seen - 2;
            start = previous;
        }
        if (timing) {
            ++result.frames;
            last = now;
            if (result.frames >= frames) host.maxFrames = host.framesPresented;  // the row is done
        }
        previous = Clock::now();
    };
    RunHeadless(host);
    result.seconds = std::chrono::duration<double>(last - start).count();
    return result;
}

// The single-impact study presents one frame per pass: passes per second over
// `passes` passes of a run begun with the script words after Ctrl+L ("3": preset 3).
struct StudyResult {
    long passes = 0;
    double seconds = 0;
};

StudyResult RunStudy(const std::vector<std::string>& presetKeys, long passes) {
    HeadlessHost host;
    std::vector<std::string> script = {"space", "ctrl+l"};
    script.insert(script.end(), presetKeys.begin(), presetKeys.end());
    script.push_back("wait:" + std::to_string(passes + 2));
    host.AddScript(script);
    StudyResult result;
    long counted = -1;  // the first frame after the preset key starts the clock
    Clock::time_point start{}, last{};
    host.onFrame = [&] {
        if (SceneName != "Demo Shapes" || host.ScriptLeft() > 1 || counted >= passes) return;
        const Clock::time_point now = Clock::now();
        if (counted < 0) start = now;
        last = now;
        ++counted;
    };
    RunHeadless(host);
    result.passes = counted;
    result.seconds = std::chrono::duration<double>(last - start).count();
    return result;
}

bool InCarolinaBays() { return SceneName == "Carolina Bays"; }
bool InCarolinaBaysBusy() { return SceneName == "Carolina Bays" && ParticleRows == "300"; }
bool InSaginaw1() { return SceneName == "Saginaw 1"; }
bool InSaginaw2() { return SceneName == "Saginaw 2"; }
bool InEgypt() { return SceneName == "Egypt"; }
bool InMars() { return SceneName == "MARS"; }
bool InEarthEnckeNov() { return SceneName == "Earth and Encke Nov"; }
bool InChesapeakeBay() { return SceneName == "ChesapeakeBay"; }

// Best of several copies of a buffer far larger than the caches.
double CopyBandwidthGBs() {
    const size_t bytes = size_t{256} << 20;
    std::vector<char> from(bytes, 1), to(bytes, 0);
    double best = 0;
    for (int round = 0; round < 6; ++round) {
        const Clock::time_point t0 = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        best = std::max(best, 2.0 * static_cast<double>(bytes) / seconds / 1e9);
        from[round] = to[bytes - 1 - round];  // keeps every copy observable
    }
    volatile char sink = to[12345];
    (void)sink;
    return best;
}

std::string Quote(const std::string& text) { return JsonQuote(text); }

// The demonstration at 30 km/s (its entry speed), or restarted at 10 or 1 km/s by
// the speed key "5" or "1" after its first comet; the time runs from the first
// frame at that speed to the last frame, the result view.
struct ImpactResult {
    double seconds = 0;
    long frames = 0;
};

ImpactResult RunImpactDemo(int speed) {
    HeadlessHost host;
    std::vector<std::string> script = {"space", "ctrl+a"};
    if (speed == 10) script.push_back("5");
    if (speed == 1) script.push_back("1");
    script.push_back("wait:100000");  // more frames than any grid presents
    host.AddScript(script);
    const float target = -static_cast<float>(speed);
    bool started = false;
    long firstFrame = 0;
    Clock::time_point start{}, last{};
    host.onFrame = [&] {
        if (SceneName != "Demonstration of impact probabilities") return;
        if (!started && CometVX == target) {
            started = true;
            start = Clock::now();
            firstFrame = host.framesPresented;
        }
        if (started) last = Clock::now();
    };
    RunHeadless(host);
    ImpactResult r;
    r.seconds = std::chrono::duration<double>(last - start).count();
    r.frames = host.framesPresented - firstFrame;
    return r;
}

std::vector<int> ParseSpeeds(const std::string& list) {
    std::vector<int> speeds;
    size_t at = 0;
    while (at <= list.size()) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(at, comma - at);
        if (item == "30" || item == "10" || item == "1") speeds.push_back(std::stoi(item));
        else if (!item.empty()) return {};
        at = comma + 1;
    }
    return speeds;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 500;
    std::vector<std::string> keys;
    std::vector<int> speeds;
    bool speedsGiven = false;
    bool globeOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--globe") {
            globeOnly = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (arg == "--frames") {
            if (i + 1 >= argc) {
                std::fputs("kelvara-bench: --frames needs a number\n", stderr);
                return 2;
            }
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 2) {
                std::fputs("kelvara-bench: --frames needs a number of at least 2\n", stderr);
                return 2;
            }
            continue;
        }
        if (arg == "--threads") {
            char* end = nullptr;
            const long n = i + 1 < argc ? std::strtol(argv[++i], &end, 10) : -1;
            if (n < 1 || *end != '\0') {
                std::fputs("kelvara-bench: --threads needs a number of at least 1\n", stderr);
                return 2;
            }
            SetImpactFlightThreads(static_cast<int>(n));
            continue;
        }
        if (arg == "--impact") {
            speeds = i + 1 < argc ? ParseSpeeds(argv[++i]) : std::vector<int>{};
            if (speeds.empty()) {
                std::fputs("kelvara-bench: --impact needs speeds from 30, 10 and 1\n", stderr);
                return 2;
            }
            speedsGiven = true;
            continue;
        }
        if (!KnownRowKey(arg)) {
            std::fprintf(stderr, "kelvara-bench: unknown scene key '%s'\n", arg.c_str());
            return 2;
        }
        keys.push_back(arg);
    }
    const BenchRows plan = SelectBenchRows(keys, speeds, speedsGiven, globeOnly);

    for (const std::string& key : plan.keys) {
        if (key == "ctrl+l") {
            for (const char* start : {"default", "3"}) {
                const std::vector<std::string> preset =
                    std::string(start) == "default" ? std::vector<std::string>{} : std::vector<std::string>{start};
                const StudyResult r = RunStudy(preset, frames);
                const double pps = r.seconds > 0 ? static_cast<double>(r.passes) / r.seconds : 0;
                std::printf("{\"scene\": \"Demo Shapes\", \"key\": \"ctrl+l\", \"start\": %s, \"passes\": %ld, "
                            "\"passes_per_second\": %.1f}\n",
                            Quote(start).c_str(), r.passes, pps);
                std::fflush(stdout);
            }
            continue;
        }
        const Result r = RunScene(key, frames);
        const double fps = r.seconds > 0 ? static_cast<double>(r.frames) / r.seconds : 0;
        const double perParticle = r.particleFrames > 0 ? r.seconds * 1e9 / r.particleFrames : 0;
        std::printf("{\"scene\": %s, \"key\": %s, \"frames\": %ld, \"fps\": %.1f, \"ns_per_particle\": %.2f, "
                    "\"particles\": %.0f}\n",
                    Quote(r.scene).c_str(), Quote(key).c_str(), r.frames, fps, perParticle,
                    r.frames > 0 ? r.particleFrames / static_cast<double>(r.frames) : 0.0);
        std::fflush(stdout);
    }
    if (plan.globeRows) {
        // The 300-row run turns the fires on right after its last restart; its
        // pre-computation figure is that of the restart.
        const GlobeRow rows[] = {
            {"Carolina Bays", {"space", "ctrl+s"}, InCarolinaBays},
            {"Carolina Bays, 300 rows, fires on",
             {"space", "ctrl+s", "wait:1", "F11", "wait:1", "F11", "wait:1", "F11", "wait:1", "F9"},
             InCarolinaBaysBusy},
            {"Saginaw 1", {"space", "ctrl+d"}, InSaginaw1},
            {"Saginaw 2", {"space", "ctrl+f"}, InSaginaw2},
            {"Egypt", {"space", "ctrl+g"}, InEgypt},
            {"MARS", {"space", "ctrl+m"}, InMars},
            {"Earth and Encke Nov", {"space", "ctrl+n"}, InEarthEnckeNov, true},
            // A close-up of the landing debris (End), and the Encke sky zoomed out to
            // the inner planets' orbits (End three times), where every frame traces
            // each comet 30 years back and 60 forward.
            {"Carolina Bays, close-up (End)", {"space", "ctrl+s", "wait:1", "end"}, InCarolinaBays},
            {"Earth and Encke Nov, zoomed out (End x3)",
             {"space", "ctrl+n", "wait:1", "end", "wait:1", "end", "wait:1", "end"}, InEarthEnckeNov, true},
            // The Chesapeake Bay scene (its impact at about its 231st frame): at its
            // defaults, with fires, and in a close-up of the landing area, the keys
            // pressed as the impact comes.
            {"ChesapeakeBay", {"space", "ctrl+j", "wait:231"}, InChesapeakeBay},
            {"ChesapeakeBay, fires on", {"space", "ctrl+j", "wait:231", "F9"}, InChesapeakeBay},
            {"ChesapeakeBay, close-up of the landing area",
             {"space", "ctrl+j", "wait:231", "end", "wait:1", "right", "wait:1", "right", "wait:1", "right", "wait:1",
              "right", "wait:1", "right", "wait:1", "right", "wait:1", "right", "wait:1", "right", "wait:1", "right",
              "wait:1", "right", "wait:1", "right", "wait:1", "right", "wait:1", "right"},
             InChesapeakeBay},
        };
        for (const GlobeRow& row : rows) {
            const GlobeResult r = RunGlobeScene(row, frames);
            const double fps = r.seconds > 0 ? static_cast<double>(r.frames) / r.seconds : 0;
            std::printf("{\"globe\": %s, \"contact_frame\": %ld, \"first_timed_frame\": %ld, \"frames\": %ld, "
                        "\"fps\": %.1f, \"precompute_s\": %.3f}\n",
                        Quote(row.label).c_str(), r.contactFrame, r.firstTimed, r.frames, fps, r.precompute);
            std::fflush(stdout);
        }
    }
    for (int speed : plan.speeds) {
        const ImpactResult r = RunImpactDemo(speed);
        std::printf("{\"scene\": \"Demonstration of impact probabilities\", \"speed_kms\": %d, "
                    "\"seconds_to_result\": %.3f, \"frames\": %ld, \"threads\": %d}\n",
                    speed, r.seconds, r.frames, ImpactFlightThreads());
        std::fflush(stdout);
    }
    if (plan.bandwidth) std::printf("{\"bandwidth_gbs\": %.2f}\n", CopyBandwidthGBs());
    return 0;
}
