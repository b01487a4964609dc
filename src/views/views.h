// Views, overlays and the image-saving dialog.
#pragma once

#include <cstdint>
#include <string>

#include "core/shared_state.h"

void ZoomViewStep(float& ZoomKind);
void OrbitPathPredictor();
void ExtendedKeyHandler(float& ScanCode, std::string& Scene, std::string& Command);
void ImageSavingDialog();
// The dialog's memory of the last drawing back to before the first one.
void ResetImageSavingDialog();
void DebrisOrbitDisplay();
void DrawMoon();
void DrawEarthTiltAndOutline();

// The image-saving dialog's drawing: every changing part of its panel, presented.
void DrawImageSavingMenu();
void DrawCheckBox(const float& x, const float& y, const std::string& mark);
// The raised background of a dialog button (also the single-impact settings dialog's).
void DrawButtonFrame(const float& x, const float& y, const float& width);

// A panel's viewport: the pixel rectangle (x1, y1)-(x2, y2) clipped to the screen
// image, filled and framed one pixel outside, with the world window (wx1, wy1)-
// (wx2, wy2) narrowed to the part that shows, so that a clipped panel is cut rather
// than squeezed. false when nothing of the rectangle lies on the image; nothing is
// changed then.
bool SetPanelViewport(double x1, double y1, double x2, double y2, uint32_t fill, uint32_t border, double wx1,
                      double wy1, double wx2, double wy2, bool yUp);
// The viewport back to the whole current screen image, without fill or border.
void ViewportToWholeImage();
