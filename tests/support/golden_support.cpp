/*
 * Records golden traces and checks runs against them. RunTrace feeds a script to a headless host
 * and, at every t.every-th presented frame and once more at the end, takes the picture's FrameHash
 * and folds each shared scalar and array into a digest of its own. CheckTrace then either writes
 * the result as a tab-separated trace file, when KELVARA_UPDATE_GOLDEN is "1", or reads the stored
 * file and reports differing samples and changed, new or vanished variables. Both samplers keep
 * the previous value so that unchanged data is compared rather than hashed again.
 */
#include "support/golden_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/state_dump.h"
#include "platform/host.h"
#include "program/program.h"

namespace golden {

namespace {

// The 64-bit FNV offset basis and prime; each digest starts from kOffset.
constexpr uint64_t kOffset = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

// FNV-style over 8-byte words with a fold of the high half into the low one, so
// that a change in any bit reaches every later bit; the shared state is tens of
// megabytes, and byte steps would make sampling every 10th frame slow.
void Mix(uint64_t& h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    // Whole words go first. For n = 11, bytes 0..7 form one word and bytes 8, 9 and 10 are folded
    // one at a time in the loop below, without the high-half fold. memcpy reads the word without
    // any alignment requirement, so the word's value depends on the host's byte order.
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * kPrime;
        h ^= h >> 32;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
}

size_t ScalarBytes(ScalarKind kind) {
    switch (kind) {
        case ScalarKind::Float64: return 8;
        case ScalarKind::Float32: return 4;
        case ScalarKind::Int16: return 2;
        case ScalarKind::Int32: return 4;
        // Strings have no fixed size; ValueBytes serialises them separately, and the final return
        // covers a value outside the enum.
        case ScalarKind::String: return 0;
    }
    return 0;
}

// The bytes that stand for a variable's value: a string as its length and its
// characters, any other as its memory.
void ValueBytes(const ScalarRef& r, std::string& out) {
    // The length prefix keeps a string that merely grew or shrank from giving the same byte run.
    // `out` is overwritten, not appended to, so one buffer serves every variable.
    if (r.kind == ScalarKind::String) {
        const std::string& text = *static_cast<const std::string*>(r.address);
        const uint64_t n = text.size();
        out.assign(reinterpret_cast<const char*>(&n), sizeof n);
        out += text;
    } else {
        out.assign(static_cast<const char*>(r.address), ScalarBytes(r.kind));
    }
}

// Each variable's digest runs over its value at every sample. Most of the state
// (megabytes of particle and surface arrays) stands still between samples, so a
// value equal to the one of the sample before adds a fixed word instead of its
// bytes: the digest stays a function of the values at every sample and costs a
// comparison where nothing moved.
class StateSampler {
public:
    // Names are listed scalars first, then arrays, which is the order Sample walks them in. Index
    // k pairs a name, its digest and its last value only while SharedScalars and SharedArrays keep
    // returning the same lists in the same order.
    StateSampler() {
        for (const ScalarRef& r : SharedScalars()) names_.push_back(r.name);
        for (const ArrayRef& a : SharedArrays()) names_.push_back(a.name);
        digests_.assign(names_.size(), kOffset);
        last_.resize(names_.size());
        seen_.assign(names_.size(), false);
    }

    void Sample() {
        size_t k = 0;
        std::string bytes;
        for (const ScalarRef& r : SharedScalars()) {
            ValueBytes(r, bytes);
            Fold(k++, bytes.data(), bytes.size());
        }
        for (const ArrayRef& a : SharedArrays()) Fold(k++, a.data, a.bytes);
    }

    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<uint64_t>& Digests() const { return digests_; }

private:
    static constexpr uint64_t kUnchanged = 0x756e6368616e6765ull;
    std::vector<std::string> names_;
    std::vector<uint64_t> digests_;
    std::vector<std::string> last_;
    std::vector<bool> seen_;

