// Stand-ins for the pause, the image-saving dialog and the predicted-orbit dots,
// which are not built yet: until then Space and P do nothing in the frame loop and
// no orbit dots are drawn. Delete each one when its real procedure is added: a weak
// definition that is already linked keeps the linker from taking the real one out
// of a library archive.
#include "core/core.h"
#include "views/views.h"

__attribute__((weak)) void PauseStage() {}
__attribute__((weak)) void ImageSavingDialog() {}
__attribute__((weak)) void OrbitPathPredictor() {}
