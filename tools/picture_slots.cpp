// The picture files of every floor's tables: graphics, the menus' and markers', the screens'.
#include "picture_slots.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "shell/screens/credits.h"
#include "shell/screens/finale.h"
#include "shell/screens/opening.h"

namespace vmtool {

namespace {

// Gathers the picture slots of the graphics, menu and screen tables into one list and finds a
// file's slot in it. Names are compared in folded form, upper case with backslashes, so spelling
// differences between tables and host paths don't matter. The list is made unique by the whole
// folded path, but the search looks at the last component alone, so where two folders hold the
// same file name the earlier slot wins.
std::string folded(std::string_view name) {
    std::string s(name);
    std::replace(s.begin(), s.end(), '/', '\\');
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string baseName(std::string_view name) { return folded(fileNameOf(name)); }

std::string system(std::string_view name) { return "SYSTEM\\" + std::string(name); }

void addMenuPictures(std::vector<graphics::PictureSlot>& slots) {
    for (int k = 0; k < msgwin::kAreaPictureCount; ++k)
        slots.push_back(graphics::slotOfKind(system(msgwin::areaPictureName(k)), "area"));
    for (int m = 0; m < msgwin::kMarkerPictures; ++m) {
        auto slot = graphics::slotOfKind(msgwin::markerPath(m), "marker");
        // Marker paths are used as the table gives them, without the SYSTEM folder the other
        // pictures here get, and are flagged for it.
        slot.belowWorkingFolder = true;
        slots.push_back(slot);
    }
}

void addSequencePictures(std::vector<graphics::PictureSlot>& slots) {
    slots.push_back(graphics::slotOfKind(system(shell::kLogoPicture), "full"));
    // The slides have no count; the first empty name ends them.
    for (int n = 0; !shell::openingSlidePicture(n).empty(); ++n)
        slots.push_back(graphics::slotOfKind(system(shell::openingSlidePicture(n)), "full"));
    slots.push_back(graphics::slotOfKind(system(shell::kTitleCardPicture), "full"));
    slots.push_back(graphics::slotOfKind(system(shell::kFinalePicture), "full"));
    for (int n = 0; n < shell::kCreditsEntries; ++n) {
        slots.push_back(graphics::slotOfKind(system(shell::creditsBackground(n)), "full"));
        for (int letter = 0; letter < shell::kCreditsLetters; ++letter)
            slots.push_back(
                graphics::slotOfKind(system(shell::creditsPicture(n, letter)), "credit"));
    }
}

}  // namespace

std::string fileNameOf(std::string_view windowsName) {
    // Either slash ends the folder part, and a name without one comes back whole.
    const auto cut = windowsName.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? windowsName : windowsName.substr(cut + 1));
}

std::vector<graphics::PictureSlot> allPictureSlots() {
    std::vector<graphics::PictureSlot> all;
    graphics::addGraphicsPictureSlots(all);
    addMenuPictures(all);
    addSequencePictures(all);
    std::vector<graphics::PictureSlot> slots;
    std::set<std::string> seen;
    // insert gives false for a path already seen, so the first slot stays. The order of the three
    // add calls above thus decides which kind a shared file gets.
    for (auto& slot : all)
        if (seen.insert(folded(slot.file)).second) slots.push_back(std::move(slot));
    return slots;
}

// The result points into slots, so the caller must keep that vector alive and unchanged while
// using it.
const graphics::PictureSlot* findPictureSlot(const std::vector<graphics::PictureSlot>& slots,
                                             std::string_view file) {
    const std::string wanted = baseName(file);
    for (const auto& slot : slots)
        if (baseName(slot.file) == wanted) return &slot;
    return nullptr;
}

}  // namespace vmtool
