// Helpers of the graphics tests: screen access, BMP bytes built in memory, a scratch
// source folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace graphics_test {

// Pixel (x, y) of the bitmap, bottom-up coordinates.
uint16_t& pixel(int x, int y);
void fillScreen(uint16_t value);

// A BMP file in memory: the header fields the game reads, then the pixel bytes exactly as
// given (no row padding).
std::vector<uint8_t> bmpBytes(int width, int height, int bitCount,
                              const std::vector<uint8_t>& pixelBytes);
std::vector<uint8_t> bmp16(int width, int height, const std::vector<uint16_t>& pixels);
// A 16-bit picture of one colour.
std::vector<uint8_t> solid16(int width, int height, uint16_t value);

// A fresh folder that stands in as the source folder (and the current folder's SYSTEM
// folder for the markers); every graphics state and the headless backend are reset.
class SourceFolder {
public:
    SourceFolder();
    ~SourceFolder();
    std::filesystem::path root() const { return root_; }
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path root_;
    std::filesystem::path previousCwd_;
};

// The layers' start-up steps, and one frame's four layer updates in their order.
void startLayers();
void updateLayers();

// Trace lines written since the last call.
std::vector<std::string> takeTrace();

}  // namespace graphics_test
