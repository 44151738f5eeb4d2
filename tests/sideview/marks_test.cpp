#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/graphics/graph.h"
#include "console/run/failure.h"
#include "sideview/drawing.h"
#include "sideview/marks.h"
#include "tests/sideview/recording_device.h"
#include "tests/support/design_inputs.h"

namespace {

// The drawing's lines in drawDesignLines' order, counted from 0.
constexpr std::size_t POLAR_AXIS = 2, SOUTH_RADIUS = 3, NORTH_RADIUS = 4, ARM_RADIUS = 10, NORTH_PART = 11,
                      SOUTH_PART = 12;

struct Design {
    const char* name;
    DesignInputs inputs;
};

void PrintTo(const Design& d, std::ostream* os) { *os << d.name; }

DesignInputs with(long double DesignInputs::*field, long double value, DesignInputs inputs = {}) {
    inputs.*field = value;
    return inputs;
}

// The design computed, its lines drawn on a recording device and its marks placed; the error
// code that ends either, or 0.
struct MarkedDesign {
    std::vector<DrawnLine> lines;
    std::vector<Mark> marks;
    int drawingError = 0, marksError = 0;
};

MarkedDesign markDesign(const DesignInputs& inputs) {
    MarkedDesign result;
    RecordingDevice device;
    useGraphicsDevice(&device);
    setDesignInputs(inputs);
    BEREKENSECTORS();
    std::int16_t driver = DETECT, mode = 0;
    INITGRAPH(driver, mode, "");
    try {
        drawDesignLines();
    } catch (const RunError& error) {
        result.drawingError = error.code;
    }
    try {
        result.marks = sideViewMarks();
    } catch (const RunError& error) {
        result.marksError = error.code;
    }
    CLOSEGRAPH();
    useGraphicsDevice(nullptr);
    result.lines = device.lines;
    return result;
}

const Mark& markOf(const std::vector<Mark>& marks, char tag, int which = 0) {
    for (const Mark& mark : marks)
        if (mark.tag == tag && which-- == 0) return mark;
    ADD_FAILURE() << "no mark " << tag;
    static const Mark none{};
    return none;
}

PixelPoint start(const DrawnLine& l) { return {l.x1, l.y1}; }
PixelPoint end(const DrawnLine& l) { return {l.x2, l.y2}; }

bool onSegment(PixelPoint p, const DrawnLine& l) {
    const long long cross =
        static_cast<long long>(l.x2 - l.x1) * (p.y - l.y1) - static_cast<long long>(l.y2 - l.y1) * (p.x - l.x1);
    return cross == 0 && p.x >= std::min(l.x1, l.x2) && p.x <= std::max(l.x1, l.x2) && p.y >= std::min(l.y1, l.y2) &&
           p.y <= std::max(l.y1, l.y2);
}

bool onTheDrawing(PixelPoint p, const std::vector<DrawnLine>& lines) {
    return std::any_of(lines.begin(), lines.end(), [&](const DrawnLine& l) { return onSegment(p, l); });
}

double distanceToSegment(double px, double py, PixelPoint a, PixelPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    const double t = squared == 0 ? 0 : std::clamp(((px - a.x) * dx + (py - a.y) * dy) / squared, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

std::string where(PixelPoint p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

class Marks : public ::testing::TestWithParam<Design> {
protected:
    void SetUp() override {
        drawn = markDesign(GetParam().inputs);
        ASSERT_EQ(drawn.drawingError, 0);
        ASSERT_EQ(drawn.marksError, 0);
        ASSERT_EQ(drawn.lines.size(), 20u);
    }
    MarkedDesign drawn;
};

TEST_P(Marks, ComeInTheOrderOfTheDialogueAndTheReport) {
    std::string tags;
    for (const Mark& mark : drawn.marks) tags += mark.tag;
    EXPECT_EQ(tags, "1234567ABCDDEF");
}

TEST_P(Marks, RadiiPartsAndTheAngleStandOnTheDrawnLines) {
    const auto& lines = drawn.lines;
    const auto& marks = drawn.marks;
    struct Expected {
        char tag;
        int which;
        MarkKind kind;
        std::size_t line;
    };
    for (const Expected& e : {Expected{'A', 0, MarkKind::Radius, SOUTH_RADIUS},
                              {'B', 0, MarkKind::Radius, NORTH_RADIUS},
                              {'C', 0, MarkKind::Radius, ARM_RADIUS},
                              {'D', 0, MarkKind::SectorPart, NORTH_PART},
                              {'D', 1, MarkKind::SectorPart, SOUTH_PART}}) {
        const Mark& mark = markOf(marks, e.tag, e.which);
        EXPECT_EQ(mark.kind, e.kind) << e.tag;
        EXPECT_EQ(mark.from, start(lines[e.line])) << e.tag;
        EXPECT_EQ(mark.to, end(lines[e.line])) << e.tag;
    }
    // The widths where each part meets the platform, their leaders starting beside it.
    for (const auto& [tag, part] : {std::pair{'E', NORTH_PART}, std::pair{'F', SOUTH_PART}}) {
        const Mark& mark = markOf(marks, tag);
        EXPECT_EQ(mark.kind, MarkKind::Width);
        EXPECT_EQ(mark.from, end(lines[part])) << tag;
        EXPECT_EQ(mark.to, mark.from) << tag;
        ASSERT_EQ(mark.path.size(), 2u) << tag;
        EXPECT_LE(distanceToSegment(mark.path[0].x, mark.path[0].y, mark.from, mark.from), 3) << tag;
    }
    const Mark& angle = markOf(marks, '4');
    EXPECT_EQ(angle.kind, MarkKind::Angle);
    EXPECT_EQ(angle.from, end(lines[POLAR_AXIS]));
    EXPECT_EQ(angle.to, start(lines[POLAR_AXIS]));
}

// Each dimension's two points lie on lines of the drawing, its dimension line runs level with them,
// and the length between them is the input's, in the drawing's 4 pixels a centimetre.
TEST_P(Marks, DimensionsEndOnTheDrawnEdgesAndMeasureTheirInputs) {
    struct Expected {
        char tag;
        MarkAxis axis;
        Real Ontwerp::*input;
    };
    for (const Expected& e : {Expected{'1', MarkAxis::Vertical, &Ontwerp::HOOGTE_RBOX},
                              {'2', MarkAxis::Vertical, &Ontwerp::DIKTE_PLATVORM},
                              {'3', MarkAxis::Vertical, &Ontwerp::HOOGTE_PLATVORM},
                              {'5', MarkAxis::Horizontal, &Ontwerp::LENGTE_AANDRIJFARM},
                              {'6', MarkAxis::Horizontal, &Ontwerp::BREEDTE_PLATVORM},
                              {'7', MarkAxis::Horizontal, &Ontwerp::UITSTEEK}}) {
        const Mark& mark = markOf(drawn.marks, e.tag);
        EXPECT_TRUE(mark.kind == MarkKind::Dimension || mark.kind == MarkKind::ShortDimension) << e.tag;
        EXPECT_EQ(mark.axis, e.axis) << e.tag;
        EXPECT_TRUE(onTheDrawing(mark.from, drawn.lines)) << e.tag << " from " << where(mark.from);
        EXPECT_TRUE(onTheDrawing(mark.to, drawn.lines)) << e.tag << " to " << where(mark.to);
        ASSERT_EQ(mark.path.size(), 2u) << e.tag;
        const bool vertical = e.axis == MarkAxis::Vertical;
        const int length = vertical ? mark.to.y - mark.from.y : mark.to.x - mark.from.x;
        // Both ends are rounded to whole centimetres: 2 pixels each at most.
        EXPECT_NEAR(length, 4 * (ONTWERP.*e.input).value(), 4) << e.tag;
        if (vertical) {
            EXPECT_EQ(mark.path[0].x, mark.path[1].x) << e.tag;
            EXPECT_EQ(mark.path[0].y, mark.from.y) << e.tag;
            EXPECT_EQ(mark.path[1].y, mark.to.y) << e.tag;
        } else {
            EXPECT_EQ(mark.path[0].y, mark.path[1].y) << e.tag;
            EXPECT_EQ(mark.path[0].x, mark.from.x) << e.tag;
            EXPECT_EQ(mark.path[1].x, mark.to.x) << e.tag;
        }
    }
}

// The arc opens from the ground towards the centre of gravity. Checked against the direction of the
// polar axis in the record's centimetres, which no sine or cosine gives.
TEST_P(Marks, LatitudeArcRunsFromTheGroundToThePolarAxis) {
    const Mark& angle = markOf(drawn.marks, '4');
    ASSERT_EQ(angle.path.size(), 13u);
    const PixelPoint foot = angle.from;
    for (const PixelPoint& p : angle.path) EXPECT_NEAR(std::hypot(p.x - foot.x, p.y - foot.y), 40, 1) << where(p);
    const double towardsX = -ONTWERP.BASIS_BODEMR.value(), towardsY = ONTWERP.HOOGTE_ZWPUNT.value();
    const double length = std::hypot(towardsX, towardsY);
    EXPECT_EQ(angle.path.front().y, foot.y);
    EXPECT_EQ(angle.path.front().x, foot.x + (towardsX < 0 ? -40 : 40));
    EXPECT_NEAR(angle.path.back().x, foot.x + 40 * towardsX / length, 1);
    EXPECT_NEAR(angle.path.back().y, foot.y - 40 * towardsY / length, 1);
    // On the drawn axis, whose ends are rounded to whole centimetres.
    const PixelPoint end = angle.path.back();
    EXPECT_LE(distanceToSegment(end.x, end.y, angle.from, angle.to), 3) << where(end);
}

// Every label's glyph stands within a few pixels of what it marks.
TEST_P(Marks, LabelsStandBesideTheirMarks) {
    for (const Mark& mark : drawn.marks) {
        const double x = mark.label.x + 4, y = mark.label.y + 4;
        double nearest = distanceToSegment(x, y, mark.from, mark.to);
        for (std::size_t i = 1; i < mark.path.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(x, y, mark.path[i - 1], mark.path[i]));
        EXPECT_LE(nearest, 24) << mark.tag << " at " << where(mark.label);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, Marks,
    ::testing::Values(
        Design{"WorkedExample", {}},
        // 33.9 degrees south, typed as a positive number: the mirror image of 33.9 north.
        Design{"SouthernLatitude", with(&DesignInputs::ALTITUDE, 33.9L)},
        // As wide as the picture, under a rocker box that reaches above it.
        Design{"LargePlatform", with(&DesignInputs::BREEDTE_PLATVORM, 150, with(&DesignInputs::UITSTEEK, 12,
                                with(&DesignInputs::HOOGTE_RBOX, 100, with(&DesignInputs::LENGTE_AANDRIJFARM, 10))))},
        // The rocker box's top, the drive arm's tip and the axis' foot lie off the picture.
        Design{"PartlyOffThePicture", with(&DesignInputs::HOOGTE_RBOX, 150, with(&DesignInputs::ALTITUDE, 20,
                                      with(&DesignInputs::LENGTE_AANDRIJFARM, 80)))},
        // A negative latitude, computed as typed: the axis meets the ground north of the middle.
        Design{"NegativeLatitude", with(&DesignInputs::ALTITUDE, -52)}));
// clang-format on

// A design the side view cannot draw: the marks end with the drawing's own error, the first
// coordinate in the drawing's order deciding between 201 and 207.
struct Failing {
    const char* name;
    DesignInputs inputs;
    int error;
};

void PrintTo(const Failing& f, std::ostream* os) { *os << f.name; }

class MarksOfAnUndrawableDesign : public ::testing::TestWithParam<Failing> {};

TEST_P(MarksOfAnUndrawableDesign, EndWithTheDrawingsError) {
    const MarkedDesign drawn = markDesign(GetParam().inputs);
    EXPECT_EQ(drawn.drawingError, GetParam().error);
    EXPECT_EQ(drawn.marksError, GetParam().error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, MarksOfAnUndrawableDesign,
    ::testing::Values(
        // The axis' foot at 300 + 4 * 8250 does not fit in 16 bits.
        Failing{"AxisFootOutOfRange", with(&DesignInputs::ALTITUDE, 0.5L), ERROR_RANGE},
        // ... nor about 4e12 in 32.
        Failing{"AxisFootWithoutNearestInteger", with(&DesignInputs::ALTITUDE, 1e-9L), ERROR_INVALID_OPERATION},
        // The platform's north end at 300 - 4 * 10000, the sectors still computable.
        Failing{"PlatformOutOfRange", with(&DesignInputs::BREEDTE_PLATVORM, 20000, with(&DesignInputs::UITSTEEK, 9000,
                                      with(&DesignInputs::HOOGTE_RBOX, 2000))), ERROR_RANGE},
        // The centre of gravity out of the 16-bit range, drawn before the platform's north end,
        // which has no 32-bit nearest integer; near the pole the axis' foot and the sectors fit.
        Failing{"TwoFaultsTheDrawingsFirstDecides",
                with(&DesignInputs::HOOGTE_RBOX, 1e5L, with(&DesignInputs::ALTITUDE, 89,
                with(&DesignInputs::BREEDTE_PLATVORM, 1e10L, with(&DesignInputs::UITSTEEK, 4999999500.0L)))), ERROR_RANGE}));
// clang-format on

// A mark beside a line at the edge of LINE's 16-bit range is drawn at that edge: the platform's
// south end at x = 32764 puts the dimension of its height (3) at 32776, which must not wrap round
// past the drive arm's tip, the northernmost of the drawing.
TEST(MarksDrawn, BeyondTheSixteenBitRangeStayAtItsEdge) {
    setDesignInputs(with(&DesignInputs::BREEDTE_PLATVORM, 16232,
                         with(&DesignInputs::UITSTEEK, 8000, with(&DesignInputs::HOOGTE_RBOX, 200))));
    BEREKENSECTORS();
    RecordingDevice device;
    useGraphicsDevice(&device);
    std::int16_t driver = DETECT, mode = 0;
    INITGRAPH(driver, mode, "");
    const std::vector<Mark> marks = sideViewMarks();
    ASSERT_EQ(markOf(marks, '3').path[0].x, 32776);
    drawMarks(marks);
    CLOSEGRAPH();
    useGraphicsDevice(nullptr);
    const int armTip = markOf(marks, '5').from.x;
    for (const DrawnLine& l : device.lines) {
        EXPECT_GE(std::min(l.x1, l.x2), armTip) << l.x1 << ", " << l.y1 << ", " << l.x2 << ", " << l.y2;
    }
    const DrawnLine height{32767, markOf(marks, '3').path[0].y, 32767, 400, INPUT_MARK_COLOUR, SOLIDLN, NORMWIDTH};
    EXPECT_NE(std::find(device.lines.begin(), device.lines.end(), height), device.lines.end());
}

}  // namespace
