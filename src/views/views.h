// Views, overlays and the image-saving dialog.
#pragma once

#include <string>

#include "core/shared_state.h"

void ZoomViewStep(float& ZoomKind);
void OrbitPathPredictor();
void ExtendedKeyHandler(float& ScanCode, std::string& Scene, std::string& Command);
void ImageSavingDialog();
void DebrisOrbitDisplay();
void DrawMoon();
void DrawEarthTiltAndOutline();
