// Helpers of the list window, menu and marker tests.
#include "msgwin/menus_support.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/folders.h"
#include "core/state_registry.h"
#include "graphics/graphics_support.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/gdi_text.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "support/scratch_folder.h"

namespace menus_test {

// The bitmap keeps its bottom row first, so window row 0 is the last row in memory. Both
// coordinates must lie on the screen; the index is not checked.
uint16_t& screenPixel(int x, int y) {
    return platform::screenBits()[(platform::kScreenHeight - 1 - y) * platform::kScreenWidth + x];
}

void fillScreen(uint16_t value) {
    std::fill(platform::screenBits(), platform::screenBits() + platform::kScreenPixels, value);
}

// Values run from 1 to 0x7000, so the pattern never equals a cleared pixel (0) or white text
// (0x7FFF). For (452, 54) it is 3164 + 702 + 1 = 3867.
uint16_t patternAt(int x, int y) { return static_cast<uint16_t>((x * 7 + y * 13) % 0x7000 + 1); }

void paintPattern() {
    for (int y = 0; y < platform::kScreenHeight; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x) screenPixel(x, y) = patternAt(x, y);
}

bool showsText(int x, int y, std::string_view text) {
    uint16_t* bits = platform::screenBits();
    const std::vector<uint16_t> kept(bits, bits + platform::kScreenPixels);
    // On a cleared screen the white pixels are exactly those of the text.
    fillScreen(0);
    platform::textOut(x, y, text, 0x7FFF);
    std::vector<size_t> glyphPixels;
    for (size_t i = 0; i < kept.size(); ++i)
        if (bits[i] == 0x7FFF) glyphPixels.push_back(i);
    // The kept screen must be back before the check, which reads bits again; it also leaves the
    // screen as the caller had it.
    std::copy(kept.begin(), kept.end(), bits);
    // Text that draws no pixel counts as not shown; all_of alone would be true for an empty list.
    return !glyphPixels.empty() && std::all_of(glyphPixels.begin(), glyphPixels.end(),
                                               [&](size_t i) { return bits[i] == 0x7FFF; });
}

std::string gbk(const char* utf8) { return platform::utf8ToGbk(utf8).value(); }

MenuTest::MenuTest() {
    root = testing_support::makeScratchFolder("vm_menus");
    std::filesystem::create_directories(root / "SYSTEM");
    // The old folder is noted before the change, as the destructor has to return to it.
    previousCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(root);
    platform::headless::reset();
    core::resetGame();
    core::folders().sourceDir = platform::windowsPathFor(root.string());
    platform::loadGameFont("");
    fillScreen(0);
    // Both calls come after resetGame, so they set up the windows on the cleared state.
    msgwin::listinit();
    msgwin::msginit();
}

MenuTest::~MenuTest() {
    // The test must leave the scratch folder before it is removed. The error code keeps a failed
    // removal from throwing out of the destructor.
    std::filesystem::current_path(previousCwd_);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void MenuTest::writePicture(const std::string& relative, int width, int height,
                            const std::vector<uint16_t>& pixelsTopRowFirst) const {
    std::vector<uint16_t> bottomRowFirst;
    // BMP files store the bottom row first, so rows A, B are written as B, A. The input must hold
    // width x height pixels.
    for (int y = height - 1; y >= 0; --y) {
        const auto row = pixelsTopRowFirst.begin() + static_cast<long>(y) * width;
        bottomRowFirst.insert(bottomRowFirst.end(), row, row + width);
    }
    const auto bytes = graphics_test::bmp16(width, height, bottomRowFirst);
    std::ofstream out(root / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Opening the file does not create folders, so a path outside the existing ones fails here.
    ASSERT_TRUE(out);
}

}  // namespace menus_test
