/*
 * Runs xwd through a pipe, holds its whole output in memory and decodes the image into a row-major
 * vector of 8-bit RGB pixels that the lookups index. Failed checks on that output end in a shot of
 * width 0, which counts as empty, so a caller can poll until a window appears. Positions outside
 * the image read as black.
 */
#include "tests/xvfb/screenshot.h"

#include <cstdio>
#include <string>

namespace {

// The header of an XWD file: 25 big-endian 32-bit fields, then the window name, the colour map
// and the image.
namespace xwd {
constexpr int HEADER_SIZE = 0, PIXMAP_WIDTH = 4, PIXMAP_HEIGHT = 5, IMAGE_BYTE_ORDER = 7, BITS_PER_PIXEL = 11,
              BYTES_PER_LINE = 12, RED_MASK = 14, GREEN_MASK = 15, BLUE_MASK = 16, NCOLORS = 19, FIELD_COUNT = 25;
}  // namespace xwd
using namespace xwd;
constexpr std::size_t COLOUR_ENTRY_SIZE = 12;

std::uint32_t bigEndian(const std::string& data, std::size_t at) {
    std::uint32_t v = 0;
    // Without the cast a byte such as 0x80 could be sign-extended and set all the higher bits of
    // v.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
    return v;
}

// A channel scaled to 8 bits from wherever its mask puts it.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has no set bit at which the loop below could stop.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const std::uint32_t max = mask >> shift;
    // With mask 0xFF0000, shift is 16 and max 255, so pixel 0x123456 gives 0x12.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[65536];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

}  // namespace

Screenshot Screenshot::take(const std::string& display, const std::string& windowName) {
    const std::string target = windowName.empty() ? "-root" : "-name '" + windowName + "'";
    const std::string data = run("xwd -silent -display " + display + " " + target + " 2>/dev/null");
    Screenshot shot;
    // xwd's exit status is not looked at: a failure shows as output shorter than the 100 bytes of
    // fixed fields.
    if (data.size() < FIELD_COUNT * 4) return shot;
    auto field = [&](int f) { return bigEndian(data, f * 4); };
    const std::uint32_t bpp = field(BITS_PER_PIXEL);
    if (bpp != 32 && bpp != 24) return shot;
    // The header size already includes the window name: 107 bytes and 256 colours put the image at
    // 107 + 3072 = 3179.
    const std::size_t start = field(HEADER_SIZE) + field(NCOLORS) * COLOUR_ENTRY_SIZE;
    const int w = static_cast<int>(field(PIXMAP_WIDTH)), h = static_cast<int>(field(PIXMAP_HEIGHT));
    const std::size_t line = field(BYTES_PER_LINE), bytes = bpp / 8;
    if (data.size() < start + line * h) return shot;
    const bool msbFirst = field(IMAGE_BYTE_ORDER) == 1;
    // Set only after the checks, since empty() goes by the width alone.
    shot.width = w;
    shot.height = h;
    shot.pixels_.reserve(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows are BYTES_PER_LINE apart, not w * bytes, because they may end in padding.
            const std::size_t at = start + y * line + x * bytes;
            std::uint32_t pixel = 0;
            for (std::size_t b = 0; b < bytes; ++b) {
                const std::uint32_t byte = static_cast<unsigned char>(data[at + b]);
                // Bytes 11 22 33 make 0x112233 when the most significant comes first, else
                // 0x332211.
                pixel |= msbFirst ? byte << (8 * (bytes - 1 - b)) : byte << (8 * b);
            }
            shot.pixels_.push_back(
                {channel(pixel, field(RED_MASK)), channel(pixel, field(GREEN_MASK)), channel(pixel, field(BLUE_MASK))});
        }
    }
    return shot;
}

Rgb Screenshot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width + x];
}

// Tries a square of side 2 * reach + 1, so 9 points for a reach of 1; those beyond the edge count
// as black.
bool Screenshot::near(int x, int y, Rgb colour, int reach) const {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (at(x + dx, y + dy) == colour) return true;
    return false;
}

bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::string toText(const Rgb& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
