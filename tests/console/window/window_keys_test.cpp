#include <gtest/gtest.h>

#include "console/window/window_keys.h"

namespace {

struct KeyDown {
    int usage;  // USB HID keyboard usage, as SDL's scancodes number the keys
    int keycode;
    bool ctrl;
    int key;
};

void PrintTo(const KeyDown& k, std::ostream* os) {
    *os << "usage " << k.usage << (k.ctrl ? " with Ctrl" : "") << " gives " << k.key;
}

class WindowKeyDown : public ::testing::TestWithParam<KeyDown> {};

TEST_P(WindowKeyDown, GivesTheConsolesKeyCode) {
    const KeyDown& k = GetParam();
    EXPECT_EQ(keyFromKeyDown(k.usage, k.keycode, k.ctrl), k.key);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyDown,
    ::testing::Values(KeyDown{82, 0, false, 256 + 72}, KeyDown{81, 0, false, 256 + 80}, KeyDown{80, 0, false, 256 + 75},
                      KeyDown{79, 0, false, 256 + 77}, KeyDown{74, 0, false, 256 + 71}, KeyDown{77, 0, false, 256 + 79},
                      KeyDown{75, 0, false, 256 + 73}, KeyDown{78, 0, false, 256 + 81}, KeyDown{73, 0, false, 256 + 82},
                      KeyDown{76, 0, true, 256 + 83}, KeyDown{58, 0, false, 256 + 59}, KeyDown{67, 0, false, 256 + 68},
                      KeyDown{68, 0, false, 256 + 133}, KeyDown{69, 0, false, 256 + 134}, KeyDown{40, 13, false, 13},
                      KeyDown{88, 0, false, 13}, KeyDown{41, 27, false, 27}, KeyDown{42, 8, false, 8},
                      // Ctrl-C is the interrupt key; the layout's letter counts, not the key's place.
                      KeyDown{6, 'c', true, 3}, KeyDown{20, 'a', true, 1},
                      // A key that types a character leaves it to the text that follows.
                      KeyDown{6, 'c', false, NOT_A_KEY}, KeyDown{17, 'n', false, NOT_A_KEY},
                      KeyDown{225, 0, false, NOT_A_KEY}));  // Shift alone
// clang-format on

struct Text {
    const char* utf8;
    int key;
};

void PrintTo(const Text& t, std::ostream* os) {
    *os << "text";
    for (const char* c = t.utf8; *c; ++c) *os << " " << static_cast<int>(static_cast<unsigned char>(*c));
    *os << " gives " << t.key;
}

class WindowText : public ::testing::TestWithParam<Text> {};

TEST_P(WindowText, GivesItsFirstCharacter) { EXPECT_EQ(keyFromText(GetParam().utf8), GetParam().key); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, WindowText,
                         ::testing::Values(Text{"n", 'n'}, Text{"N", 'N'}, Text{"jx", 'j'}, Text{"\xc3\xa9", 0xE9},
                                           Text{"\xc2\xa0", 0xA0}, Text{"\xe2\x82\xac", '?'}, Text{"\xc3", '?'},
                                           Text{"", NOT_A_KEY}));
// clang-format on

}  // namespace
