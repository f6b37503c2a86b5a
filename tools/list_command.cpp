// vmtool list: the game's own tables of numbers a script names, as the engine holds them.
#include <cstdio>
#include <string>

#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "graphics/sysimages.h"
#include "script/places.h"
#include "sound/sound_tables.h"
#include "picture_slots.h"
#include "subcommand.h"

namespace vmtool {

namespace {

// Prints one table to standard output, chosen by runList from a single argument. Each list
// function writes a heading that starts with # and then one row per number, taking its bounds and
// names from the engine's own tables, so a longer table needs no change to its loop. The functions
// share no state and can run in any order. This usage text goes to standard output when help is
// asked for, and to standard error with result 2 when the argument fits no table.
constexpr const char* kUsage =
    "Usage: vmtool list bg|cg|event|area|bgm|effect|voice|place|picture\n"
    "Prints one of the game's tables: the number a script or a message marker uses, the\n"
    "name and the file the game reads for it.\n"
    "  bg      backgrounds (BG n): day and night picture\n"
    "  cg      character pictures (CG n 0)\n"
    "  event   event pictures (ECG n, inside EVENT ... EVENTEND)\n"
    "  area    map areas (W44) and their places\n"
    "  bgm     music rows and sounds (BGM n)\n"
    "  effect  sound effects (EFFECT n, @E(n))\n"
    "  voice   voice groups (@P(G,nnn))\n"
    "  place   places (W36, IFENT, schedules)\n"
    "  picture every picture file the game reads: its kind, size and key\n";

// printf's %s needs a terminated string, which a string_view does not promise. The copy lives
// until the end of the full expression, so take c_str() inside the printf call and do not keep the
// pointer.
std::string sv(std::string_view s) { return std::string(s); }

void listBackgrounds() {
    std::puts("# BG n    day picture                night picture");
    for (int n = 0; n < graphics::kBackgroundCount; ++n)
        std::printf(
            "%3d  %-26s %s\n", n,
            graphics::pictureFile(graphics::dayBgKey(n), graphics::kBackgroundSuffix).c_str(),
            graphics::pictureFile(graphics::nightBgKey(n), graphics::kBackgroundSuffix).c_str());
    std::puts("# a negative n shows the background of the current place (W36)");
}

// The key function is called with 0 to count - 1; its result is printed as it is and also combined
// with the suffix into the file name.
void listKeys(int count, std::string_view (*key)(int), std::string_view suffix, const char* head) {
    std::puts(head);
    for (int n = 0; n < count; ++n)
        std::printf("%3d  %-12s %s\n", n, sv(key(n)).c_str(),
                    graphics::pictureFile(key(n), suffix).c_str());
}

void listAreas() {
    std::puts("# area  name        map picture      places");
    for (int a = 0; a < script::kAreaCount; ++a) {
        std::string places;
        // Joins the numbers with single blanks and none in front: places 3, 7 and 12 give "3 7
        // 12".
        for (uint8_t p : script::areaPlaces(a))
            places += (places.empty() ? "" : " ") + std::to_string(p);
        // Areas 6 and 7 show a day and a night picture of their own.
        const std::string map = a == 6   ? sv(graphics::kArea6Day) + "/" + sv(graphics::kArea6Night)
                                : a == 7 ? sv(graphics::kArea7Day) + "/" + sv(graphics::kArea7Night)
                                         : sv(graphics::areaName(a));
        std::printf("%3d  %-12s %-26s %s\n", a, script::areaNameUtf8(a), map.c_str(),
                    places.c_str());
    }
}

void listMusic() {
    std::puts("# BGM n  name            file               plays");
    for (size_t n = 0; n < sound::kMusicRows.size(); ++n) {
        const auto& row = sound::kMusicRows[n];
        // Null means the row has no file and is shown as silence; it must be tested before a
        // std::string is built from it.
        const char* file = sound::midiFileName(row.file);
        std::printf("%3zu  %-14s %-18s %s\n", n, row.name,
                    file ? ("MIDI\\" + std::string(file) + ".MID").c_str() : "(silence)",
                    int(n) < sound::kFirstOnceRow ? "looping" : "once");
    }
    // The first number of this range has no special sound of its own, so it gets its own row and
    // the loop starts one later.
    std::printf("%3d  (silence, then the music again)\n", sound::kFirstPausedBgm);
    for (int n = sound::kFirstPausedBgm + 1; n <= sound::kLastPausedBgm; ++n) {
        // Special sounds count from 0, hence the extra 1: kFirstPausedBgm + 1 is special sound 0.
        // One without a WAVE file is a music row instead, counted from kFirstJingleRow.
        const int k = n - sound::kFirstPausedBgm - 1;
        const char* file = sound::specialSoundFile(k);
        std::printf("%3d  special sound %d: %s, then the music again\n", n, k,
                    file ? ("WAVE\\" + std::string(file)).c_str()
                         : ("music row " + std::to_string(k + sound::kFirstJingleRow)).c_str());
    }
    std::puts("# -1 stops the music and the sound");
}

void listEffects() {
    std::puts("# EFFECT n / @E(n)  file");
    // Effect numbers start at 1, so the loop includes size() itself. The dereference below relies
    // on effectCode having a value for each number from 1 to that size.
    for (size_t n = 1; n <= sound::kEffectCodes.size(); ++n) {
        const int code = *sound::effectCode(int(n));
        std::string file;
        // The order decides the result: the effect files are asked first, then the special sounds,
        // and a code found in neither is a music row. Code 2 would then be row kFirstJingleRow +
        // 2.
        if (const char* wav = sound::effectCodeFile(code))
            file = std::string("WAVE\\") + wav;
        else if (const char* special = sound::specialSoundFile(code))
            file = std::string("WAVE\\") + special;
        else
            file = "music row " + std::to_string(code + sound::kFirstJingleRow);
        std::printf("%3zu  %s\n", n, file.c_str());
    }
}

void listVoices() {
    std::puts("# @P(G,nnn)  group  files");
    // The marker's letter is the group's index counted from A, so index 2 prints as C. File
    // numbers have at least three digits, as in 007.
    for (size_t g = 0; g < sound::kVoiceGroupNames.size(); ++g)
        std::printf("  %c  %5zu  WAVE\\%s000.WAV to WAVE\\%s%03d.WAV\n", char('A' + g), g,
                    sound::kVoiceGroupNames[g], sound::kVoiceGroupNames[g],
                    sound::kLastVoiceNumber);
}

void listPlaces() {
    std::puts("# place  short name   long name");
    // The bound is inclusive, so the map's own place number is listed as well.
    for (int p = 0; p <= script::kMapPlace; ++p)
        std::printf("%3d  %-12s %s\n", p, script::placeShortNameUtf8(p),
                    script::placeLongNameUtf8(p));
}

// A marker has the mask's size, the mask any size its buffer holds.
std::string slotSize(const graphics::PictureSlot& slot) {
    const std::string size = std::to_string(slot.width) + "x" + std::to_string(slot.height);
    // Only WithinBuffer ignores the slot's width and height: a keyed slot follows its mask, and an
    // unkeyed one is limited by its pixel count, not by its sides. A rule outside these three
    // falls through to the plain size.
    switch (slot.kind->rule) {
    case graphics::SizeRule::Exact: return size;
    case graphics::SizeRule::AtMost: return "at most " + size;
    case graphics::SizeRule::WithinBuffer:
        return slot.keyed ? "the mask's"
                          : "at most " + std::to_string(graphics::kMaskPixels) + " pixels";
    }
    return size;
}

// The last column has no heading and stays empty except for files opened below the current folder.
void listPictures() {
    std::puts("# file                       kind    key    size");
    for (const auto& slot : allPictureSlots())
        std::printf("%-28s %-7s %-6s %s%s\n", slot.file.c_str(), sv(slot.kind->name).c_str(),
                    slot.keyed ? "black" : "-", slotSize(slot).c_str(),
                    slot.belowWorkingFolder ? " (opened below the current folder)" : "");
}

}  // namespace

int runList(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // With no argument or more than one, the name becomes empty, matches no table and ends in the
    // usage branch, so "bg cg" prints neither table.
    const std::string what = args.size() == 1 ? args[0] : "";
    if (what == "bg") {
        listBackgrounds();
    } else if (what == "cg") {
        // Character and event pictures share one row layout; only the count, key function, suffix
        // and heading differ.
        listKeys(graphics::kCharacterPictureCount, graphics::cgKey, graphics::kCharacterSuffix,
                 "# CG n   key          file");
    } else if (what == "event") {
        listKeys(graphics::kEventPictureCount, graphics::eventKey, graphics::kEventSuffix,
                 "# ECG n  key          file");
    } else if (what == "area") {
        listAreas();
    } else if (what == "bgm") {
        listMusic();
    } else if (what == "effect") {
        listEffects();
    } else if (what == "voice") {
        listVoices();
    } else if (what == "place") {
        listPlaces();
    } else if (what == "picture") {
        listPictures();
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return 0;
}

}  // namespace vmtool
