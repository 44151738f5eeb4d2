// The pass's design handed out as one JSON object: the figures, the drawing as vectors and the
// marks, each as its own part makes it; a design whose side view cannot be drawn hands out its
// figures and the drawing's error, without marks, and the run goes on as before.
#include "dialogue/pass_design.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/geometry.h"
#include "console/graphics/graph.h"
#include "console/run/failure.h"
#include "console/run/json_text.h"
#include "console/window/vector_drawing.h"
#include "report/design_figures.h"
#include "sideview/marks.h"
#include "sideview/zijaanzicht.h"
#include "tests/support/design_inputs.h"
#include "tests/support/json_reader.h"

namespace {

// The parts as their own functions write them, to compare with what the whole holds.
std::string drawingJson() {
    VectorDrawingDevice drawing;
    const int failure = drawSideViewOn(drawing);
    return vectorDrawingJson(drawing, failure);
}

}  // namespace

TEST(PassDesign, HoldsTheFiguresTheDrawingAndTheMarks) {
    setDesignInputs({});
    BEREKENSECTORS();
    const std::string text = passDesignJson();
    const JsonValue json = JsonReader::parse(text);
    EXPECT_EQ(text, "{\"design\":" + designFiguresJson() + ",\"drawing\":" + drawingJson() +
                        ",\"marks\":" + marksJson(sideViewMarks()) + "}");
    EXPECT_EQ(json["design"]["figures"][10]["text"].string, "69.43");
    EXPECT_EQ(json["drawing"]["failure"].number, 0);
    EXPECT_EQ(json["marks"].array.size(), 14u);
}

TEST(PassDesign, OfADesignTheSideViewCannotDrawHasNoMarksAndTheRunGoesOn) {
    DesignInputs in;
    in.ALTITUDE = 0.5L;  // the polar axis off the picture: the drawing's 201
    setDesignInputs(in);
    BEREKENSECTORS();
    const Operation here("SECTORPLAN");
    std::string text;
    ASSERT_NO_THROW(text = passDesignJson());
    EXPECT_STREQ(currentOperation(), "SECTORPLAN");
    const JsonValue json = JsonReader::parse(text);
    EXPECT_EQ(json["drawing"]["failure"].number, ERROR_RANGE);
    EXPECT_TRUE(json["marks"].array.empty());
    EXPECT_EQ(json["design"]["figures"][3]["text"].string, "0.50");
}
