#pragma once
// A drawing kept as vectors: a graphics device that draws nothing and records each line with the
// colour, style and thickness in force, at the coordinates the drawing gave (also those beyond
// the 640 by 480 picture, which a canvas clips), and each text with its place and colour. For the
// page's own figure of the design, which draws the lines at any scale.
#include <string>
#include <string_view>
#include <vector>

#include "console/graphics/graphics_device.h"

struct VectorLine {
    int x1, y1, x2, y2;
    int colour, style, thickness;  // a palette index, SOLIDLN or DASHEDLN, NORMWIDTH or THICKWIDTH
    bool operator==(const VectorLine&) const = default;
};

struct VectorText {
    int x, y;  // the top-left corner of the first 8 by 8 glyph
    int colour;
    std::string text;
    bool operator==(const VectorText&) const = default;
};

class VectorDrawingDevice : public GraphicsDevice {
public:
    // Starts a fresh drawing with the default pen, as a screen just opened.
    int open() override;
    void setColour(int colour) override { colour_ = colour; }
    void setLineStyle(int style, unsigned pattern, int thickness) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, std::string_view text) override;
    void close() override {}

    const std::vector<VectorLine>& lines() const { return lines_; }
    const std::vector<VectorText>& texts() const { return texts_; }

private:
    std::vector<VectorLine> lines_;
    std::vector<VectorText> texts_;
    int colour_ = 0, style_ = 0, thickness_ = 0;
};

// The drawing as one JSON object: {"failure": 0 or the run-time error code that ended the
// drawing, "palette": the 16 colours as "#rrggbb", "lines": [{"x1", "y1", "x2", "y2", "colour",
// "style" ("solid" or "dashed"), "thickness"}, ...], "texts": [{"x", "y", "colour", "text"}, ...]}.
std::string vectorDrawingJson(const VectorDrawingDevice& drawing, int failure);
