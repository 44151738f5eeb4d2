/*
 * Stands in for the screen in tests, so that a drawing can be checked as text in call order or as
 * geometry. The setters log their call and also keep the value, which line then copies into its
 * record. Opening resets these values but not the records, which pile up over the object's life;
 * opening and closing leave no entry in calls and show only in isOpen and closes.
 */
#pragma once
// A graphics device that keeps every call, written as the call reads, and each line with the
// colour, style and thickness in force when it was drawn.
#include <string>
#include <vector>

#include "console/graphics/graph.h"
#include "console/graphics/graphics_device.h"

// Equality takes in all seven fields and the direction: the same stroke drawn from its other end
// is a different line.
struct DrawnLine {
    int x1, y1, x2, y2;
    int colour, style, thickness;
    bool operator==(const DrawnLine&) const = default;
};

inline std::string colourName(int colour) {
    static const char* const NAMES[] = {"BLACK",    "BLUE", "GREEN", "CYAN", "RED", "MAGENTA", "BROWN",  "LIGHTGRAY",
                                        "DARKGRAY", "9",    "10",    "11",   "12",  "13",      "YELLOW", "WHITE"};
    // The range is tested before the table is indexed; a colour outside 0 to 15 is written as its
    // number.
    return colour >= 0 && colour < 16 ? NAMES[colour] : std::to_string(colour);
}

class RecordingDevice : public GraphicsDevice {
public:
    // Set this before the screen is opened to make the opening fail with that code.
    int openResult = GROK;
    bool isOpen = false;
    int closes = 0;
    std::vector<std::string> calls;
    std::vector<DrawnLine> lines;

    int open() override {
        isOpen = openResult == GROK;
        colour_ = WHITE;
        style_ = SOLIDLN;
        thickness_ = NORMWIDTH;
        return openResult;
    }
    void setColour(int colour) override {
        colour_ = colour;
        calls.push_back("SETCOLOR(" + colourName(colour) + ")");
    }
    // A style or thickness without a name here is logged as "?", but the real value is kept for
    // the lines that follow.
    void setLineStyle(int style, unsigned pattern, int thickness) override {
        style_ = style;
        thickness_ = thickness;
        calls.push_back(std::string("SETLINESTYLE(") +
                        (style == DASHEDLN  ? "DASHEDLN"
                         : style == SOLIDLN ? "SOLIDLN"
                                            : "?") +
                        ", " + std::to_string(pattern) + ", " +
                        (thickness == THICKWIDTH  ? "THICKWIDTH"
                         : thickness == NORMWIDTH ? "NORMWIDTH"
                                                  : "?") +
                        ")");
    }
    void line(int x1, int y1, int x2, int y2) override {
        lines.push_back({x1, y1, x2, y2, colour_, style_, thickness_});
        calls.push_back("LINE(" + std::to_string(x1) + ", " + std::to_string(y1) + ", " + std::to_string(x2) + ", " +
                        std::to_string(y2) + ")");
    }
    // Texts have no record like DrawnLine, so the colour in force goes into the logged call.
    void text(int x, int y, std::string_view text) override {
        calls.push_back("OUTTEXTXY(" + std::to_string(x) + ", " + std::to_string(y) + ", \"" + std::string(text) +
                        "\") in " + colourName(colour_));
    }
    void close() override {
        isOpen = false;
        ++closes;
    }

private:
    int colour_ = WHITE, style_ = SOLIDLN, thickness_ = NORMWIDTH;
};
