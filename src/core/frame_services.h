// What every scene loop does with its frame besides drawing it: capture and save
// it, change the screen image's size, step the colour override, pan and zoom the
// world window.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

// The part of the desktop where the window shows the frame (inside its border),
// and the larger rectangle Ctrl+P takes with the window's frame.
struct CaptureRect {
    int x, y, width, height;
};
constexpr CaptureRect kFrameCapture{2, 2, 1777, 999};
constexpr CaptureRect kDesktopCapture{0, 0, 1785, 1035};

int32_t CaptureRectangle(const CaptureRect& r);
// ImagePrefix followed by the step number: the name of a frame's picture.
std::string StepImageName();
// The frame captured into ScreenGrab, saved as `fileName` (in ImageFileName) and
// released; true when the file was written (a failure has been reported).
bool CaptureAndSave(const std::string& fileName);

// The screen-size keys: steps 2 to 9 are window sizes, step 10 is full screen.
void LargerScreenImage();
void SmallerScreenImage();

// The menu and the help screen are laid out in text rows of the start-up screen
// image (1777 x 1000): a smaller image left by the scene before is replaced by one
// of that size (the window follows; the screen-size step is 9 again). Full screen
// is kept: the pages fit it.
void ScreenImageForTextPages();
// A panel laid out at fixed pixels of the full-size image that must show whole (the
// study's settings dialog) needs an image reaching at least to pixel (right,
// bottom): a smaller one is replaced by one of the full size, its picture kept in
// the top-left corner (the window follows; the screen-size step is 9 again).
void ScreenImageReaching(int right, int bottom);

// The colour override: "No" -> "White" -> "Yellow" -> "Green" -> "No".
void StepColourOverride();

// Every change of the world window goes through here, so that no key and no
// zoom step can leave it unusable: each edge is rounded to 32 bits, and a window
// whose edges, width or height would not be finite, or whose width or height
// would not be positive, is not taken (false; the window stays as it was).
bool TakeWorldWindow(double x1, double y1, double x2, double y2);

// Pan: both edges of an axis move by -share x the window's size on it (a
// positive share shows what lies left or below). Zoom: every side moves inwards
// by share x the size (a negative share zooms out). `width` and `height` are the
// window's size before the key.
void PanWorldWindow(double shareX, double shareY, float width, float height);
void ZoomWorldWindow(double share, float width, float height);
