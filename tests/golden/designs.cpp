#include "tests/golden/designs.h"

#include <cstdint>

#include "tests/support/splitmix.h"

namespace {

constexpr int SAMPLE_SIZE = 6000;
constexpr std::uint64_t SAMPLE_SEED = 0x5ec7'0e91'a7f0'2026;

const GoldenDesign WORKED_EXAMPLE = {{"60", "2", "10", "52", "20", "60", "5"}, true, {"1.25", "60", "10"}};

enum Input { RBOX, THICKNESS, UNDERSIDE, LATITUDE, ARM, SIZE, OVERHANG };

GoldenDesign with(Input input, const char* token, bool drive = true) {
    GoldenDesign d = WORKED_EXAMPLE;
    d.geometry[input] = token;
    d.drive = drive;
    return d;
}

GoldenDesign withDrive(const char* pitch, const char* speed, const char* primary) {
    GoldenDesign d = WORKED_EXAMPLE;
    d.driveData = {pitch, speed, primary};
    return d;
}

// The designs where an arithmetic that is not the x87's shows first: the sine of a multiple of
// 180 degrees is only the rounding residue of the degree constant, 10^18 and 5e20 degrees reduce
// to angles that hang on every bit, and lengths of 10^19 or 10^30 make small terms vanish or cancel.
std::vector<GoldenDesign> specialDesigns() {
    std::vector<GoldenDesign> designs = {WORKED_EXAMPLE, with(LATITUDE, "-52"), with(OVERHANG, "100")};
    for (const char* latitude :
         {"0",  "90",  "180",   "-180", "270", "360",    "3600",     "1e18",    "5e20",         "89.9999", "-90",
          "45", "720", "1e-36", "1",    "0.5", "5.3e20", "-5.28e20", "1.7e-37", "123456789012", "1e15",    "-3.6e19"}) {
        designs.push_back(with(LATITUDE, latitude));
        GoldenDesign flat = with(LATITUDE, latitude);
        flat.geometry[UNDERSIDE] = "0";
        designs.push_back(flat);
    }
    for (Input input : {RBOX, THICKNESS, UNDERSIDE, ARM, SIZE, OVERHANG}) {
        for (const char* length : {"1e19", "1e30", "-1e19", "-1e30", "0", "1e38", "1e-38", "1e39", "1e-40"}) {
            designs.push_back(with(input, length));
        }
    }
    for (const char* latitude : {"180", "1e18", "5e20", "90"}) {
        GoldenDesign far = with(LATITUDE, latitude);
        far.geometry[SIZE] = "1e19";
        designs.push_back(far);
        far.geometry[SIZE] = "1e30";
        designs.push_back(far);
    }
    for (const char* size : {"61", "63", "45", "60.5", "1e5"}) designs.push_back(with(SIZE, size));
    designs.push_back(withDrive("0", "60", "10"));
    designs.push_back(withDrive("1.25", "0", "10"));
    designs.push_back(withDrive("1.25", "60", "0"));
    designs.push_back(withDrive("0", "0", "0"));
    designs.push_back(withDrive("1e20", "1e20", "10"));
    designs.push_back(withDrive("1e19", "1e19", "1e30"));
    designs.push_back(with(LATITUDE, "52", false));
    GoldenDesign zeroArm = WORKED_EXAMPLE;  // a drive-arm sector of 0: the drive divides by zero
    zeroArm.geometry = {"0", "0", "0", "90", "0", "0", "0"};
    designs.push_back(zeroArm);
    zeroArm.driveData = {"0", "60", "10"};
    designs.push_back(zeroArm);
    return designs;
}

// A fixed sequence on every platform, unlike the standard distributions.
using Sequence = SplitMix;

// A decimal with `decimals` decimals between low and high (whole numbers), in one of the forms a
// user types it: "12.5", "12.50", ".5", "12.", "+12.5".
std::string decimal(Sequence& s, int low, int high, int decimals) {
    const long long scale = decimals == 0 ? 1 : decimals == 1 ? 10 : decimals == 2 ? 100 : decimals == 3 ? 1000 : 10000;
    const long long whole = s.between(low, high);  // one draw a statement: the order is fixed
    const long long value = whole * scale + s.below(static_cast<int>(scale));
    const bool negative = value < 0;
    const long long magnitude = negative ? -value : value;
    std::string wholeText = std::to_string(magnitude / scale);
    std::string fraction = std::to_string(magnitude % scale + scale).substr(1);
    std::string text;
    switch (s.below(6)) {
    case 0:
        text = wholeText == "0" && decimals > 0 ? "." + fraction : wholeText + (decimals > 0 ? "." + fraction : "");
        break;
    case 1: text = wholeText + "." + fraction + "0"; break;
    case 2: text = wholeText + "."; break;
    case 3: text = (negative ? "" : "+") + wholeText + (decimals > 0 ? "." + fraction : ""); break;
    default: text = wholeText + (decimals > 0 ? "." + fraction : ""); break;
    }
    if (decimals == 0 && text.back() == '.') text.pop_back();
    return negative ? "-" + text : text;
}

// A number in exponent form: up to 19 significant digits with a point among them, "e" or "E",
// an exponent from `low` to `high`.
std::string exponentForm(Sequence& s, int low, int high) {
    std::string digits = std::to_string(s.between(1, 9));
    const int more = s.below(19);
    for (int i = 0; i < more; ++i) digits += static_cast<char>('0' + s.below(10));
    const int point = s.below(static_cast<int>(digits.size()) + 1);
    if (point < static_cast<int>(digits.size())) digits.insert(point, ".");
    std::string text = s.below(4) == 0 ? "-" + digits : digits;
    text += s.below(2) ? "e" : "E";
    const int exponent = s.between(low, high);
    if (exponent >= 0 && s.below(3) == 0) text += "+";
    return text + std::to_string(exponent);
}

const char* const EDGE_TOKENS[] = {
    "0",     "-0",      ".",     "0.0", "1e19", "1e30", "-1e19", "1e-30", "1e38", "1.7e38", "1.7014118346e38",
    "1e-39", "2.9e-39", "3e-39", "-5",  "1E2",  "0e5",  "1e40"};

// A length: in an ordinary design a decimal in its usual range, otherwise any form and range.
std::string length(Sequence& s, int low, int high, bool ordinary) {
    const int form = ordinary ? 0 : s.below(100);
    if (form < 70) return decimal(s, low, high, s.below(5));
    if (form < 78) return EDGE_TOKENS[s.below(sizeof EDGE_TOKENS / sizeof EDGE_TOKENS[0])];
    if (form < 90) return exponentForm(s, -3, 4);
    return exponentForm(s, -40, 39);
}

std::string latitude(Sequence& s, bool ordinary) {
    const int form = ordinary && s.below(3) ? 0 : s.below(100);
    if (form < 45) return ordinary ? decimal(s, 0, 89, s.below(5)) : decimal(s, -100, 100, s.below(5));
    if (form < 60) return std::to_string(90 * s.between(-40, 40));
    if (form < 70) {
        const std::string degrees = std::to_string(s.between(-360, 360));
        return degrees + "." + std::to_string(s.between(0, 9999));
    }
    if (form < 80) return exponentForm(s, 15, 21);
    if (form < 85) return exponentForm(s, -40, -30);
    if (form < 90) return EDGE_TOKENS[s.below(sizeof EDGE_TOKENS / sizeof EDGE_TOKENS[0])];
    return exponentForm(s, -5, 12);
}

// Most designs are ordinary ones, whose results are printed and drawn; the rest take every input
// from any form and range.
GoldenDesign sampleDesign(Sequence& s) {
    const bool o = s.below(10) < 6;
    GoldenDesign d;
    d.geometry = {length(s, 10, 150, o), length(s, 0, 6, o),    length(s, 0, 40, o), latitude(s, o),
                  length(s, 0, 80, o),   length(s, 20, 200, o), length(s, 0, 20, o)};
    d.drive = s.below(10) < 7;
    if (d.drive) d.driveData = {length(s, 0, 4, o), length(s, 0, 3000, o), length(s, 0, 120, o)};
    return d;
}

}  // namespace

std::vector<GoldenDesign> goldenDesigns() {
    std::vector<GoldenDesign> designs = specialDesigns();
    Sequence s(SAMPLE_SEED);
    for (int i = 0; i < SAMPLE_SIZE; ++i) designs.push_back(sampleDesign(s));
    return designs;
}
