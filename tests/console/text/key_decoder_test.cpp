#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/key_decoder.h"

namespace {

// The codes READKEY gives for bytes that arrive in bursts: each burst's bytes are pushed; between
// two bursts, a wait the decoder asked to limit runs out; then the input ends. A special key
// comes as 0 and then its scan code.
std::vector<int> keysOf(const std::vector<std::string>& bursts) {
    KeyDecoder decoder;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        if (i > 0 && decoder.waitMs() >= 0) decoder.timeout();
        for (char c : bursts[i]) decoder.push(static_cast<unsigned char>(c));
    }
    decoder.end();
    std::vector<int> keys;
    for (int key = decoder.take(); key != BYTE_END; key = decoder.take()) {
        if (key >= KEY_SPECIAL) {
            keys.push_back(0);
            keys.push_back(key - KEY_SPECIAL);
        } else {
            keys.push_back(key);
        }
    }
    EXPECT_FALSE(decoder.hasKey());
    return keys;
}

struct Case {
    const char* name;
    std::vector<std::string> bursts;
    std::vector<int> keys;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Keys : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Keys, DecodeAsReadkeyGivesThem) { EXPECT_EQ(keysOf(GetParam().bursts), GetParam().keys); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Xterm, Keys,
    ::testing::Values(Case{"Up", {"\x1b[A"}, {0, 72}}, Case{"Down", {"\x1b[B"}, {0, 80}},
                      Case{"Right", {"\x1b[C"}, {0, 77}}, Case{"Left", {"\x1b[D"}, {0, 75}},
                      Case{"Home", {"\x1b[H"}, {0, 71}}, Case{"End", {"\x1b[F"}, {0, 79}},
                      Case{"ApplicationUp", {"\x1bOA"}, {0, 72}}, Case{"ApplicationHome", {"\x1bOH"}, {0, 71}},
                      Case{"ControlUp", {"\x1b[1;5A"}, {0, 72}}, Case{"F1", {"\x1bOP"}, {0, 59}},
                      Case{"F4", {"\x1bOS"}, {0, 62}}, Case{"ShiftF1", {"\x1b[1;2P"}, {0, 59}},
                      Case{"F5", {"\x1b[15~"}, {0, 63}}, Case{"F6", {"\x1b[17~"}, {0, 64}},
                      Case{"F10", {"\x1b[21~"}, {0, 68}}, Case{"F11", {"\x1b[23~"}, {0, 133}},
                      Case{"F12", {"\x1b[24~"}, {0, 134}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Vt220AndLinux, Keys,
    ::testing::Values(Case{"Home1", {"\x1b[1~"}, {0, 71}}, Case{"Insert", {"\x1b[2~"}, {0, 82}},
                      Case{"Delete", {"\x1b[3~"}, {0, 83}}, Case{"End4", {"\x1b[4~"}, {0, 79}},
                      Case{"PageUp", {"\x1b[5~"}, {0, 73}}, Case{"PageDown", {"\x1b[6~"}, {0, 81}},
                      Case{"RxvtHome", {"\x1b[7~"}, {0, 71}}, Case{"RxvtEnd", {"\x1b[8~"}, {0, 79}},
                      Case{"Vt220F1", {"\x1b[11~"}, {0, 59}}, Case{"ShiftDelete", {"\x1b[3;2~"}, {0, 83}},
                      Case{"LinuxF1", {"\x1b[[A"}, {0, 59}}, Case{"LinuxF5", {"\x1b[[E"}, {0, 63}},
                      Case{"KeypadEnter", {"\x1bOM"}, {13}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PlainKeys, Keys,
    ::testing::Values(Case{"Letter", {"j"}, {'j'}}, Case{"Enter", {"\r"}, {13}}, Case{"Delete127IsBackspace", {"\x7f"}, {8}},
                      Case{"ControlH", {"\x08"}, {8}}, Case{"ControlC", {"\x03"}, {3}},
                      Case{"HighByte", {"\xe9"}, {0xe9}}, Case{"LoneEsc", {"\x1b"}, {27}},
                      Case{"EscThenALetterLater", {"\x1b", "x"}, {27, 'x'}},
                      Case{"TwoEscs", {"\x1b\x1b"}, {27, 27}}, Case{"EscBeforeASequence", {"\x1b\x1b[A"}, {27, 0, 72}},
                      Case{"EscThenControlC", {"\x1b\x03"}, {27, 3}},
                      Case{"KeysInARow", {"a\x1b[Bb"}, {'a', 0, 80, 'b'}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SwallowedWhole, Keys,
    ::testing::Values(Case{"UnknownNumber", {"\x1b[99~x"}, {'x'}}, Case{"UnknownFinal", {"\x1b[5Zx"}, {'x'}},
                      Case{"PrivateReply", {"\x1b[?1;2cx"}, {'x'}}, Case{"WithIntermediate", {"\x1b[1 qx"}, {'x'}},
                      Case{"AltLetter", {"\x1b" "ax"}, {'x'}}, Case{"TitleString", {"\x1b]0;titel\x07x"}, {'x'}},
                      Case{"StringEndedByEscBackslash", {"\x1bPq#0\x1b\\x"}, {'x'}},
                      Case{"CutShortByAPause", {"\x1b[1", "x"}, {'x'}},
                      Case{"CutShortByControlC", {"\x1b[1\x03"}, {3}}, Case{"CutShortByEsc", {"\x1b[1\x1b[A"}, {0, 72}},
                      Case{"CutShortByTheEnd", {"\x1b[2"}, {}}, Case{"HugeNumber", {"\x1b[99999999999999999999~x"}, {'x'}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Over a slow link the Esc of a sequence comes alone and counts as Esc; the rest, when it comes
// within a second and names a key, is swallowed with that key instead of being typed.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SlowLink, Keys,
    ::testing::Values(Case{"CursorKeyLate", {"\x1b", "[A", "7"}, {27, '7'}},
                      Case{"ApplicationKeyLate", {"\x1b", "OB7"}, {27, '7'}},
                      Case{"LinuxF1Late", {"\x1b", "[[A"}, {27}},
                      Case{"NoKeyIsGivenBackAsTyped", {"\x1b", "[x1"}, {27, '[', 'x', '1'}},
                      Case{"KeypadEnterIsGivenBack", {"\x1b", "OM"}, {27, 'O', 'M'}},
                      Case{"CutShortByControlCGivesBothBack", {"\x1b", "[1\x03"}, {27, '[', '1', 3}},
                      Case{"MoreThanASecondLaterIsTyped", {"\x1b", "", "[A"}, {27, '[', 'A'}},
                      Case{"APlainKeyAfterTheEsc", {"\x1b", "8"}, {27, '8'}},
                      Case{"AnotherEsc", {"\x1b", "\x1b[B"}, {27, 0, 80}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

namespace {

struct WaitCase {
    const char* name;
    std::string bytes;
    int timeouts;  // waits that ran out after the bytes
    int waitMs;    // the wait the decoder then asks for
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class Waits : public ::testing::TestWithParam<WaitCase> {};

}  // namespace

// The decoder asks for the waits that the rest of a sequence may take: none between keys, a
// moment within a sequence, and up to a second for a sequence whose Esc came alone.
TEST_P(Waits, AsksForTheWaitTheRestOfASequenceMayTake) {
    KeyDecoder decoder;
    for (char c : GetParam().bytes) decoder.push(static_cast<unsigned char>(c));
    for (int i = 0; i < GetParam().timeouts; ++i) decoder.timeout();
    EXPECT_EQ(decoder.waitMs(), GetParam().waitMs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sequences, Waits,
    ::testing::Values(WaitCase{"BetweenKeys", "a", 0, -1}, WaitCase{"AfterEsc", "\x1b", 0, ESCAPE_WAIT_MS},
                      WaitCase{"InASequence", "\x1b[1", 0, ESCAPE_WAIT_MS},
                      WaitCase{"InAString", "\x1b]0;titel", 0, ESCAPE_WAIT_MS},
                      WaitCase{"AfterALoneEsc", "\x1b", 1, LATE_SEQUENCE_MS - ESCAPE_WAIT_MS},
                                            WaitCase{"ALateSequenceGivesUp", "\x1b", 2, -1},
                      WaitCase{"ASequenceCutShortByAPause", "\x1b[1", 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Waits, ALateSequenceMayTakeASecondForEachByte) {
    KeyDecoder decoder;
    decoder.push(KEY_ESC);
    decoder.timeout();
    decoder.push('[');
    EXPECT_EQ(decoder.waitMs(), LATE_SEQUENCE_MS);
    ASSERT_TRUE(decoder.hasKey());
    EXPECT_EQ(decoder.take(), KEY_ESC);
    EXPECT_FALSE(decoder.hasKey());
}
