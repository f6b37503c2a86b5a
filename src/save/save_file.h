// Saved games: the 4,608-byte file of one slot, the save buffers it is built in and read
// into, and the operations on the save folder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace save {

constexpr int kSlotCount = 24;
constexpr size_t kHeaderSize = 512;
constexpr size_t kBodySize = 4096;
constexpr size_t kFileSize = kHeaderSize + kBodySize;

// Header: magic "SC", 0x13 (an icon of three frames), 0x01 (one block), the title, zeros,
// the icon's 16-colour palette and its three 16 x 16 frames of 4-bit pixels.
constexpr size_t kTitleOffset = 4;
constexpr size_t kTitleBytes = 64;
constexpr size_t kPaletteOffset = 96;
constexpr size_t kFrameOffset = 128;
constexpr int kIconFrames = 3;
constexpr size_t kPaletteBytes = 32;
constexpr size_t kFrameBytes = 128;

// Body: the summary the save and load screens list, the flags, the work words and the
// seen-scene record; the rest is whatever the buffer held.
constexpr size_t kSummarySize = 24;
constexpr size_t kBodyFlags = 24;
constexpr size_t kBodyWork = 536;
constexpr size_t kBodySeen = 664;
constexpr size_t kBodySignificant = 954;
// The screens read this much of each file for its summary; less than the summary's end fails.
constexpr size_t kSummaryReadBytes = 768;

using SummaryBytes = std::array<uint8_t, kSummarySize>;

// The summary's fields, as the save screen wrote them.
struct Summary {
    int16_t month = 0, day = 0, hour = 0, minute = 0, guide = 0;
    int32_t music = 0, sound = 0, textSpeed = 0;
};
Summary readSummary(const SummaryBytes& bytes);

// The one pair of save buffers, shared by saving and loading; zero-filled at start.
struct SaveBuffers {
    std::array<uint8_t, kHeaderSize> header{};
    std::array<uint8_t, kBodySize> body{};
};
SaveBuffers& saveBuffers();

// The files found in the save folder, sorted by slot; with their summaries once the screens'
// listing has read them.
struct SaveList {
    std::array<std::string, kSlotCount> names;
    int count = 0;
    std::array<SummaryBytes, kSlotCount> summaries{};
    bool folderLost = false;  // a summary could not be read as the folder itself had gone
};

// "QTX00007" for slot 7; the slot of such a name (any case), or -1 for any other name.
std::string slotFileName(int slot);
int slotOfName(std::string_view name);
// The save folder and the slot's file name, as a Windows path.
std::string slotPath(int slot);

// The 16-byte GBK name of guide character 0 to 11 (two blanks, the name, blanks).
std::string_view characterName(int character);
// Appends the value's last n decimal digits (as 16-bit unsigned) as two-byte digits.
void numtext(int value, std::string& text, int n);
// The date, the time and the guide's name as titles and the file list write them, with
// the month in monthDigits digits. A guide outside 0-6 gives no name, with a trace line.
std::string dateline(const Summary& summary, int monthDigits);

// The current game into the save buffers (title placeholder, icon, summary, body).
void saveimage();
// The title line into the header.
void savetitle();
// The save buffers into the slot's file, replacing it only when all of it is written:
// 0 done, 1 the file cannot be created, 2 a write failed.
int savefile(const std::string& path, const SaveBuffers& buffers);
// A whole save file into the buffers: 0 done, 1 the file cannot be opened, 2 it cannot be
// read, is not 4,608 bytes or holds values outside their ranges (the buffers then stay).
int loadfile(const std::string& path, SaveBuffers& buffers);
// The flags, the work words and the seen-scene record from the body into the game.
void loadimage();
// Lists the save files of the save folder (at most 24, one per slot); their number.
int savescan(SaveList& list);
// The summary of a listed file: empty when it was read, else what keeps it from being read
// (the file cannot be opened or read, or is too short to hold it).
std::string savesummary(const std::string& name, SummaryBytes& summary);
// The save and load screens' listing: the files of savescan with their summaries. A file whose
// summary cannot be read is named, with its problem, in the trace and on standard error, and
// left out, so that its slot counts as free and a save can go there. When the save folder
// itself can no longer be listed, every file stays and folderLost says so. The files listed.
int scanReadable(SaveList& list);
// The title line of a listed file (GBK); empty when it cannot be read.
std::string savedtitle(const std::string& name);
// Free space of the save folder's drive: -1 unknown, 1 under 8,192 bytes, 0 enough.
int diskfree();

// The icon of guide character c (0 to 6): palette and frames as the header stores them.
struct GuideIcon {
    std::array<uint8_t, kPaletteBytes> palette{};
    std::array<std::array<uint8_t, kFrameBytes>, kIconFrames> frames{};
};
const GuideIcon& guideIcon(int character);

}  // namespace save
