// Viewports of the panels that sit at fixed pixels of the full-size screen image
// (the image-saving dialog, the debris-orbit inset): after a screen-size key the
// image can be smaller, and a panel then shows only the part that lies on it.
#include <algorithm>
#include <utility>

#include "views/views.h"

bool SetPanelViewport(double x1, double y1, double x2, double y2, uint32_t fill, uint32_t border, double wx1,
                      double wy1, double wx2, double wy2, bool yUp) {
    const int32_t image = ScreenImage();
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    if (width <= 0 || height <= 0) return false;
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(wx1, wx2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
        std::swap(wy1, wy2);
    }
    const double cx1 = std::max(x1, 0.0);
    const double cy1 = std::max(y1, 0.0);
    const double cx2 = std::min(x2, static_cast<double>(width - 1));
    const double cy2 = std::min(y2, static_cast<double>(height - 1));
    // A world window needs a width and a height of at least two pixels.
    if (!(cx1 < cx2 && cy1 < cy2)) return false;

    SetViewport(cx1, cy1, cx2, cy2, fill, border);
    if (cx1 == x1 && cy1 == y1 && cx2 == x2 && cy2 == y2) {
        SetWorldWindow(wx1, wy1, wx2, wy2, yUp);
        return true;
    }
    // The world lengths of one pixel stay as on the whole panel.
    const double perColumn = (wx2 - wx1) / (x2 - x1);
    const double perRow = (wy2 - wy1) / (y2 - y1);
    const double left = wx1 + (cx1 - x1) * perColumn;
    const double right = cx2 == x2 ? wx2 : wx1 + (cx2 - x1) * perColumn;
    double low, high;  // the world y range that shows
    if (yUp) {
        high = wy2 - (cy1 - y1) * perRow;  // the first row shows world y2
        low = wy2 - (cy2 - y1) * perRow;
    } else {
        low = wy1 + (cy1 - y1) * perRow;   // world y1 on the first row
        high = wy1 + (cy2 - y1) * perRow;
    }
    SetWorldWindow(left, low, right, high, yUp);
    return true;
}

void ViewportToWholeImage() {
    const int32_t image = ScreenImage();
    SetViewport(0, 0, ImageWidth(image) - 1, ImageHeight(image) - 1);
}