    // The first sample of a variable always takes the full path because seen_ is false. The size
    // goes in before the data, so a value that changes length is told apart. last_ holds a copy of
    // every variable, so memory use roughly doubles the shared state's size.
    void Fold(size_t k, const void* data, size_t n) {
        std::string& last = last_[k];
        if (seen_[k] && last.size() == n && std::memcmp(last.data(), data, n) == 0) {
            Mix(digests_[k], &kUnchanged, sizeof kUnchanged);
            return;
        }
        const uint64_t size = n;
        Mix(digests_[k], &size, sizeof size);
        Mix(digests_[k], data, n);
        last.assign(static_cast<const char*>(data), n);
        seen_[k] = true;
    }
};

// FrameHash of each sampled picture, kept for a picture equal to the one before
// (a paused or finished scene presents the same frame again and again).
class ScreenSampler {
public:
    const std::string& Hash(const Frame& frame) {
        // An empty hash_ means no frame has been hashed yet. Otherwise the pixels are compared in
        // full, which costs less than hashing them again.
        if (!hash_.empty() && frame.width == last_.width && frame.height == last_.height &&
            frame.pixels == last_.pixels)
            return hash_;
        last_ = frame;
        hash_ = FrameHash(frame);
        return hash_;
    }

private:
    Frame last_;
    std::string hash_;
};

std::string Hex(uint64_t v) {
    // Sixteen hex digits plus the terminating NUL.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::vector<std::string> Words(const std::string& script) {
    std::istringstream in(script);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct Stored {
    bool found = false;
    std::string script;
    long frames = -1;
    Result result;
};

Stored ReadTrace(const std::string& name) {
    // found becomes true as soon as the file opens, even when it is empty; frames stays -1 when
    // the file has no frames line. An unknown line adds a failure and reading continues.
    Stored s;
    std::ifstream in(TracePath(name));
    if (!in) return s;
    s.found = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::istringstream fs(line);
        for (std::string item; std::getline(fs, item, '\t');) f.push_back(item);
        if (f.size() == 2 && f[0] == "script") s.script = f[1];
        else if (f.size() == 2 && f[0] == "frames") s.frames = std::atol(f[1].c_str());
        else if (f.size() == 3 && f[0] == "screen") s.result.screens.emplace_back(f[1], f[2]);
        else if (f.size() == 3 && f[0] == "state") s.result.state.emplace_back(f[1], f[2]);
        else ADD_FAILURE() << TracePath(name) << ": unreadable line \"" << line << "\"";
    }
    s.result.frames = s.frames;
    return s;
}

void WriteTrace(const Trace& t, const Result& r) {
    // Binary mode writes "\n" exactly as given, so the file's bytes are the same on every
    // platform.
    std::ofstream out(TracePath(t.name), std::ios::binary);
    out << "# Golden trace " << t.name << ": written by KELVARA_UPDATE_GOLDEN=1 (tests/support/golden_support.h)\n";
    out << "script\t" << t.script << "\n";
    out << "frames\t" << r.frames << "\n";
    for (const auto& [label, hash] : r.screens) out << "screen\t" << label << '\t' << hash << "\n";
    for (const auto& [name, digest] : r.state) out << "state\t" << name << '\t' << digest << "\n";
    if (!out) ADD_FAILURE() << "cannot write " << TracePath(t.name);
}

// The names in `a` whose value in `b` differs or is missing, in `a`'s order.
std::vector<std::string> Differing(const std::vector<std::pair<std::string, std::string>>& a,
                                   const std::vector<std::pair<std::string, std::string>>& b) {
    // Building a map from b keeps only the first entry for any repeated name.
    const std::map<std::string, std::string> other(b.begin(), b.end());
    std::vector<std::string> names;
    for (const auto& [name, value] : a) {
        const auto it = other.find(name);
        if (it == other.end() || it->second != value) names.push_back(name);
    }
    return names;
}

// With 15 names and most = 12 this gives the first twelve, then " and 3 more".
std::string List(const std::vector<std::string>& names, size_t most = 12) {
    std::string text;
    for (size_t i = 0; i < names.size() && i < most; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > most) text += " and " + std::to_string(names.size() - most) + " more";
    return text;
}

std::vector<Trace>& Registry() {
    // A function-local static is constructed on first use, so a Register call made from another
    // file's static initialiser finds the vector ready.
    static std::vector<Trace> traces;
    return traces;
}

}  // namespace

std::vector<std::pair<std::string, uint64_t>> StateDigests() {
    // Takes a single sample, so each value is the digest of the current state alone; the digests
    // are returned raw, not as hex.
    StateSampler sampler;
    sampler.Sample();
    std::vector<std::pair<std::string, uint64_t>> out;
    for (size_t k = 0; k < sampler.Names().size(); ++k) out.emplace_back(sampler.Names()[k], sampler.Digests()[k]);
    return out;
}

Result RunTrace(HeadlessHost& host, const Trace& t) {
    host.AddScript(Words(t.script));
    Result r;
    StateSampler state;
    ScreenSampler screen;
    auto sample = [&](const std::string& label) {
        r.screens.emplace_back(label, screen.Hash(host.lastFrame));
        state.Sample();
    };
    // Checks are taken when framesPresented is a multiple of t.every; the label is that frame
    // count.
    host.onFrame = [&] {
        if (host.framesPresented % t.every == 0) sample(std::to_string(host.framesPresented));
    };
    RunHeadless(host);
    // The callback refers to this function's locals, so it is cleared before they go out of scope.
    host.onFrame = nullptr;
    // The "end" sample is always added, even when the last frame was also sampled.
    sample("end");
    r.frames = host.framesPresented;
    for (size_t k = 0; k < state.Names().size(); ++k) r.state.emplace_back(state.Names()[k], Hex(state.Digests()[k]));
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty() ? "" : host.failures.front());
    SetHost(nullptr);
    return r;
}

