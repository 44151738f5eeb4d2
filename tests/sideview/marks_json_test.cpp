// The side view's marks as JSON: every mark, in its order, with its tag, kind, points and label
// as sideViewMarks() gives them.
#include <gtest/gtest.h>

#include <string>

#include "calc/geometry.h"
#include "sideview/marks.h"
#include "tests/support/design_inputs.h"
#include "tests/support/json_reader.h"

namespace {

// A point is expected as an array of x, then y. The size check is not fatal: it records a wrong
// length and lets the other fields of the mark still be compared.
PixelPoint point(const JsonValue& v) {
    EXPECT_EQ(v.array.size(), 2u);
    return {int(v[0].number), int(v[1].number)};
}

// The JSON's spelling of each kind, written out here so that a change in marksJson's names shows
// up as a difference.
const char* kindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Dimension: return "dimension";
    case MarkKind::ShortDimension: return "shortDimension";
    case MarkKind::Angle: return "angle";
    case MarkKind::Radius: return "radius";
    case MarkKind::SectorPart: return "sectorPart";
    case MarkKind::Width: return "width";
    }
    // Reached by a kind that has no case above, such as one added to MarkKind later.
    return "?";
}

}  // namespace

TEST(MarksJson, HoldsEveryMarkAsSideViewMarksGivesIt) {
    for (const long double latitude : {52.0L, 20.0L, 70.0L}) {
        DesignInputs in;
        in.ALTITUDE = latitude;
        setDesignInputs(in);
        // Must come between the inputs and sideViewMarks, which places the marks from the computed
        // design.
        BEREKENSECTORS();
        const std::vector<Mark> marks = sideViewMarks();
        const JsonValue json = JsonReader::parse(marksJson(marks));
        // Fatal on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(json.array.size(), marks.size());
        std::string tags;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Mark& m = marks[i];
            const JsonValue& j = json[i];
            tags += j["tag"].string;
            EXPECT_EQ(j["tag"].string, std::string(1, m.tag));
            EXPECT_EQ(j["kind"].string, kindName(m.kind)) << m.tag;
            EXPECT_EQ(point(j["from"]), m.from) << m.tag;
            EXPECT_EQ(point(j["to"]), m.to) << m.tag;
            ASSERT_EQ(j["path"].array.size(), m.path.size()) << m.tag;
            for (std::size_t k = 0; k < m.path.size(); ++k) EXPECT_EQ(point(j["path"][k]), m.path[k]) << m.tag;
            EXPECT_EQ(j["axis"].string, m.axis == MarkAxis::Vertical ? "vertical" : "horizontal") << m.tag;
            EXPECT_EQ(j["extensionLines"].boolean, m.extensionLines) << m.tag;
            EXPECT_EQ(point(j["label"]), m.label) << m.tag;
        }
        // D stands twice, once for each of the two sector parts, so a tag alone does not identify
        // a mark.
        EXPECT_EQ(tags, "1234567ABCDDEF") << latitude;
    }
}
