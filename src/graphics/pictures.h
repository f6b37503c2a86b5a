// Drawing picture files from the medium into the bitmap, and the map markers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace graphics {

// The Windows path of a picture below the source folder ("%s\%s"); nullopt, with a trace
// line, when it would not fit a path buffer (such a picture counts as missing).
std::optional<std::string> sourcePicturePath(std::string_view name);

// A 16-bit picture drawn opaque at (x, y); then, if captureNext is set, the whole bitmap is
// copied into savedScreen and captureNext cleared.
void drawbmp(int x, int y, std::string_view name);
// The same drawn keyed on black, without the capture.
void drawbmpkey(int x, int y, std::string_view name);
// Keyed and line-doubled with the menu pictures' blend rule.
void drawbmpkey2x(int x, int y, std::string_view name);
// Replaces the wall picture (at most 640 x 240 pixels).
void loadwall(std::string_view name);

// A marker picture at window position (x, y), stretched to twice its height and made
// transparent through the marker mask; the path is opened as given. Then the capture step.
void drawmarker(int x, int y, const std::string& path);
// The same scaled by 1 + grow / 10 (a negative scale counts as 1), without the capture step.
void drawmarkerzoom(int x, int y, int grow, const std::string& path);

}  // namespace graphics
