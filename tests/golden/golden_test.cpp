// The golden test: every design of the list, calculated on the build at hand, must give the line
// that the x86-64 build (x87 extended precision) wrote into the golden file, character for
// character. `golden_test FILE` compares and names the first design that differs;
// `golden_test --write FILE` writes the file from this build, which is done once, on x86-64.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/golden/designs.h"
#include "tests/golden/golden_record.h"

namespace {

// By position in the line that goldenRecord builds; a part added there needs its name here, or it
// is shown as "extra".
const char* const PARTS[] = {"inputs", "error", "screen", "report", "pixels", "legend", "stored bits"};

// Begins with one empty part and opens another at each tab, so empty parts are kept, also at the
// end: "a\t\tb" gives "a", "" and "b". A failed run has such empty parts, and dropping them would
// shift the names.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> parts(1);
    for (char c : line) {
        if (c == '\t')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Shows the parts that agree as well, once each, for context. The index counts from 0 and is
// printed from 1, which makes it the line number in the golden file.
void showDifference(std::size_t index, const std::string& expected, const std::string& actual) {
    std::cout << "golden: design " << index + 1 << " differs\n";
    const std::vector<std::string> want = split(expected), got = split(actual);
    // Runs to the longer of the two, so a part that only one side has is shown against "(none)".
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string w = i < want.size() ? want[i] : "(none)", g = i < got.size() ? got[i] : "(none)";
        const char* name = i < sizeof PARTS / sizeof PARTS[0] ? PARTS[i] : "extra";
        if (w == g)
            std::cout << "  " << name << ": " << w << "\n";
        else
            std::cout << "  " << name << " expected: " << w << "\n  " << name << " got:      " << g << "\n";
    }
}

int write(const char* path) {
    std::ofstream out(path, std::ios::binary);
    for (const GoldenDesign& design : goldenDesigns()) out << goldenRecord(design) << '\n';
    out.close();
    // Tested after close, which flushes: a failed open, a failed write and a failed flush all show
    // here.
    if (!out) {
        std::cerr << "golden: cannot write " << path << "\n";
        return 2;
    }
    return 0;
}

// Returns 0 when all lines agree, 1 when they differ in content or number, and 2 when the file
// cannot be read.
int compare(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cout << "golden: cannot read " << path << "\n";
        return 2;
    }
    const std::vector<GoldenDesign> designs = goldenDesigns();
    std::size_t differing = 0, first = 0;
    std::string firstExpected, firstActual, expected;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // A short file ends the comparison at once, without showing differences found earlier.
        if (!std::getline(in, expected)) {
            std::cout << "golden: the file ends after " << i << " of " << designs.size() << " designs\n";
            return 1;
        }
        const std::string actual = goldenRecord(designs[i]);
        // The count goes up only when the lines differ, and the body runs only for the first of
        // them: if the third and fifth designs differ, `first` is 2 and `differing` ends at 2.
        if (actual != expected && differing++ == 0) {
            first = i;
            firstExpected = expected;
            firstActual = actual;
        }
    }
    // The loop read one line per design, so a line still left means that the file was written from
    // a longer list.
    if (std::getline(in, expected)) {
        std::cout << "golden: the file has more designs than the list's " << designs.size() << "\n";
        return 1;
    }
    if (differing > 0) {
        showDifference(first, firstExpected, firstActual);
        std::cout << "golden: " << differing << " of " << designs.size() << " designs differ\n";
        return 1;
    }
    std::cout << "golden: all " << designs.size() << " designs as the x87 build gave them\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) return write(argv[2]);
    if (argc == 2) return compare(argv[1]);
    std::cerr << "usage: golden_test GOLDEN_FILE | golden_test --write GOLDEN_FILE\n";
    return 2;
}
