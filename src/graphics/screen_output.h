// What leaves the bitmap: the shadowed text line of the date plate and the window's paint.
#pragma once

#include <string_view>

namespace graphics {

// A GBK string near the top-left corner: black shadow at (37, 14), then white at (35, 12).
void shadowtext(std::string_view text);
// The main window's paint step: copies the bitmap to the window unless a fade holds it.
void paintscreen();

}  // namespace graphics
