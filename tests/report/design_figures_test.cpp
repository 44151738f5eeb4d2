// The design as data: each figure's number text as the screen report writes it (never the report
// file's six-character cut), under its field's name, and the same as JSON that parses back.
#include "report/design_figures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "tests/support/design_inputs.h"
#include "tests/support/json_reader.h"
#include "tests/support/x87.h"

namespace {

struct FiguresCase {
    const char* name;
    DesignInputs inputs;
    bool drive;  // the worked example's drive: a pitch of 1.25 mm, 60 turns a minute, a pulley of 10 mm
    // The texts expected, by field; the screen report's digits of the native program.
    std::map<std::string, std::string> texts;
};

// GoogleTest finds this by the argument's type and names the case by it in failure messages,
// instead of dumping the struct's bytes.
void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

// Scales the six lengths and leaves the latitude alone, so the shape stays the same and lengths
// grow with the factor: at 10, SECTOR_ZUID goes from 69.43 to 694.27. The drive inputs are not
// scaled, which is why VERTRAGING falls from 22.27 to 2.23.
DesignInputs scaled(long double factor) {
    DesignInputs in;
    in.HOOGTE_RBOX *= factor;
    in.DIKTE_PLATVORM *= factor;
    in.HOOGTE_PLATVORM *= factor;
    in.LENGTE_AANDRIJFARM *= factor;
    in.BREEDTE_PLATVORM *= factor;
    in.UITSTEEK *= factor;
    return in;
}

// Keeps the minus sign in the input. The angle D shows its effect: 90 - 52 = 38 in the worked
// example, 90 + 52 = 142 here.
DesignInputs southernAsTyped() {
    DesignInputs in;
    in.ALTITUDE = -52;
    return in;
}

// Leaves the results in the global ONTWERP, where designFigures and designFiguresJson find them,
// so each test calls this first. The cases without a drive count on setDesignInputs to leave the
// drive values at zero and the flag false.
void compute(const FiguresCase& c) {
    setDesignInputs(c.inputs);
    BEREKENSECTORS();
    if (c.drive) {
        // Set after the geometry and before computeDrive, as in a real run. The expected texts
        // follow from these: 1.25 times 60 gives the 75.00 of DRAADEIND_MINUUT.
        ONTWERP.SPOED = fromX87(1.25L);
        ONTWERP.MOTOR_MINUUT = fromX87(60);
        ONTWERP.PRIM_AS = fromX87(10);
        computeDrive();
        ONTWERP.STAPPEN_MOTOR = true;
    }
}

class Figures : public ::testing::TestWithParam<FiguresCase> {};

// The full list in its required order. The JSON test below relies on the same positions: 0 to 6
// are inputs, 7 to 9 drive inputs, 10 to 15 results, 16 to 19 drive results, and 20 is the angle.
const char* const ORDER[] = {"HOOGTE_RBOX",
                             "DIKTE_PLATVORM",
                             "HOOGTE_PLATVORM",
                             "ALTITUDE",
                             "LENGTE_AANDRIJFARM",
                             "BREEDTE_PLATVORM",
                             "UITSTEEK",
                             "SPOED",
                             "MOTOR_MINUUT",
                             "PRIM_AS",
                             "SECTOR_ZUID",
                             "SECTOR_NOORD",
                             "SECTOR_AANDRIJFARM",
                             "SECT_DEEL",
                             "KOORDE_NOORD",
                             "KOORDE_ZUID",
                             "DRAADEIND_MINUUT",
                             "AANDRIJFARM_MINUUT",
                             "VERTRAGING",
                             "SEC_AS",
                             "D"};

}  // namespace

TEST_P(Figures, AreTheScreenReportsTextsUnderTheirNames) {
    const FiguresCase& c = GetParam();
    compute(c);
    const std::vector<DesignFigure> figures = designFigures();
    // Stops the test on a wrong count, because the loop below indexes ORDER by the figures'
    // positions.
    ASSERT_EQ(figures.size(), std::size(ORDER));
    std::map<std::string, std::string> byName;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(figures[i].name, ORDER[i]);
        byName[figures[i].name] = figures[i].text;
    }
    // A case lists only the figures that matter to it, and the others go unchecked here. at()
    // throws on a name that is not there, so a missing figure fails the test instead of passing as
    // an empty text.
    for (const auto& [name, text] : c.texts) EXPECT_EQ(byName.at(name), text) << name;
}

