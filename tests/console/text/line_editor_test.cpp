/*
 * Types keys one at a time into a LineEditor and checks the line it keeps, how it answers each key
 * and how many characters a key took away. The table cases compare only the final text, while the
 * last test follows the answers up to the limit of 126 characters. Both go through type(), which
 * works out a key's meaning before applying it.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/text/key_decoder.h"
#include "console/text/line_editor.h"

namespace {

struct Case {
    const char* name;
    // Ints and not chars, so that a special key such as KEY_SPECIAL + 75 fits beside the bytes.
    std::basic_string<int> keys;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Editing : public ::testing::TestWithParam<Case> {};

std::basic_string<int> keys(const char* text) {
    std::basic_string<int> k;
    // Without the cast a byte such as 0xc3 would become a negative key where char is signed. A NUL
    // ends the text.
    for (const char* p = text; *p; ++p) k += static_cast<unsigned char>(*p);
    return k;
}

// A key as a stream's key source hands it over, with its meaning in a line.
LineEdit type(LineEditor& line, int key, std::size_t& removed) {
    return line.apply(key, meaningInLine(key, false), removed);
}

}  // namespace

TEST_P(Editing, KeepsTheEditedLine) {
    LineEditor line;
    std::size_t removed = 0;
    for (int key : GetParam().keys) type(line, key, removed);
    EXPECT_EQ(line.text(), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(Case{"Plain", keys("60 70"), "60 70"}, Case{"BackspaceRemovesTheLast", keys("ab\x08" "c"), "ac"},
                      Case{"DeleteIsBackspace", keys("ab\x7f\x7f\x7fx"), "x"},
                      Case{"EscRemovesTheWholeLine", keys("abc\x1b" "d"), "d"},
                      Case{"ControlCharactersAreKeptButCrIsDropped", keys("a\x01\x07\t\r\x1f" "b"), "a\x01\x07\t\x1f" "b"},
                      Case{"SpecialKeysAreIgnored", std::basic_string<int>{'a', KEY_SPECIAL + 75, 'b'}, "ab"},
                      Case{"HighBytesAreKept", keys("caf\xc3\xa9"), "caf\xc3\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Editing, KeepsAtMost126CharactersAndTellsWhatWentAndWhy) {
    LineEditor line;
    std::size_t removed = 0;
    for (int i = 0; i < 126; ++i) EXPECT_EQ(type(line, 'x', removed), LineEdit::Kept);
    EXPECT_EQ(type(line, 'y', removed), LineEdit::Ignored);
    EXPECT_EQ(line.text(), std::string(126, 'x'));
    EXPECT_EQ(type(line, 8, removed), LineEdit::Removed);
    EXPECT_EQ(removed, 1u);
    EXPECT_EQ(type(line, 'z', removed), LineEdit::Kept);
    EXPECT_EQ(line.text(), std::string(125, 'x') + "z");
    // Esc takes the whole line at once: the 125 x's and the z make 126.
    EXPECT_EQ(type(line, 27, removed), LineEdit::Removed);
    EXPECT_EQ(removed, 126u);
    EXPECT_EQ(type(line, 8, removed), LineEdit::Ignored);
    EXPECT_EQ(type(line, 3, removed), LineEdit::Interrupt);
}
