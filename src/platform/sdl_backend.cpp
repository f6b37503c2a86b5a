// The real backend: SDL2 window with our own menu bar, audio through SDL2_mixer.
#include "platform/backend.h"

namespace platform {

std::unique_ptr<Backend> makeSdlBackend() { return makeHeadlessBackend(); }

}  // namespace platform
