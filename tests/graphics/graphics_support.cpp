// Helpers of the graphics tests.
#include "graphics/graphics_support.h"

#include <fstream>
#include <random>

#include "core/folders.h"
#include "core/state_registry.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "trace_capture.h"

namespace graphics_test {

namespace {

// Gives the graphics tests direct access to the screen bitmap, BMP files built in memory, a
// temporary source folder and the trace. SourceFolder must exist before the other helpers are
// relied on, since its constructor resets the backend and opens the trace file that takeTrace
// closes, reads and reopens. The random suffix is drawn once per process, so every call names the
// same folder and trace file, while test processes running side by side are kept apart.
std::string uniqueSuffix() {
    static const std::string suffix = std::to_string(std::random_device{}());
    return suffix;
}

std::filesystem::path traceFile() {
    return std::filesystem::temp_directory_path() / ("vm_graphics_trace_" + uniqueSuffix());
}

}  // namespace

// Returns a reference, so tests also draw through it. Coordinates are not checked: x must be below
// the screen width and y below its height.
uint16_t& pixel(int x, int y) { return platform::screenBits()[y * platform::kScreenWidth + x]; }

void fillScreen(uint16_t value) {
    std::fill(platform::screenBits(), platform::screenBits() + platform::kScreenPixels, value);
}

std::vector<uint8_t> bmpBytes(int width, int height, int bitCount,
                              const std::vector<uint8_t>& pixelBytes) {
    // The 14-byte file header and the 40-byte info header make 54 bytes. Fields not set below stay
    // zero, which for the compression field means uncompressed.
    std::vector<uint8_t> out(54 + pixelBytes.size(), 0);
    // BMP fields are little-endian, so the lowest byte goes first whatever the host's byte order.
    auto put32 = [&out](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + pixelBytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    out[26] = 1;
    out[28] = static_cast<uint8_t>(bitCount);
    std::copy(pixelBytes.begin(), pixelBytes.end(), out.begin() + 54);
    return out;
}

std::vector<uint8_t> bmp16(int width, int height, const std::vector<uint16_t>& pixels) {
    std::vector<uint8_t> bytes;
    for (uint16_t p : pixels) {
        // Low byte first: 0x1234 is stored as 34 12.
        bytes.push_back(static_cast<uint8_t>(p));
        bytes.push_back(static_cast<uint8_t>(p >> 8));
    }
    return bmpBytes(width, height, 16, bytes);
}

std::vector<uint8_t> solid16(int width, int height, uint16_t value) {
    return bmp16(width, height, std::vector<uint16_t>(static_cast<size_t>(width) * height, value));
}

SourceFolder::SourceFolder() {
    root_ = std::filesystem::temp_directory_path() / ("vm_graphics_" + uniqueSuffix());
    std::filesystem::create_directories(root_ / "SYSTEM");
    // Must be read before the switch below, or the destructor could not return to it.
    previousCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    platform::headless::reset();
    core::resetGame();
    // Set after resetGame, so the reset cannot overwrite it.
    core::folders().sourceDir = platform::windowsPathFor(root_.string());
    platform::openTraceFile(traceFile().string());
    fillScreen(0);
}

SourceFolder::~SourceFolder() {
    platform::closeTraceFile();
    // Leave the folder before deleting it, because some systems refuse to remove a process's
    // current folder. The error_code overloads keep a failed removal from throwing out of the
    // destructor.
    std::filesystem::current_path(previousCwd_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    std::filesystem::remove(traceFile(), ignored);
}

void SourceFolder::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    // Binary mode keeps bytes equal to a newline from being translated. Only SYSTEM is created
    // beforehand, so other subfolders would have to be made first.
    std::ofstream out(root_ / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void startLayers() {
    graphics::initbglayer();
    graphics::initcglayer();
    graphics::initwall();
    graphics::initdatelayer();
}

void updateLayers() {
    // The order is the stacking order: each later layer is drawn over the earlier ones.
    graphics::updatewall(1);
    graphics::updatebg(1);
    graphics::updatecg(1);
    graphics::updatedate(1);
}

std::vector<std::string> takeTrace() {
    // Closing first puts buffered lines into the file; reopening then starts an empty trace for
    // the next call.
    platform::closeTraceFile();
    std::vector<std::string> lines = testing_support::fileLines(traceFile());
    platform::openTraceFile(traceFile().string());
    return lines;
}

}  // namespace graphics_test
