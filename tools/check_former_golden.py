#!/usr/bin/env python3
"""One-off check that the per-trace golden files in tests/golden/*.trace hold the
same runs as the golden files they replace, read from git at REV:

  tests/golden/{chesapeake,globe_scenes,single_impact,solar_scenes}.golden
      name, script, frames, and one hash mixed (FNV-1a over text) from the frame
      hash of every 10th frame, the state hash of every 100th, and both after the
      run: rebuilt here from the new file's screen samples and kelvara-headless's
      state hash at those frames (--max-frames N) and after the whole run;
  tests/golden/golden.txt + scripts.txt
      state and screen hash after the run of each two-dimensional scene;
  tests/golden/impact_stats.golden + impact_stats.script
      state and screen hash after the demonstration's run and its angle histogram.

  tools/check_former_golden.py REV [path/to/kelvara-headless]
"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REV = sys.argv[1]
HEADLESS = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build/release/kelvara-headless"))
OUTLINES = ["WorldOutlineData.dat", "MarsOutlineData.dat"]
# The folder each former file's traces ran in, as their tests prepare it.
FOLDERS = {"chesapeake": OUTLINES, "globe_scenes": OUTLINES, "single_impact": [], "solar_scenes": []}
TWO_D = {"F1": "two-d-f1-swift-tuttle-from-above", "F2": "two-d-f2-from-above-45", "F3": "two-d-f3-overtaking",
         "F4": "two-d-f4-crossing-from-sun", "F5": "two-d-f5-head-on"}
DEMO = "impact-demo-30-km-s"


def former(path):
    return subprocess.run(["git", "-C", ROOT, "show", f"{REV}:{path}"], check=True, capture_output=True,
                          text=True).stdout


def new_trace(name):
    t = {"screens": {}}
    with open(os.path.join(ROOT, "tests/golden", name + ".trace")) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "script":
                t["script"] = fields[1]
            elif fields[0] == "frames":
                t["frames"] = int(fields[1])
            elif fields[0] == "screen":
                t["screens"][fields[1]] = fields[2]
    return t


def headless(files, words, max_frames=None, dirs=(), extra=()):
    work = tempfile.mkdtemp(prefix="kelvara-former-")
    try:
        for f in files:
            shutil.copy(os.path.join(ROOT, "data", f), work)
        for d in dirs:
            os.makedirs(os.path.join(work, d))
        args = [HEADLESS] + list(extra)
        if max_frames is not None:
            args += ["--max-frames", str(max_frames)]
        out = subprocess.run(args + ["--"] + words, cwd=work, check=True, capture_output=True, text=True).stdout
        result = json.loads(out.strip().splitlines()[-1])
        if os.path.exists(os.path.join(work, "state.json")):
            with open(os.path.join(work, "state.json")) as f:
                result["state_file"] = json.load(f)
        return result
    finally:
        shutil.rmtree(work)


def mix(h, text):
    for c in text.encode():
        h = ((h ^ c) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


pool = concurrent.futures.ThreadPoolExecutor(4)
failures = []
checked = 0


def check(ok, what):
    global checked
    checked += 1
    if not ok:
        failures.append(what)
        print("DIFFERS:", what)


# The mixed traces.
jobs = []
for stem, files in FOLDERS.items():
    for line in former(f"tests/golden/{stem}.golden").splitlines():
        name, script, frames, stored = line.split("\t")
        new = new_trace(name)
        check(new["script"] == script and new["frames"] == int(frames), f"{name}: script and frame count")
        words = script.split()
        points = list(range(100, int(frames) + 1, 100))
        states = {n: pool.submit(headless, files, words, n) for n in points}
        whole = pool.submit(headless, files, words)
        jobs.append((name, int(frames), stored, new, states, whole))
for name, frames, stored, new, states, whole in jobs:
    h = 1469598103934665603
    for n in range(1, frames + 1):
        if n % 10 == 0:
            h = mix(h, new["screens"][str(n)] + "\n")
        if n % 100 == 0:
            run = states[n].result()
            check(run["frames"] == n, f"{name}: run to frame {n}")
            h = mix(h, str(int(run["state_hash"], 16)) + "\n")
    run = whole.result()
    check(run["screen_hash"] == new["screens"]["end"], f"{name}: last frame")
    h = mix(h, new["screens"]["end"] + " " + str(int(run["state_hash"], 16)) + "\n")
    check(f"{h:016x}" == stored, f"{name}: mixed trace hash {h:016x} against {stored}")
    print(f"{name}: {h:016x} (former {stored}), {len(states)} state samples")

# The two-dimensional scenes.
scripts = {}
for line in former("tests/golden/scripts.txt").splitlines():
    if line and not line.startswith("#") and ":" in line:
        scripts[line.split(":")[0]] = line.split(":", 1)[1].split()
for line in former("tests/golden/golden.txt").splitlines():
    if not line or line.startswith("#"):
        continue
    scene, state, screen = line.split()
    new = new_trace(TWO_D[scene])
    check(new["script"].split() == scripts[scene], f"{scene}: script")
    run = headless([], scripts[scene])
    check(new["screens"]["end"] == screen, f"{scene}: screen {new['screens']['end']} against {screen}")
    check(run["state_hash"] == state, f"{scene}: state {run['state_hash']} against {state}")
    print(f"{scene} -> {TWO_D[scene]}: screen {screen}, state {state}")

# The demonstration.
demo = {}
for line in former("tests/golden/impact_stats.golden").splitlines():
    if line and not line.startswith("#"):
        key, *values = line.split()
        demo[key] = values
words = [w for l in former("tests/golden/impact_stats.script").splitlines() if l and not l.startswith("#")
         for w in l.split()]
new = new_trace(DEMO)
check(new["script"].split() == words, "demo: script")
run = headless(["WorldOutlineData.dat"], words, dirs=["D:/CometImages"],
               extra=["--state", "state.json", "--arrays", "AngleHistogramCount"])
check(new["screens"]["end"] == demo["screen"][0], "demo: screen")
check(run["state_hash"] == demo["state"][0], "demo: state")
histogram = [str(int(v)) for v in run["state_file"]["AngleHistogramCount"][:21]]
check(histogram == demo["histogram"], "demo: histogram")
print(f"{DEMO}: screen {demo['screen'][0]}, state {demo['state'][0]}, histogram {' '.join(histogram)}")

print(f"{checked} checks, {len(failures)} differ")
sys.exit(1 if failures else 0)
