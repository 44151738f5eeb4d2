/*
 * Each test puts inputs in the global ONTWERP, runs computeDrive and compares the results as
 * rounded text, or the code of the RunError. Most set the sector by hand on a fresh record; the
 * last takes it from BEREKENSECTORS, which must therefore run first.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/numbers/number_text.h"
#include "console/run/failure.h"
#include "tests/support/design_inputs.h"

namespace {

// One row holds four inputs, the expected code (0 for success) and five results as text. A zero
// sector leads to 75 / 0, error 200; with spoed zero as well it is 0 / 0, error 207; and 1e20 *
// 1e20 = 1e40 overflows, error 205.
struct DriveCase {
    const char* name;
    double sector, spoed, motor, prim;
    int code;
    const char *omtrek, *arm, *draad, *vertraging, *sec;
};

class Drive : public ::testing::TestWithParam<DriveCase> {};

std::string two(const Real& r) { return numberText(r.value(), 0, 2); }

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(Drive, ComputesOrFails) {
    const DriveCase& c = GetParam();
    ONTWERP = Ontwerp();
    ONTWERP.SECTOR_AANDRIJFARM = c.sector;
    ONTWERP.SPOED = c.spoed;
    ONTWERP.MOTOR_MINUUT = c.motor;
    ONTWERP.PRIM_AS = c.prim;
    int code = 0;
    try {
        computeDrive();
    } catch (const RunError& e) {
        code = e.code;
        EXPECT_STREQ(e.location, "STAPPENMOTOR");
    }
    ASSERT_EQ(code, c.code);
    // A case that fails as expected has no results to compare.
    if (code != 0) return;
    EXPECT_EQ(two(ONTWERP.OMTREK_AANDRIJFARM), c.omtrek);
    EXPECT_EQ(two(ONTWERP.AANDRIJFARM_MINUUT), c.arm);
    EXPECT_EQ(two(ONTWERP.DRAADEIND_MINUUT), c.draad);
    EXPECT_EQ(two(ONTWERP.VERTRAGING), c.vertraging);
    EXPECT_EQ(two(ONTWERP.SEC_AS), c.sec);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Drive,
    ::testing::Values(DriveCase{"MotorStill", 153.9117752, 1.25, 0, 10, 0, "4835.28", "3.37", "0.00", "0.00", "0.00"},
                      DriveCase{"SectorZero", 0, 1.25, 60, 10, 200, "", "", "", "", ""},
                      DriveCase{"SectorAndPitchZero", 0, 0, 60, 10, 207, "", "", "", "", ""},
                      DriveCase{"RodTooFast", 153.9117752, 1e20, 1e20, 10, 205, "", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Drive, UsesTheEightDigitPiAnd1436Minutes) {
    ONTWERP = Ontwerp();
    ONTWERP.SECTOR_AANDRIJFARM = 100;
    ONTWERP.SPOED = 1;
    ONTWERP.MOTOR_MINUUT = 1;
    computeDrive();
    // 100 * 10 * 3.1415927 gives exactly these digits; a fuller pi would print 3141.5926536.
    EXPECT_EQ(numberText(ONTWERP.OMTREK_AANDRIJFARM.value(), 0, 7), "3141.5927000");
    // 3141.5927 / 1436 = 2.187739, whereas a day of 1440 minutes would give 2.181662 and so 2.18
    // below.
    EXPECT_EQ(numberText(ONTWERP.AANDRIJFARM_MINUUT.value(), 0, 6), "2.187739");
    EXPECT_EQ(two(ONTWERP.AANDRIJFARM_MINUUT), "2.19");
}

TEST(Drive, WorkedExampleContinuesTheGeometry) {
    setDesignInputs({});
    ONTWERP.SPOED = 1.25;
    ONTWERP.MOTOR_MINUUT = 60;
    ONTWERP.PRIM_AS = 10;
    BEREKENSECTORS();
    computeDrive();
    EXPECT_EQ(two(ONTWERP.OMTREK_AANDRIJFARM), "4835.28");
    EXPECT_EQ(numberText(ONTWERP.AANDRIJFARM_MINUUT.value(), 0, 6), "3.367187");
    EXPECT_EQ(two(ONTWERP.AANDRIJFARM_MINUUT), "3.37");
    EXPECT_EQ(two(ONTWERP.DRAADEIND_MINUUT), "75.00");
    // 75.00 / 3.367187 = 22.27. The next result is ten times the unrounded quotient, hence 222.74
    // and not 222.70.
    EXPECT_EQ(two(ONTWERP.VERTRAGING), "22.27");
    EXPECT_EQ(two(ONTWERP.SEC_AS), "222.74");
}