TEST_P(Figures, AsJsonParseBackWithTheDriveFlagRolesAndMarks) {
    const FiguresCase& c = GetParam();
    compute(c);
    const JsonValue json = JsonReader::parse(designFiguresJson());
    EXPECT_EQ(json["STAPPEN_MOTOR"].kind, JsonValue::Kind::Boolean);
    EXPECT_EQ(json["STAPPEN_MOTOR"].boolean, c.drive);
    const std::vector<DesignFigure> figures = designFigures();
    const JsonValue& list = json["figures"];
    // Must hold before the loop, which indexes both lists with one counter.
    ASSERT_EQ(list.array.size(), figures.size());
    // The tags are strung together in list order and compared once, so a missing, doubled or
    // misplaced tag shows up as a different string. Thirteen of the 21 figures carry one; the
    // others have no "tag" key and are skipped.
    const std::string tags = "1234567ABCDEF";
    std::string seen;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Both lists are made from the same ONTWERP with no calculation in between, so the JSON
        // must repeat the texts exactly. Whether the digits are right is left to the test above.
        EXPECT_EQ(list[i]["name"].string, figures[i].name);
        EXPECT_EQ(list[i]["text"].string, figures[i].text);
        if (list[i].has("tag")) seen += list[i]["tag"].string;
    }
    EXPECT_EQ(seen, tags) << "the inputs 1 to 7 and the results A to F, each once";
    // One figure from each group, the first in it, stands for the role of the whole group.
    EXPECT_EQ(list[0]["role"].string, "input");
    EXPECT_EQ(list[7]["role"].string, "driveInput");
    EXPECT_EQ(list[10]["role"].string, "result");
    EXPECT_EQ(list[16]["role"].string, "driveResult");
    EXPECT_EQ(list[20]["role"].string, "angle");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, Figures,
    ::testing::Values(
        FiguresCase{"WorkedExampleWithoutDrive", {}, false,
                    {{"HOOGTE_RBOX", "60.00"}, {"ALTITUDE", "52.00"}, {"UITSTEEK", "5.00"},
                     {"SECTOR_ZUID", "69.43"}, {"SECTOR_NOORD", "128.06"}, {"SECTOR_AANDRIJFARM", "153.91"},
                     {"SECT_DEEL", "16.24"}, {"KOORDE_NOORD", "85.23"}, {"KOORDE_ZUID", "58.78"},
                     {"SPOED", "0.00"}, {"VERTRAGING", "0.00"}, {"D", "38.00"}}},
        FiguresCase{"WorkedExampleWithDrive", {}, true,
                    {{"SECTOR_AANDRIJFARM", "153.91"}, {"SPOED", "1.25"}, {"MOTOR_MINUUT", "60.00"},
                     {"PRIM_AS", "10.00"}, {"DRAADEIND_MINUUT", "75.00"}, {"AANDRIJFARM_MINUUT", "3.37"},
                     {"VERTRAGING", "22.27"}, {"SEC_AS", "222.74"}}},
        // The report file cuts these to "1280.5" and "1539.1".
        FiguresCase{"TenTimesLargerIsNeverCut", scaled(10), true,
                    {{"BREEDTE_PLATVORM", "600.00"}, {"SECTOR_ZUID", "694.27"}, {"SECTOR_NOORD", "1280.56"},
                     {"SECTOR_AANDRIJFARM", "1539.12"}, {"SECT_DEEL", "162.43"}, {"KOORDE_NOORD", "852.33"},
                     {"KOORDE_ZUID", "587.83"}, {"AANDRIJFARM_MINUUT", "33.67"}, {"VERTRAGING", "2.23"},
                     {"SEC_AS", "22.27"}}},
        FiguresCase{"NegativeLatitudeAsTyped", southernAsTyped(), false,
                    {{"ALTITUDE", "-52.00"}, {"SECTOR_ZUID", "148.23"}, {"SECTOR_NOORD", "49.25"},
                     {"SECTOR_AANDRIJFARM", "-3.69"}, {"KOORDE_NOORD", "46.31"}, {"KOORDE_ZUID", "92.60"},
                     {"D", "142.00"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
