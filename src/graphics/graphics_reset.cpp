// Resets every graphics state struct.
#include "graphics/graphics_reset.h"

#include "graphics/bitmap.h"
#include "graphics/effects_state.h"
#include "graphics/layers.h"
#include "graphics/sysimages.h"

namespace graphics {

void resetGraphics() {
    resetBitmap();
    resetSysImages();
    resetLayers();
    resetEffects();
}

}  // namespace graphics
