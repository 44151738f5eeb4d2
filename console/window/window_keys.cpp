#include "console/window/window_keys.h"

namespace {

struct ScanKey {
    int usage;  // USB HID keyboard usage
    int scan;   // PC scan code
};

constexpr ScanKey SCAN_KEYS[] = {
    {82, 72},  {81, 80},  {80, 75},  {79, 77},                        // Up, Down, Left, Right
    {74, 71},  {77, 79},  {75, 73},  {78, 81},  {73, 82},  {76, 83},  // Home, End, PgUp, PgDn, Ins, Del
    {58, 59},  {59, 60},  {60, 61},  {61, 62},  {62, 63},             // F1 .. F5
    {63, 64},  {64, 65},  {65, 66},  {66, 67},  {67, 68},             // F6 .. F10
    {68, 133}, {69, 134},                                             // F11, F12
};

struct ControlKey {
    int usage;
    int character;
};

constexpr ControlKey CONTROL_KEYS[] = {
    {40, 13}, {88, 13},  // Enter, keypad Enter
    {41, 27},            // Esc
    {42, 8},             // Backspace
    {43, 9},             // Tab
};

}  // namespace

int keyFromText(std::string_view utf8) {
    if (utf8.empty()) return NOT_A_KEY;
    const unsigned char lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return lead;
    // Two bytes, 110xxxxx 10xxxxxx, reach up to U+07FF; U+0080..U+00FF start with C2 or C3.
    if ((lead == 0xC2 || lead == 0xC3) && utf8.size() >= 2) {
        const unsigned char next = static_cast<unsigned char>(utf8[1]);
        if ((next & 0xC0) == 0x80) return ((lead & 0x1F) << 6) | (next & 0x3F);
    }
    return '?';
}

int keyFromKeyDown(int usage, int keycode, bool ctrl) {
    for (const ScanKey& key : SCAN_KEYS) {
        if (key.usage == usage) return KEY_SPECIAL + key.scan;
    }
    for (const ControlKey& key : CONTROL_KEYS) {
        if (key.usage == usage) return key.character;
    }
    if (ctrl && keycode >= 'a' && keycode <= 'z') return keycode - 'a' + 1;  // Ctrl-C is 3
    return NOT_A_KEY;
}
