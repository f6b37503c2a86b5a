// The 12-slot item list of a menu, in the layout the list window's menuselect reads.
#pragma once

#include <array>
#include <cstdint>

namespace core {

constexpr int kMenuSlots = 12;
constexpr int kItemTextBytes = 32;  // GBK text with its NUL: at most 31 bytes before it

struct MenuItem {
    uint16_t shown = 0;  // 0: the slot is not offered
    char text[kItemTextBytes] = {};
};
static_assert(sizeof(MenuItem) == 34);

using MenuItemList = std::array<MenuItem, kMenuSlots>;

}  // namespace core
