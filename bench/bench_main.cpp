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
    "F1 ... F5, ctrl+q, ctrl+k ...; default F1 to F5, the Swift-Tuttle, Encke and\n"
    "Jupiter scenes and the two deep-zoom rows), runs N frames (default 500)\n"
    "and prints one JSON line per scene:\n"
    "  {\"scene\", \"key\", \"frames\", \"fps\", \"ns_per_particle\", \"particles\"}\n"
    "where particles is the mean number of live comet particles per frame. The\n"
    "deep-zoom rows, KEY deep:F3 (21 x PgUp) and deep:F5 (End, 60 x PgUp), zoom in\n"
    "first and time only the frames after the last key. A last\n"
    "line gives bandwidth_gbs, a single-core memory copy rate (bytes read + written).\n";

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
        if (!KnownRowKey(arg)) {
            std::fprintf(stderr, "kelvara-bench: unknown scene key '%s'\n", arg.c_str());
            return 2;
        }
        keys.push_back(arg);
    }
    if (keys.empty())
        keys = {"F1",     "F2",     "F3",     "F4",     "F5",     "ctrl+q", "ctrl+w",
                "ctrl+k", "ctrl+e", "ctrl+r", "ctrl+t", "ctrl+u", "ctrl+y", "deep:F3", "deep:F5"};

    for (const std::string& key : keys) {
        const Result r = RunScene(key, frames);
        const double fps = r.seconds > 0 ? static_cast<double>(r.frames) / r.seconds : 0;
        const double perParticle = r.particleFrames > 0 ? r.seconds * 1e9 / r.particleFrames : 0;
        std::printf("{\"scene\": %s, \"key\": %s, \"frames\": %ld, \"fps\": %.1f, \"ns_per_particle\": %.2f, "
                    "\"particles\": %.0f}\n",
                    Quote(r.scene).c_str(), Quote(key).c_str(), r.frames, fps, perParticle,
                    r.frames > 0 ? r.particleFrames / static_cast<double>(r.frames) : 0.0);
        std::fflush(stdout);
    }
    std::printf("{\"bandwidth_gbs\": %.2f}\n", CopyBandwidthGBs());
    return 0;
}
