// The real backend's voice: the synthesizer's samples played on the mixer's speech channel.
#pragma once

#include <string_view>

namespace platform::sdl_speech {

bool available();
void speak(std::string_view textUtf8);
void stop();
void setRate(int wordsPerMinute);

}  // namespace platform::sdl_speech
