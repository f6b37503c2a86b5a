// The picture kinds' lookup and the files of this floor's name tables, each with its kind.
#include "graphics/picture_kinds.h"

#include <cstdio>

#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "graphics/sysimages.h"

namespace graphics {

namespace {

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n) + ".bmp"; }

// Starts from the kind's entry and replaces only the size and the key flag, for files whose
// measures differ from the kind's or are known more exactly.
PictureSlot sized(std::string file, std::string_view kind, int width, int height, bool keyed) {
    PictureSlot slot = slotOfKind(std::move(file), kind);
    slot.width = width;
    slot.height = height;
    slot.keyed = keyed;
    return slot;
}

void addStartupSet(std::vector<PictureSlot>& slots) {
    // The same split as commTile in frames.cpp: tiles below kFullCommTiles have the full rows, the
    // others the half rows.
    for (int i = 0; i < kTileCount; ++i)
        slots.push_back(sized(numbered("Comm", i), "tile", kTileWidth,
                              i < kFullCommTiles ? kCommTileRows : kCommHalfTileRows, false));
    for (int i = 0; i < kTileCount; ++i)
        slots.push_back(sized(numbered("Mes", i), "tile", kTileWidth, kMesTileRows, false));
    slots.push_back(sized("time.bmp", "tile", kPlateWidth, kPlateRows, false));
    slots.push_back(slotOfKind("bg_.bmp", "wall"));
    slots.push_back(sized("wakumask.bmp", "marker", 0, 0, false));
}

// The leaves are spelt two ways (the map commands write them in lower case); one file serves.
void addMainFrame(std::vector<PictureSlot>& slots) {
    constexpr int kLeafWidth = 112, kLeafHeight = 128;
    slots.push_back(slotOfKind("MainWnd.bmp", "frame"));
    // Marked keyed because both leaves are drawn with drawbmpkey.
    for (const char* leaf : {"Leaf_l.bmp", "Leaf_r.bmp"})
        slots.push_back(sized(leaf, "frame", kLeafWidth, kLeafHeight, true));
}

// count must not exceed the table behind key: past its end the lookup answers an empty name, and
// the slot would hold no real picture.
void addKeyed(std::vector<PictureSlot>& slots, int count, std::string_view (*key)(int),
              std::string_view suffix, std::string_view kind) {
    for (int n = 0; n < count; ++n) slots.push_back(slotOfKind(pictureFile(key(n), suffix), kind));
}

}  // namespace

// The result points into kPictureKinds itself, and slots keep that pointer; an unknown name gives
// null.
const PictureKind* findPictureKind(std::string_view name) {
    for (const auto& kind : kPictureKinds)
        if (kind.name == name) return &kind;
    return nullptr;
}

// The rule is tested before the name, so a WithinBuffer kind gets the mask's limit whatever it is
// called. Kinds matching neither test are read into the work image.
BmpTarget bufferOf(const PictureKind& kind) {
    if (kind.rule == SizeRule::WithinBuffer) return {kMaskPixels};
    if (kind.name == "wall") return {kWallPixels};
    return kWorkImageTarget;
}

// kind must be a name from kPictureKinds, as its entry supplies the size and the key flag.
PictureSlot slotOfKind(std::string file, std::string_view kind) {
    const PictureKind* k = findPictureKind(kind);
    return {std::move(file), k, k->width, k->height, k->keyed};
}

std::string waitIconFile(int guide, int frame) {
    // Guide 1, frame 3 gives "system\ch1_icn3.bmp". Two ints of 11 characters each make 39
    // characters in all, so 64 bytes hold any pair.
    char name[64];
    std::snprintf(name, sizeof name, "system\\ch%d_icn%d.bmp", guide, frame);
    return name;
}

// Appends to what slots already holds, so a second call enters everything twice.
void addGraphicsPictureSlots(std::vector<PictureSlot>& slots) {
    addStartupSet(slots);
    addMainFrame(slots);
    addKeyed(slots, kBackgroundCount, dayBgKey, kBackgroundSuffix, "bg");
    // The "C" keys and the black picture stand in both tables, so their files get two slots;
    // nothing here removes duplicates.
    addKeyed(slots, kBackgroundCount, nightBgKey, kBackgroundSuffix, "bg");
    addKeyed(slots, kCharacterPictureCount, cgKey, kCharacterSuffix, "cg");
    addKeyed(slots, kEventPictureCount, eventKey, kEventSuffix, "event");
    // dispareacg swaps the names of areas 6 and 7 for day or night ones, so their table entries
    // are skipped. The loop adds 7 maps and the next one 4, making 11.
    for (int a = 0; a < kAreaCount; ++a)
        if (a != 6 && a != 7) slots.push_back(slotOfKind("SYSTEM\\" + std::string(areaName(a)), "map"));
    for (std::string_view map : {kArea6Day, kArea6Night, kArea7Day, kArea7Night})
        slots.push_back(slotOfKind("SYSTEM\\" + std::string(map), "map"));
    slots.push_back(slotOfKind("SYSTEM\\ENDX.BMP", "full"));
    // Entered as a wall, so bufferOf allows it kWallPixels rather than the work image.
    slots.push_back(slotOfKind("SYSTEM\\BADENDX2.BMP", "wall"));
    for (int guide = 0; guide < kIconGuides; ++guide)
        for (int frame = 0; frame < kIconFrames; ++frame)
            slots.push_back(slotOfKind(waitIconFile(guide, frame), "icon"));
}

}  // namespace graphics