Result RunTrace(const Trace& t) {
    HeadlessHost host;
    return RunTrace(host, t);
}

Differences Compare(const Result& stored, const Result& now) {
    Differences d;
    // Screen labels are checked in both directions, so a sample that exists on only one side is
    // reported too; the find stops a label from being listed twice.
    d.screens = Differing(now.screens, stored.screens);
    for (const std::string& label : Differing(stored.screens, now.screens))
        if (std::find(d.screens.begin(), d.screens.end(), label) == d.screens.end()) d.screens.push_back(label);
    const std::map<std::string, std::string> before(stored.state.begin(), stored.state.end());
    std::set<std::string> names;
    for (const auto& [name, digest] : now.state) {
        names.insert(name);
        const auto it = before.find(name);
        if (it == before.end()) d.added.push_back(name);
        else if (it->second != digest) d.changed.push_back(name);
    }
    // Stored names absent from the current run are reported as gone.
    for (const auto& v : stored.state)
        if (!names.count(v.first)) d.gone.push_back(v.first);
    return d;
}

bool Updating() {
    const char* v = std::getenv("KELVARA_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

void CheckTrace(const Trace& t, const Result& r) {
    // In update mode the result is written without any comparison, so the run cannot fail on
    // differences.
    if (Updating()) {
        WriteTrace(t, r);
        return;
    }
    const Stored s = ReadTrace(t.name);
    // ASSERT returns from this function, so a missing file skips every comparison below.
    ASSERT_TRUE(s.found) << t.name << ": no stored trace at " << TracePath(t.name)
                         << "; run with KELVARA_UPDATE_GOLDEN=1";
    EXPECT_EQ(s.script, t.script) << t.name << ": the stored trace has another script";
    EXPECT_EQ(s.frames, r.frames) << t.name << ": frames presented";

    const Differences d = Compare(s.result, r);
    EXPECT_TRUE(d.screens.empty()) << t.name << ": the picture differs at sample " << List(d.screens);
    EXPECT_TRUE(d.changed.empty()) << t.name << ": shared variables that changed: " << List(d.changed, 40);
    EXPECT_TRUE(d.added.empty()) << t.name << ": shared variables with no stored digest (new ones?): "
                                 << List(d.added) << "; run with KELVARA_UPDATE_GOLDEN=1";
    EXPECT_TRUE(d.gone.empty()) << t.name << ": stored variables the shared state no longer has: " << List(d.gone);
}

// Returning true lets a registration initialise a namespace-scope variable.
bool Register(const std::vector<Trace>& traces) {
    Registry().insert(Registry().end(), traces.begin(), traces.end());
    return true;
}

const std::vector<Trace>& Registered() { return Registry(); }

std::string TracePath(const std::string& name) {
    return std::string(KELVARA_SOURCE_DIR) + "/tests/golden/" + name + ".trace";
}

std::string TraceName(const ::testing::TestParamInfo<Trace>& info) {
    std::string name;
    // googletest parameter names accept only letters, digits and underscores, so each '-' becomes
    // '_'.
    for (const char* c = info.param.name; *c; ++c) name += (*c == '-') ? '_' : *c;
    return name;
}

}  // namespace golden
