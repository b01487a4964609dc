// Reads the coastline outline of the scene's planet into OutlineX/Y/Z, points 1 to
// 1100 in the order of the file's valid lines. A line is "x,y,z" in km; a line
// without a comma (a title, an empty line) is skipped; "x,z" gives y = 0; a field
// that is not a finite number reads as 0.
#include <cmath>
#include <vector>

#include "core/core.h"
#include "core/scene_table.h"

namespace {

// A field beyond the double range is no usable point: it reads as 0, as a field
// without digits does.
double FieldValue(const std::string& text) {
    const double value = ParseNumber(text);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

void LoadOutlineData() {
    std::string fileName = RunningProfile().outlineFile;

    if (!FileExists(fileName)) {
        // The scene goes on with the pen-up points the set-up left.
        SetTextCursor(20, 20);
        PrintText("Word Data File NOT found");
        PresentFrame();
        PlayShortTone();
        return;
    }
    SetTextCursor(20, 20);
    PrintText("Word Data File found");

    std::vector<std::string> lines;
    if (!ReadTextLines(fileName, lines)) {
        ReportFailure(kPathFileAccessError, "LoadOutlineData", "Path/File access error: cannot read " + fileName);
        return;
    }

    float count = 0;  // 32-bit, as the points are numbered
    for (size_t n = 0; n < lines.size() && count < 1100; ++n) {
        std::string text = lines[n];
        size_t comma = text.find(',');
        if (text.empty() || comma == std::string::npos) continue;
        count = count + 1;

        double x = FieldValue(text.substr(0, comma + 1));
        text.erase(0, comma + 1);

        double y = 0;
        comma = text.find(',');
        if (comma != std::string::npos) {
            y = FieldValue(text.substr(0, comma + 1));
            text.erase(0, comma + 1);
        }

        double z = FieldValue(text);
        OutlineX(count) = x;
        OutlineY(count) = y;
        OutlineZ(count) = z;
    }
}
