// Scene families of the core's frame loop, told apart by exact, case-sensitive
// comparisons of the scene name. The stages test them once per call, never per
// particle.
#pragma once

#include <string>

namespace frame_scenes {

inline bool IsSwiftTuttle(const std::string& name) {
    return name == "SwiftTuttle Impact at Start" || name == "SwiftTuttle Orbit, outgassing along the orbit";
}

inline bool IsEncke(const std::string& name) { return name == "Encke"; }

// The five Jupiter scenes by their full names.
inline bool IsJupiterScene(const std::string& name) {
    return name == "Impact Jupiter then Earth twice at 1.5 and 1.6 years later" ||
           name == "Impact Jupiter, near miss Earth, then impact Earth 8.1 years later" ||
           name == "Impact Jupiter then Earth 10.2 years later" ||
           name == "Impact Jupiter then Earth a year later" || name == "Impact Earth not Jupiter";
}

inline bool Contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// The two-dimensional impact scenes: every name of the loop that is neither a
// solar-system scene nor contains "Jupiter".
inline bool IsTwoDimensional(const std::string& name) {
    return !Contains(name, "Jupiter") && !IsSwiftTuttle(name) && !IsEncke(name);
}

}  // namespace frame_scenes
