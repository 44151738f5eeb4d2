/*
 * Turns a window's key presses and typed text into the console's key numbers. A press is matched
 * by physical key against two tables, then as Ctrl with a letter; what remains gives NOT_A_KEY and
 * is left to the text path, so a character is not delivered twice. Text is decoded from its first
 * UTF-8 character alone.
 */
#include "console/window/window_keys.h"

#include <SDL2/SDL_scancode.h>

namespace {

// SDL's scancodes are the USB HID keyboard usages of the physical keys.
struct ScanKey {
    int usage;
    int scan;  // PC scan code
};

// clang-format off
constexpr ScanKey SCAN_KEYS[] = {
    {SDL_SCANCODE_UP, SCAN_UP},         {SDL_SCANCODE_DOWN, SCAN_DOWN},     {SDL_SCANCODE_LEFT, SCAN_LEFT},
    {SDL_SCANCODE_RIGHT, SCAN_RIGHT},   {SDL_SCANCODE_HOME, SCAN_HOME},     {SDL_SCANCODE_END, SCAN_END},
    {SDL_SCANCODE_PAGEUP, SCAN_PGUP},   {SDL_SCANCODE_PAGEDOWN, SCAN_PGDN}, {SDL_SCANCODE_INSERT, SCAN_INS},
    {SDL_SCANCODE_DELETE, SCAN_DEL},    {SDL_SCANCODE_F1, SCAN_F1},         {SDL_SCANCODE_F2, SCAN_F1 + 1},
    {SDL_SCANCODE_F3, SCAN_F1 + 2},     {SDL_SCANCODE_F4, SCAN_F1 + 3},     {SDL_SCANCODE_F5, SCAN_F1 + 4},
    {SDL_SCANCODE_F6, SCAN_F1 + 5},     {SDL_SCANCODE_F7, SCAN_F1 + 6},     {SDL_SCANCODE_F8, SCAN_F1 + 7},
    {SDL_SCANCODE_F9, SCAN_F1 + 8},     {SDL_SCANCODE_F10, SCAN_F1 + 9},    {SDL_SCANCODE_F11, SCAN_F11},
    {SDL_SCANCODE_F12, SCAN_F12},
};
// clang-format on

struct ControlKey {
    int usage;
    int character;
};

// clang-format off
constexpr ControlKey CONTROL_KEYS[] = {
    {SDL_SCANCODE_RETURN, KEY_CR},    {SDL_SCANCODE_KP_ENTER, KEY_CR}, {SDL_SCANCODE_ESCAPE, KEY_ESC},
    {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE}, {SDL_SCANCODE_TAB, KEY_TAB},
};
// clang-format on

}  // namespace

int keyFromText(std::string_view utf8) {
    if (utf8.empty()) return NOT_A_KEY;
    const unsigned char lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return lead;
    // Two bytes, 110xxxxx 10xxxxxx, reach up to U+07FF; U+0080..U+00FF start with C2 or C3.
    if ((lead == 0xC2 || lead == 0xC3) && utf8.size() >= 2) {
        const unsigned char next = static_cast<unsigned char>(utf8[1]);
        // The lead's low five bits go above the next byte's low six: C3 A9 gives 3 * 64 + 41 =
        // 233. A next byte that is no continuation falls through to '?'.
        if ((next & 0xC0) == 0x80) return ((lead & 0x1F) << 6) | (next & 0x3F);
    }
    return '?';
}

int keyFromKeyDown(int usage, int keycode, bool ctrl) {
    // The tables come before the Ctrl test and ignore ctrl, so Ctrl with a cursor key gives the
    // same code as the key alone.
    for (const ScanKey& key : SCAN_KEYS) {
        if (key.usage == usage) return KEY_SPECIAL + key.scan;
    }
    for (const ControlKey& key : CONTROL_KEYS) {
        if (key.usage == usage) return key.character;
    }
    // The letter is taken from the layout's key code, not the physical key; z gives 26.
    if (ctrl && keycode >= 'a' && keycode <= 'z') return keycode - 'a' + 1;  // Ctrl-C is 3
    return NOT_A_KEY;
}
