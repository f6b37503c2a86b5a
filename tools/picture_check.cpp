// Checking a medium's pictures: read as the game reads them, each against its kind and size.
#include "picture_check.h"

#include "graphics/bmp.h"
#include "graphics/bmp_form.h"
#include "graphics/picture_kinds.h"
#include "picture_slots.h"
#include "platform/platform.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// As large as any picture the game reads (bmp.cpp refuses larger files the same way).
constexpr size_t kLargestPicture = 16u << 20;
// The picture that sets the size for all markers, so it is checked ahead of the other slots.
constexpr std::string_view kMaskFile = "wakumask.bmp";

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The same folder in two spellings: files are read through the game's path, while messages show
// the host's.
struct MediumFolder {
    std::string windows;  // the folder as the game names it
    std::string host;
};

std::string hostName(const MediumFolder& m, const std::string& file) {
    // Falls back to joining the host folder and the name when the game's path has no host file to
    // show, so that a missing picture can still be named.
    const auto host = platform::hostPath(m.windows + "\\" + file);
    return host ? *host : (fs::path(m.host) / file).string();
}

// What is wrong with a picture's size in its slot; empty when it fits. Markers must have the
// mask's size, the mask any size within its buffer.
std::string sizeProblem(const graphics::PictureSlot& slot, int w, int h, const int* mask) {
    const std::string kind(slot.kind->name), given = sizeText(w, h);
    switch (slot.kind->rule) {
    case graphics::SizeRule::Exact:
        if (w == slot.width && h == slot.height) return "";
        // One side too large is enough for the first wording: 120x40 in a 100x50 slot is reported
        // as covering its surroundings, although it is also too low.
        return "it is " + given + ", but a " + kind + " picture is drawn at " +
               sizeText(slot.width, slot.height) +
               (w > slot.width || h > slot.height ? ": it covers what lies beside it"
                                                  : ": it leaves part of its place undrawn");
    case graphics::SizeRule::AtMost:
        if (w <= slot.width && h <= slot.height) return "";
        return "it is " + given + ", larger than the " + sizeText(slot.width, slot.height) +
               " the game repaints around a " + kind + " picture";
    case graphics::SizeRule::WithinBuffer:
        // Without a mask there is nothing to compare with; that is the case for the mask itself
        // and for markers when the mask could not be used.
        if (!mask || (w == mask[0] && h == mask[1])) return "";
        return "it is " + given + ", but every marker is drawn through the mask " +
               std::string(kMaskFile) + " and must have its size, " + sizeText(mask[0], mask[1]);
    }
    return "";
}

// Checks one slot; the size of a readable picture goes to size.
void checkSlot(const MediumFolder& m, const graphics::PictureSlot& slot, const int* mask,
               Diagnostics& out, int* size) {
    const std::string shown = hostName(m, slot.file);
    const std::string kind = "a " + std::string(slot.kind->name) + " picture";
    const auto file = platform::readWholeFile(m.windows + "\\" + slot.file, kLargestPicture);
    if (!file) {
        out.push_back({shown, 0, "missing or unreadable (" + kind + " the game reads)"});
        return;
    }
    const graphics::PixelBytes bytes = slot.kind->bytes;
    // The form is tested before parsing so that a BMP of the wrong kind gets the hint about
    // importing; what parseBmp then refuses is reported with its own reason.
    if (auto form = graphics::bmpFormProblem(*file, bytes); !form.empty()) {
        out.push_back({shown, 0, "not a BMP the game reads: " + form +
                                     " (vmtool picture import makes one)"});
        return;
    }
    std::string problem;
    const auto picture = graphics::parseBmp(*file, bytes, graphics::bufferOf(*slot.kind), problem);
    if (!picture) {
        out.push_back({shown, 0, "the game refuses it: " + problem});
        return;
    }
    if (auto wrong = sizeProblem(slot, picture->width, picture->height, mask); !wrong.empty())
        out.push_back({shown, 0, wrong});
    // Filled in even when the size was just reported as wrong, so a caller must also look at
    // whether out has grown.
    if (size) {
        size[0] = picture->width;
        size[1] = picture->height;
    }
}

}  // namespace

// Tells a medium by its main window picture, in upper or lower case. A folder that cannot be
// opened gives an empty listing and so false.
bool isMediumFolder(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "mainwnd.bmp") return true;
    }
    return false;
}

void checkMediumPictures(const fs::path& medium, Diagnostics& out) {
    std::error_code ec;
    // Made absolute and normalised first, so a relative path such as "." can be matched to one of
    // the game's drives.
    const std::string host = fs::absolute(medium, ec).lexically_normal().string();
    const MediumFolder m{platform::windowsPathFor(host), host};
    if (m.windows.empty()) {
        out.push_back({medium.string(), 0, "no drive of the game holds this folder"});
        return;
    }
    const auto slots = allPictureSlots();
    int maskSize[2] = {0, 0};
    bool maskRead = false;
    // The mask goes first, whatever its place among the slots, since the markers are judged by its
    // size.
    for (const auto& slot : slots)
        if (slot.file == kMaskFile) {
            const size_t before = out.size();
            checkSlot(m, slot, nullptr, out, maskSize);
            // The mask counts only if its check added no message. Otherwise markers are not
            // compared with it, and one bad mask does not produce a complaint for each marker.
            maskRead = out.size() == before && maskSize[0] > 0;
        }
    // Leaves the mask out so that its problems are not reported twice.
    for (const auto& slot : slots)
        if (slot.file != kMaskFile) checkSlot(m, slot, maskRead ? maskSize : nullptr, out, nullptr);
}

}  // namespace vmtool
