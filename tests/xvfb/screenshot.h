#pragma once
// A screenshot of an X display taken with xwd, read from its XWD file.
#include <cstdint>
#include <string>
#include <vector>

#include "console/graphics/palette.h"

class Screenshot {
public:
    // The named window (or the whole screen when the name is empty); empty when xwd fails,
    // for example while the window is not yet mapped.
    static Screenshot take(const std::string& display, const std::string& windowName = {});

    bool empty() const { return width == 0; }
    Rgb at(int x, int y) const;
    // Whether a pixel within `reach` of (x, y) has the colour.
    bool near(int x, int y, Rgb colour, int reach = 1) const;

    int width = 0, height = 0;

private:
    std::vector<Rgb> pixels_;
};

bool operator==(const Rgb& a, const Rgb& b);
std::string toText(const Rgb& c);
