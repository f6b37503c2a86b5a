// Virtual-key codes for SDL keys: letters and main-keyboard digits are their own upper-case
// character codes; the rest follow the Windows key table.
#include "platform/sdl/keymap.h"

#include "platform/platform.h"

namespace platform {
namespace {

// One row of the table below: an SDL key and the virtual-key code it stands for.
struct KeyPair {
    SDL_Keycode key;
    int vk;
};

// Several keys may share one code: both Shifts give 0x10 and three Return keys give kVkReturn. The
// table can therefore be read only from key to code.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, kVkBack},  {SDLK_TAB, 0x09},          {SDLK_RETURN, kVkReturn},
    {SDLK_KP_ENTER, kVkReturn}, {SDLK_RETURN2, kVkReturn}, {SDLK_PAUSE, 0x13},
    {SDLK_CAPSLOCK, 0x14},      {SDLK_ESCAPE, kVkEscape},  {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21},        {SDLK_PAGEDOWN, 0x22},     {SDLK_END, 0x23},
    {SDLK_HOME, 0x24},          {SDLK_LEFT, kVkLeft},      {SDLK_UP, kVkUp},
    {SDLK_RIGHT, kVkRight},     {SDLK_DOWN, kVkDown},      {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},        {SDLK_KP_0, kVkNumpad0},   {SDLK_KP_MULTIPLY, 0x6A},
    {SDLK_KP_PLUS, 0x6B},       {SDLK_KP_MINUS, 0x6D},     {SDLK_KP_PERIOD, 0x6E},
    {SDLK_KP_DIVIDE, 0x6F},     {SDLK_LSHIFT, 0x10},       {SDLK_RSHIFT, 0x10},
    {SDLK_LCTRL, 0x11},         {SDLK_RCTRL, 0x11},        {SDLK_LALT, 0x12},
    {SDLK_RALT, 0x12},          {SDLK_SEMICOLON, 0xBA},    {SDLK_EQUALS, 0xBB},
    {SDLK_COMMA, 0xBC},         {SDLK_MINUS, 0xBD},        {SDLK_PERIOD, 0xBE},
    {SDLK_SLASH, 0xBF},         {SDLK_BACKQUOTE, 0xC0},    {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC},     {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},
};

}  // namespace

int virtualKeyFor(SDL_Keycode key) {
    // SDL's letter keycodes are the lower-case characters, so SDLK_c is two past SDLK_a and gives
    // 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // SDL numbers keypad 1 to 9 in a row but puts keypad 0 after 9, so 0 has its own row in the
    // table. Keypad 7 gives kVkNumpad0 + 7.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kVkNumpad0 + 1 + (key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    for (const auto& pair : kNamedKeys)
        if (pair.key == key) return pair.vk;
    return 0;
}

bool virtualKeyDown(int vk, const Uint8* keyboardState, int keyCount) {
    // 0 is also the answer for unmapped keys; without this check any such key held down would
    // match.
    if (vk == 0 || !keyboardState) return false;
    // The state is indexed by scancode, so each pressed one is turned into a key by the current
    // layout first.
    for (int code = 0; code < keyCount; ++code)
        if (keyboardState[code] &&
            virtualKeyFor(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code))) == vk)
            return true;
    return false;
}

}  // namespace platform
