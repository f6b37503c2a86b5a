// SDL2_mixer sound for the real backend.
#include "platform/sdl_audio.h"

namespace platform::sdl_audio {

void open() {}
void close() {}
void playWav(const std::string&) {}
bool musicOpen(const std::string&) { return false; }
void musicPlay(bool) {}
void musicClose() {}
void setMusicVolume(int) {}
uint32_t musicEndEventType() { return 0; }

}  // namespace platform::sdl_audio
