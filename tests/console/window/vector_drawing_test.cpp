// The side view kept as vectors: the same lines, with their look, and the same texts as the
// drawing makes (a recorder of the calls is the witness), lines off the picture at their own
// coordinates, and the JSON of it parsed back to the same.
#include "console/window/vector_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/geometry.h"
#include "console/graphics/graph.h"
#include "console/run/failure.h"
#include "sideview/zijaanzicht.h"
#include "tests/sideview/recording_device.h"
#include "tests/support/design_inputs.h"
#include "tests/support/json_reader.h"

namespace {

// One design and what its drawing must give: failure is the value both devices must get back from
// drawSideViewOn, and name becomes part of the test's name.
struct DrawingCase {
    const char* name;
    DesignInputs inputs;
    int failure;
    bool offThePicture;  // some line reaches beyond the 640 by 480 picture (a failed drawing stops before)
};

// GoogleTest finds this overload through argument-dependent lookup, so a failing case shows its
// name instead of the bytes of the struct.
void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

DesignInputs wide() {
    DesignInputs in;
    in.BREEDTE_PLATVORM = 200;
    in.HOOGTE_RBOX = 150;
    return in;
}

// The suite expects ERROR_RANGE for this design, so the tests compare the lines and texts drawn up
// to the failure.
DesignInputs axisOffThePicture() {
    DesignInputs in;
    in.ALTITUDE = 0.5L;
    return in;
}

// Testing the two ends is enough: the picture is a rectangle, so a line with both ends in it stays
// in it. The last pixel inside is (639, 479); an end at x = 640 or y = -1 counts as outside.
bool beyondThePicture(const VectorLine& l) {
    auto outside = [](int x, int y) { return x < 0 || x >= 640 || y < 0 || y >= 480; };
    return outside(l.x1, l.y1) || outside(l.x2, l.y2);
}

class VectorDrawing : public ::testing::TestWithParam<DrawingCase> {
protected:
    // The order matters: BEREKENSECTORS must come after the inputs are set, and drawSideViewOn
    // gets no design as an argument, so it draws from the state these two calls leave behind.
    void SetUp() override {
        setDesignInputs(GetParam().inputs);
        BEREKENSECTORS();
    }
};

}  // namespace

TEST_P(VectorDrawing, KeepsEveryLineAndTextTheDrawingMakes) {
    const DrawingCase& c = GetParam();
    RecordingDevice witness;
    VectorDrawingDevice vectors;
    ASSERT_EQ(drawSideViewOn(witness), c.failure);
    ASSERT_EQ(drawSideViewOn(vectors), c.failure);

    // With no lines at all the loop below would check nothing and still pass; the equal sizes
    // asserted next keep the index valid in both lists.
    ASSERT_FALSE(witness.lines.empty());
    ASSERT_EQ(vectors.lines().size(), witness.lines.size());
    for (std::size_t i = 0; i < witness.lines.size(); ++i) {
        const DrawnLine& w = witness.lines[i];
        EXPECT_EQ(vectors.lines()[i], (VectorLine{w.x1, w.y1, w.x2, w.y2, w.colour, w.style, w.thickness})) << i;
    }
    std::vector<std::string> texts;
    for (const std::string& call : witness.calls)
        if (call.starts_with("OUTTEXTXY(")) texts.push_back(call);
    ASSERT_EQ(vectors.texts().size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const VectorText& t = vectors.texts()[i];
        // The recorder keeps a text as a string, so each VectorText is put in the same form, such
        // as OUTTEXTXY(7, 8, "x") in, followed by the colour's name. Position, wording and colour
        // are compared at once.
        EXPECT_EQ("OUTTEXTXY(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ", \"" + t.text + "\") in " +
                      colourName(t.colour),
                  texts[i]);
    }
    EXPECT_EQ(std::ranges::any_of(vectors.lines(), beyondThePicture), c.offThePicture);
}

TEST_P(VectorDrawing, AsJsonParsesBackToTheSameDrawing) {
    const DrawingCase& c = GetParam();
    VectorDrawingDevice vectors;
    const int failure = drawSideViewOn(vectors);
    const JsonValue json = JsonReader::parse(vectorDrawingJson(vectors, failure));
    EXPECT_EQ(json["failure"].number, c.failure);
    ASSERT_EQ(json["palette"].array.size(), 16u);
    EXPECT_EQ(json["palette"][0].string, "#000000");
    EXPECT_EQ(json["palette"][15].string, "#ffffff");
    ASSERT_EQ(json["lines"].array.size(), vectors.lines().size());
    for (std::size_t i = 0; i < vectors.lines().size(); ++i) {
        const JsonValue& l = json["lines"][i];
        const VectorLine& v = vectors.lines()[i];
        // The style travels as a word: dashed reads back as DASHEDLN, any other word as SOLIDLN.
        EXPECT_EQ((VectorLine{int(l["x1"].number), int(l["y1"].number), int(l["x2"].number), int(l["y2"].number),
                              int(l["colour"].number), l["style"].string == "dashed" ? DASHEDLN : SOLIDLN,
                              int(l["thickness"].number)}),
                  v)
            << i;
    }
    ASSERT_EQ(json["texts"].array.size(), vectors.texts().size());
    for (std::size_t i = 0; i < vectors.texts().size(); ++i) {
        const JsonValue& t = json["texts"][i];
        EXPECT_EQ((VectorText{int(t["x"].number), int(t["y"].number), int(t["colour"].number), t["text"].string}),
                  vectors.texts()[i]);
    }
}

// The first line and the red, thick, dashed pen must both be gone after the second open. The ends
// -40000 and 70000 lie outside the 16-bit range, so narrowing or clamping a coordinate would show.
TEST(VectorDrawingDevice, StartsAFreshDrawingWithTheDefaultPenAtEachOpen) {
    VectorDrawingDevice vectors;
    vectors.open();
    vectors.setColour(RED);
    vectors.setLineStyle(DASHEDLN, 0, THICKWIDTH);
    vectors.line(1, 2, 3, 4);
    vectors.open();
    vectors.line(-40000, 5, 70000, 6);
    vectors.text(7, 8, "x");
    EXPECT_EQ(vectors.lines(), (std::vector<VectorLine>{{-40000, 5, 70000, 6, WHITE, SOLIDLN, NORMWIDTH}}));
    EXPECT_EQ(vectors.texts(), (std::vector<VectorText>{{7, 8, WHITE, "x"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, VectorDrawing,
    ::testing::Values(DrawingCase{"WorkedExample", {}, 0, false}, DrawingCase{"WiderThanThePicture", wide(), 0, true},
                      DrawingCase{"AxisOffThePictureIs201", axisOffThePicture(), ERROR_RANGE, false}),
    [](const auto& info) { return std::string(info.param.name); });
