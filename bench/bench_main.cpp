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

#include "program/program.h"
#include "core/state_dump.h"
#include "platform/headless_host.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* kHelp =
    "Usage: kelvara-bench [--frames N] [KEY...]\n"
    "\n"
    "Starts each scene from the menu with its KEY (script words of kelvara-headless:\n"
    "F1 ... F5, ctrl+q, ctrl+k ...; default F1 to F5 and the Swift-Tuttle, Encke and\nJupiter scenes), runs N frames (default 500)\n"
    "and prints one JSON line per scene:\n"
    "  {\"scene\", \"key\", \"frames\", \"fps\", \"ns_per_particle\", \"particles\"}\n"
    "where particles is the mean number of live comet particles per frame. Without\n"
    "KEY arguments, seven globe-scene rows follow (\"Carolina Bays\" at its defaults and\n"
    "with 300 particle rows and fires on, \"Egypt\", \"Earth and Encke Nov\", and\n"
    "\"ChesapeakeBay\" at its defaults, with fires on and in a close-up of the landing\n"
    "area; its impact comes at its 231st frame), each\n"
    "  {\"globe\", \"frames\", \"fps\", \"precompute_s\"}\n"
    "over N frames after the pre-computation. The key ctrl+l (part of the default)\n"
    "gives two rows of the single-impact study,\n"
    "  {\"scene\", \"key\", \"start\", \"passes\", \"passes_per_second\"}\n"
    "at its default start and at preset 3, over N passes each. A last line gives\n"
    "bandwidth_gbs, a single-core memory copy rate (bytes read + written).\n";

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

Result RunScene(const std::string& key, long frames) {
    HeadlessHost host;
    host.AddScript({"space", key, "wait:" + std::to_string(frames)});
    Result result;
    long sceneFrames = 0;
    Clock::time_point start{}, last{};
    Clock::duration counting{}, countingBeforeLast{};  // time spent counting particles
    host.onFrame = [&] {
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

// A globe scene: the frames that follow its pre-computation while `counts` holds,
// and the pre-computation's time (from the "Calculating" picture to the first frame).
struct GlobeRow {
    const char* label;
    std::vector<std::string> script;
    bool (*counts)();
};

struct GlobeResult {
    long frames = 0;
    double seconds = 0;
    double precompute = 0;
};

GlobeResult RunGlobeScene(const GlobeRow& row, long frames) {
    HeadlessHost host;
    std::vector<std::string> script = row.script;
    script.push_back("wait:" + std::to_string(frames + 3));
    host.AddScript(script);
    GlobeResult result;
    long seen = 0;
    Clock::time_point previous{}, start{}, last{};
    host.onFrame = [&] {
        if (!row.counts() || result.frames >= frames) return;
        const Clock::time_point now = Clock::now();
        ++seen;
        // Presentations 1 and 2 are the cleared screen and the notice; the 3rd is
        // the first frame, after the pre-computation.
        if (seen == 3) {
            result.precompute = std::chrono::duration<double>(now - previous).count();
            start = now;
        } else if (seen > 3) {
            ++result.frames;
            last = now;
        }
        previous = now;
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
bool InEgypt() { return SceneName == "Egypt"; }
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

}  // namespace

int main(int argc, char** argv) {
    long frames = 500;
    std::vector<std::string> keys;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
        ScriptItem item;
        if (!ParseScriptWord(arg, item) || item.kind != ScriptItem::Key) {
            std::fprintf(stderr, "kelvara-bench: unknown scene key '%s'\n", arg.c_str());
            return 2;
        }
        keys.push_back(arg);
    }
    if (keys.empty())
        keys = {"F1",     "F2",     "F3",     "F4",     "F5",     "ctrl+q", "ctrl+w",
                "ctrl+k", "ctrl+e", "ctrl+r", "ctrl+t", "ctrl+u", "ctrl+y", "ctrl+l"};

    for (const std::string& key : keys) {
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
    if (argc == 1 || (argc == 3 && std::strcmp(argv[1], "--frames") == 0)) {
        // The 300-row run turns the fires on right after its last restart; its
        // pre-computation figure is that of the restart.
        const GlobeRow rows[] = {
            {"Carolina Bays", {"space", "ctrl+s"}, InCarolinaBays},
            {"Carolina Bays, 300 rows, fires on",
             {"space", "ctrl+s", "wait:1", "F11", "wait:1", "F11", "wait:1", "F11", "wait:1", "F9"},
             InCarolinaBaysBusy},
            {"Egypt", {"space", "ctrl+g"}, InEgypt},
            {"Earth and Encke Nov", {"space", "ctrl+n"}, InEarthEnckeNov},
            // A close-up of the landing debris (End), and the Encke sky zoomed out to
            // the inner planets' orbits (End three times), where every frame traces
            // each comet 30 years back and 60 forward.
            {"Carolina Bays, close-up (End)", {"space", "ctrl+s", "wait:1", "end"}, InCarolinaBays},
            {"Earth and Encke Nov, zoomed out (End x3)",
             {"space", "ctrl+n", "wait:1", "end", "wait:1", "end", "wait:1", "end"}, InEarthEnckeNov},
            // The Chesapeake Bay scene from its impact on (frame 231): at its
            // defaults, with fires, and in a close-up of the landing area.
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
            std::printf("{\"globe\": %s, \"frames\": %ld, \"fps\": %.1f, \"precompute_s\": %.3f}\n",
                        Quote(row.label).c_str(), r.frames, fps, r.precompute);
            std::fflush(stdout);
        }
    }
    std::printf("{\"bandwidth_gbs\": %.2f}\n", CopyBandwidthGBs());
    return 0;
}
