// Helpers of the list window, menu and marker tests: a clean game state in a scratch
// folder, pictures written as BMP files, and checks of what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "trace_capture.h"

namespace menus_test {

// Pixel (x, y) of the bitmap in window coordinates (origin top left).
uint16_t& screenPixel(int x, int y);
void fillScreen(uint16_t value);
// Every pixel of the bitmap with a value that depends on its place.
void paintPattern();
uint16_t patternAt(int x, int y);  // window coordinates

// The text drawn in white at window position (x, y) covers the same pixels as textOut would.
bool showsText(int x, int y, std::string_view gbk);
std::string gbk(const char* utf8);

// A scratch folder as the current folder and the source folder; every state the list
// window, the menus and the markers touch is reset, the font loaded, the list initialised.
class MenuTest : public ::testing::Test {
protected:
    MenuTest();
    ~MenuTest() override;
    void writePicture(const std::string& relative, int width, int height,
                      const std::vector<uint16_t>& pixelsTopRowFirst) const;
    // Trace lines written since the test began.
    std::vector<std::string> traceLines() const { return trace_.lines(); }

    std::filesystem::path root;

private:
    std::filesystem::path previousCwd_;
    testing_support::TraceCapture trace_;
};

}  // namespace menus_test
