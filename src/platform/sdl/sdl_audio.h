// Sound for the real backend: the WAV channel and the music device on SDL2_mixer.
// The window backend forwards its sound calls here and turns the music-end event into
// MM_MCINOTIFY on the main loop.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace platform::sdl_audio {

// Opens the audio device and finds a soundfont. Never fatal: on failure the game stays
// silent (one trace line). Needs SDL_Init(SDL_INIT_AUDIO) or the video subsystem first.
void open();
void close();
void playWav(const std::string& hostFile);
bool wavPlaying();
// The voice's own channel beside the WAV channel: a RIFF WAVE image played from memory,
// cutting off what the voice was saying.
void playSpeech(const std::string& waveImage);
void stopSpeech();
bool musicOpen(const std::string& hostFile);
void musicPlay(bool loop);
void musicClose();
void setMusicVolume(int volume);
// The SDL event type the audio thread pushes when a tune stops by itself.
uint32_t musicEndEventType();
// Whether that event is the tune's natural end; a tune that stopped without playing is
// traced once instead and never reported as ended.
bool naturalMusicEnd(const SDL_UserEvent& end);

}  // namespace platform::sdl_audio
