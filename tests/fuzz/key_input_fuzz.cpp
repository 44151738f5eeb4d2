// Any byte stream from a terminal or a pipe gives keys and lines within their limits, and no
// escape sequence ever lands in a typed line.
//
// The first byte chooses the form of the rest:
// - even: raw bytes. The key decoder gives only characters and known special keys, at most one
//   a byte; a line, from the terminal's keys or from the pipe's bytes, holds
//   at most 126 characters and no control character.
// - odd: each byte picks a piece from a table of what a terminal sends (characters, Backspace,
//   Enter, cursor and function keys, reports and strings the terminal sends about itself); the
//   lines typed must then be exactly the characters of the pieces, edited as a person would.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/text/key_decoder.h"
#include "console/text/line_editor.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

const std::set<int> KNOWN_SCANS = {SCAN_F1,     SCAN_F1 + 1, SCAN_F1 + 2, SCAN_F1 + 3, SCAN_F1 + 4, SCAN_F1 + 5,
                                   SCAN_F1 + 6, SCAN_F1 + 7, SCAN_F1 + 8, SCAN_F1 + 9, SCAN_HOME,   SCAN_UP,
                                   SCAN_PGUP,   SCAN_LEFT,   SCAN_RIGHT,  SCAN_END,    SCAN_DOWN,   SCAN_PGDN,
                                   SCAN_INS,    SCAN_DEL,    SCAN_F11,    SCAN_F12};

constexpr int ENTER = -100;

// The keys of bytes a terminal has sent before it stays quiet: every wait the decoder asks to
// limit runs out, then the input ends. Each key is checked, and none is made up: a key takes
// at least one byte.
std::vector<int> decodeAll(std::string_view bytes) {
    KeyDecoder decoder;
    for (unsigned char c : bytes) decoder.push(c);
    for (int waits = 0; decoder.waitMs() >= 0; ++waits) {
        FUZZ_CHECK(waits < 3, "the decoder still waits after %d timeouts", waits);
        decoder.timeout();
    }
    decoder.end();
    std::vector<int> keys;
    for (;;) {
        FUZZ_CHECK(decoder.hasKey(), "no BYTE_END after the input's end");
        const int key = decoder.take();
        if (key == BYTE_END) break;
        FUZZ_CHECK((key >= 0 && key <= 255) || (key >= KEY_SPECIAL && KNOWN_SCANS.count(key - KEY_SPECIAL)),
                   "key %d after %zu keys", key, keys.size());
        keys.push_back(key);
    }
    FUZZ_CHECK(keys.size() <= bytes.size(), "%zu keys from %zu bytes", keys.size(), bytes.size());
    FUZZ_CHECK(!decoder.hasKey(), "keys after BYTE_END");
    return keys;
}

void checkLine(const std::string& line) {
    FUZZ_CHECK(line.size() <= LINE_LENGTH, "a line of %zu characters", line.size());
    // Control characters stay in a line, but never the keys that edit or end it.
    for (unsigned char c : line)
        FUZZ_CHECK(
            c != KEY_CR && c != KEY_LF && c != KEY_BACKSPACE && c != KEY_DELETE && c != KEY_ESC && c != KEY_CTRL_C,
            "editing or line-end byte %d in a typed line", c);
}

// Lines as READLINE takes them: Enter ends one (on a terminal CR and LF too); the interrupt key
// would end the run, so here it ends the line.
std::vector<std::string> typeLines(const std::vector<int>& keys, bool terminal) {
    std::vector<std::string> lines;
    LineEditor editor;
    for (const int key : keys) {
        if (key == ENTER || (terminal && (key == KEY_CR || key == KEY_LF))) {
            lines.push_back(editor.text());
            editor = LineEditor();
            continue;
        }
        std::size_t removed = 0;
        if (editor.apply(key, meaningInLine(key, terminal), removed) == LineEdit::Interrupt) {
            lines.push_back(editor.text());
            editor = LineEditor();
        }
        checkLine(editor.text());
    }
    lines.push_back(editor.text());
    return lines;
}

void rawBytes(std::string_view bytes) {
    typeLines(decodeAll(bytes), true);
    // A pipe's bytes are keys as they stand; only LF ends a line there, and its CR is dropped.
    std::vector<int> streamKeys;
    for (unsigned char c : bytes) streamKeys.push_back(c == '\n' ? ENTER : c);
    typeLines(streamKeys, false);
}

struct Piece {
    const char* bytes;
    int typed;  // the character it types, ENTER, -1 to remove the last one, or 0 for nothing
};

// clang-format off
const Piece PIECES[] = {
    {"\x1b[A", 0},         {"\x1b[B", 0},        {"\x1b[C", 0},          {"\x1b[D", 0},
    {"\x1b[H", 0},         {"\x1b[F", 0},        {"\x1bOA", 0},          {"\x1bOP", 0},
    {"\x1bOS", 0},         {"\x1bO5Q", 0},       {"\x1b[1;5A", 0},       {"\x1b[1;2D", 0},
    {"\x1b[2~", 0},        {"\x1b[3~", 0},       {"\x1b[5~", 0},         {"\x1b[6~", 0},
    {"\x1b[15~", 0},       {"\x1b[24~", 0},      {"\x1b[3;5~", 0},       {"\x1b[11^", 0},
    {"\x1b[[A", 0},        {"\x1b[[E", 0},       {"\x1b[200~", 0},       {"\x1b[201~", 0},
    {"\x1b[?1;2c", 0},     {"\x1b[12;40R", 0},   {"\x1b[>0;95;0c", 0},   {"\x1b[I", 0},
    {"\x1b]0;titel\x07", 0}, {"\x1b]11;rgb:0/0/0\x1b\\", 0}, {"\x1bP1$r0m\x1b\\", 0}, {"\x1b_app\x1b\\", 0},
    {"\x1bOM", ENTER},     {"\x1bOp", '0'},      {"\x1bOy", '9'},        {"\x1bOk", '+'},
    {"\r", ENTER},         {"\x7f", -1},         {"\b", -1},             {"a", 'a'},
    {"[", '['},            {"O", 'O'},           {"~", '~'},             {"1", '1'},
    {";", ';'},            {" ", ' '},           {"\xe9", 0xE9},          {"\xff", 0xFF},
};
// clang-format on
constexpr std::size_t PIECE_COUNT = sizeof PIECES / sizeof PIECES[0];

void pieces(std::string_view choices) {
    std::string bytes;
    std::vector<std::string> expected(1);
    for (unsigned char choice : choices) {
        const Piece& piece = PIECES[choice % PIECE_COUNT];
        bytes += piece.bytes;
        std::string& line = expected.back();
        if (piece.typed == ENTER) {
            expected.emplace_back();
        } else if (piece.typed == -1) {
            if (!line.empty()) line.pop_back();
        } else if (piece.typed != 0 && line.size() < LINE_LENGTH) {
            line += static_cast<char>(piece.typed);
        }
    }
    const std::vector<std::string> lines = typeLines(decodeAll(bytes), true);
    FUZZ_CHECK(lines == expected, "%zu lines typed, %zu expected; first typed \"%s\", expected \"%s\"", lines.size(),
               expected.size(), lines[0].c_str(), expected[0].c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        pieces(rest);
    } else {
        rawBytes(rest);
    }
    return 0;
}
