// Test controls of the headless backend: the virtual clock, recorded presents and sound
// calls, simulated input. Engine code never includes this; tests and the backend do.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"

namespace platform::headless {

// Each record of the backend keeps its latest entries, oldest first: at least the last 2048,
// so that a long run does not keep everything it ever did.
// Sound-device calls: "wav PATH", "wavstop", "open PATH", "play", "loop", "close", "volume N".
std::vector<std::string>& soundCalls();
// The music device reports the natural end of the tune it plays (nothing if none plays).
void deliverMusicEnd();

void setClock(uint32_t ms);
void advanceClock(uint32_t ms);

int presentCount();
int paintCount();                            // paint-handler copies of the bitmap to the window
const std::vector<uint16_t>& lastPresent();  // the bitmap as of the last present

// Simulated "still down" state of keys and buttons.
void setKeyDown(int vk, bool down);

// Message boxes and About boxes shown (UTF-8 text).
std::vector<std::string>& dialogsShown();
// Notes put in the window's title ("" for the game's own title again).
std::vector<std::string>& titleNotes();
// Menu check marks and bar state as the game last set them.
bool menuChecked(int commandId);
bool menuBarShown();
// False for an item the game has greyed.
bool menuEnabled(int commandId);
// What the voice was asked: "speak TEXT" (UTF-8), "stop", "rate N"; nothing is spoken or
// stopped while no voice is available.
std::vector<std::string>& speechCalls();
// A run without the synthesizer (a voice is there at first).
void setSpeechAvailable(bool available);
bool fullScreen();
// Lets a test keep the player's settings as a real window does.
void keepSettings(bool kept);
int musicVolume();
// Rectangles invalidated lately (left, top, right, bottom in window coordinates).
std::vector<std::array<int, 4>>& invalidations();
// Called at the end of every pass of the message loop, with the frame's number.
void setFrameObserver(void (*observer)(long frame));
// Called once as the message loop starts, after the game's start-up, before its first pass.
void setLoopStartObserver(void (*observer)());
// From a frame observer: the next pass becomes a replay point (its frame, the clock, the keys
// held, the pointer, the sound devices). replayFromMark() sends the loop back there after the
// current pass, so that a test can run the same frames, with the same scripted input, twice
// over a game restored in between.
void markReplayPoint();
void replayFromMark();

// Replay points of a caller's own, as many as it keeps, for a walk that branches from each:
// taken from a frame observer like the mark, and resumed after the current pass. Resuming also
// drops the input scheduled so far and any message posted since, since a branch point is taken
// where the game waits for its player with nothing under way.
struct LoopPoint;
std::shared_ptr<const LoopPoint> takeLoopPoint();
void resumeFromLoopPoint(const std::shared_ptr<const LoopPoint>& point);
// The frame a loop point resumes at.
long loopPointFrame(const LoopPoint& point);
// Input for a later pass, delivered as a line of the input script would be.
void scheduleInput(const InputEvent& event);
// The message loop ends after the current pass.
void endLoop();

// Back to a fresh backend: clock 0, nothing recorded, no key down, checks as created.
void reset();

}  // namespace platform::headless
