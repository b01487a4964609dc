// kelvara-headless: runs the real program without a display, in the current folder,
// from a key script given as arguments, and reports what it did as JSON.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program/program.h"
#include "core/state_dump.h"
#include "platform/headless_host.h"

namespace {

// Printed to standard output for --help, and for -h before a bare "--"; main then returns 0
// without starting the program.
const char* kHelp =
    "Usage: kelvara-headless [options] KEY...\n"
    "\n"
    "Runs Kelvara on a headless host in the current folder (where it reads its outline\n"
    "files and writes its pictures), typing the KEY script, and prints one JSON line:\n"
    "  {\"scene\": SceneName, \"steps\": StepCount, \"frames\": presented frames,\n"
    "   \"screen_hash\": FNV-1a of the last presented frame, \"state_hash\": FNV-1a of\n"
    "   the shared state, \"ended\": true when the program ended by itself}\n"
    "\n"
    "Keys enter the queue one at a time, each when the program polls an empty queue.\n"
    "When the script is used up, the run ends at the next poll of the empty queue.\n"
    "KEY words:\n"
    "  space esc enter tab bksp F1 ... F12 ctrl+a ... ctrl+z\n"
    "  up down left right home end pgup pgdn ins del\n"
    "  a single character     that character\n"
    "  wait:N                 hold the next item until N more frames are presented\n"
    "  click:X,Y              left button pressed and released at pixel X,Y\n"
    "  move:X,Y               the mouse moved to X,Y, button up\n"
    "  (mouse items reach the program at its next key poll; see headless_host.h)\n"
    "\n"
    "Options:\n"
    "  --max-frames N         end the run after N presented frames\n"
    "  --out FILE             write the last presented frame as a 24-bit bitmap\n"
    "                         (\".bmp\" is added unless FILE ends in it)\n"
    "  --state FILE           write every scalar of the shared state as JSON\n"
    "  --arrays NAME,NAME...  with --state, also the named shared arrays, each as a\n"
    "                         JSON list (a list per second index where it has one)\n"
    "  --trace NAME,NAME...   after every presented frame print one JSON line with\n"
    "                         the frame number and the named scalars\n"
    "  --help                 this text\n";

// Writes the message to standard error and returns 2, which main returns at once. This keeps
// argument errors apart from the status 1 used for failed writes after a run.
int Usage(const std::string& message) {
    std::fprintf(stderr, "kelvara-headless: %s\n(see kelvara-headless --help)\n", message.c_str());
    return 2;
}

// Splits on commas and drops empty pieces: "a,,b," gives {"a", "b"} and "" gives nothing. For
// "x,y" the comma at 1 yields "x" and start becomes 2. The search then finds none, so comma is set
// to 3, "y" is taken and start becomes 4. Since 4 exceeds the size, the loop ends.
std::vector<std::string> SplitNames(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (comma > start) names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// Copies the text byte for byte and returns whatever WriteWholeFile reports.
bool WriteText(const std::string& path, const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    return WriteWholeFile(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessHost host;
    std::string outFile, stateFile;
    std::vector<std::string> traceNames, arrayNames, words;
    bool optionsDone = false;
    // An argument is an option only if it is longer than two characters, starts with "--" and
    // comes before a bare "--". The bare "--" is exactly two characters, so it skips the option
    // branch and sets optionsDone below. Every other argument becomes a key word, in order.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsDone && arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            // Consumes the next argument as the option's value by advancing i, so that value is
            // never taken as a key word. It fails when the option is the last argument.
            auto value = [&](std::string& into) {
                if (i + 1 >= argc) return false;
                into = argv[++i];
                return true;
            };
            std::string v;
            if (arg == "--help") {
                std::fputs(kHelp, stdout);
                return 0;
            } else if (arg == "--max-frames") {
                if (!value(v)) return Usage("--max-frames needs a number");
                char* end = nullptr;
                long n = std::strtol(v.c_str(), &end, 10);
                // Rejects an empty value, trailing characters such as "10x" (end then points at
                // 'x'), and negative counts.
                if (v.empty() || *end != '\0' || n < 0) return Usage("--max-frames needs a number >= 0");
                host.maxFrames = n;
            } else if (arg == "--out") {
                if (!value(outFile) || outFile.empty()) return Usage("--out needs a file name");
            } else if (arg == "--state") {
                if (!value(stateFile) || stateFile.empty()) return Usage("--state needs a file name");
            } else if (arg == "--arrays") {
                if (!value(v)) return Usage("--arrays needs a list of names");
                // --arrays and --trace may be given more than once; their names accumulate.
                for (const std::string& name : SplitNames(v)) arrayNames.push_back(name);
            } else if (arg == "--trace") {
                if (!value(v)) return Usage("--trace needs a list of names");
                for (const std::string& name : SplitNames(v)) traceNames.push_back(name);
            } else {
                return Usage("unknown option " + arg);
            }
            continue;
        }
        if (arg == "--") {
            optionsDone = true;
            continue;
        }
        if (!optionsDone && arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        words.push_back(arg);
    }
    // Every key word is parsed and queued before the run starts, so one unknown word ends with
    // status 2 and nothing runs.
    for (const std::string& w : words) {
        ScriptItem item;
        if (!ParseScriptWord(w, item)) return Usage("unknown key word '" + w + "'");
        host.AddItem(item);
    }
    // Each name is checked by one lookup whose text is thrown away, so a bad name fails before the
    // run rather than inside the frame callback.
    for (const std::string& name : traceNames) {
        std::string json;
        if (!ScalarJson(name, json)) return Usage("--trace: no shared scalar named '" + name + "'");
    }
    for (const std::string& name : arrayNames) {
        std::string json;
        if (!ArrayJson(name, json)) return Usage("--arrays: no shared array named '" + name + "'");
    }
    // The named arrays are only ever written into the state file.
    if (!arrayNames.empty() && stateFile.empty()) return Usage("--arrays needs --state FILE");
    if (!traceNames.empty()) {
        // Prints one line per presented frame, with the scalars in the order they were named.
        host.onFrame = [&] {
            std::string line = "{\"frame\": " + std::to_string(host.framesPresented);
            for (const std::string& name : traceNames) {
                std::string json;
                ScalarJson(name, json);
                line += ", " + JsonQuote(name) + ": " + json;
            }
            line += "}\n";
            std::fputs(line.c_str(), stdout);
        };
    }

    const bool ended = RunHeadless(host);
    // Clears the callback so that later use of the host, such as the bitmap save below with the
    // host installed, prints no trace lines.
    host.onFrame = nullptr;

    int status = 0;
    if (!outFile.empty()) {
        if (host.framesPresented == 0) {
            std::fprintf(stderr, "kelvara-headless: no frame was presented; %s not written\n", outFile.c_str());
            status = 1;
        } else {
            // Copies the last presented frame into an image of the same size. The host is
            // installed only around the save, and the image is released on every path.
            int32_t image = CreateImage(host.lastFrame.width, host.lastFrame.height);
            uint32_t* pixels = ImagePixels(image);
            if (pixels) {
                std::copy(host.lastFrame.pixels.begin(), host.lastFrame.pixels.end(), pixels);
                host.failureAnswers.clear();  // a failed write is reported and goes on
                SetHost(&host);
                if (!SaveImageAsBmp(image, outFile)) status = 1;
                SetHost(nullptr);
            } else {
                status = 1;
            }
            ReleaseImage(image);
        }
    }
    std::string stateJson = SharedStateJson();
    for (const std::string& name : arrayNames) {
        std::string json;
        ArrayJson(name, json);
        // Inserts before the final character, the closing brace, so each array becomes one more
        // member of the same object: {"A": 1} becomes {"A": 1, "X": [...]}. The newline is added
        // only when writing, so the brace is still last here.
        stateJson.insert(stateJson.size() - 1, ", " + JsonQuote(name) + ": " + json);
    }
    if (!stateFile.empty() && !WriteText(stateFile, stateJson + "\n")) {
        std::fprintf(stderr, "kelvara-headless: cannot write %s\n", stateFile.c_str());
        status = 1;
    }

    std::string scene, steps;
    // A missing scalar becomes the JSON literal null, so the printed line stays valid JSON.
    if (!ScalarJson("SceneName", scene)) scene = "null";
    if (!ScalarJson("StepCount", steps)) steps = "null";
    char stateHash[20];
    // Sixteen hex digits and the terminator fit in the 20-byte buffer.
    std::snprintf(stateHash, sizeof stateHash, "%016llx", static_cast<unsigned long long>(SharedStateHash()));
    // The summary is printed even when a write failed; the failure shows only in the exit status
    // 1.
    std::printf("{\"scene\": %s, \"steps\": %s, \"frames\": %ld, \"screen_hash\": \"%s\", \"state_hash\": \"%s\", "
                "\"ended\": %s}\n",
                scene.c_str(), steps.c_str(), host.framesPresented, FrameHash(host.lastFrame).c_str(), stateHash,
                ended ? "true" : "false");
    std::fflush(stdout);
    return status;
}
