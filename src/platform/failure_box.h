// The failure box that the window host lays over its picture while it asks whether
// to go on after a failed step.
#pragma once

#include <string>

#include "platform/host.h"

// A rectangle of picture pixels, both corners included.
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Draws the box in the middle of picture: text (lines end at '\n', longer ones are
// wrapped), then the buttons Yes and No, whose places it gives back. It draws with
// the platform's own lines and font. Program thread only: for the time it draws it
// borrows the screen, viewport, world window and text colours, and it leaves them
// as they were; the screen image is not touched.
void DrawFailureBox(Frame& picture, const std::string& text, PixelRect& yes, PixelRect& no);
