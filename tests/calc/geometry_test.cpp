/*
 * Runs BEREKENSECTORS on the inputs that setDesignInputs places in the global ONTWERP, then checks
 * the fields left there or the code of the RunError that ended the run. Members named in the
 * braces replace single inputs of the worked example, whose latitude is 52 degrees. Every run
 * writes to the same record, so a test that compares two runs copies the first before starting the
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/drive.h"
#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/numbers/number_text.h"
#include "console/run/failure.h"
#include "tests/support/design_inputs.h"

namespace {

// The error code BEREKENSECTORS (and the drive after it, when asked) ends with; 0 when it completes.
int runCalculation(bool drive = false) {
    // Catching the error leaves ONTWERP as it stood at the throw, so a test can still look at what
    // was stored before the failure.
    try {
        BEREKENSECTORS();
        if (drive) computeDrive();
    } catch (const RunError& e) {
        return e.code;
    }
    return 0;
}

std::string two(const Real& r) { return numberText(r.value(), 0, 2); }

}  // namespace

TEST(Geometry, WorkedExampleToTheDigitsGiven) {
    setDesignInputs({});
    ASSERT_EQ(runCalculation(), 0);
    const Ontwerp& O = ONTWERP;
    // clang-format off
    const std::pair<const Real*, const char*> expected[] = {
        {&O.SECTOR_ZUID, "69.43"},      {&O.SECTOR_NOORD, "128.06"},      {&O.SECTOR_AANDRIJFARM, "153.91"},
        {&O.SECT_DEEL, "16.24"},        {&O.KOORDE_NOORD, "85.23"},       {&O.KOORDE_ZUID, "58.78"},
        {&O.HOOGTE_ZWPUNT, "72.00"},    {&O.SCH_ZIJDE, "91.37"},          {&O.BASIS_BODEMR, "56.25"},
        {&O.BASIS_BODEML, "25.00"},     {&O.HOOGTE_AANDRIJFARM, "11.00"}, {&O.PROJECTIE_SECDEEL, "12.80"},
        {&O.SCHZIJDE_BASIS, "44.05"},   {&O.PUNT, "8.59"},                {&O.BASIS_AANDRIJFARM, "97.66"},
        {&O.HALFPLV, "30.00"},          {&O.R, "27.35"},                  {&O.S, "21.37"},
        {&O.V, "39.42"},                {&O.U, "50.45"},                  {&O.Z, "1.00"},
        {&O.HULPX, "60.64"},            {&O.HULPY, "47.38"},              {&O.HULPZ, "10.64"},
        {&O.D, "38.00"},
    };
    // clang-format on
    for (const auto& [field, text] : expected) EXPECT_EQ(two(*field), text);
    EXPECT_EQ(numberText(O.A.value(), 0, 6), "0.788011");
    EXPECT_EQ(numberText(O.F.value(), 0, 6), "0.788011");
    EXPECT_EQ(numberText(O.B.value(), 0, 6), "0.615661");
    EXPECT_EQ(numberText(O.E.value(), 0, 6), "0.615661");
    EXPECT_EQ(numberText(O.C.value(), 0, 6), "1.279942");
    EXPECT_EQ(numberText(O.SECTOR_AANDRIJFARM.value(), 0, 6), "153.911775");
}

TEST(Geometry, NegativeLatitudeMirrorsTheTrigonometry) {
    setDesignInputs({});
    ASSERT_EQ(runCalculation(), 0);
    const Ontwerp north = ONTWERP;
    setDesignInputs({.ALTITUDE = -52});
    ASSERT_EQ(runCalculation(), 0);
    const Ontwerp& O = ONTWERP;
    // These comparisons are exact, with no tolerance: changing the sign of the latitude may change
    // a sign here but not the last digit of a magnitude.
    EXPECT_EQ(O.A.value(), -north.A.value());
    EXPECT_EQ(O.C.value(), -north.C.value());
    EXPECT_EQ(O.F.value(), -north.F.value());
    EXPECT_EQ(O.B.value(), north.B.value());
    EXPECT_EQ(O.E.value(), north.E.value());
    EXPECT_EQ(two(O.SECTOR_ZUID), "148.23");
    EXPECT_EQ(two(O.SECTOR_NOORD), "49.25");
    // A diameter is twice a signed distance from the polar axis, so it turns negative when the
    // arm's tip lies on the other side. That alone is no error.
    EXPECT_EQ(two(O.SECTOR_AANDRIJFARM), "-3.69");
    // Unchanged from the northern design, because this length is the underside's height over the
    // cosine of the latitude, and the cosine ignores the sign.
    EXPECT_EQ(two(O.SECT_DEEL), "16.24");
    EXPECT_EQ(two(O.KOORDE_NOORD), "46.31");
    EXPECT_EQ(two(O.KOORDE_ZUID), "92.60");
}

TEST(Geometry, FlatPlatformHasZeroChords) {
    setDesignInputs({.HOOGTE_PLATVORM = 0});
    ASSERT_EQ(runCalculation(), 0);
    // A chord is 2 sqrt(r^2 - (r - s)^2) for a radius r and a sector part of length s. With the
    // underside on the ground s is 0, which leaves r^2 - r^2, exactly zero.
    EXPECT_EQ(ONTWERP.PROJECTIE_SECDEEL.value(), 0.0);
    EXPECT_EQ(ONTWERP.SECT_DEEL.value(), 0.0);
    EXPECT_EQ(ONTWERP.KOORDE_NOORD.value(), 0.0);
    EXPECT_EQ(ONTWERP.KOORDE_ZUID.value(), 0.0);
}

TEST(Geometry, CalculationOverwritesEveryDerivedField) {
    setDesignInputs({});
    ASSERT_EQ(runCalculation(), 0);
    const Ontwerp first = ONTWERP;
    // Wrong values go into three derived fields while the inputs stay as they were. The second run
    // must reach the first run's results from the inputs alone, without reading an earlier result.
    ONTWERP.SECTOR_ZUID = 1;
    ONTWERP.HULPZ = 1;
    ONTWERP.KOORDE_ZUID = 1;
    ASSERT_EQ(runCalculation(), 0);
    EXPECT_EQ(ONTWERP.SECTOR_ZUID.value(), first.SECTOR_ZUID.value());
    EXPECT_EQ(ONTWERP.HULPZ.value(), first.HULPZ.value());
    EXPECT_EQ(ONTWERP.KOORDE_ZUID.value(), first.KOORDE_ZUID.value());
}

struct FailureCase {
    const char* name;
    DesignInputs inputs;
    int code;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Latitude 0 divides a height by a zero sine, error 200, or 0 / 0, error 207, when the heights are
// zero too. At 1e-36 degrees the sine is about 1.7e-38 and 72 divided by it overflows, error 205;
// at 1e-38 the sine is stored as zero, so the code is 200 again. Three heights of 1e38 overflow in
// their sum. Code 0 marks an unusual design that must still complete.
class GeometryFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GeometryFailure, EndsWithItsCode) {
    setDesignInputs(GetParam().inputs);
    EXPECT_EQ(runCalculation(), GetParam().code);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, GeometryFailure,
    ::testing::Values(FailureCase{"Latitude0", {.ALTITUDE = 0}, 200},
                      FailureCase{"Latitude0AllHeights0",
                                  {.HOOGTE_RBOX = 0, .DIKTE_PLATVORM = 0, .HOOGTE_PLATVORM = 0, .ALTITUDE = 0}, 207},
                      FailureCase{"Latitude90", {.ALTITUDE = 90}, 207},
                      FailureCase{"Latitude90FlatPlatform", {.HOOGTE_PLATVORM = 0, .ALTITUDE = 90}, 0},
                      FailureCase{"Overhang100", {.UITSTEEK = 100}, 207},
                      FailureCase{"NegativeLatitude", {.ALTITUDE = -52}, 0},
                      FailureCase{"TinyLatitude", {.ALTITUDE = 1e-36}, 205},
                      FailureCase{"TinierLatitudeStoresSineZero", {.ALTITUDE = 1e-38}, 200},
                      FailureCase{"HugeHeights", {.HOOGTE_RBOX = 1e38, .DIKTE_PLATVORM = 1e38, .HOOGTE_PLATVORM = 1e38}, 205},
                      FailureCase{"HugeLatitude", {.ALTITUDE = 6e20}, 207}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Geometry, Latitude90HasATinyCosineAndSineOne) {
    // Pi / 2 has no exact binary value, so the cosine comes out tiny but not zero and dividing by
    // it is no error 200. The height must be 0 here: any ordinary height over that cosine gives a
    // sector part far too long for its radius, which is the 207 of Latitude90.
    setDesignInputs({.HOOGTE_PLATVORM = 0, .ALTITUDE = 90});
    ASSERT_EQ(runCalculation(), 0);
    EXPECT_EQ(ONTWERP.A.value(), 1.0);
    EXPECT_GT(ONTWERP.B.value(), 0.0);
    EXPECT_LT(ONTWERP.B.value(), 1e-18);
}

TEST(Geometry, OverhangOfHundredMakesTheNorthSectorNegative) {
    setDesignInputs({.UITSTEEK = 100});
    const int code = runCalculation();
    EXPECT_EQ(code, 207);
    // The north foot lies 30 - 100 + 56.25 = -13.75 from the axis along the ground, and 2 *
    // 0.788011 * -13.75 = -21.67. The chord then needs the root of 16.24 * (-21.67 - 16.24), a
    // negative number, hence error 207 after this field was stored.
    EXPECT_EQ(two(ONTWERP.SECTOR_NOORD), "-21.67");
    EXPECT_EQ(ONTWERP.KOORDE_NOORD.value(), 0.0) << "step 20 must not have stored";
}
